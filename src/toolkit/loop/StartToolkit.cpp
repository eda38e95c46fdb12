/*
 * Starts the toolkit in a fixed order. The arena's size limit is taken from the free far heap,
 * less heapReserve, before anything is allocated, and the record zone and table reserve are set
 * for the arena. Then graphics and input start and the handlers are installed. On CGA and Hercules
 * screens the monochrome styles replace the colour ones, and the desktop is drawn last.
 */
#include "toolkit/loop/StartToolkit.h"

#include "platform/graphics/Graphics.h"
#include "platform/pc/Clock.h"
#include "platform/pc/FreeHeap.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Input.h"
#include "toolkit/StartInput.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/ImagePaging.h"

namespace toolkit {

uint32_t heapReserve = 0;

namespace {
constexpr uint32_t toolkitRecordZone = 12000;
constexpr uint32_t toolkitTableReserve = 4000;
} // namespace

void startToolkit()
{
    const uint32_t freeHeap = pc::farcoreleft();
    // For example, 400,000 bytes free with heapReserve 100,000 gives a 300,000-byte limit. A
    // reserve at or above the free heap gives 0, which setUpArena treats as no limit.
    maximumArenaSize = freeHeap > heapReserve ? freeHeap - heapReserve : 0;
    pc::delay(1);
    recordZoneSize = toolkitRecordZone;
    tableReserve = toolkitTableReserve;
    startGraphics();
    startInput();
    setPointerLimits(wholeScreen());
    outOfMemoryHandler = panelOutOfMemory;
    vmErrorHandler = vmErrorAbort;
    inputState.breakAction = nullptr;
    inputState.breakAction = endWithBye;
    // The style is chosen before drawDesktop, which reads panelStyle.
    if (currentScreenKind == screenKind::cga || currentScreenKind == screenKind::hercules) {
        panelStyle = monochromePanelStyle;
        menuStyle = monochromeMenuStyle;
    }
    drawDesktop();
}

} // namespace toolkit
