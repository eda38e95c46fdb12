#include "FreshProgram.h"

#include "platform/graphics/Graphics.h"
#include "platform/pc/Machine.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"

namespace test {

void resetAllGlobals(pc::Adapter adapter)
{
    pc::resetPlatform(adapter);
    gfx::resetGraphicsState();
    toolkit::resetToolkitGlobals();
    toolkit::resetInputGlobals();
}

} // namespace test
