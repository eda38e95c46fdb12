#pragma once
// Sending a finished print job: it is written to the work file and, unless the port is the file
// port, read back from there and copied to the port's host device.
#include <cstdint>
#include <string>

namespace printer {

// How long a port may go without taking any data before it counts as not online.
inline constexpr int portTimeLimitMs = 5000;

// `workFile` is the open work file; it is replaced by the job. Returns the extension status: 0,
// or the failure of the work file or of the port.
int16_t spoolPage(const std::string& job, int workFile, int portCode);

} // namespace printer
