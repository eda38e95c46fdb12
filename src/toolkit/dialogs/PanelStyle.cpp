/*
 * Holds the global panel style, which starts as the colour set and can be reset to it.
 */
#include "toolkit/dialogs/PanelStyle.h"

namespace toolkit {

PanelStyle panelStyle = colourPanelStyle;

void resetPanelStyle() { panelStyle = colourPanelStyle; }

} // namespace toolkit
