#pragma once
// The graphics library: one current graphics mode on one Device, with a current viewport, colour,
// write mode, line style, fill style, text justification and palette. Coordinates are pixels
// relative to the current viewport's top-left corner, y growing downwards; colours are palette
// indices. Errors are not thrown: the last one is kept for graphresult().
#include "platform/graphics/Device.h"
#include "platform/graphics/Driver.h"

namespace gfx {

// Driver numbers of initgraph. Drivers installed with installuserdriver get numbers from
// firstUserDriver on.
enum GraphicsDriver : int {
    DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5, IBM8514 = 6,
    HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10,
};
constexpr int firstUserDriver = 11;
constexpr int maxUserDrivers = 10;

// Modes of the built-in drivers.
enum GraphicsMode : int {
    CGAC0 = 0, CGAC1 = 1, CGAC2 = 2, CGAC3 = 3, CGAHI = 4,
    MCGAC0 = 0, MCGAC1 = 1, MCGAC2 = 2, MCGAC3 = 3, MCGAMED = 4, MCGAHI = 5,
    EGALO = 0, EGAHI = 1, EGA64LO = 0, EGA64HI = 1, EGAMONOHI = 3,
    HERCMONOHI = 0, ATT400HI = 5, VGALO = 0, VGAMED = 1, VGAHI = 2,
    PC3270HI = 0, IBM8514LO = 0, IBM8514HI = 1,
};

// Error codes kept for graphresult: 0 is success, every error is negative.
enum GraphicsError : int {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
    grInvalidDeviceNum = -15,
    grInvalidVersion = -18,
};

enum WriteModes : int { COPY_PUT = 0, XOR_PUT = 1 };

enum LineStyle : int { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum LineWidth : int { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum FillPattern : int {
    EMPTY_FILL = 0, SOLID_FILL = 1, LINE_FILL = 2, LTSLASH_FILL = 3, SLASH_FILL = 4,
    BKSLASH_FILL = 5, LTBKSLASH_FILL = 6, HATCH_FILL = 7, XHATCH_FILL = 8,
    INTERLEAVE_FILL = 9, WIDE_DOT_FILL = 10, CLOSE_DOT_FILL = 11, USER_FILL = 12,
};

enum TextJustify : int {
    LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2,
    BOTTOM_TEXT = 0, TOP_TEXT = 2,
};

constexpr int MAXCOLORS = 15;

struct viewporttype {
    int left, top, right, bottom;
    int clip;
};

struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};

struct fillsettingstype {
    int pattern;
    int color;
};

struct textsettingstype {
    int horiz;
    int vert;
};

struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};

// --- Start and stop ---------------------------------------------------------------------------

// Makes a linked-in driver image available to initgraph. The image's name picks the driver
// numbers it serves: "CGA" (CGA and MCGA), "EGAVGA" (EGA, EGA64, EGAMONO and VGA), "HERC",
// "ATT", "PC3270", "IBM8514", or the name of a driver installed with installuserdriver. Returns
// the driver number, or grInvalidDriver when the name is none of these. The image is not owned:
// it lives for the whole program.
int registerfarbgidriver(DriverImage& image);

// Adds a driver by name (compared without regard to case) and returns its number; installing
// the same name again returns the same number. `detect`, when given, is asked by initgraph with
// DETECT and answers a mode number, or a negative value when its hardware is absent. Returns
// grError when the table is full.
int installuserdriver(const char* name, int (*detect)());

// Starts graphics with the driver and mode, through the registered image of that driver. On
// failure *graphdriver receives the error code, which graphresult() also reports. `path` is where
// a driver file would be looked for; it only appears in the error message. `extra` goes to the
// driver's open() (the printer extension's parameter record).
void initgraph(int* graphdriver, int* graphmode, const char* path, const void* extra = nullptr);

// Returns the last error code and clears it to grOk.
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
void getlinesettings(linesettingstype* settings);
void setfillstyle(int pattern, int colour);
void setfillpattern(const char* upattern, int colour);
void getfillpattern(char* pattern);
void getfillsettings(fillsettingstype* settings);
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype* settings);

// --- Palette ----------------------------------------------------------------------------------

void getpalette(palettetype* palette);
void getdefaultpalette(palettetype* palette);
int getpalettesize();
void setpalette(int index, int colour);
// Entries of -1 are left unchanged.
void setallpalette(const palettetype* palette);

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

// --- For the library's extensions -------------------------------------------------------------

// The open device and the image it came from, or null outside graphics. The printer extension
// reads its page and status through these.
Device* currentDevice();
DriverImage* currentDriverImage();

} // namespace gfx
