// A small program on the whole toolkit: a menu bar with two menus whose items open a text-field
// dialog, the error box and the file browser, a disabled item and an item with a check mark. Each
// command says on standard output what it did, so that input scripts can drive and check it.
//
// With CARVIX_DEMO_REPORT set, the program reports at its end where the pointer was and how many
// panels were open, then closes them all and says whether the desktop came back untouched.
#include "platform/graphics/Graphics.h"
#include "platform/host/HostSetup.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/browser/FileBrowser.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/loop/EventLoop.h"
#include "toolkit/loop/StartToolkit.h"
#include "toolkit/menus/MenuBar.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace toolkit;

namespace {

char browseMask[browserMaskSize] = "C:\\*.PCB";
bool checked = false;

void say(const char* format, const char* text = "")
{
    std::printf(format, text);
    std::printf("\n");
    std::fflush(stdout);
}

uint16_t browse(const char* what)
{
    char result[browserResultSize] = {};
    const uint8_t chosen = browseFiles(gfx::getmaxx() / 4, gfx::getmaxy() / 4, browseMask, result);
    std::printf("%s %d [%s] [%s]\n", what, chosen, result, browseMask);
    std::fflush(stdout);
    return 0;
}

uint16_t openFile(Panel*, HitArea*) { return browse("OPEN"); }
uint16_t saveFile(Panel*, HitArea*) { return browse("SAVE"); }
uint16_t quit(Panel*, HitArea*) { fatalExit("QUIT"); }

// A dialog with a name field between its caption and the OK and CANCEL buttons.
uint16_t askName(Panel*, HitArea*)
{
    static char name[21] = "";
    char edited[21];
    std::strcpy(edited, name);
    const HiddenPointer hidden;
    int width = 230, height = 70;
    Panel* dialog = openDialog(200, 140, width, height, panelStyle.frameFillColour);
    dialogText(dialog, 1, 2, "NAME");
    const int left = dialog->x1, top = dialog->y1;
    drawIcon(left + 140, top + 45, okIcon, 0);
    addHitArea(dialog, {140, 45, 175, 57}, true, nullptr, false);
    drawIcon(left + 20, top + 45, cancelIcon, 0);
    addHitArea(dialog, {20, 45, 55, 57}, true, nullptr, false);
    drawFrame({left + 60, top + 18, left + 220, top + 18 + lineHeight() + 3}, panelStyle.frameFillColour);
    drawText(left + 63, top + 20, edited);
    addHitArea(dialog, {60, 18, 217, 18 + lineHeight()}, true, nullptr, false);
    setPointerPosition(left + 150, top + 50);
    uint16_t chosen = 0;
    {
        const ShownPointer shown;
        while (chosen != 1 && chosen != 2) {
            HitArea* area = pollDialog(dialog);
            if (!area) continue;
            chosen = area->id;
            if (chosen == 3) {
                const HiddenPointer typing;
                editText(dialog, 63, 20, 18, edited);
            }
        }
    }
    popImage();
    if (chosen == 1) std::strcpy(name, edited);
    say(chosen == 1 ? "NAME [%s]" : "NAME CANCELLED", name);
    return 0;
}

uint16_t showError(Panel*, HitArea*)
{
    errorBox(gfx::getmaxx() / 2 - 150, gfx::getmaxy() / 2, "NOTHING TO SHOW", 4);
    say("ERROR CLOSED");
    return 0;
}

uint16_t showLongError(Panel*, HitArea*)
{
    errorBox(gfx::getmaxx() / 2 - 150, gfx::getmaxy() / 2,
             "THIS MESSAGE IS FAR TOO LONG FOR ANY OF THE SCREENS THAT THE TOOLKIT RUNS ON, SO THE BOX STARTS AT THE LEFT",
             panelStyle.frameFillColour);
    say("LONG ERROR CLOSED");
    return 0;
}

uint16_t disabled(Panel*, HitArea*)
{
    say("DISABLED RAN");
    return 0;
}

uint16_t toggleCheck(Panel*, HitArea*)
{
    checked = !checked;
    setMenuItemCheck(2, 5, checked);
    say(checked ? "CHECK ON" : "CHECK OFF");
    return 0;
}

// The desktop as drawDesktop paints it with the current style, pixel by pixel.
int desktopPixel(int x, int y)
{
    const int right = gfx::getmaxx(), bottom = gfx::getmaxy();
    if (panelStyle.desktopOutline && (x == 0 || y == 0 || x == right || y == bottom))
        return panelStyle.desktopOutlineColour;
    const bool set = (panelStyle.desktopPattern[size_t(y & 7)] >> (7 - (x & 7))) & 1;
    return set ? panelStyle.desktopColour : 0;
}

void report()
{
    std::printf("POINTER %d %d\n", inputState.x, inputState.y);
    int panels = 0;
    for (Panel* p = panelStack; p; p = p->next) ++panels;
    hideCursor();
    while (panelStack) popImage();
    int wrong = 0;
    const int colourMask = currentScreenKind == screenKind::vga || currentScreenKind == screenKind::ega ? 15 : 1;
    for (int y = 0; y <= gfx::getmaxy(); ++y)
        for (int x = 0; x <= gfx::getmaxx(); ++x) {
            const int expected = colourMask == 15 ? desktopPixel(x, y) : (desktopPixel(x, y) ? 1 : 0);
            wrong += rasterOps.getPixel(x, y) != expected;
        }
    std::printf("PANELS %d DESKTOP %s\n", panels, wrong ? "CHANGED" : "UNTOUCHED");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    host::startHost();
    commandLine = {argc, argv};
    heapReserve = 100000;
    startToolkit();
    if (std::getenv("CARVIX_DEMO_REPORT")) std::atexit(report);

    Menu* file = newMenu(normalFont());
    addMenuItem(file, " Open...", true, openFile);
    addMenuItem(file, " Save as...", true, saveFile);
    addMenuItem(file, "-", true, nullptr);
    addMenuItem(file, " Quit", true, quit);
    Menu* edit = newMenu(normalFont());
    addMenuItem(edit, " Name...", true, askName);
    addMenuItem(edit, " Error", true, showError);
    addMenuItem(edit, " Long error", true, showLongError);
    addMenuItem(edit, " Disabled", false, disabled);
    addMenuItem(edit, " Checked", true, toggleCheck);

    createMenuBar(0, 0, gfx::getmaxx());
    addMenuTitle("   File  ", file);
    addMenuTitle("   Edit  ", edit);
    say("READY");
    runEventLoop();
}
