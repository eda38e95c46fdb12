#pragma once
// The emulated PC as one object: video memory and palette, BIOS data, video BIOS with the adapter
// ports, BIOS keyboard, mouse driver, interrupt vectors, event pump, and the host it shows on.
// A program has one machine, built on first use from CARVIX_ADAPTER; tests install their own.
#include "platform/pc/Adapter.h"
#include "platform/pc/BiosData.h"
#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/EventPump.h"
#include "platform/pc/Host.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/Palette.h"
#include "platform/pc/Vectors.h"
#include "platform/pc/VideoBios.h"
#include "platform/pc/VideoMemory.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace pc {

// Where the machine's clock started (see Clock.h).
struct MachineClock {
    MachineClock();
    std::chrono::steady_clock::time_point started;
    double startOfDay = 0;  // the host's local time of day then, in seconds
    uint64_t delayed = 0;   // milliseconds the program has waited in delay
};

class Machine {
public:
    explicit Machine(Adapter adapter);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    VideoMemory& video() { return video_; }
    Palette& palette() { return palette_; }
    BiosData& biosData() { return biosData_; }
    VideoBios& videoBios() { return videoBios_; }
    BiosKeyboard& keyboard() { return keyboard_; }
    MouseDriver& mouse() { return mouse_; }
    EventPump& pump() { return pump_; }
    MachineClock& clock() { return clock_; }

    InterruptRoutine vector(int number) const { return vectors_[number & 0xFF]; }
    void setVector(int number, InterruptRoutine routine) { vectors_[number & 0xFF] = routine; }

    // The keyboard controller's output latch, read at port 60h.
    uint8_t keyboardData = 0;
    // Port 61h as last written.
    uint8_t systemControl = 0;

    // The host; without one the machine shows nothing and receives no input.
    Host& host() { return *host_; }
    void setHost(std::unique_ptr<Host> host);

private:
    VideoMemory video_;
    Palette palette_;
    BiosData biosData_;
    VideoBios videoBios_;
    BiosKeyboard keyboard_;
    MouseDriver mouse_;
    EventPump pump_;
    MachineClock clock_;
    std::array<InterruptRoutine, 256> vectors_{};
    std::unique_ptr<Host> host_;
};

Machine& machine();
// Replaces the program's machine (tests; start-up with a chosen adapter).
void installMachine(std::unique_ptr<Machine> machine);

// The emulated PC as a program starting finds it: a new machine fitted with `adapter` on the
// headless host, no exit routines, nothing run after polls (tests, between cases).
void resetPlatform(Adapter adapter);

} // namespace pc
