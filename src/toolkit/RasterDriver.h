/*
 * The routines are static members of one template, built once per screen layout, and fill copies
 * their addresses into the RasterOps table. Drawing goes through paint, which combines one byte
 * mask into every plane with the pattern colourPattern gives for that plane. Saved images are read
 * and written through SavedImageHeader and imageRow, with screenPlane mapping stored plane order
 * to screen planes. The pointer routines share pointerSave: drawCursor saves the screen under the
 * pointer before painting it, eraseCursor puts that back, and moveCursor does both in turn.
 */
#pragma once
// The raster routines common to the three drivers, written once over a screen layout:
//   struct Layout {
//       static constexpr int planes;        // 4 (planar colour) or 1 (two-colour)
//       static constexpr bool monochrome;   // colours go through the colour map
//       static constexpr int bytesPerRow;   // of one pixel row of one plane
//       static int rowOffset(int y);        // byte offset of pixel row y in a plane
//   };
// The screen memory and size come from rasterState (set by graphics start-up). Pixels outside
// the screen read as 0 and are never written.
#include "toolkit/ColourMap.h"
#include "toolkit/Globals.h"
#include "toolkit/RasterBits.h"
#include "toolkit/SavedImage.h"

#include "platform/pc/EventPump.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

template <class Layout>
struct RasterDriver {
    // The number of planes every per-plane loop runs over: 4 on the planar screen, 1 on the
    // two-colour screens.
    static constexpr int planes = Layout::planes;
    static constexpr int rowBytes = Layout::bytesPerRow;

    // Saved images store the planes from the highest down; index 0 is the first stored.
    static int screenPlane(int imagePlane) { return planes - 1 - imagePlane; }

    // Only rows are checked here; columns past the screen width are limited only by the row's
    // bytes, through the bounds checks of RasterBits.
    static bool rowOnScreen(int y) { return y >= 0 && y < rasterState.screenHeight; }
    static bool onScreen(int x, int y)
    {
        return rowOnScreen(y) && x >= 0 && x < rasterState.screenWidth;
    }
    // No bounds check: callers test rowOnScreen first, since an off-screen row would point outside
    // the plane.
    static uint8_t* screenRow(int plane, int y)
    {
        return rasterState.planes[plane] + Layout::rowOffset(y);
    }

    // The byte pattern a colour gives in one plane, and the function to combine it with.
    static uint8_t colourPattern(int plane, int colour)
    {
        // Two-colour screens take their pattern from the colour map, and the invert flag of the
        // current raster function flips it.
        if constexpr (Layout::monochrome) {
            const uint8_t p = monochromePattern(colour);
            return (rasterState.rasterFunction & raster::invert) ? uint8_t(~p) : p;
        } else {
            // Each plane is all ones or all zeros by bit `plane` of the colour: colour 5 (0101)
            // gives 0xFF in planes 0 and 2, 0x00 in planes 1 and 3.
            return ((colour >> plane) & 1) ? 0xFF : 0x00;
        }
    }
    // Strips the invert flag, leaving only the combining function for combineBits.
    static int function() { return rasterState.rasterFunction & raster::functionBits; }

    static void paint(int y, int bitPos, uint8_t mask, int colour, int fn)
    {
        // An off-screen row or an empty mask leaves every plane untouched.
        if (!rowOnScreen(y) || mask == 0) return;
        for (int p = 0; p < planes; ++p)
            paintBits(screenRow(p, y), rowBytes, bitPos, mask, colourPattern(p, colour), fn);
    }

    // --- the thirteen routines ------------------------------------------------------------

    static int getPixel(int x, int y)
    {
        // Pixel x is byte x >> 3, bit 7 - (x & 7): x = 10 reads bit 5 of byte 1 in each plane,
        // plane p giving colour bit p.
        if (!onScreen(x, y)) return 0;
        int colour = 0;
        for (int p = 0; p < planes; ++p)
            colour |= ((screenRow(p, y)[x >> 3] >> (7 - (x & 7))) & 1) << p;
        return colour;
    }

    static int getImagePixel(int x, int y, const uint8_t* image)
    {
        const auto h = SavedImageHeader::read(image);
        // The width test is against whole bytes, so the padding bits right of lastMask are
        // readable; the format keeps them 0.
        if (x < 0 || y < 0 || y >= h.rows || x >= h.bytesPerRow * 8) return 0;
        int colour = 0;
        // Stored index i feeds colour bit screenPlane(i), so with four planes the first stored
        // plane gives bit 3.
        for (int i = 0; i < planes; ++i)
            colour |= ((imageRow(image, h, i, y)[x >> 3] >> (7 - (x & 7))) & 1) << screenPlane(i);
        return colour;
    }

    static int32_t imageSize(int x1, int y1, int x2, int y2)
    {
        return savedImageSize(planes, x1, y1, x2, y2);
    }

    static void putPixel(int x, int y, int colour)
    {
        // Called before clipping, so even an off-screen pixel counts as drawing progress.
        pc::drawingProgress();
        if (!onScreen(x, y)) return;
        // Mask 0x80 at bit position x lands on the single pixel once paintBits shifts it right by
        // x & 7.
        paint(y, x, 0x80, colour, function());
    }

    static void drawLine(int x1, int y1, int x2, int y2, int colour)
    {
        pc::drawingProgress();
        // Only this horizontal case applies linePattern; the vertical case checks the column once
        // and lets paint drop off-screen rows, and every other slope plots through putPixel.
        if (y1 == y2) {
            horizontalLine(std::min(x1, x2), std::max(x1, x2), y1, colour);
        } else if (x1 == x2) {
            if (x1 < 0 || x1 >= rasterState.screenWidth) return;
            const int fn = function();
            for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) paint(y, x1, 0x80, colour, fn);
        } else {
            bresenham(x1, y1, x2, y2, colour);
        }
    }

    // Covers xa to xb inclusive one screen byte at a time. With xa = 3, xb = 12, byte 0 gets mask
    // 0x1F (pixels 3 to 7) and byte 1 gets 0xF8 (pixels 8 to 12); painting at k * 8 keeps the mask
    // byte-aligned, matching linePattern.
    static void horizontalLine(int xa, int xb, int y, int colour)
    {
        if (!rowOnScreen(y)) return;
        // After clamping, a line wholly left of the screen has xb >> 3 below xa >> 3, so the loop
        // does not run.
        xa = std::max(xa, 0);
        xb = std::min(xb, int(rasterState.screenWidth) - 1);
        const int fn = function();
        for (int k = xa >> 3; k <= (xb >> 3); ++k) {
            const int first = std::max(xa, k * 8) - k * 8;
            const int last = std::min(xb, k * 8 + 7) - k * 8;
            const uint8_t mask = uint8_t((0xFF >> first) & (0xFF << (7 - last)));
            paint(y, k * 8, uint8_t(mask & rasterState.linePattern), colour, fn);
        }
    }

    // The error starts at half the major extent and each step subtracts the minor one, stepping
    // the minor axis when it goes negative. For dx = 4, dy = 2 the y offsets of the five pixels
    // come out 0, 0, 1, 1, 2.
    static void bresenham(int x1, int y1, int x2, int y2, int colour)
    {
        const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
        if (dx >= dy) {
            int error = dx / 2;
            for (int x = x1, y = y1, n = 0; n <= dx; ++n, x += sx) {
                putPixel(x, y, colour);
                error -= dy;
                if (error < 0) { y += sy; error += dx; }
            }
        } else {
            int error = dy / 2;
            for (int x = x1, y = y1, n = 0; n <= dy; ++n, y += sy) {
                putPixel(x, y, colour);
                error -= dx;
                if (error < 0) { x += sx; error += dy; }
            }
        }
    }

    // The combining function and the invert flag come from `mode`, not from rasterState. Each
    // stored byte is written at x + 8 * b, split by writeBits over two screen bytes when x is not
    // byte-aligned; the last byte is limited to lastMask so padding never reaches the screen.
    static void putImage(int x, int y, const uint8_t* image, int mode)
    {
        pc::drawingProgress();
        const auto h = SavedImageHeader::read(image);
        const bool inverted = (mode & raster::invert) != 0;
        const int fn = mode & raster::functionBits;
        for (int i = 0; i < planes; ++i) {
            for (int r = 0; r < h.rows; ++r) {
                if (!rowOnScreen(y + r)) continue;
                const uint8_t* src = imageRow(image, h, i, r);
                uint8_t* dst = screenRow(screenPlane(i), y + r);
                for (int b = 0; b < h.bytesPerRow; ++b) {
                    const uint8_t mask = b == h.bytesPerRow - 1 ? h.lastMask : 0xFF;
                    const uint8_t v = inverted ? uint8_t(~src[b]) : src[b];
                    writeBits(dst, rowBytes, x + 8 * b, v, mask, fn);
                }
            }
        }
    }

    // `image` must hold imageSize bytes. Rows off the screen and columns outside the row are
    // stored as 0, and the last byte of each row is masked so the format's padding bits stay 0.
    static void getImage(int x1, int y1, int x2, int y2, uint8_t* image)
    {
        const auto h = SavedImageHeader::forRectangle(x1, y1, x2, y2);
        h.write(image);
        for (int i = 0; i < planes; ++i) {
            for (int r = 0; r < h.rows; ++r) {
                uint8_t* dst = imageRow(image, h, i, r);
                const bool visible = rowOnScreen(y1 + r);
                const uint8_t* src = visible ? screenRow(screenPlane(i), y1 + r) : nullptr;
                for (int b = 0; b < h.bytesPerRow; ++b)
                    dst[b] = visible ? readBits(src, rowBytes, x1 + 8 * b) : 0;
                dst[h.bytesPerRow - 1] &= h.lastMask;
            }
        }
    }

    // Cuts the rectangle, given in the source image's own coordinates, into a new image at
    // `destination`. Rows and columns outside the source come out 0; the source is taken to have
    // as many planes as the screen.
    static void copyFromImage(int x1, int y1, int x2, int y2, uint8_t* destination,
                              const uint8_t* source)
    {
        const auto s = SavedImageHeader::read(source);
        const auto h = SavedImageHeader::forRectangle(x1, y1, x2, y2);
        h.write(destination);
        for (int i = 0; i < planes; ++i) {
            for (int r = 0; r < h.rows; ++r) {
                uint8_t* dst = imageRow(destination, h, i, r);
                const int sr = y1 + r;
                const bool inside = sr >= 0 && sr < s.rows;
                const uint8_t* src = inside ? imageRow(source, s, i, sr) : nullptr;
                for (int b = 0; b < h.bytesPerRow; ++b)
                    dst[b] = inside ? readBits(src, s.bytesPerRow, x1 + 8 * b) : 0;
                dst[h.bytesPerRow - 1] &= h.lastMask;
            }
        }
    }

    // Places the whole source image with its top-left at (x, y) of the destination, replacing what
    // is there; rows outside the destination are skipped and columns are limited by writeBits to
    // the destination's row bytes.
    static void copyIntoImage(int x, int y, const uint8_t* source, uint8_t* destination)
    {
        const auto s = SavedImageHeader::read(source);
        const auto d = SavedImageHeader::read(destination);
        for (int i = 0; i < planes; ++i) {
            for (int r = 0; r < s.rows; ++r) {
                if (y + r < 0 || y + r >= d.rows) continue;
                const uint8_t* src = imageRow(source, s, i, r);
                uint8_t* dst = imageRow(destination, d, i, y + r);
                for (int b = 0; b < s.bytesPerRow; ++b) {
                    const uint8_t mask = b == s.bytesPerRow - 1 ? s.lastMask : 0xFF;
                    writeBits(dst, d.bytesPerRow, x + 8 * b, src[b], mask, raster::replace);
                }
                dst[d.bytesPerRow - 1] &= d.lastMask;  // nothing right of the image's last column
            }
        }
    }

    // The font starts with its row count at byte 0; glyphs begin at byte 2, rows + 1 bytes each,
    // for characters 28 to 126 only. With 8 rows, character 65 starts at byte 2 + 37 * 9 = 335,
    // and only its first 8 bytes are drawn.
    static void drawGlyph(int character, int x, int y, int colour)
    {
        pc::drawingProgress();
        const uint8_t* font = currentFont;
        if (!font || character < 28 || character > 126) return;
        const int rows = font[0];
        const uint8_t* glyph = font + 2 + (character - 28) * (rows + 1);
        const int fn = function();
        for (int r = 0; r < rows; ++r) {
            // With alternateRows set, odd glyph rows are drawn one pixel further right.
            const int shift = (rasterState.alternateRows && (r & 1)) ? 1 : 0;
            paint(y + r, x + shift, glyph[r], colour, fn);
        }
    }

    // Puts back whole saved bytes from the byte boundary at or left of pointerSave.x, in every
    // plane; rows off the screen were saved as 0 and are skipped here.
    static void eraseCursor()
    {
        if (!pointerSave.drawn) return;
        for (int r = 0; r < PointerSaveArea::rows; ++r) {
            const int y = pointerSave.y + r;
            if (!rowOnScreen(y)) continue;
            for (int p = 0; p < planes; ++p) {
                uint8_t* row = screenRow(p, y);
                for (int b = 0; b < PointerSaveArea::bytesPerRow; ++b)
                    writeBits(row, rowBytes, (pointerSave.x & ~7) + 8 * b, pointerSave.bytes[p][r][b],
                              0xFF, raster::replace);
            }
        }
        pointerSave.drawn = false;
    }

    // When the hot spot would put the pointer's left or top edge off the screen, that edge starts
    // at the pointer position instead. The 16 rows saved first are 3 bytes wide from the byte
    // boundary containing `left`, enough for 16 pixels at any bit offset.
    static void drawCursor(int x, int y)
    {
        int left = x - rasterState.hotX;
        int top = y - rasterState.hotY;
        if (left < 0) left = x;
        if (top < 0) top = y;
        pointerSave.x = int16_t(left);
        pointerSave.y = int16_t(top);
        const int byteLeft = left & ~7;
        for (int r = 0; r < PointerSaveArea::rows; ++r) {
            const int yy = top + r;
            for (int p = 0; p < planes; ++p)
                for (int b = 0; b < PointerSaveArea::bytesPerRow; ++b)
                    pointerSave.bytes[p][r][b] =
                        rowOnScreen(yy) ? readBits(screenRow(p, yy), rowBytes, byteLeft + 8 * b) : 0;
        }
        pointerSave.drawn = true;
        // Black where the screen mask is 0, then the pointer colour where the cursor mask is 1.
        const int16_t savedFunction = rasterState.rasterFunction;
        rasterState.rasterFunction = raster::replace;
        for (int r = 0; r < PointerSaveArea::rows; ++r) {
            // Inverting the screen mask turns its 0 pixels into the mask that paints colour 0.
            const uint16_t black = uint16_t(~rasterState.cursorShape[r]);
            paintWord(top + r, left, black, 0);
        }
        for (int r = 0; r < PointerSaveArea::rows; ++r)
            paintWord(top + r, left, rasterState.cursorShape[16 + r], rasterState.cursorColour);
        rasterState.rasterFunction = savedFunction;
    }

    // The word's high byte covers pixels x to x + 7, its low byte x + 8 to x + 15.
    static void paintWord(int y, int x, uint16_t bits, int colour)
    {
        paint(y, x, uint8_t(bits >> 8), colour, raster::replace);
        paint(y, x + 8, uint8_t(bits), colour, raster::replace);
    }

    // A pointer that is not drawn stays hidden; only a drawn one is erased and redrawn at the new
    // position.
    static void moveCursor(int x, int y)
    {
        if (!pointerSave.drawn) return;
        eraseCursor();
        drawCursor(x, y);
    }

    static void fill(RasterOps& ops)
    {
        ops.getPixel = &getPixel;
        ops.getImagePixel = &getImagePixel;
        ops.imageSize = &imageSize;
        ops.drawLine = &drawLine;
        ops.putPixel = &putPixel;
        ops.putImage = &putImage;
        ops.getImage = &getImage;
        ops.copyFromImage = &copyFromImage;
        ops.copyIntoImage = &copyIntoImage;
        ops.drawGlyph = &drawGlyph;
        ops.eraseCursor = &eraseCursor;
        ops.drawCursor = &drawCursor;
        ops.moveCursor = &moveCursor;
    }
};

} // namespace toolkit
