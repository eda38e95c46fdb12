/*
 * Gives scoped access to saved images and copies them. PanelImage pages a panel's image in and
 * locks it for its lifetime, ScratchImage holds a temporary block, and the copies hand bytes to
 * rasterOps after the checks.
 */
#include "toolkit/panels/PanelImage.h"

#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/SavedImage.h"

namespace toolkit {

namespace {

void checkRoom(ImageRef image, const ScreenRect& r)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    // Compares the size rasterOps gives for the rectangle with the block, so a save or copy into a
    // smaller block ends the program instead.
    if (!image.bytes || uint32_t(rasterOps.imageSize(r.x1, r.y1, r.x2, r.y2)) > image.size)
        fatalExit("Saved image larger than its block");
#else
    (void)image, (void)r;
#endif
}

void checkHeader(ImageRef image)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    if (!image.bytes) fatalExit("Saved image missing");
#endif
    // Runs in every build; checkImageBlock itself checks only in debug and sanitizer builds.
    checkImageBlock(image.bytes, image.size);
}

} // namespace

PanelImage::PanelImage(Panel* panel) : panel_(panel), wasLocked_(panel->locked)
{
    // Paging in comes before locking. The previous lock state is restored at the end, so a nested
    // PanelImage on the same panel leaves it locked until the outer one ends.
    pageInImage(panel);
    panel->locked = 1;
}

PanelImage::~PanelImage() { panel_->locked = wasLocked_; }

ScratchImage::ScratchImage(const ScreenRect& r)
    : size_(uint32_t(rasterOps.imageSize(r.x1, r.y1, r.x2 + 5, r.y2 + 5))), block_(takeImageBlock(size_))
{
}

ScratchImage::~ScratchImage() { giveImageBlock(block_, size_); }

void saveScreen(const ScreenRect& rect, ImageRef into)
{
    checkRoom(into, rect);
    rasterOps.getImage(rect.x1, rect.y1, rect.x2, rect.y2, into.bytes);
}

void restoreScreen(int x, int y, ImageRef image)
{
    checkHeader(image);
    rasterOps.putImage(x, y, image.bytes, raster::replace);
}

void copyImagePart(const ScreenRect& part, ImageRef from, ImageRef into)
{
    checkHeader(from);
    checkRoom(into, part);
    rasterOps.copyFromImage(part.x1, part.y1, part.x2, part.y2, into.bytes, from.bytes);
}

void copyImageInto(int x, int y, ImageRef from, ImageRef into)
{
    checkHeader(from);
    checkHeader(into);
    rasterOps.copyIntoImage(x, y, from.bytes, into.bytes);
}

} // namespace toolkit
