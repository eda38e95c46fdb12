#include "toolkit/panels/PanelImage.h"

#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/SavedImage.h"

namespace toolkit {

namespace {

void checkRoom(ImageRef image, int x1, int y1, int x2, int y2)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    if (!image.bytes || uint32_t(rasterOps.imageSize(x1, y1, x2, y2)) > image.size)
        fatalExit("Saved image larger than its block");
#else
    (void)image, (void)x1, (void)y1, (void)x2, (void)y2;
#endif
}

void checkHeader(ImageRef image)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    if (!image.bytes) fatalExit("Saved image missing");
#endif
    checkImageBlock(image.bytes, image.size);
}

} // namespace

PanelImage::PanelImage(Panel* panel) : panel_(panel), wasLocked_(panel->locked)
{
    pageInImage(panel);
    panel->locked = 1;
}

PanelImage::~PanelImage() { panel_->locked = wasLocked_; }

ScratchImage::ScratchImage(int x1, int y1, int x2, int y2)
    : size_(uint32_t(rasterOps.imageSize(x1, y1, x2 + 5, y2 + 5))), block_(takeImageBlock(size_))
{
}

ScratchImage::~ScratchImage() { giveImageBlock(block_, size_); }

void saveScreen(int x1, int y1, int x2, int y2, ImageRef into)
{
    checkRoom(into, x1, y1, x2, y2);
    rasterOps.getImage(x1, y1, x2, y2, into.bytes);
}

void restoreScreen(int x, int y, ImageRef image)
{
    checkHeader(image);
    rasterOps.putImage(x, y, image.bytes, raster::replace);
}

void copyImagePart(int x1, int y1, int x2, int y2, ImageRef from, ImageRef into)
{
    checkHeader(from);
    checkRoom(into, x1, y1, x2, y2);
    rasterOps.copyFromImage(x1, y1, x2, y2, into.bytes, from.bytes);
}

void copyImageInto(int x, int y, ImageRef from, ImageRef into)
{
    checkHeader(from);
    checkHeader(into);
    rasterOps.copyIntoImage(x, y, from.bytes, into.bytes);
}

} // namespace toolkit
