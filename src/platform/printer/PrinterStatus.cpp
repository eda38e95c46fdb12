/*
 * Packs a failure kind and a port byte into a negative 16-bit status, and turns such a status back
 * into text.
 */
#include "platform/printer/PrinterStatus.h"

#include <cstdio>

namespace printer {

int16_t failureStatus(Failure failure, int portByte)
{
    // For example, writeWorkFile gives 0x8200 and a port failure with portTimeOut gives 0x8001;
    // bit 15 makes the value negative.
    return static_cast<int16_t>(0x8000 | (static_cast<int>(failure) << 8) | (portByte & 0xFF));
}

std::string statusMessage(int status)
{
    if (static_cast<int16_t>(status) >= 0) return "No Error";
    // Bit 15 is masked off so kinds 0 to 127 are read; any kind not listed falls to the default
    // message.
    switch ((status >> 8) & 0x7F) {
    case 0: {
        char text[64];
        std::snprintf(text, sizeof text, "I/O Port Error 0x%02x (device not online?)", status & 0xFF);
        return text;
    }
    case 1: return "Error opening work file";
    case 2: return "Error writing work file (disk full?)";
    case 3: return "Error reading work file";
    case 4: return "User ESCAPE";
    case 5: return "Insufficient memory for this mode";
    case 6: return "Postscript prologue not found";
    default: {
        char text[64];
        std::snprintf(text, sizeof text, "Unknown printer error 0x%04x", status & 0xFFFF);
        return text;
    }
    }
}

} // namespace printer
