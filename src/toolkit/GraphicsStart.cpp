/*
 * Starts graphics. detectAdapters fills adapters, and chooseScreen maps the primary adapter's code
 * to one of four fixed screen choices. setUp sets that mode through the graphics library, fills
 * rasterOps with the matching driver, attaches video memory and picks the font. currentScreenKind
 * stays negative until setUp finishes, which guards the one-time registration and tells
 * startGraphics whether to end with status 99.
 */
#include "toolkit/GraphicsStart.h"

#include "platform/graphics/Graphics.h"
#include "platform/pc/BiosData.h"
#include "platform/pc/ExitRoutines.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDrivers.h"
#include "toolkit/AdapterDetect.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/RasterDrivers.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

// One supported screen: the library's driver and mode, the driver image and the message if
// registering it fails, the raster-driver filler, and the geometry and font the toolkit uses.
struct ScreenChoice {
    int16_t kind;
    int driver, mode;
    gfx::DriverImage& (*image)();
    const char* imageError;
    void (*fill)(RasterOps&);
    int planes, width, height, bytesPerRow;
    const uint8_t* (*font)();
};

const ScreenChoice vgaScreen{screenKind::vga, gfx::driverVga, gfx::vgaHigh, &pc::egaVgaDriver,
                             "EGA/VGA Driver Error", &fillPlanarOps, 4, 640, 480, 80, &normalFont};
const ScreenChoice egaScreen{screenKind::ega, gfx::driverEga, gfx::egaHigh, &pc::egaVgaDriver,
                             "EGA/VGA Driver Error", &fillPlanarOps, 4, 640, 350, 80, &normalFont};
const ScreenChoice herculesScreen{screenKind::hercules, gfx::driverHercules, gfx::hercHigh,
                                  &pc::herculesDriver, "Hercules Driver Error", &fillHerculesOps,
                                  1, 720, 348, 90, &normalFont};
const ScreenChoice cgaScreen{screenKind::cga, gfx::driverCga, gfx::cgaHigh, &pc::cgaDriver,
                             "CGA Driver Error", &fillCgaOps, 1, 640, 200, 80, &cgaFont};

const ScreenChoice* chooseScreen(uint8_t adapter)
{
    // MCGA is driven as CGA and the three Hercules models alike; any other code yields null.
    switch (adapter) {
    case adapterCode::vga: return &vgaScreen;
    case adapterCode::ega: return &egaScreen;
    case adapterCode::cga:
    case adapterCode::mcga: return &cgaScreen;
    case adapterCode::hercules:
    case adapterCode::herculesPlus:
    case adapterCode::herculesInColor: return &herculesScreen;
    default: return nullptr;
    }
}

void setUp(const ScreenChoice& screen)
{
    // Only while no screen has been set up yet.
    if (currentScreenKind < 0) {
        // The graphics library's state, the machine and the driver image exist before the exit
        // routine is arranged, so that they are still there when it closes graphics.
        gfx::graphresult();
        pc::machine();
        gfx::DriverImage& image = screen.image();
        pc::addExitRoutine("text screen", restoreTextScreen);
        if (gfx::registerfarbgidriver(image) < 0) fatalExit(screen.imageError);
    }
    // initgraph takes pointers to driver and mode, so copies are passed instead of the const table
    // fields.
    int driver = screen.driver, mode = screen.mode;
    gfx::initgraph(&driver, &mode, "");
    if (gfx::graphresult() != gfx::graphicsOk) fatalExit("SetGraphicMode Error");
    if (screen.kind == screenKind::hercules) pc::pokeBiosData(pc::biosdata::videoMode, 6);

    screen.fill(rasterOps);
    pc::VideoMemory& video = pc::machine().video();
    // All four plane pointers are gathered; attachScreen is told how many of them the mode uses, 1
    // or 4.
    uint8_t* planes[4] = {video.plane(0), video.plane(1), video.plane(2), video.plane(3)};
    attachScreen(planes, screen.planes, screen.width, screen.height);
    rasterState.bytesPerRow = int16_t(screen.bytesPerRow);
    currentFont = screen.font();
    currentScreenKind = screen.kind;
}

} // namespace

void startGraphics()
{
    detectAdapters(adapters);
    // An adapter code chooseScreen does not know sets no screen kind, so the check below ends the
    // program.
    if (const ScreenChoice* screen = chooseScreen(adapters.primary.adapter)) setUp(*screen);
    if (currentScreenKind < 0) {
        std::printf("Sorry, this program will not run on this monitor.\n");
        std::fflush(stdout);
        pc::exitProgram(99);
    }
}

} // namespace toolkit
