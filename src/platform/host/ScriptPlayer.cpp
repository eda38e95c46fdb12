/*
 * Stands in for live input by handing out script steps from pollEvents, while display, sleep,
 * pointer and sound go to the wrapped host. On each poll only break requests from that host are
 * passed on. The poll then counts down the hold, delivers the next step, or, once the steps are
 * used up, sends a single break request and later ends the program.
 */
#include "platform/host/ScriptPlayer.h"

#include "platform/host/Screenshot.h"
#include "platform/pc/ExitRoutines.h"
#include "platform/pc/Machine.h"

#include <cstdio>

namespace host {

namespace {
// A program that keeps polling long after the break at the end of its script has no break
// handler that ends it; it is stopped rather than left spinning.
constexpr unsigned long pollsAllowedAfterEnd = 1000000;
} // namespace

ScriptPlayer::ScriptPlayer(Script script, int hold, std::unique_ptr<pc::Host> display)
    : script_(std::move(script)), hold_(hold), display_(std::move(display))
{
}

void ScriptPlayer::present(const pc::VideoMemory& memory, const pc::Palette& palette)
{
    display_->present(memory, palette);
}

void ScriptPlayer::pollEvents(std::vector<pc::HostEvent>& out)
{
    // Live keys and mouse events are dropped, so only the script drives the program.
    std::vector<pc::HostEvent> live;
    display_->pollEvents(live);
    for (const pc::HostEvent& e : live)
        if (e.kind == pc::HostEvent::Kind::breakRequest) out.push_back(e);

    // The countdown also runs after the last step, so the break comes only after that step's hold.
    if (pending_ > 0) {
        --pending_;
        return;
    }
    if (finished()) {
        if (!breakSent_) {
            breakSent_ = true;
            out.push_back(pc::HostEvent::breakRequest());
        } else if (++pollsAfterEnd_ > pollsAllowedAfterEnd) {
            std::fputs("carvix: the input script has ended\n", stderr);
            pc::exitProgram(1);
        }
        return;
    }
    const ScriptStep& step = script_.steps[next_++];
    // The screenshot is written before this step's events, so it shows the screen left by earlier
    // steps. A failure is only reported, and the script goes on.
    if (!step.shotFile.empty()) {
        pc::Machine& m = pc::machine();
        std::string error;
        if (!writeScreenshot(step.shotFile, m.video(), m.palette(), error))
            std::fprintf(stderr, "carvix: input script line %d: %s\n", step.line, error.c_str());
    }
    out.insert(out.end(), step.events.begin(), step.events.end());
    // With hold 2, "wait 3" makes the next 5 polls pass with no new step.
    pending_ = long(hold_) + step.extraPolls;
}

} // namespace host
