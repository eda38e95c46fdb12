/*
 * Prints a drawing end to end for the printer tests. printDrawing opens a driver image through the
 * graphics library with the file port, runs the caller's drawing, snapshots the page with
 * getpixel, then prints with cleardevice. It returns the statuses, the resolution, the snapshot
 * and the work file's contents. The snapshot must come before cleardevice, because printing leaves
 * the page blank. drawTestPattern is one drawing to print, and firstDifference compares a snapshot
 * with a page a reader rebuilt.
 */
#include "PrintedPage.h"

#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace printer::test {

int Bitmap::ink() const
{
    // The snapshot stores only 0 or 1, so counting 1s counts inked dots.
    return static_cast<int>(std::count(dots.begin(), dots.end(), 1));
}

std::string readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PrintedPage printDrawing(gfx::DriverImage& image, int mode, const std::function<void()>& draw)
{
    PrintedPage result;
    int driver = gfx::installuserdriver(image.name(), nullptr);
    // The driver is installed by name and then registered, before initgraph can open it.
    gfx::registerfarbgidriver(image);
    int modeWord = mode | portFile;
    // The bytes must stay alive across initgraph, which is given a pointer to them.
    const auto record = ParameterRecord{}.bytes();
    gfx::initgraph(&driver, &modeWord, "", record.data());
    result.graphResult = gfx::graphresult();
    // On a failed open the other fields keep their defaults.
    if (result.graphResult != 0) return result;
    result.statusAfterOpen = printerStatus();
    result.resolution = printerResolution();

    draw();

    Bitmap& page = result.drawn;
    // getmaxx is the last column, so the width is one more.
    page.width = gfx::getmaxx() + 1;
    page.height = gfx::getmaxy() + 1;
    page.dots.assign(static_cast<size_t>(page.width) * page.height, 0);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) page.at(x, y) = gfx::getpixel(x, y) ? 1 : 0;

    // This call prints the page, so statusAfterPrint reflects the print itself.
    gfx::cleardevice();
    result.statusAfterPrint = printerStatus();
    gfx::closegraph();
    shutdownPrinter();
    // The default record names no work file, so the job lands in the default name.
    result.job = readFile("GRAFDRIV.GRF");
    return result;
}

void drawTestPattern()
{
    // Coordinates are fractions of the page size, so the pattern fits every mode.
    const int mx = gfx::getmaxx();
    const int my = gfx::getmaxy();
    gfx::setcolor(1);
    gfx::setwritemode(gfx::copyPut);
    gfx::setlinestyle(gfx::solidLine, 0xFFFF, 1);
    gfx::line(0, 0, mx, my);
    gfx::line(0, my, mx / 3, 0);
    gfx::line(5, my / 2, mx - 5, my / 2 + 7);
    gfx::rectangle(mx / 10, my / 10, mx / 2, my / 2);
    gfx::setfillstyle(gfx::solidFill, 3);
    gfx::bar(mx / 2, my / 2, mx * 3 / 4, my * 3 / 4);
    gfx::setfillstyle(gfx::solidFill, 0);
    // Colour 0 punches a paper-coloured hole inside the filled bar.
    gfx::bar(mx / 2 + 10, my / 2 + 10, mx / 2 + 30, my / 2 + 19);
    gfx::setcolor(7);
    // The exclusive-or line crosses both the bar and its hole, which inverts dots in both.
    gfx::setwritemode(gfx::xorPut);
    gfx::line(mx / 2 - 20, my * 5 / 8, mx * 3 / 4 + 20, my * 5 / 8);
    gfx::setwritemode(gfx::copyPut);
    gfx::setfillstyle(gfx::solidFill, 2);
    gfx::pieslice(mx * 7 / 8, my / 4, 0, 360, my / 8);
    // The corner dots test that the page's edges survive printing.
    gfx::putpixel(0, 0, 1);
    gfx::putpixel(mx, 0, 1);
    gfx::putpixel(0, my, 1);
    gfx::putpixel(mx, my, 1);
}

std::string firstDifference(const Bitmap& expected, const Bitmap& actual)
{
    // A size mismatch is reported before any dot is compared.
    if (expected.width != actual.width || expected.height != actual.height)
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
               std::to_string(expected.width) + "x" + std::to_string(expected.height);
    // The scan runs row by row, so the first difference is the first in row-major order.
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (expected.at(x, y) != actual.at(x, y))
                return "dot (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(actual.at(x, y)) +
                       ", expected " + std::to_string(expected.at(x, y));
    return "";
}

} // namespace printer::test
