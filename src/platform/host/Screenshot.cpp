#include "platform/host/Screenshot.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace host {

std::vector<pc::Rgb> displayColours(const pc::VideoMemory& memory, const pc::Palette& palette)
{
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
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    const std::vector<uint8_t> pixels = memory.indices();
    const std::vector<pc::Rgb> colours = displayColours(memory, palette);
    std::vector<png_color> entries;
    for (const pc::Rgb& c : colours) entries.push_back(png_color{c.r, c.g, c.b});
    const int width = memory.width(), height = memory.height();

    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = path + ": cannot write the image";
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, entries.data(), int(entries.size()));
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&pixels[std::size_t(y) * width]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace host
