#include "platform/pc/EventPump.h"

#include "platform/pc/ExitRoutines.h"
#include "platform/pc/Machine.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace pc {

namespace {
// What a signal asked for, until a poll takes it: a break (SIGINT), or the end of the program
// (the number of SIGTERM, SIGHUP or SIGQUIT).
volatile std::sig_atomic_t interruptSignalled = 0;
volatile std::sig_atomic_t terminateSignalled = 0;
volatile std::sig_atomic_t forcedEnd = 0;

// A second signal while the first still waits for a poll: the program is not polling, so it
// is ended at once. The exit routines run here unless the main flow already started them.
void endAtOnce(int signal)
{
    const int status = 128 + signal;
    if (forcedEnd) _exit(status);
    forcedEnd = 1;
    if (!exitRoutinesStarted()) runExitRoutines();
    _exit(status);
}

void onSignal(int signal)
{
    if (interruptSignalled || terminateSignalled) endAtOnce(signal);
    if (signal == SIGINT) interruptSignalled = 1;
    else terminateSignalled = signal;
}

PollRoutine pollStart = nullptr;

// Resting: nothing has come for a second more than a quiet spell. Waking sixty times a second
// to look at an unchanged screen is then most of what the idle program costs, so an idle poll
// waits three frames; a host event still ends the wait at once.
constexpr int restingWaitMs = 50;
constexpr unsigned restingAfterPolls = EventPump::quietAfterPolls + 60;  // about a second of frame waits

class RunningGuard {
public:
    explicit RunningGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningGuard() { flag_ = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

private:
    bool& flag_;
};
} // namespace

void EventPump::deliver(const HostEvent& event)
{
    Machine& m = machine();
    switch (event.kind) {
    case HostEvent::Kind::key:
        m.keyboardData = event.scanCode;
        raiseInterrupt(vector::keyboard);
        break;
    case HostEvent::Kind::mouseMove: m.mouse().hardwareMove(event.x, event.y); break;
    case HostEvent::Kind::mouseButtons: m.mouse().hardwareButtons(event.buttons); break;
    case HostEvent::Kind::breakRequest:
        // As the keyboard's Ctrl-Break does: the BIOS buffer gets its zero word, so that a wait
        // on a keystroke wakes, and INT 1Bh is raised.
        m.keyboard().ctrlBreak();
        break;
    }
}

void EventPump::poll(Host& host)
{
    if (running_) return;
    // Outside the interrupt routines, before the host's events: what the program does at every
    // poll (the toolkit runs the break action of a break an earlier poll brought, which may end
    // the program).
    if (pollStart) pollStart();
    RunningGuard guard(running_);
    pump(host);
}

void EventPump::pump(Host& host)
{
    ++polls_;
    if (const int signal = terminateSignalled) {
        terminateSignalled = 0;
        exitProgram(128 + signal);
    }
    std::vector<HostEvent> events;
    if (interruptSignalled) {
        interruptSignalled = 0;
        events.push_back(HostEvent::breakRequest());
    }
    host.pollEvents(events);
    for (const HostEvent& event : events) deliver(event);
    Machine& m = machine();
    host.present(m.video(), m.palette());
    if (!events.empty()) {
        quietPolls_ = 0;
    } else if (!host.scripted()) {
        if (quietPolls_ < restingAfterPolls) ++quietPolls_;
        host.idle(quietPolls_ < quietAfterPolls     ? activeWaitMs
                  : quietPolls_ < restingAfterPolls ? quietWaitMs
                                                    : restingWaitMs);
    }
}

void EventPump::drawing(Host& host)
{
    if (running_) return;
    if (++drawingCalls_ % drawingCallsPerClockRead != 0) return;
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch()).count();
    if (ms - lastDrawingShowMs_ < drawingFrameMs) return;
    lastDrawingShowMs_ = ms;
    RunningGuard guard(running_);
    Machine& m = machine();
    host.pumpEvents();
    host.present(m.video(), m.palette());
}

void drawingProgress()
{
    Machine& m = machine();
    m.pump().drawing(m.host());
}

void pollInput()
{
    Machine& m = machine();
    m.pump().poll(m.host());
}

void setPollStartRoutine(PollRoutine routine) { pollStart = routine; }

void breakAtOnce()
{
    machine().keyboard().ctrlBreak();
    if (pollStart) pollStart();
    exitProgram(1);
}

bool inInterruptRoutine() { return machine().pump().running(); }

void installSignalHandlers()
{
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onSignal;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

} // namespace pc
