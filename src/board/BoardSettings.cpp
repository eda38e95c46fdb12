/*
 * Defines the settings that new items take and the layer state. Their start values sit in one
 * table, which both the initial definitions and resetBoardSettings read, so a reset always gives
 * the state the program started with.
 */
#include "board/BoardSettings.h"

#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"

namespace board {

namespace {

// The start values, written once.
namespace start {
constexpr int16_t layer = 3;
constexpr uint16_t visible = 0xFFFF;
constexpr int16_t traceWidth = 12;
constexpr PinSize pin{60, 60, 30};
constexpr int16_t textAngle = 0;
constexpr int16_t textSize = 10;
} // namespace start

} // namespace

int16_t currentLayer = start::layer;
uint16_t visibleLayers = start::visible;
int16_t defaultTraceWidth = start::traceWidth;
PinSize defaultPin = start::pin;
int16_t currentTextAngle = start::textAngle;
int16_t currentTextSize = start::textSize;

// Each global is assigned from the same start constant that its definition uses, including the
// whole default pin size.
void resetBoardSettings()
{
    currentLayer = start::layer;
    visibleLayers = start::visible;
    defaultTraceWidth = start::traceWidth;
    defaultPin = start::pin;
    currentTextAngle = start::textAngle;
    currentTextSize = start::textSize;
}

} // namespace board
