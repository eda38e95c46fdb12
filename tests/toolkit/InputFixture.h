#pragma once
// A fresh emulated PC with a 640 x 350 sixteen-colour screen, the planar raster driver and the
// toolkit's input started on it. The test host hands the machine whatever events the test queues,
// at the next input poll, exactly as a live keyboard or mouse would.
#include "FreshProgram.h"
#include "QueueHost.h"

#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/RasterDrivers.h"
#include "toolkit/StartInput.h"

#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/Machine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace toolkit::test {

class InputTest : public ::test::FreshProgramTest {
protected:
    void SetUp() override
    {
        ::test::resetAllGlobals(pc::Adapter::ega);
        auto h = std::make_unique<::test::QueueHost>();
        h->isScripted = true;
        host = h.get();
        pc::machine().setHost(std::move(h));
        pc::machine().videoBios().setMode(pc::modes::ega640x350);
        pc::VideoMemory& video = pc::machine().video();
        uint8_t* planes[4] = {video.plane(0), video.plane(1), video.plane(2), video.plane(3)};
        attachScreen(planes, 4, video.width(), video.height());
        fillPlanarOps(rasterOps);
    }

    void TearDown() override { stopInput(); }

    // Starts the input with the given arguments after the program name.
    void start(std::vector<std::string> arguments = {})
    {
        args = {"CARVIX"};
        for (auto& a : arguments) args.push_back(a);
        argv.clear();
        for (auto& a : args) argv.push_back(a.data());
        commandLine = CommandLine{int(argv.size()), argv.data()};
        startInput();
    }

    // Queues host events and lets one input poll deliver them.
    void deliver(std::vector<pc::HostEvent> events)
    {
        host->queued = std::move(events);
        int16_t x, y;
        readPointer(x, y);
    }
    void keys(std::initializer_list<uint8_t> codes)
    {
        std::vector<pc::HostEvent> events;
        for (uint8_t c : codes) events.push_back(pc::HostEvent::key(c));
        deliver(events);
    }
    // Press and release of one key.
    void stroke(uint8_t make) { keys({make, uint8_t(make | 0x80)}); }

    std::vector<uint16_t> ringContents()
    {
        std::vector<uint16_t> codes;
        while (uint16_t code = readKey()) codes.push_back(code);
        return codes;
    }
    std::vector<uint16_t> biosBuffer()
    {
        std::vector<uint16_t> words;
        while (auto word = pc::machine().keyboard().read()) words.push_back(*word);
        return words;
    }

    int pixel(int x, int y) { return pc::machine().video().pixel(x, y); }

    ::test::QueueHost* host = nullptr;
    std::vector<std::string> args;
    std::vector<char*> argv;
};

} // namespace toolkit::test
