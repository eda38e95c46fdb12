/*
 * Maps option words to output devices, resolution modes and port codes through small static tables
 * searched by one case-blind linear lookup; each finder returns an empty optional when no row
 * matches.
 */
#include "plot/PrinterChoice.h"

#include "platform/printer/PrinterExtension.h"

#include <strings.h>

namespace plot {

namespace {

// Returns the first row whose name equals value ignoring case, so "Pdf" finds the "PDF" row; value
// must be a valid C string.
template<typename Row, size_t N>
const Row* lookUp(const Row (&table)[N], const char* value)
{
    for (const Row& row : table)
        if (strcasecmp(row.name, value) == 0) return &row;
    return nullptr;
}

struct DeviceRow {
    const char* name;
    OutputDevice device;
};

struct NumberRow {
    const char* name;
    int number;
};

} // namespace

std::optional<OutputDevice> findOutputDevice(const char* value)
{
    // The printer rows leave kind at its default, printer; only the last two rows set it.
    static const DeviceRow devices[] = {
        {"FX", {"$FX", &printer::fxDriverImage, false}},
        {"LQ", {"$LQ", &printer::lqDriverImage, false}},
        {"LJ", {"$LJ", &printer::ljDriverImage, false}},
        {"PS", {"$PS", &printer::psDriverImage, true}},
        {"GERBER", {nullptr, nullptr, false, OutputKind::gerber}},
        {"PDF", {nullptr, nullptr, false, OutputKind::pdf}},
    };
    if (const DeviceRow* row = lookUp(devices, value)) return row->device;
    return std::nullopt;
}

std::optional<int> findResolution(const char* value)
{
    static const NumberRow modes[] = {{"lo", 3}, {"med", 4}, {"hi", 5}};
    if (const NumberRow* row = lookUp(modes, value)) return row->number;
    return std::nullopt;
}

std::optional<int> findPort(const char* value)
{
    static const NumberRow ports[] = {
        {"lpt1", 0x00}, {"lpt2", 0x20}, {"com1", 0x80}, {"com2", 0xA0}, {"file", filePort}};
    if (const NumberRow* row = lookUp(ports, value)) return row->number;
    return std::nullopt;
}

} // namespace plot
