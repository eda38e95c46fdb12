#pragma once
// A fresh machine for each test, with a host the test drives by hand.
#include "platform/pc/Machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace pc::test {

class ScriptedTestHost final : public Host {
public:
    std::vector<HostEvent> queued;
    int presents = 0, idles = 0;
    int lastWaitMs = 0;
    std::vector<std::pair<int, int>> warps;
    bool isScripted = false;

    void pollEvents(std::vector<HostEvent>& out) override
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
    void present(const VideoMemory&, const Palette&) override { ++presents; }
    void warpPointer(int x, int y) override { warps.emplace_back(x, y); }
};

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override { fit(Adapter::vga); }
    void TearDown() override { installMachine(nullptr); }

    void fit(Adapter adapter)
    {
        installMachine(std::make_unique<Machine>(adapter));
        auto h = std::make_unique<ScriptedTestHost>();
        host = h.get();
        machine().setHost(std::move(h));
    }
    // Queues events and lets one input poll deliver them.
    void deliver(std::vector<HostEvent> events)
    {
        host->queued = std::move(events);
        pollInput();
    }

    ScriptedTestHost* host = nullptr;
};

} // namespace pc::test
