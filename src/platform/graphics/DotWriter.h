#pragma once
// Writing a one-bit device's rows directly (see DotRows): single dots, horizontal runs a 64-bit
// word at a time, vertical runs, and whole words of dots. Every write sets the dots to ink or
// paper, or flips them, as the colour and write mode say: the page device's own rule. Internal
// to the library; callers have clipped to the device.
#include "platform/graphics/Device.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace gfx::detail {

// A word of 64 dots as a number: the leftmost dot in bit 63.
inline uint64_t dotsFrom(int first, int last)  // dots first to last (0 to 63) inclusive
{
    return (~uint64_t{0} >> first) & (~uint64_t{0} << (63 - last));
}

class DotWriter {
public:
    enum class Op : uint8_t { none, set, clear, flip };

    DotWriter(DotRows rows, int colour, WriteMode mode) : rows_(rows), op_(opOf(colour, mode)) {}

    static Op opOf(int colour, WriteMode mode)
    {
        if (mode == WriteMode::exclusiveOr) return colour != 0 ? Op::flip : Op::none;
        return colour != 0 ? Op::set : Op::clear;
    }

    void dot(int x, int y) const
    {
        uint8_t& b = rows_.bits[size_t(y) * rows_.stride + size_t(x >> 3)];
        const uint8_t bit = uint8_t(0x80u >> (x & 7));
        apply(b, bit);
    }

    // Dots x1 to x2 inclusive of row y (x1 <= x2).
    void span(int x1, int x2, int y) const
    {
        if (op_ == Op::none) return;
        uint8_t* row = rowStart(y);
        const int w1 = x1 >> 6, w2 = x2 >> 6;
        if (w1 == w2) {
            word(row, w1, dotsFrom(x1 & 63, x2 & 63));
            return;
        }
        word(row, w1, dotsFrom(x1 & 63, 63));
        for (int w = w1 + 1; w < w2; ++w) word(row, w, ~uint64_t{0});
        word(row, w2, dotsFrom(0, x2 & 63));
    }

    // Dots y1 to y2 inclusive of column x (y1 <= y2).
    void column(int x, int y1, int y2) const
    {
        if (op_ == Op::none) return;
        uint8_t* b = rows_.bits + size_t(y1) * rows_.stride + size_t(x >> 3);
        const uint8_t bit = uint8_t(0x80u >> (x & 7));
        for (int y = y1; y <= y2; ++y, b += rows_.stride) {
            if (y + 6 <= y2) __builtin_prefetch(b + 6 * rows_.stride, 1);
            apply(*b, bit);
        }
    }

    // Asks for the memory of dot x of row y ahead of drawing there.
    void prefetch(int x, int y) const { __builtin_prefetch(rowStart(y) + (x >> 3), 1); }

    // The dots of `dots` (bit 63 leftmost) in word w of row y; w counts 64 dots from the left.
    void word(int y, int w, uint64_t dots) const { word(rowStart(y), w, dots); }

    // Dots x1 to x2 of row y where `pattern` has a 1 go to `colour`, the others to paper, whatever
    // the write mode: the pattern's bit 7 - (x mod 8) belongs to dot x.
    void patternSpan(int x1, int x2, int y, uint8_t pattern) const
    {
        uint8_t* row = rowStart(y);
        const uint64_t ink = op_ == Op::set ? 0x0101010101010101u * pattern : 0;
        const int w1 = x1 >> 6, w2 = x2 >> 6;
        for (int w = w1; w <= w2; ++w) {
            const uint64_t mask = dotsFrom(w == w1 ? x1 & 63 : 0, w == w2 ? x2 & 63 : 63);
            uint64_t v = load(row, w);
            v = (v & ~toMemory(mask)) | (ink & toMemory(mask));
            store(row, w, v);
        }
    }

private:
    static uint64_t toMemory(uint64_t dots)
    {
        if constexpr (std::endian::native == std::endian::little) return __builtin_bswap64(dots);
        return dots;
    }
    static uint64_t load(const uint8_t* row, int w)
    {
        uint64_t v;
        std::memcpy(&v, row + size_t(w) * 8, 8);
        return v;
    }
    static void store(uint8_t* row, int w, uint64_t v) { std::memcpy(row + size_t(w) * 8, &v, 8); }

    uint8_t* rowStart(int y) const { return rows_.bits + size_t(y) * rows_.stride; }

    void word(uint8_t* row, int w, uint64_t dots) const
    {
        const uint64_t m = toMemory(dots);
        const uint64_t v = load(row, w);
        switch (op_) {
        case Op::set: store(row, w, v | m); break;
        case Op::clear: store(row, w, v & ~m); break;
        case Op::flip: store(row, w, v ^ m); break;
        case Op::none: break;
        }
    }

    void apply(uint8_t& b, uint8_t bit) const
    {
        switch (op_) {
        case Op::set: b = uint8_t(b | bit); break;
        case Op::clear: b = uint8_t(b & ~bit); break;
        case Op::flip: b = uint8_t(b ^ bit); break;
        case Op::none: break;
        }
    }

    DotRows rows_;
    Op op_;
};

} // namespace gfx::detail
