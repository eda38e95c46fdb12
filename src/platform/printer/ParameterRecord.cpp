/*
 * Packs and unpacks the 9-byte parameter record byte by byte in little-endian order, so host byte
 * order and struct padding never matter. The far texts are kept in the shared extension state, so
 * a record can name its work file with a 32-bit pointer.
 */
#include "platform/printer/ParameterRecord.h"

#include "platform/printer/ExtensionState.h"

#include <cstring>

namespace printer {

std::array<uint8_t, 9> ParameterRecord::bytes() const
{
    return {static_cast<uint8_t>(bufferSize & 0xFF), static_cast<uint8_t>(bufferSize >> 8), settingA,
            static_cast<uint8_t>(workFileName & 0xFF), static_cast<uint8_t>((workFileName >> 8) & 0xFF),
            static_cast<uint8_t>((workFileName >> 16) & 0xFF), static_cast<uint8_t>(workFileName >> 24),
            settingB, settingC};
}

// Copies exactly 9 bytes; for example, bytes 00 7D at offset 0 give bufferSize 0x7D00 = 32000.
ParameterRecord ParameterRecord::read(const void* record)
{
    ParameterRecord r;
    if (!record) return r;
    uint8_t b[9];
    std::memcpy(b, record, sizeof b);
    r.bufferSize = static_cast<uint16_t>(b[0] | (b[1] << 8));
    r.settingA = b[2];
    r.workFileName = uint32_t(b[3]) | (uint32_t(b[4]) << 8) | (uint32_t(b[5]) << 16) | (uint32_t(b[6]) << 24);
    r.settingB = b[7];
    r.settingC = b[8];
    return r;
}

// The far texts live in segments 0x1000, 0x1001, ... of the extension's state, offset 0.
uint32_t farPointerTo(const char* name)
{
    auto& texts = extensionState().farTexts;
    texts.emplace_back(name ? name : "");
    // Each call appends a new text, so the first gets 0x10000000 and the second 0x10010000; a
    // repeated name is stored again, not shared.
    return static_cast<uint32_t>(0x1000 + texts.size() - 1) << 16;
}

const char* textAtFarPointer(uint32_t pointer)
{
    const auto& texts = extensionState().farTexts;
    uint32_t segment = pointer >> 16;
    if (pointer == 0 || (pointer & 0xFFFF) != 0 || segment < 0x1000 || segment - 0x1000 >= texts.size()) return nullptr;
    return texts[segment - 0x1000].c_str();
}

} // namespace printer
