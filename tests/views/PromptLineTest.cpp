// The prompt line: one strip under the menu bar, kept open from one prompt to the next, closed by
// the empty text with the screen beneath put back, and long texts cut to what the line holds.
#include "ViewFixture.h"

#include <string>

using views::promptPanel;
using views::showPrompt;

namespace viewtest {
namespace {

using PromptLine = ViewFixture;

TEST_F(PromptLine, OpensOnceReplacesItsTextAndClosesWithTheEmptyText)
{
    openFirstView();
    toolkit::hideCursor();
    const std::vector<uint8_t> before = screen();

    showPrompt("Select object: ");
    toolkit::Panel* strip = promptPanel;
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->y1, 17);
    EXPECT_EQ(strip->x2, gfx::getmaxx());
    const int greenBefore = count(2, 0, 17, gfx::getmaxx(), strip->y2);
    EXPECT_GT(greenBefore, 2000);
    showPrompt("Select object: ");
    EXPECT_EQ(promptPanel, strip);
    EXPECT_EQ(count(2, 0, 17, gfx::getmaxx(), strip->y2), greenBefore);

    // A text far longer than a line is cut: nothing is written beyond the strip, and a shorter
    // prompt afterwards replaces it completely.
    const std::string longText(300, 'W');
    showPrompt("%s", longText.c_str());
    EXPECT_LT(count(2, 0, 17, gfx::getmaxx(), strip->y2), greenBefore);
    showPrompt("Select object: ");
    EXPECT_EQ(count(2, 0, 17, gfx::getmaxx(), strip->y2), greenBefore);

    showPrompt("");
    EXPECT_EQ(promptPanel, nullptr);
    toolkit::hideCursor();
    EXPECT_EQ(screen(), before);
    showPrompt("");  // closing a closed line does nothing
    EXPECT_EQ(promptPanel, nullptr);
}

} // namespace
} // namespace viewtest
