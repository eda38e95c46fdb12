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

    // How long an idle poll waits for host input: about a millisecond while the user is at work,
    // longer once nothing has come for a while. A host event ends the wait at once either way, so
    // only the cost of waiting changes, not how fast input is answered.
    static constexpr int activeWaitMs = 1;
    static constexpr int quietWaitMs = 16;  // one frame of the window
    static constexpr unsigned quietAfterPolls = 250;  // about a quarter of a second of 1 ms waits

private:
    bool running_ = false;
    unsigned long polls_ = 0;
    unsigned quietPolls_ = 0;  // idle polls since the last host event
};

// One input poll of the machine. The toolkit calls it at the start of every read of the pointer
// state or the key ring; bioskey and int16 call it themselves.
void pollInput();

// Signal handlers for SIGINT (break) and SIGTERM (normal exit at the next poll).
void installSignalHandlers();

// Exit status used when SIGTERM ends the program.
inline constexpr int terminatedStatus = 143;

} // namespace pc
