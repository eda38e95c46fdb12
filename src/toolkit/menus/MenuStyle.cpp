/*
 * Holds the global menu style, which starts as the colour set and is reset to it.
 */
#include "toolkit/menus/MenuStyle.h"

namespace toolkit {

MenuStyle menuStyle = colourMenuStyle;

void resetMenuStyle() { menuStyle = colourMenuStyle; }

} // namespace toolkit
