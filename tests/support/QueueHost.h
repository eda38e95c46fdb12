#pragma once
// A host the test feeds by hand: the events it queues reach the machine at the next input poll,
// exactly as live keys and mouse moves would; it counts what the machine asks of it.
#include "platform/pc/Host.h"

#include <utility>
#include <vector>

namespace test {

class QueueHost final : public pc::Host {
public:
    std::vector<pc::HostEvent> queued;
    bool isScripted = false;  // true: the pump never sleeps, as under an input script
    int presents = 0, idles = 0, pumps = 0;
    int lastWaitMs = 0;
    std::vector<std::pair<int, int>> warps;
    std::vector<unsigned> tones;

    void pollEvents(std::vector<pc::HostEvent>& out) override
    {
        out.insert(out.end(), queued.begin(), queued.end());
        queued.clear();
    }
    bool scripted() const override { return isScripted; }
    void idle(int milliseconds) override
    {
        ++idles;
        lastWaitMs = milliseconds;
    }
    void present(const pc::VideoMemory&, const pc::Palette&) override { ++presents; }
    void pumpEvents() override { ++pumps; }
    void warpPointer(int x, int y) override { warps.emplace_back(x, y); }
    void tone(unsigned hertz) override { tones.push_back(hertz); }
};

} // namespace test
