/*
 * Tests parseScript, which turns script text into steps carrying host events, the source line,
 * extra polls and a shot file name. Mouse lines give moves and button masks (1 left, 2 right, 3
 * both). Key lines give PC make codes and break codes (make with bit 7 set), with modifiers
 * pressed first and released last. type maps each character to its US-layout key and adds Shift
 * where needed.
 */
#include "platform/host/Script.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using pc::HostEvent;

Script parse(const std::string& text)
{
    Script script;
    ScriptError error;
    // A failed parse is recorded as a test failure with its line and message, but the script is
    // still returned.
    EXPECT_TRUE(parseScript(text, script, error)) << "line " << error.line << ": " << error.message;
    return script;
}

std::vector<std::vector<HostEvent>> eventsOf(const Script& s)
{
    std::vector<std::vector<HostEvent>> out;
    for (const auto& step : s.steps) out.push_back(step.events);
    return out;
}

TEST(Script, MouseLinesBecomeMovesAndButtonStates)
{
    const Script s = parse("# a comment\n\nmove 10 20\npress left\npress right\nrelease both\n"
                           "click 5 6\nclick 7 8 right\n");
    const std::vector<std::vector<HostEvent>> expected = {
        {HostEvent::move(10, 20)},   {HostEvent::mouseButtons(1)}, {HostEvent::mouseButtons(3)},
        {HostEvent::mouseButtons(0)}, {HostEvent::move(5, 6)},     {HostEvent::mouseButtons(1)},
        {HostEvent::mouseButtons(0)}, {HostEvent::move(7, 8)},     {HostEvent::mouseButtons(2)},
        {HostEvent::mouseButtons(0)},
    };
    EXPECT_EQ(eventsOf(s), expected);
    EXPECT_EQ(s.steps[0].line, 3);
    EXPECT_EQ(s.steps.back().line, 8);
}

TEST(Script, KeyLinesPressAndReleaseWithModifiersAround)
{
    const Script s = parse("key SHIFT+TAB\nkey ctrl+break\nkeydown F1\nkeyup F1\nkey CTRL+ALT+DEL\n");
    // key gives two steps, presses then releases in reverse order: SHIFT+TAB is 0x2A, 0x0F then
    // 0x8F, 0xAA. Lower-case names are accepted. keydown and keyup give one step each.
    const std::vector<std::vector<HostEvent>> expected = {
        {HostEvent::key(0x2A), HostEvent::key(0x0F)}, {HostEvent::key(0x8F), HostEvent::key(0xAA)},
        {HostEvent::key(0x1D), HostEvent::key(0x46)}, {HostEvent::key(0xC6), HostEvent::key(0x9D)},
        {HostEvent::key(0x3B)},                       {HostEvent::key(0xBB)},
        {HostEvent::key(0x1D), HostEvent::key(0x38), HostEvent::key(0x53)},
        {HostEvent::key(0xD3), HostEvent::key(0xB8), HostEvent::key(0x9D)},
    };
    EXPECT_EQ(eventsOf(s), expected);
}

TEST(Script, TypeUsesShiftWhereTheUsLayoutNeedsIt)
{
    // Each character gives a press step and a release step, and both spaces are kept. B and ? are
    // wrapped in Shift (0x2A ... 0xAA) around their keys 0x30 and 0x35.
    const Script s = parse("type a B  ?\n");
    const std::vector<std::vector<HostEvent>> expected = {
        {HostEvent::key(0x1E)}, {HostEvent::key(0x9E)},
        {HostEvent::key(0x39)}, {HostEvent::key(0xB9)},
        {HostEvent::key(0x2A), HostEvent::key(0x30)}, {HostEvent::key(0xB0), HostEvent::key(0xAA)},
        {HostEvent::key(0x39)}, {HostEvent::key(0xB9)},
        {HostEvent::key(0x39)}, {HostEvent::key(0xB9)},
        {HostEvent::key(0x2A), HostEvent::key(0x35)}, {HostEvent::key(0xB5), HostEvent::key(0xAA)},
    };
    EXPECT_EQ(eventsOf(s), expected);
}

TEST(Script, WaitAndShotSteps)
{
    // The trailing \r is dropped and the space inside the name is kept, so shot takes the rest of
    // the line.
    const Script s = parse("wait 25\nshot out/screen one.png\r\n");
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].extraPolls, 25);
    EXPECT_TRUE(s.steps[0].events.empty());
    EXPECT_EQ(s.steps[1].shotFile, "out/screen one.png");
}

TEST(Script, AnUnreadableLineIsReportedWithItsNumber)
{
    struct Case {
        const char* text;
        int line;
    };
    // Refused: an unknown command, missing or extra arguments, non-numbers, a button other than
    // left, right or both, F11, a modifier after the key, two keys, a combination on keydown, a
    // negative wait, and bytes above 127 in type text.
    const Case cases[] = {
        {"move 1 2\njump 3\n", 2},           {"move 1\n", 1},
        {"move a b\n", 1},                   {"# c\n\nclick 1 2 middle\n", 3},
        {"press\n", 1},                      {"key F11\n", 1},
        {"key TAB+SHIFT\n", 1},              {"key A B\n", 1},
        {"keydown CTRL+A\n", 1},             {"wait -1\n", 1},
        {"wait x\n", 1},                     {"shot\n", 1},
        {"type\n", 1},                       {"type caf\xC3\xA9\n", 1},
        {"move 1 2\nmove 3 4 5\n", 2},
    };
    for (const auto& c : cases) {
        Script script;
        ScriptError error;
        EXPECT_FALSE(parseScript(c.text, script, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        // Each failure must carry a message as well as the line.
        EXPECT_FALSE(error.message.empty());
    }
}

} // namespace
} // namespace host
