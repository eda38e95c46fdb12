/*
 * Writes the current graphics screen to a file as a palette PNG. The pixels are read one row at a
 * time, each taking its colour index straight from video memory. The palette depends on the mode:
 * black and white for two-colour modes, otherwise the 16 current palette colours.
 */
#include "platform/host/Screenshot.h"

#include "platform/host/PalettePng.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace host {

std::vector<pc::Rgb> displayColours(const pc::VideoMemory& memory, const pc::Palette& palette)
{
    // Two-colour modes ignore the palette, so index 0 is always black and 1 is always white.
    if (memory.mode().twoColour()) return {pc::Rgb{0, 0, 0}, pc::Rgb{255, 255, 255}};
    std::vector<pc::Rgb> colours;
    for (int i = 0; i < 16; ++i) colours.push_back(palette.rgb(i));
    return colours;
}

namespace {
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
} // namespace

bool writeScreenshot(const std::string& path, const pc::VideoMemory& memory,
                     const pc::Palette& palette, std::string& error)
{
    if (!memory.mode().graphics()) {
        error = "the screen is in a text mode";
        return false;
    }
    // The deleter closes the file on every return, failures included. It ignores fclose's result,
    // which is why the flush below is the last point where a write error is caught.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const int width = memory.width();
    // The lambda holds `memory` by reference, so it is valid only while writePalettePng runs.
    const auto rowOf = [&memory, width](int y, uint8_t* row) {
        for (int x = 0; x < width; ++x) row[x] = uint8_t(memory.pixel(x, y));
    };
    if (!writePalettePng(file.get(), width, memory.height(), rowOf, displayColours(memory, palette))
        || std::fflush(file.get()) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace host
