#include "toolkit/menus/MenuStyle.h"

namespace toolkit {

MenuStyle menuStyle = colourMenuStyle;

} // namespace toolkit
