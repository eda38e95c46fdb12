/*
 * Looks up the host path for a port code in a fixed table of four ports. A variable set to the
 * empty string falls back to the device, just like an unset one, and portFile lands in the default
 * branch.
 */
#include "platform/printer/PortCode.h"

#include <cstdlib>

namespace printer {

std::string hostPathForPort(int portCode)
{
    const char* setting = nullptr;
    const char* fallback = nullptr;
    switch (portCode) {
    case portLpt1: setting = "PLOTWELL_LPT1"; fallback = "/dev/lp0"; break;
    case portLpt2: setting = "PLOTWELL_LPT2"; fallback = "/dev/lp1"; break;
    case portCom1: setting = "PLOTWELL_COM1"; fallback = "/dev/ttyS0"; break;
    case portCom2: setting = "PLOTWELL_COM2"; fallback = "/dev/ttyS1"; break;
    default: return {};
    }
    const char* value = std::getenv(setting);
    return value && *value ? value : fallback;
}

} // namespace printer
