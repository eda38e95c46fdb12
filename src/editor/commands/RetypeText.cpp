#include "editor/commands/RetypeText.h"

#include "board/TextItem.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/BiosKeyboard.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/Waits.h"
#include "toolkit/loop/EventLoop.h"
#include "views/PromptLine.h"

#include <string>

namespace editor {

using board::TextItem;
using views::showPrompt;

void retypeText(TextItem& text)
{
    gfx::setcolor(15);
    const char* prompt = "\nEnter New Text:  ";
    showPrompt("%s", prompt);
    std::string typed;
    int echoX = 2 + toolkit::textWidth(prompt);
    // The keys must reach the keyboard buffer: Enter and the cursor keys would otherwise work the
    // pointer.
    toolkit::setPointerEmulation(false);
    struct EmulationBack {
        ~EmulationBack() { toolkit::setPointerEmulation(true); }
    } emulationBack;
    for (int keys = 1; keys <= 80; ++keys) {
        int waiting = 0;
        while ((waiting = pc::bioskey(1)) == 0)
            if (toolkit::breakPending()) break;
        if (waiting == 0 || waiting == -1) break;  // a break ends the input
        const char c = static_cast<char>(pc::bioskey(0) & 0xFF);
        if (c == '\r') break;
        if (keys == 80) break;
        if (c == '\b') continue;
        if (c == '"') {  // a board file has no way to hold it in a text
            toolkit::refusalBeep();
            continue;
        }
        typed += c;
        const char echo[2] = {c, '\0'};
        gfx::setcolor(15);
        toolkit::drawText(echoX, 18, echo);
        echoX += toolkit::charWidth(static_cast<unsigned char>(c));
    }
    if (!typed.empty()) text.setText(typed.c_str(), text.size, text.angle);
}

} // namespace editor
