#pragma once
// The event pump: runs inside every input poll (a read of the pointer, the key ring or the BIOS
// keyboard buffer). It turns the host's events into what the PC hardware would do: a scan code in
// port 60h and the keyboard interrupt, a report of the mouse driver to its event routine, the
// Ctrl-Break interrupt. With nothing pending it lets the host idle about a millisecond, except
// under an input script. Pending SIGINT acts as Ctrl-Break; SIGTERM, SIGHUP and SIGQUIT end the
// program through its exit routines.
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
    // True while the pump runs the interrupt routines (keyboard, mouse events, break).
    bool running() const { return running_; }

    // How long an idle poll waits for host input: about a millisecond while the user is at work,
    // longer once nothing has come for a while. A host event ends the wait at once either way, so
    // only the cost of waiting changes, not how fast input is answered.
    static constexpr int activeWaitMs = 1;
    static constexpr int quietWaitMs = 16;  // one frame of the window
    static constexpr unsigned quietAfterPolls = 250;  // about a quarter of a second of 1 ms waits
    // Least time between two pictures shown from the drawing paths.
    static constexpr int drawingFrameMs = 16;
    // The drawing paths call in per line or span; the clock is read at every this many calls
    // only, since reading it costs more than the span on some hosts (a browser's clock is a call
    // out of the program).
    static constexpr unsigned drawingCallsPerClockRead = 64;

    // The drawing paths' share of showing the screen (see drawingProgress).
    void drawing(Host& host);

private:
    void pump(Host& host);

    bool running_ = false;
    unsigned long polls_ = 0;
    unsigned quietPolls_ = 0;  // idle polls since the last host event
    long long lastDrawingShowMs_ = 0;
    unsigned drawingCalls_ = 0;
};

// Called by the drawing paths (the graphics library's screen device, the toolkit's raster
// routines), so that the screen is shown while the program draws, not only while it polls: at
// most about 60 times a second it lets the host take in its events (kept for the next poll, so
// the window stays responsive) and shows the screen. Does nothing inside interrupt routines.
void drawingProgress();

// One input poll of the machine. The toolkit calls it at the start of every read of the pointer
// state or the key ring; bioskey and int16 call it themselves.
void pollInput();

// A routine run at the start of every input poll, before the host's events are taken in and
// outside the interrupt routines; null for none. The toolkit runs a pending break action here, so
// a break ends the program at its next poll of any kind, wherever it waits.
using PollRoutine = void (*)();
void setPollStartRoutine(PollRoutine routine);

// The host's display is gone, and control cannot go back to where it was: Ctrl-Break is delivered
// as the keyboard's would be, and the poll routine runs now (the toolkit's break action ends the
// program there); a program that does not end then is ended with status 1 through its exit
// routines.
[[noreturn]] void breakAtOnce();

// True while an interrupt routine runs (called from the event pump). A wait entered there could
// never end: the pump does not run again inside itself.
bool inInterruptRoutine();

// Signal handlers: SIGINT is Ctrl-Break at the next poll; SIGTERM, SIGHUP and SIGQUIT end the
// program at the next poll through its exit routines, with status 128 + the signal's number. A
// second signal while the first still waits for a poll ends the program at once (the exit
// routines run, once).
void installSignalHandlers();

// Exit status used when SIGTERM ends the program.
inline constexpr int terminatedStatus = 128 + 15;

} // namespace pc
