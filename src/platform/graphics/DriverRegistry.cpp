// The driver table and the start and stop of graphics: registerfarbgidriver, installuserdriver,
// initgraph, closegraph, restorecrtmode and graphdefaults.
#include "platform/graphics/GraphState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace gfx {
namespace detail {
// Shared with grapherrormsg, which puts this name into its texts for the driver-file errors;
// registerfarbgidriver and initgraph set it just before failing.
std::string& lastDriverFile();
} // namespace detail

namespace {

using detail::state;

// The built-in drivers 1 to 10: the image name that serves each and its largest mode. Numbers
// without an image name belong to no driver.
struct BuiltIn {
    const char* image;
    int maxMode;
};
// Indexed by driver number minus 1, as entryFor reads it; the three empty entries make their
// numbers unknown, so initgraph answers them with the invalid-driver error.
constexpr std::array<BuiltIn, 10> builtIns = {{
    {"CGA", cgaHigh},          // driverCga
    {"CGA", mcgaHigh},         // driverMcga
    {"EGA/VGA", egaHigh},      // driverEga
    {"EGA/VGA", ega64High},    // driverEga64
    {"EGA/VGA", egaMonoHigh},  // driverEgaMono
    {nullptr, 0},
    {"Hercules", hercHigh},    // driverHercules
    {nullptr, 0},
    {"EGA/VGA", vgaHigh},      // driverVga
    {nullptr, 0},
}};
constexpr int lastBuiltInDriver = int(builtIns.size());

// The name is compared without regard to case; image stays null until registerfarbgidriver
// supplies one, and only user entries get a detect routine.
struct DriverEntry {
    std::string name;
    int (*detect)() = nullptr;
    DriverImage* image = nullptr;
};

// Images registered under the built-in names, and the user drivers in installing order.
struct DriverTable {
    // Several driver numbers share one entry here, so one image registered as "EGA/VGA" serves
    // drivers 3, 4, 5 and 9 alike.
    std::array<DriverEntry, 3> builtInImages{{{"CGA"}, {"EGA/VGA"}, {"Hercules"}}};
    std::array<DriverEntry, maxUserDrivers> user;
    int userCount = 0;
};

// A function-local static, so the table exists on first use whatever the order of static
// initialisation.
DriverTable& table()
{
    static DriverTable theTable;
    return theTable;
}

// A null b counts as empty and so matches only an empty a; the cast to unsigned char keeps toupper
// defined for bytes above 127.
bool sameName(const std::string& a, const char* b)
{
    const std::string other(b ? b : "");
    if (a.size() != other.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(other[i])))
            return false;
    return true;
}

DriverEntry* builtInEntry(const char* name)
{
    for (DriverEntry& e : table().builtInImages)
        if (sameName(e.name, name)) return &e;
    return nullptr;
}

// The table entry that serves a driver number, or null.
DriverEntry* entryFor(int driver)
{
    // For example driver 9 reads builtIns[8], "EGA/VGA", and returns that shared entry; driver 6
    // has no image and returns null.
    if (driver >= driverCga && driver <= lastBuiltInDriver) {
        const char* image = builtIns[driver - 1].image;
        return image ? builtInEntry(image) : nullptr;
    }
    // User numbers follow installing order: the second driver installed is firstUserDriver + 1 and
    // lands on index 1.
    const int index = driver - firstUserDriver;
    if (index >= 0 && index < table().userCount) return &table().user[index];
    return nullptr;
}

// A backslash is added unless the path is empty or already ends in a separator or drive colon:
// path "C:\BGI" with name "CGA" gives "C:\BGI\CGA.DRV", an empty path just "CGA.DRV".
std::string driverFileName(const char* path, const std::string& name)
{
    std::string file = path ? path : "";
    if (!file.empty() && file.back() != '\\' && file.back() != '/' && file.back() != ':')
        file += '\\';
    return file + name + ".DRV";
}

// Sets both the pending error and *graphdriver, as callers of initgraph read either; it returns
// void so that callers can write return fail(...).
void fail(int* graphdriver, int code)
{
    state().lastError = code;
    *graphdriver = code;
}

} // namespace

// User names are searched before built-in ones; the image is kept by pointer only, so it must
// outlive its use. A built-in name answers with the lowest driver number it serves, for "EGA/VGA"
// 3.
int registerfarbgidriver(DriverImage& image)
{
    const char* name = image.name();
    for (int i = 0; i < table().userCount; ++i) {
        if (sameName(table().user[i].name, name)) {
            table().user[i].image = &image;
            return firstUserDriver + i;
        }
    }
    if (DriverEntry* e = builtInEntry(name)) {
        e->image = &image;
        for (size_t d = 0; d < builtIns.size(); ++d)
            if (builtIns[d].image && sameName(e->name, builtIns[d].image)) return int(d) + 1;
    }
    detail::lastDriverFile() = name ? name : "";
    state().lastError = errorInvalidDriver;
    return errorInvalidDriver;
}

// A name already installed only gets its detect routine replaced and keeps its number, so the full
// and empty-name checks apply only to new names.
int installuserdriver(const char* name, int (*detect)())
{
    DriverTable& t = table();
    for (int i = 0; i < t.userCount; ++i) {
        if (sameName(t.user[i].name, name)) {
            t.user[i].detect = detect;
            return firstUserDriver + i;
        }
    }
    if (t.userCount == maxUserDrivers || !name || !*name) {
        state().lastError = errorGeneral;
        return errorGeneral;
    }
    t.user[t.userCount] = DriverEntry{name, detect, nullptr};
    return firstUserDriver + t.userCount++;
}

// Any open device is closed first, even if the new request then fails.
void initgraph(int* graphdriver, int* graphmode, const char* path, const void* extra)
{
    detail::GraphState& s = state();
    if (s.device) closegraph();

    int driver = *graphdriver;
    int mode = *graphmode;
    if (driver == driverDetect) {
        // No adapter can be probed here: only the detection routines of user drivers answer.
        driver = -1;
        // Detection routines run in installing order, and the first that answers a mode of zero or
        // more wins, since the loop stops once driver is set.
        for (int i = 0; i < table().userCount && driver < 0; ++i) {
            if (!table().user[i].detect) continue;
            const int found = table().user[i].detect();
            if (found >= 0) {
                driver = firstUserDriver + i;
                mode = found;
            }
        }
        if (driver < 0) return fail(graphdriver, errorNotDetected);
        *graphdriver = driver;
        *graphmode = mode;
    }

    DriverEntry* entry = entryFor(driver);
    if (!entry) return fail(graphdriver, errorInvalidDriver);
    if (!entry->image) {
        detail::lastDriverFile() = driverFileName(path, entry->name);
        return fail(graphdriver, errorDriverFileNotFound);
    }
    DriverImage& image = *entry->image;
    // Built-in numbers need the mode within both the library's table and the image's own maximum;
    // user drivers pass their mode word unchecked to open.
    if (driver <= lastBuiltInDriver &&
        (mode < 0 || mode > builtIns[driver - 1].maxMode || mode > image.maxMode()))
        return fail(graphdriver, errorInvalidMode);

    int error = graphicsOk;
    std::unique_ptr<Device> device = image.open(mode, extra, error);
    // A device refused without a negative code is reported as errorGeneral, so a failure never
    // reads as success.
    if (!device) return fail(graphdriver, error < 0 ? error : errorGeneral);

    // The state must be complete before graphdefaults, which needs ready() and s.image, and
    // defaultPalette must run first because graphdefaults copies it into the palette.
    s.device = std::move(device);
    s.coverage = nullptr;
    s.image = &image;
    s.driver = driver;
    s.mode = mode;
    image.defaultPalette(mode, s.defaultPalette);
    graphdefaults();
    s.lastError = graphicsOk;
}

// The driver, mode and pending error stay as they were; only the device goes, so later calls fail
// ready().
void closegraph()
{
    detail::GraphState& s = state();
    s.device.reset();
    s.image = nullptr;
    s.coverage = nullptr;
}

void restorecrtmode()
{
    if (detail::ready()) state().device->restoreTextMode();
}

// Each palette entry is restored and reported to the driver's hook; drawing and fill colours take
// getmaxcolor, 15 or 1.
void graphdefaults()
{
    if (!detail::ready()) return;
    detail::GraphState& s = state();
    const int maxColour = getmaxcolor();
    s.viewport = {0, 0, s.device->width() - 1, s.device->height() - 1, 1};
    s.colour = maxColour;
    s.background = 0;
    s.writeMode = WriteMode::copy;
    s.lineStyle = solidLine;
    s.linePattern = 0xFFFF;
    s.thickness = thinLines;
    s.fillStyle = solidFill;
    s.fillColour = maxColour;
    std::fill(std::begin(s.userFill), std::end(s.userFill), uint8_t(0xFF));
    s.justifyH = leftText;
    s.justifyV = topText;
    s.cpX = s.cpY = 0;
    for (int i = 0; i < 16; ++i) {
        s.palette[i] = s.defaultPalette[i];
        s.image->paletteChanged(*s.device, i, s.palette[i]);
    }
}

Device* currentDevice() { return state().device.get(); }
DriverImage* currentDriverImage() { return state().device ? state().image : nullptr; }

} // namespace gfx
