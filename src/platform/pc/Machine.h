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
#include <memory>

namespace pc {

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
    std::array<InterruptRoutine, 256> vectors_{};
    std::unique_ptr<Host> host_;
};

Machine& machine();
// Replaces the program's machine (tests; start-up with a chosen adapter).
void installMachine(std::unique_ptr<Machine> machine);

} // namespace pc
