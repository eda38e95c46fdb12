#pragma once
// What the emulated PC needs from the host it runs on: the host's input as HostEvents, a place
// to show the screen, the pointer to follow the program, and a speaker. The SDL window, the
// headless host and the input-script player implement it.
#include "platform/pc/HostEvent.h"

#include <vector>

namespace pc {

class Palette;
class VideoMemory;

class Host {
public:
    virtual ~Host() = default;

    // Appends the host events pending now. Called once per input poll.
    virtual void pollEvents(std::vector<HostEvent>& out) = 0;
    // True when input comes from a script: the pump then never sleeps.
    virtual bool scripted() const { return false; }
    // Nothing was pending: wait `milliseconds` at most; a host that can should end the wait as
    // soon as a host event arrives.
    virtual void idle(int milliseconds) = 0;
    // The program waits `milliseconds` in the run time's delay: the host lets that time pass
    // (a host whose page must keep running, like the browser's, gives control back meanwhile).
    virtual void sleep(int milliseconds);
    // Shows the screen; a host may skip frames (rate limit, unchanged picture).
    virtual void present(const VideoMemory& memory, const Palette& palette) = 0;
    // The program is busy drawing: take in the host's events (keep them for the next
    // pollEvents) so that the host sees the program as responsive.
    virtual void pumpEvents() {}
    // The program set the pointer position (screen pixels): the host pointer follows.
    virtual void warpPointer(int x, int y) { (void)x; (void)y; }
    // The speaker: a square wave at `hertz`, or silence for 0.
    virtual void tone(unsigned hertz) { (void)hertz; }
};

} // namespace pc
