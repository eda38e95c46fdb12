/*
 * Reads PNG files for tests through libpng. readPaletteImage keeps an indexed image as one palette
 * index per pixel plus its palette, and readPicture decodes any PNG to RGBA or grey bytes through
 * the simplified API. PaletteImage's count and all test rectangles of pixels, and both are built
 * on at.
 */
#include "PngReader.h"

#include <cstdio>

namespace test {

int PaletteImage::at(int x, int y) const
{
    // Pixels outside the image read as -1, which no palette index equals, so count skips them and
    // all fails.
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

int PaletteImage::count(int x1, int y1, int x2, int y2, int colour) const
{
    int n = 0;
    // The rectangle includes both corners: (0,0) to (1,1) visits four pixels.
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += at(x, y) == colour;
    return n;
}

bool PaletteImage::all(int x1, int y1, int x2, int y2, int colour) const
{
    // A region 2 wide and 3 high needs all 6 pixels to match.
    return count(x1, y1, x2, y2, colour) == (x2 - x1 + 1) * (y2 - y1 + 1);
}

bool readPaletteImage(const std::string& path, PaletteImage& image)
{
    image = PaletteImage{};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng jumps back here on any read error; the image is cleared again so a failure leaves no
    // partial data.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        image = PaletteImage{};
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    if (colourType != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    image.width = int(png_get_image_width(png, info));
    image.height = int(png_get_image_height(png, info));
    image.bitDepth = png_get_bit_depth(png, info);
    image.colourType = colourType;
    png_colorp entries = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &entries, &count)) image.palette.assign(entries, entries + count);
    // Fewer than 8 bits a pixel: one byte for each index all the same.
    png_set_packing(png);
    png_read_update_info(png, info);
    // Rows are stored top to bottom, width bytes each after packing.
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        png_read_row(png, &image.pixels[std::size_t(y) * std::size_t(image.width)], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

Picture readPicture(const std::string& path, PixelForm form)
{
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        // On failure, width and height stay 0, pixels stay empty, and error holds libpng's
        // message.
        picture.error = image.message;
        return picture;
    }
    image.format = form == PixelForm::rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    picture.width = image.width;
    picture.height = image.height;
    // The size is width times height times channels: 10x2 RGBA gives 80 bytes, grey gives 20.
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 stores packed rows top to bottom; on failure the message is kept and the
    // buffer keeps its size.
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) picture.error = image.message;
    return picture;
}

} // namespace test
