/*
 * Defines the one instance of each toolkit global record with its start value; resetToolkitGlobals
 * assigns each the same value again, so a test case begins as a fresh program would.
 */
#include "toolkit/Globals.h"

namespace toolkit {

RasterOps rasterOps;
RasterState rasterState;
PointerSaveArea pointerSave;
AdapterRecord adapters;
int16_t currentScreenKind = screenKind::notStarted;
char fatalMessage[fatalMessageSize] = {};
const uint8_t* currentFont = nullptr;
bool proportionalWidths = true;

void resetToolkitGlobals()
{
    rasterOps = RasterOps{};
    rasterState = RasterState{};
    pointerSave = PointerSaveArea{};
    adapters = AdapterRecord{};
    currentScreenKind = screenKind::notStarted;
    fatalMessage[0] = '\0';
    currentFont = nullptr;
    proportionalWidths = true;
}

} // namespace toolkit
