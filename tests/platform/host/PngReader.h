/*
 * Reads a PNG back with libpng into a PaletteImage so tests can check what a writer produced:
 * header fields, the PLTE entries if there are any, and the rows of pixel bytes in order.
 * readPaletteImage returns false when the file does not open or libpng signals an error.
 */
#pragma once
// Reads a palette PNG back for the tests: indices, palette and size.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace host::test {

struct PaletteImage {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
    std::vector<png_color> palette;
    std::vector<uint8_t> pixels;
};

inline bool readPaletteImage(const std::string& path, PaletteImage& image)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by longjmp to this point, so a failure anywhere below still frees both
    // structures and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    image.bitDepth = png_get_bit_depth(png, info);
    image.colourType = png_get_color_type(png, info);
    png_colorp entries = nullptr;
    int count = 0;
    // An image without a PLTE chunk leaves palette empty.
    if (png_get_PLTE(png, info, &entries, &count)) image.palette.assign(entries, entries + count);
    image.pixels.resize(std::size_t(image.width) * image.height);
    // No transforms are set, so each row is copied as stored. The buffer has width bytes per row,
    // the size of an 8-bit palette row.
    for (int y = 0; y < image.height; ++y) png_read_row(png, &image.pixels[std::size_t(y) * image.width], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

} // namespace host::test
