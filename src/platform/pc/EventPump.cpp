#include "platform/pc/EventPump.h"

#include "platform/pc/Machine.h"

#include <csignal>
#include <cstdlib>
#include <vector>

namespace pc {

namespace {
volatile std::sig_atomic_t interruptSignalled = 0;
volatile std::sig_atomic_t terminateSignalled = 0;

void onInterrupt(int) { interruptSignalled = 1; }
void onTerminate(int) { terminateSignalled = 1; }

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
        // As the keyboard's Ctrl-Break does: the BIOS raises INT 1Bh.
        raiseInterrupt(vector::ctrlBreak);
        break;
    }
}

void EventPump::poll(Host& host)
{
    if (running_) return;
    RunningGuard guard(running_);
    ++polls_;
    if (terminateSignalled) {
        terminateSignalled = 0;
        std::exit(terminatedStatus);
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
        if (quietPolls_ < quietAfterPolls) ++quietPolls_;
        host.idle(quietPolls_ < quietAfterPolls ? activeWaitMs : quietWaitMs);
    }
}

void pollInput()
{
    Machine& m = machine();
    m.pump().poll(m.host());
}

void installSignalHandlers()
{
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = onInterrupt;
    sigaction(SIGINT, &action, nullptr);
    action.sa_handler = onTerminate;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace pc
