/*
 * Plays parsed scripts through a ScriptPlayer installed as the machine's host, wrapped round a
 * HeadlessHost, and watches the effects through the mouse event routine, the BIOS keyboard buffer
 * and a screenshot file. The globals seen and breaks are filled by callbacks and cleared in SetUp.
 * play installs the host and handlers, so it must run before the test polls. Timing is counted in
 * calls of pc::pollInput.
 */
#include "platform/pc/HeadlessHost.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/Machine.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/ScreenDrivers.h"

#include "FreshProgram.h"
#include "PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

// One call of the mouse event routine: the pump's poll count at that moment and the event mask
// passed.
struct Seen {
    unsigned long poll;
    uint16_t events;
};
std::vector<Seen> seen;
int breaks = 0;
void onMouse(uint16_t events, uint16_t, int16_t, int16_t)
{
    // The poll count lets the tests check on which poll each script line took effect.
    seen.push_back({pc::machine().pump().polls(), events});
}
void onBreak() { ++breaks; }

class ScriptPlayerTest : public ::test::FreshProgramTest {
protected:
    void SetUp() override
    {
        FreshProgramTest::SetUp();
        seen.clear();
        breaks = 0;
    }

    void play(const std::string& text, int hold)
    {
        Script script;
        ScriptError error;
        ASSERT_TRUE(parseScript(text, script, error)) << error.message;
        pc::machine().setHost(std::make_unique<ScriptPlayer>(std::move(script), hold,
                                                             std::make_unique<pc::HeadlessHost>()));
        pc::setvect(pc::vector::ctrlBreak, onBreak);
        pc::setvect(pc::vector::ctrlC, [] {});
        // 0x1F selects the five low INT 33h event bits: motion (1), left press (2), left release
        // (4), right press and right release.
        pc::mouseDriver().setEventRoutine(0x1F, onMouse);
    }
};

TEST_F(ScriptPlayerTest, EachLineTakesEffectThenHoldPollsPass)
{
    play("move 10 10\nwait 5\nclick 20 20\n", 3);
    for (int i = 0; i < 40; ++i) pc::pollInput();
    // move at poll 1; wait at 5 (3 + 5 polls); click's move at 14, press at 18, release at 22.
    const std::vector<std::pair<unsigned long, uint16_t>> expected = {
        {1, 1}, {14, 1}, {18, 2}, {22, 4}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].poll, expected[i].first) << i;
        EXPECT_EQ(seen[i].events, expected[i].second) << i;
    }
    EXPECT_EQ(breaks, 1) << "the end of the script acts as Ctrl-Break, once";
}

TEST_F(ScriptPlayerTest, TypedTextReachesTheBiosBuffer)
{
    play("type Hi!\n", 1);
    std::string typed;
    for (int i = 0; i < 30; ++i)
        if (const int w = pc::bioskey(1); w > 0) {
            typed += char(pc::bioskey(0) & 0xFF);
        }
    EXPECT_EQ(typed, "Hi!");
}

TEST_F(ScriptPlayerTest, ShotWritesTheScreenAsItIsAtThatLine)
{
    const auto path = std::filesystem::temp_directory_path() / "carvix_player_shot.png";
    std::filesystem::remove(path);
    int error = 0;
    // Mode 4 of the CGA driver gives the 640 × 200 screen the shot is checked against. The pixel
    // is set before the script plays, so the file must show it.
    auto device = pc::cgaDriver().open(4, nullptr, error);
    ASSERT_TRUE(device);
    device->setPixel(3, 4, 1, gfx::WriteMode::copy);
    play("shot " + path.string() + "\n", 1);
    // A single poll is expected to run the one shot line.
    pc::pollInput();
    ::test::PaletteImage image;
    ASSERT_TRUE(::test::readPaletteImage(path.string(), image));
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 200);
    // 4 × 640 + 3 is pixel (3, 4), and its neighbour (4, 4) must stay 0.
    EXPECT_EQ(image.pixels[4 * 640 + 3], 1);
    EXPECT_EQ(image.pixels[4 * 640 + 4], 0);
    std::filesystem::remove(path);
}

} // namespace
} // namespace host
