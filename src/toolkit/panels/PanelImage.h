#pragma once
// Access to saved images. A panel's image is reached only through PanelImage, which pages the
// image in first and keeps it locked (so it is not paged out) while the access lives; scratch
// images live only inside one operation. The copies check each image's size against its header
// in debug and sanitizer builds.
#include "toolkit/panels/Panel.h"

#include <cstdint>

namespace toolkit {

class PanelImage {
public:
    explicit PanelImage(Panel* panel);
    ~PanelImage();
    PanelImage(const PanelImage&) = delete;
    PanelImage& operator=(const PanelImage&) = delete;

    uint8_t* bytes() const { return arenaBytes(panel_->image, panel_->imageSize); }
    uint32_t size() const { return panel_->imageSize; }

private:
    Panel* panel_;
    uint8_t wasLocked_;
};

// An image buffer for a rectangle widened by 5 pixels to the right and down, freed at the end
// of its scope.
class ScratchImage {
public:
    explicit ScratchImage(const ScreenRect& rect);
    ~ScratchImage();
    ScratchImage(const ScratchImage&) = delete;
    ScratchImage& operator=(const ScratchImage&) = delete;

    uint8_t* bytes() const { return arenaBytes(block_, size_); }
    uint32_t size() const { return size_; }

private:
    uint32_t size_;
    ArenaAddress block_;
};

// An image block as the copies below take it.
struct ImageRef {
    uint8_t* bytes;
    uint32_t size;
};
inline ImageRef ref(const PanelImage& i) { return {i.bytes(), i.size()}; }
inline ImageRef ref(const ScratchImage& i) { return {i.bytes(), i.size()}; }

// The screen rectangle into the image.
void saveScreen(const ScreenRect& rect, ImageRef into);
// The image onto the screen at (x, y), replacing what is there.
void restoreScreen(int x, int y, ImageRef image);
// The rectangle (relative to the source image) of `from` into `into`.
void copyImagePart(const ScreenRect& part, ImageRef from, ImageRef into);
// The whole of `from` into `into` at (x, y) relative to `into`.
void copyImageInto(int x, int y, ImageRef from, ImageRef into);

// Pages the panel's image in when it is out in the store.
void pageInImage(Panel* panel);

} // namespace toolkit
