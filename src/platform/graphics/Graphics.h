#pragma once
// The graphics library: one current graphics mode on one Device, with a current viewport, colour,
// write mode, line style, fill style, text justification and palette. Coordinates are pixels
// relative to the current viewport's top-left corner, y growing downwards; colours are palette
// indices. Errors are not thrown: the last one is kept for graphresult().
#include "platform/graphics/Device.h"
#include "platform/graphics/Driver.h"

namespace gfx {

class Coverage;

// Driver numbers of initgraph. Numbers 6, 8 and 10 belong to no driver. Drivers installed with
// installuserdriver get numbers from firstUserDriver on.
enum GraphicsDriver : int {
    driverDetect = 0, driverCga = 1, driverMcga = 2, driverEga = 3, driverEga64 = 4,
    driverEgaMono = 5, driverHercules = 7, driverVga = 9,
};
constexpr int firstUserDriver = 11;
constexpr int maxUserDrivers = 10;

// Modes of the built-in drivers; each driver's highest mode is the largest one initgraph accepts
// for it.
enum GraphicsMode : int {
    cgaHigh = 4, mcgaHigh = 5,
    egaLow = 0, egaHigh = 1, ega64High = 1, egaMonoHigh = 3,
    hercHigh = 0, vgaLow = 0, vgaMedium = 1, vgaHigh = 2,
};

// Error codes kept for graphresult: 0 is success, every error is negative.
enum GraphicsError : int {
    graphicsOk = 0,
    errorNotInitialised = -1,
    errorNotDetected = -2,
    errorDriverFileNotFound = -3,
    errorInvalidDriver = -4,
    errorNoLoadMemory = -5,
    errorNoScanMemory = -6,
    errorNoFloodMemory = -7,
    errorFontNotFound = -8,
    errorNoFontMemory = -9,
    errorInvalidMode = -10,
    errorGeneral = -11,
    errorIo = -12,
    errorInvalidFont = -13,
    errorInvalidFontNumber = -14,
    errorInvalidDeviceNumber = -15,
    errorInvalidVersion = -18,
};

enum WriteModes : int { copyPut = 0, xorPut = 1 };

enum LineStyle : int {
    solidLine = 0, dottedLine = 1, centreLine = 2, dashedLine = 3, userLine = 4,
};
enum LineWidth : int { thinLines = 1, thickLines = 3 };

enum FillPattern : int {
    emptyFill = 0, solidFill = 1, lineFill = 2, lightSlashFill = 3, slashFill = 4,
    backslashFill = 5, lightBackslashFill = 6, hatchFill = 7, crossHatchFill = 8,
    interleaveFill = 9, wideDotFill = 10, closeDotFill = 11, userFill = 12,
};

enum TextJustify : int {
    leftText = 0, centreText = 1, rightText = 2,
    bottomText = 0, topText = 2,
};

constexpr int maxColours = 15;

struct ViewSettings {
    int left, top, right, bottom;
    int clip;
};

struct LineSettings {
    int style;
    unsigned pattern;
    int thickness;
};

struct FillSettings {
    int pattern;
    int colour;
};

struct TextSettings {
    int horizontal;
    int vertical;
};

struct Palette {
    unsigned char size;
    signed char colours[maxColours + 1];
};

// --- Start and stop ---------------------------------------------------------------------------

// Makes a linked-in driver image available to initgraph. The image's name picks the driver
// numbers it serves: "CGA" (driverCga and driverMcga), "EGA/VGA" (driverEga, driverEga64,
// driverEgaMono and driverVga), "Hercules" (driverHercules), or the name of a driver installed
// with installuserdriver. Returns the driver number, or errorInvalidDriver when the name is none
// of these. The image is not owned: it lives for the whole program.
int registerfarbgidriver(DriverImage& image);

// Adds a driver by name (compared without regard to case) and returns its number; installing
// the same name again returns the same number. `detect`, when given, is asked by initgraph with
// driverDetect and answers a mode number, or a negative value when its hardware is absent. Returns
// errorGeneral when the table is full.
int installuserdriver(const char* name, int (*detect)());

// Starts graphics with the driver and mode, through the registered image of that driver. On
// failure *graphdriver receives the error code, which graphresult() also reports. `path` is where
// a driver file would be looked for; it only appears in the error message. `extra` goes to the
// driver's open() (the printer extension's parameter record).
void initgraph(int* graphdriver, int* graphmode, const char* path, const void* extra = nullptr);

// Returns the last error code and clears it to graphicsOk.
int graphresult();
// The library's message for an error code.
const char* grapherrormsg(int errorcode);

// closegraph leaves graphics and destroys the device; restorecrtmode puts the screen back in
// text mode and keeps the device.
void closegraph();
void restorecrtmode();
// Resets viewport, colours, styles, justification, palette and current position.
void graphdefaults();

// --- Screen -----------------------------------------------------------------------------------

// The library's state as a program starting finds it: no graphics open, every setting at its
// start value (tests, between cases).
void resetGraphicsState();

int getmaxx();
int getmaxy();
int getmaxcolor();
void getaspectratio(int* xasp, int* yasp);
void setactivepage(int page);
void setvisualpage(int page);
// Clears the device (a page is printed) and moves the current position to the viewport's origin.
void cleardevice();
// Clears the current viewport to colour 0.
void clearviewport();

// --- State ------------------------------------------------------------------------------------

void setcolor(int colour);
int getcolor();
void setbkcolor(int colour);
int getbkcolor();
void setwritemode(int mode);
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(LineSettings* settings);
void setfillstyle(int pattern, int colour);
void setfillpattern(const char* upattern, int colour);
void getfillpattern(char* pattern);
void getfillsettings(FillSettings* settings);
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(ViewSettings* viewport);
void settextjustify(int horiz, int vert);
void gettextsettings(TextSettings* settings);

// --- Palette ----------------------------------------------------------------------------------

void getpalette(Palette* palette);
void getdefaultpalette(Palette* palette);
int getpalettesize();
void setpalette(int index, int colour);
// Entries of -1 are left unchanged.
void setallpalette(const Palette* palette);

// --- Drawing ----------------------------------------------------------------------------------

// Lines, rectangles, lineto and linerel use the current colour, line style and write mode.
void line(int x1, int y1, int x2, int y2);
void moveto(int x, int y);
void moverel(int dx, int dy);
void lineto(int x, int y);
void linerel(int dx, int dy);
int getx();
int gety();
void rectangle(int left, int top, int right, int bottom);
// Fills with the fill style; no outline; always overwrites.
void bar(int left, int top, int right, int bottom);
// Angles in degrees, counter-clockwise from the positive x axis; the vertical radius is
// corrected for the pixels' aspect ratio. Both overwrite in the current colour.
void arc(int x, int y, int startAngle, int endAngle, int radius);
void circle(int x, int y, int radius);
// Fills the sector with the fill style and outlines it in the current colour; 0 to 360 is a disc.
void pieslice(int x, int y, int startAngle, int endAngle, int radius);
void putpixel(int x, int y, int colour);
int getpixel(int x, int y);
// Draws the string in the 8 x 8 bitmap font, in the current colour, placed by the current
// justification.
void outtextxy(int x, int y, const char* text);
// outtextxy at the current position; left-justified text moves it past the string.
void outtext(const char* text);
int textwidth(const char* text);
int textheight(const char* text);
// Bytes needed to save the screen rectangle: a 6-byte header plus the rows in bit planes
// (four for 16 colours, one for two). 0xFFFF when it does not fit 64 KB.
unsigned imagesize(int left, int top, int right, int bottom);

// The current line drawn at every offset of a set symmetric about both axes: for 0 <= y < rows,
// the line from (x1 + dx, y1 + dy) to (x2 + dx, y2 + dy) for dx = +-x, dy = +-y and every x from
// lo[y] to hi[y], and with `centre` the line itself. The dots are those of line() at each offset.
// In copy mode with a solid thin line, every dot of the union is written once, row by row
// (straight into the rows of a device that keeps one bit per dot, elsewhere as spans), and the
// answer is true. Otherwise, and with direct drawing off (setdirectdots), nothing is drawn and the
// answer is false: the caller draws the lines itself.
bool sweptline(int x1, int y1, int x2, int y2, const int* lo, const int* hi, int rows, bool centre = false);

// Whether figures on a device that keeps one bit per dot write its rows directly (the default)
// or hand every run and dot to the device, as on any other device; off, sweptline leaves the
// band's lines to its caller on every device. The two draw the same dots; the second is the
// reference that tests hold the first to.
void setdirectdots(bool on);

// Figures write only the dots `mask` does not cover yet and cover every dot they write, whatever
// the write mode, until setcoverage(nullptr) (see Coverage.h); every dot then goes through the
// device's own calls. The mask must be the device's size: the answer is false, and no mask is set,
// when it is not or graphics is not open. initgraph and closegraph set none.
bool setcoverage(Coverage* mask);

// --- For the library's extensions -------------------------------------------------------------

// The open device and the image it came from, or null outside graphics. The printer extension
// reads its page and status through these.
Device* currentDevice();
DriverImage* currentDriverImage();

} // namespace gfx
