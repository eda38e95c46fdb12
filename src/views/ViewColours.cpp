/*
 * On two-colour screens, the background 1 and black 0 map to dark 0, and every other index maps to
 * lit 1.
 */
#include "views/ViewColours.h"

#include "toolkit/Globals.h"

namespace views {

int viewColour(int colour)
{
    const int16_t kind = toolkit::currentScreenKind;
    if (kind != toolkit::screenKind::hercules && kind != toolkit::screenKind::cga) return colour;
    if (colour == 1) return 0;  // the background
    return colour == 0 ? 0 : 1;
}

} // namespace views
