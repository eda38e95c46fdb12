/*
 * One instance, made on first use, shared by every caller.
 */
#include "platform/printer/ExtensionState.h"

namespace printer {

ExtensionState& extensionState()
{
    static ExtensionState state;
    return state;
}

} // namespace printer
