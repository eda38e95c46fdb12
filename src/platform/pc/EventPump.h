#pragma once
// The event pump: runs inside every input poll (a read of the pointer, the key ring or the BIOS
// keyboard buffer). It turns the host's events into what the PC hardware would do: a scan code in
// port 60h and the keyboard interrupt, a report of the mouse driver to its event routine, the
// Ctrl-Break interrupt. With nothing pending it lets the host idle about a millisecond, except
// under an input script. Pending SIGINT acts as Ctrl-Break; SIGTERM ends the program through
// std::exit, so that the exit routines run.
#include <cstdint>

namespace pc {

class Host;
struct HostEvent;

class EventPump {
public:
    // One input poll. Does nothing when called from inside a routine that the pump is running.
    void poll(Host& host);
    // Delivers one event as the hardware would (used by poll, and by tests).
    void deliver(const HostEvent& event);
    unsigned long polls() const { return polls_; }

private:
    bool running_ = false;
    unsigned long polls_ = 0;
};

// One input poll of the machine. The toolkit calls it at the start of every read of the pointer
// state or the key ring; bioskey and int16 call it themselves.
void pollInput();

// Signal handlers for SIGINT (break) and SIGTERM (normal exit at the next poll).
void installSignalHandlers();

// Exit status used when SIGTERM ends the program.
inline constexpr int terminatedStatus = 143;

} // namespace pc
