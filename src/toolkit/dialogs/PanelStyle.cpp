#include "toolkit/dialogs/PanelStyle.h"

namespace toolkit {

PanelStyle panelStyle = colourPanelStyle;

} // namespace toolkit
