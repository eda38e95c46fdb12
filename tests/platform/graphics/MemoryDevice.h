#pragma once
// An in-memory Device and a DriverImage that opens it, for the graphics library's tests. The
// device counts writes per pixel so that tests can see a figure touching a pixel twice.
#include "platform/graphics/Device.h"
#include "platform/graphics/Driver.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gfxtest {

class MemoryDevice : public gfx::Device {
public:
    MemoryDevice(int w, int h, int colours = 16, int xasp = 10000, int yasp = 10000)
        : w_(w), h_(h), colours_(colours), xasp_(xasp), yasp_(yasp), pixels_(size_t(w * h), 0),
          writes_(size_t(w * h), 0)
    {
    }

    int width() const override { return w_; }
    int height() const override { return h_; }
    int colours() const override { return colours_; }
    void aspectRatio(int& xasp, int& yasp) const override
    {
        xasp = xasp_;
        yasp = yasp_;
    }

    void setPixel(int x, int y, int colour, gfx::WriteMode mode) override
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) {
            ++outside;
            return;
        }
        const int mask = colours_ == 2 ? 1 : 15;
        uint8_t& p = pixels_[size_t(y * w_ + x)];
        p = uint8_t(mode == gfx::WriteMode::copy ? colour & mask : (p ^ colour) & mask);
        ++writes_[size_t(y * w_ + x)];
    }
    int getPixel(int x, int y) const override { return pixels_[size_t(y * w_ + x)]; }
    void clear() override
    {
        ++clears;
        std::fill(pixels_.begin(), pixels_.end(), 0);
    }
    void restoreTextMode() override { ++textModes; }

    // Writes per pixel since the last resetWrites().
    int writes(int x, int y) const { return writes_[size_t(y * w_ + x)]; }
    int maxWrites() const { return *std::max_element(writes_.begin(), writes_.end()); }
    void resetWrites() { std::fill(writes_.begin(), writes_.end(), 0); }

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    int countNonZero() const
    {
        int n = 0;
        for (uint8_t p : pixels_) n += p != 0;
        return n;
    }
    // Fills every pixel with a varied background so that exclusive-or changes show.
    void fillNoise()
    {
        for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = uint8_t((i * 7 + i / 13) % size_t(colours_));
    }

    int outside = 0;
    int clears = 0;
    int textModes = 0;

private:
    int w_, h_, colours_, xasp_, yasp_;
    std::vector<uint8_t> pixels_;
    std::vector<int> writes_;
};

// Opens MemoryDevices of a fixed size; modes 0 to maxMode() are valid. `openError`, when
// negative, makes open() fail with it.
class MemoryDriver : public gfx::DriverImage {
public:
    MemoryDriver(std::string name, int w, int h, int maxMode, int colours = 16, int xasp = 10000,
                 int yasp = 10000)
        : name_(std::move(name)), w_(w), h_(h), maxMode_(maxMode), colours_(colours), xasp_(xasp),
          yasp_(yasp)
    {
    }

    const char* name() const override { return name_.c_str(); }
    int maxMode() const override { return maxMode_; }
    const char* modeName(int) const override { return "TESTMODE"; }

    std::unique_ptr<gfx::Device> open(int mode, const void* extra, int& errorCode) override
    {
        lastMode = mode;
        lastExtra = extra;
        if (openError < 0) {
            errorCode = openError;
            return nullptr;
        }
        auto device = std::make_unique<MemoryDevice>(w_, h_, colours_, xasp_, yasp_);
        opened = device.get();
        return device;
    }

    void paletteChanged(gfx::Device&, int index, int colour) const override
    {
        ++paletteCalls;
        lastPaletteIndex = index;
        lastPaletteColour = colour;
    }

    int openError = 0;
    int lastMode = -1;
    const void* lastExtra = nullptr;
    MemoryDevice* opened = nullptr;
    mutable int paletteCalls = 0;
    mutable int lastPaletteIndex = -1;
    mutable int lastPaletteColour = -1;

private:
    std::string name_;
    int w_, h_, maxMode_, colours_, xasp_, yasp_;
};

} // namespace gfxtest
