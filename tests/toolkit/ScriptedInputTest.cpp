// An input script played through the emulated PC: the keys and the mouse reach the toolkit's
// input exactly as live ones would, and the end of the script breaks the program.
#include "InputFixture.h"

#include "toolkit/BreakHandling.h"
#include "toolkit/KeyCode.h"

#include "platform/pc/HeadlessHost.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/pc/ScanCodes.h"

namespace toolkit::test {
namespace {

int byeRuns = 0;
uint16_t countBye(void*, void*)
{
    ++byeRuns;
    return 0;
}

struct ScriptCase {
    const char* what;
    std::vector<std::string> arguments;
    int16_t x, y;
};

TEST_F(InputTest, AScriptDrivesThePointerByKeysAndMouseAndEndsWithABreak)
{
    const char* script =
        "key RIGHT\n"
        "key SHIFT+DOWN\n"
        "key TAB\n"
        "keydown END\n"
        "keyup END\n"
        "key ESC\n"
        "type a\n"
        "move 10 20\n";
    const ScriptCase cases[] = {
        {"with the mouse", {}, 10, 20},
        {"without the mouse", {"/nomouse"}, 319 + 12 + 48, 174 + 1},
    };
    for (const auto& c : cases) {
        host::Script steps;
        host::ScriptError error;
        ASSERT_TRUE(host::parseScript(script, steps, error)) << error.message;
        pc::machine().setHost(std::make_unique<host::ScriptPlayer>(
            std::move(steps), 2, std::make_unique<pc::HeadlessHost>()));
        host = nullptr;  // the fixture's own host is gone; the script feeds the machine
        start(c.arguments);
        addHotKey(keyCode(pc::scan::esc), false, nullptr);
        byeRuns = 0;
        inputState.breakAction = countBye;

        int16_t x = 0, y = 0;
        bool typed = false;  // the typed key reached the BIOS buffer
        for (int poll = 0; poll < 200 && !inputState.breakSeen; ++poll) {
            readPointer(x, y);
            typed |= pc::machine().keyboard().peek() == uint16_t(0x1E61);
            pollBreak();
        }
        EXPECT_EQ(byeRuns, 1) << c.what;
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        EXPECT_EQ(inputState.buttons, mouseButton::left) << c.what << ": End latches the button";
        EXPECT_EQ(ringContents(), std::vector<uint16_t>{0x0001}) << c.what;
        EXPECT_TRUE(typed) << c.what;
        EXPECT_EQ(biosBuffer(), std::vector<uint16_t>{0x0000})
            << c.what << ": the break at the end emptied the buffer and left its zero word";
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace toolkit::test
