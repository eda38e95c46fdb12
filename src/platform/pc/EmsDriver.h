#pragma once
// The emulated expanded-memory driver (interrupt 67h): CARVIX_EMS_PAGES unallocated pages of 16384
// bytes (0 to 2048; 0 = no driver installed), a page frame of four physical pages, handles that own
// logical pages, and the driver's status bytes. Each call returns the status byte (0 = success).
#include <cstdint>
#include <string_view>

namespace pc::ems {

inline constexpr uint32_t pageSize = 16384;
inline constexpr uint16_t largestPageCount = 2048;
inline constexpr uint16_t frameSegment = 0xE000;
inline constexpr int physicalPages = 4;
inline constexpr int handleLimit = 255; // handle 0 is the system's

namespace status {
inline constexpr uint8_t ok = 0x00;
inline constexpr uint8_t internalError = 0x80; // also: no driver installed
inline constexpr uint8_t invalidHandle = 0x83;
inline constexpr uint8_t noMoreHandles = 0x85;
inline constexpr uint8_t moreThanTotal = 0x87;
inline constexpr uint8_t moreThanFree = 0x88;
inline constexpr uint8_t zeroPages = 0x89;
inline constexpr uint8_t logicalPageOutOfRange = 0x8A;
inline constexpr uint8_t physicalPageOutOfRange = 0x8B;
} // namespace status

// The device name a program opens to learn that the driver is there.
inline constexpr std::string_view deviceName = "EMMXXXX0";
bool deviceExists(std::string_view name);
bool driverPresent();

uint8_t getStatus();
uint8_t getPageFrame(uint16_t& segment);
uint8_t getPageCounts(uint16_t& unallocated, uint16_t& total);
uint8_t allocatePages(uint16_t count, uint16_t& handle);
// Maps logical page `logical` of `handle` into physical page `physical` of the frame.
uint8_t mapPage(int physical, uint16_t logical, uint16_t handle);
// Makes the handle own `count` pages (more or fewer); on failure `count` tells how many it owns.
uint8_t reallocatePages(uint16_t handle, uint16_t& count);
uint8_t releasePages(uint16_t handle);

// The host bytes of a physical page of the frame, as currently mapped (the logical page's own
// bytes; an unmapped physical page shows bytes of its own).
uint8_t* framePage(int physical);

// Handles now allocated (for tests and diagnostics).
int openHandleCount();

// The driver as at start: CARVIX_EMS_PAGES, or `pages` when given; every handle is released.
void resetEms();
void resetEms(uint16_t pages);
uint16_t emsPagesFromEnvironment(const char* text);

} // namespace pc::ems
