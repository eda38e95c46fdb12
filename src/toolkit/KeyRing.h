#pragma once
// The key ring: the key codes of hot keys that the keyboard interrupt queued for the main loop.
// Five slots with a read and a write position; it is empty when they are equal, so it holds at
// most four codes. Only the keyboard interrupt writes it and only readKey reads it.
#include <array>
#include <cstdint>

namespace toolkit {

struct KeyRing {
    static constexpr int slotCount = 5;

    std::array<uint16_t, slotCount> slots{};
    uint8_t readPos = 0;
    uint8_t writePos = 0;
};

// Both positions back to the start: the ring is empty.
void clearKeyRing();
// Queues a code; a full ring drops it. Called from the keyboard interrupt.
void putKeyCode(uint16_t code);
// Takes the oldest code, 0 when the ring is empty. An input poll.
uint16_t readKey();
// The ring is not empty. An input poll.
bool keyWaiting();

} // namespace toolkit
