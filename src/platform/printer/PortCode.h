#pragma once
// Output ports of the printer extension. The port code sits in bits 5 to 7 of the mode word
// given to initgraph; the low bits are the driver's resolution mode.
#include <string>

namespace printer {

inline constexpr int portLpt1 = 0x00;
inline constexpr int portLpt2 = 0x20;
inline constexpr int portCom1 = 0x80;
inline constexpr int portCom2 = 0xA0;
inline constexpr int portFile = 0xE0;  // the page stays in the work file

constexpr int portMask = 0xE0;
constexpr int resolutionMask = 0x1F;

// The host device or file standing for a port: PLOTWELL_LPT1, PLOTWELL_LPT2, PLOTWELL_COM1 or
// PLOTWELL_COM2, else /dev/lp0, /dev/lp1, /dev/ttyS0 or /dev/ttyS1. Empty for the file port and
// for codes that name no port.
std::string hostPathForPort(int portCode);

} // namespace printer
