#pragma once
// A fresh machine for each test, with a host the test drives by hand.
#include "FreshProgram.h"
#include "QueueHost.h"

#include "platform/pc/Machine.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace pc::test {

class MachineTest : public ::test::FreshProgramTest {
protected:
    void SetUp() override { fit(Adapter::vga); }
    void TearDown() override { installMachine(nullptr); }

    void fit(Adapter adapter)
    {
        ::test::resetAllGlobals(adapter);
        auto h = std::make_unique<::test::QueueHost>();
        host = h.get();
        machine().setHost(std::move(h));
    }
    // Queues events and lets one input poll deliver them.
    void deliver(std::vector<HostEvent> events)
    {
        host->queued = std::move(events);
        pollInput();
    }

    ::test::QueueHost* host = nullptr;
};

} // namespace pc::test
