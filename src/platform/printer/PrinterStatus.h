#pragma once
// The printer extension's 16-bit status: 0 when all is well, negative on failure, with the kind
// of failure in bits 8 to 14 and, for a port error, the port's status byte in bits 0 to 7.
#include <cstdint>
#include <string>

namespace printer {

enum class Failure : int {
    port = 0,
    openWorkFile = 1,
    writeWorkFile = 2,
    readWorkFile = 3,
    userEscape = 4,
    noMemory = 5,
    noPrologue = 6,
};

// Port status bytes reported with a port failure, as a printer port's status would show them.
constexpr int portTimeOut = 0x01;  // the port could not be opened: nothing answered
constexpr int portIoError = 0x08;  // the port refused the data

constexpr int16_t statusOk = 0;

int16_t failureStatus(Failure failure, int portByte = 0);

// "No Error" for a status that is not negative, else the failure's message.
std::string statusMessage(int status);

} // namespace printer
