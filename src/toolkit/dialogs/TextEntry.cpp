// The text-entry field. The caret is an exclusive-or line, so drawing it again removes it; it
// blinks by counting the polls of the field's loop.
#include "toolkit/dialogs/Dialogs.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "platform/pc/BiosKeyboard.h"
#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/Waits.h"
#include "toolkit/loop/EventLoop.h"

#include <cctype>
#include <cstring>

namespace toolkit {

namespace {

// The caret blinks after this many loop polls rather than after a fixed time, so the blink rate
// follows the speed of one poll.
constexpr int blinkPolls = 500;
constexpr int caretColour = 7;
constexpr int paperColour = 15;
constexpr int inkColour = 0;

namespace scan {
// These are BIOS scan codes of editing keys whose character byte is 0 or 0xE0.
constexpr uint8_t home = 0x47, end = 0x4F, left = 0x4B, right = 0x4D, del = 0x53;
} // namespace scan
namespace ascii {
constexpr uint8_t backspace = 8, enter = 13;
} // namespace ascii

class Field {
public:
    // The cursor starts after the existing text, and the right limit of the text is the panel's
    // right edge.
    Field(Panel* panel, int x, int y, int maxLength, char* text, const char* refused)
        : left_(panel->x1 + x), top_(panel->y1 + y), right_(panel->x2), maxLength_(maxLength),
          text_(text), refused_(refused), length_(int(std::strlen(text))), cursor_(length_)
    {
    }

    void toggleCaret()
    {
        // The caret stands one pixel left of the cursor's character and reaches from top - 1 to
        // top + lineHeight - 3.
        const int x = left_ + textWidth(cursor_) - 1;
        const int16_t function = rasterState.rasterFunction;
        // Exclusive-or is switched on only for this line and then put back, so other drawing is
        // unaffected.
        rasterState.rasterFunction = raster::xorFunction;
        rasterOps.drawLine(x, top_ - 1, x, top_ + lineHeight() - 3, caretColour);
        rasterState.rasterFunction = function;
        caretShown_ = !caretShown_;
    }
    bool caretShown() const { return caretShown_; }

    // Acts on one keystroke (scan code in the high byte, character in the low); false on Enter.
    bool key(uint16_t keystroke)
    {
        const uint8_t scanCode = uint8_t(keystroke >> 8);
        int c = keystroke & 0xFF;
        if (c == ascii::enter) return false;
        // A printable character from the refused set beeps and is left out; any other printable
        // character is stored in upper case.
        if (c >= 32 && c <= 126 && std::strchr(refused_, c)) {
            refusalBeep();
        } else if (c >= 32 && c <= 126) {
            insert(std::toupper(c));
        } else if (c == ascii::backspace) {
            // Backspace moves the cursor back one place and deletes the character now at the
            // cursor.
            if (cursor_ > 0) --cursor_;
            erase();
        } else if (c == 0 || c == 0xE0) {
            switch (scanCode) {
            case scan::home: cursor_ = 0; break;
            case scan::end: cursor_ = length_; break;
            case scan::left: if (cursor_ > 0) --cursor_; break;
            case scan::right: if (cursor_ < length_) ++cursor_; break;
            case scan::del: erase(); break;
            default: break;
            }
        }
        return true;
    }

private:
    // Sums glyph widths in the current font, so the cursor is placed correctly with proportional
    // fonts.
    int textWidth(int characters) const
    {
        int w = 0;
        for (int i = 0; i < characters; ++i) w += charWidth(uint8_t(text_[i]));
        return w;
    }

    // Clears the line from the cursor to its end and draws the rest of the text again: the rest
    // moves by the width of what was inserted or deleted.
    void redrawRest(int clearWidth)
    {
        const int x = left_ + textWidth(cursor_);
        // The clear uses the solid paper fill that editText set.
        gfx::bar(x, top_, x + clearWidth - 1, top_ + lineHeight() - 2);
        int px = x;
        for (int i = cursor_; i < length_; ++i) {
            rasterOps.drawGlyph(uint8_t(text_[i]), px, top_, inkColour);
            px += charWidth(uint8_t(text_[i]));
        }
    }

    void insert(int c)
    {
        const int width = charWidth(c);
        // Insertion is refused at maxLength characters, or when the longer line would come within
        // 6 pixels of the panel's right edge.
        if (length_ + 1 > maxLength_) return;
        if (left_ + textWidth(length_) + width >= right_ - 6) return;
        // Moves the tail and its terminator one place right (length - cursor + 1 bytes). For
        // example, "ABC" with the cursor at 1 shifts "BC" and the zero, then 'X' makes "AXBC".
        std::memmove(text_ + cursor_ + 1, text_ + cursor_, size_t(length_ - cursor_ + 1));
        text_[cursor_] = char(c);
        ++length_;
        redrawRest(textWidth(length_) - textWidth(cursor_));
        ++cursor_;
    }

    // Deletes the character at the cursor; the rest of the line moves left.
    void erase()
    {
        if (cursor_ >= length_) return;
        // The width is measured before deleting, so the cleared strip reaches the end of the old,
        // longer tail.
        const int clear = textWidth(length_) - textWidth(cursor_);
        // Moves the characters after the cursor, with the terminator, one place left.
        std::memmove(text_ + cursor_, text_ + cursor_ + 1, size_t(length_ - cursor_));
        --length_;
        redrawRest(clear);
    }

    int left_, top_, right_;
    int maxLength_;
    char* text_;
    const char* refused_;
    int length_;
    int cursor_;
    bool caretShown_ = false;
};

} // namespace

void editText(Panel* panel, int x, int y, int maxLength, char* text, const char* refused)
{
    hideCursor();
    const gfx::SavedSettings saved;
    gfx::setfillstyle(gfx::solidFill, paperColour);
    // Pointer emulation stays off until the field ends, and keystrokes already in the BIOS buffer
    // are discarded before editing starts.
    setPointerEmulation(false);
    while (pc::bioskey(1) != 0) pc::bioskey(0);

    Field field(panel, x, y, maxLength, text, refused);
    field.toggleCaret();
    int polls = 0;
    for (;;) {
        int16_t px, py;
        // Any mouse button, or a pending break, ends the field.
        if (readPointer(px, py) != 0 || breakPending()) break;
        if (++polls >= blinkPolls) {
            polls = 0;
            field.toggleCaret();
        }
        if (pc::bioskey(1) == 0) continue;
        const uint16_t keystroke = uint16_t(pc::bioskey(0));
        // The caret is removed before the key redraws text and drawn again afterwards, so the
        // exclusive-or never lands on changed pixels. Resetting the count keeps the caret visible
        // right after typing.
        const bool caret = field.caretShown();
        if (caret) field.toggleCaret();
        const bool goOn = field.key(keystroke);
        field.toggleCaret();
        polls = 0;
        if (!goOn) break;
    }

    // Waits for the buttons to come up, so the click that ended the field does not reach the next
    // loop. Then the caret is removed if it is shown.
    waitForNoButton();
    if (field.caretShown()) field.toggleCaret();
    setPointerEmulation(true);
}

} // namespace toolkit
