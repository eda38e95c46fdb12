/*
 * Draws the prompt strip and the error box, and keeps the prompt's text. showPrompt opens the
 * strip as a saved panel image on its first use and redraws it in place after that; the empty text
 * closes that panel and clears the text. resetPromptLine drops the panel pointer and the text
 * without closing anything, so the next prompt pushes a new image.
 */
#include "views/PromptLine.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"

#include <cstdarg>
#include <cstdio>

namespace views {

toolkit::Panel* promptPanel = nullptr;

namespace {

// Prompt and message texts: at most 79 characters, a longer text is cut.
constexpr int textBufferSize = 80;

char shownText[textBufferSize] = "";

// The prompt line is green, the message box red.
constexpr int promptFill = 2;
constexpr int messageFill = 4;

} // namespace

void showPrompt(const char* format, ...)
{
    const toolkit::HiddenPointer hidden;
    if (format[0] == '\0') {
        if (promptPanel) {
            toolkit::closePanel(promptPanel);
            promptPanel = nullptr;
        }
        shownText[0] = '\0';
    } else {
        toolkit::currentFont = toolkit::normalFont();
        // The strip runs from row 17 down by one line of the normal font set just above.
        const int bottom = 17 + toolkit::lineHeight();
        if (!promptPanel) {
            toolkit::pushImage({0, 17, gfx::getmaxx(), bottom});
            // pushImage leaves the new panel on top of the stack, and that panel is the strip.
            promptPanel = toolkit::panelStack;
        }
        char text[textBufferSize];
        va_list args;
        va_start(args, format);
        // vsnprintf cuts the text at 79 characters and always ends it with a terminator.
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        gfx::setcolor(0);
        toolkit::drawFrame({0, 17, gfx::getmaxx(), bottom}, promptFill);
        gfx::setcolor(0);
        toolkit::drawText(2, 18, text);
        // This copy is what promptText returns.
        std::snprintf(shownText, sizeof shownText, "%s", text);
    }
}

const char* promptText() { return shownText; }

void showMessage(const char* format, ...)
{
    char text[textBufferSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    toolkit::currentFont = toolkit::normalFont();
    const toolkit::HiddenPointer hidden;
    toolkit::errorBox(gfx::getmaxx() / 2 - 150, gfx::getmaxy() / 2, text, messageFill);
}

void resetPromptLine()
{
    promptPanel = nullptr;
    shownText[0] = '\0';
}

} // namespace views
