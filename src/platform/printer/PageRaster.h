#pragma once
// The printer page as one bit per dot: 0 leaves the paper white, 1 prints. Rows are stored most
// significant bit first, the leftmost dot in bit 7 of a row's first byte, which is the order every
// page writer sends them in. Each row is padded to a multiple of eight bytes so that spans can be
// filled a machine word at a time; padding bits are always 0.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace printer {

class PageRaster {
public:
    PageRaster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes that hold one row's dots, (width + 7) / 8.
    int rowBytes() const { return (width_ + 7) / 8; }

    bool dot(int x, int y) const
    {
        return (row(y)[x >> 3] >> (7 - (x & 7))) & 1;
    }
    void setDot(int x, int y, bool ink);
    void flipDot(int x, int y);

    // Dots x1 to x2 inclusive of row y (0 <= x1 <= x2 < width): set to ink or paper, or flipped.
    void fillSpan(int x1, int x2, int y, bool ink);
    void flipSpan(int x1, int x2, int y);

    const uint8_t* row(int y) const { return bits_.data() + static_cast<size_t>(y) * stride_; }
    // The whole page for drawing straight into its rows: row y starts y * stride() bytes in.
    uint8_t* bits() { return bits_.data(); }
    size_t stride() const { return stride_; }
    bool rowBlank(int y) const;
    bool blank() const;

    void clear();

private:
    uint8_t* mutableRow(int y) { return bits_.data() + static_cast<size_t>(y) * stride_; }

    int width_;
    int height_;
    size_t stride_;
    std::vector<uint8_t> bits_;
};

} // namespace printer
