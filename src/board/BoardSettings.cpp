#include "board/BoardSettings.h"

#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"

int16_t currentLayer = 3;
uint16_t visibleLayers = 0xFFFF;
int16_t defaultTraceWidth = 12;
PinSize defaultPin{60, 60, 30};
int16_t currentTextAngle = 0;
int16_t currentTextSize = 10;

void resetBoardSettings()
{
    currentLayer = 3;
    visibleLayers = 0xFFFF;
    defaultTraceWidth = 12;
    defaultPin = {60, 60, 30};
    currentTextAngle = 0;
    currentTextSize = 10;
}
