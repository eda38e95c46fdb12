#pragma once
// What a DOS drive sees of a host directory: the entries with valid 8.3 names, in name order,
// with their DOS attributes, size and time stamp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

namespace attribute {
inline constexpr uint8_t readOnly = 0x01;
inline constexpr uint8_t hidden = 0x02;
inline constexpr uint8_t system = 0x04;
inline constexpr uint8_t volumeLabel = 0x08;
inline constexpr uint8_t directory = 0x10;
inline constexpr uint8_t archive = 0x20;
} // namespace attribute

struct HostEntry {
    std::string hostName;
    uint8_t attributes = 0;
    uint32_t size = 0;
    uint16_t time = 0; // DOS packed time and date of the last change
    uint16_t date = 0;
};

// The entries of `hostDir` whose names are valid DOS names; empty when it cannot be read.
std::vector<HostEntry> listHostDirectory(const std::string& hostDir);

// The host entry of `hostDir` that the DOS name `name` stands for: an entry of that exact name
// first, else the first in name order that equals it without regard to case. Empty if none.
std::string findHostName(const std::string& hostDir, std::string_view name);

// The attributes, size and time of one host path; false when it does not exist.
bool describeHostPath(const std::string& hostPath, HostEntry& entry);

} // namespace dos
