/*
 * Parses an input script into ScriptSteps. parseScript splits the text at '\n' and passes each
 * line, numbered from 1, to a Reader. The Reader splits the line into blank-separated words,
 * matches the first word as a verb regardless of case, and appends one or more steps. Across lines
 * the Reader tracks which mouse buttons are held, so click, press and release always report the
 * whole button mask. The first line that cannot be read stops parsing and records its number and
 * message.
 */
#include "platform/host/Script.h"

#include "platform/pc/ScanCodes.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace host {

namespace {

using pc::HostEvent;

std::string upper(std::string_view s)
{
    std::string out(s);
    // The cast keeps a negative char from reaching toupper, where it would be undefined.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Any run of whitespace separates words, so no empty word is produced. The views point into `s`,
// which must outlive them.
std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Only the whole string counts: "12x", "+3", "" and values outside int's range all give nullopt,
// since from_chars accepts no '+' and reports overflow.
std::optional<int> number(std::string_view s)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Case-insensitive; the result is a mask with bit 1 for left and bit 2 for right.
std::optional<uint16_t> buttonMask(std::string_view s)
{
    const std::string u = upper(s);
    if (u == "LEFT") return uint16_t(1);
    if (u == "RIGHT") return uint16_t(2);
    if (u == "BOTH") return uint16_t(3);
    return std::nullopt;
}

bool isModifier(uint8_t code)
{
    return code == pc::scan::leftShift || code == pc::scan::ctrl || code == pc::scan::alt;
}

class Reader {
public:
    Reader(Script& script, ScriptError& error) : script_(script), error_(error) {}

    bool line(int lineNo, std::string_view text);

private:
    bool fail(const std::string& message)
    {
        error_ = ScriptError{lineNumber_, message};
        return false;
    }
    void step(std::vector<HostEvent> events, int extra = 0, std::string shot = {})
    {
        script_.steps.push_back(ScriptStep{std::move(events), extra, std::move(shot), lineNumber_});
    }
    std::optional<uint8_t> key(std::string_view name)
    {
        return pc::scanCodeForName(name);
    }

    Script& script_;
    ScriptError& error_;
    int lineNumber_ = 0;
    uint16_t buttons_ = 0;  // the buttons as the steps so far leave them
};

bool Reader::line(int lineNo, std::string_view text)
{
    lineNumber_ = lineNo;
    // Dropping a trailing '\r' lets files with CRLF line ends parse like LF files.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const auto w = words(text);
    // A comment must begin the line's first word; a '#' later in the line is not special.
    if (w.empty() || w[0].front() == '#') return true;
    const std::string verb = upper(w[0]);

    if (verb == "MOVE" || verb == "CLICK") {
        const bool click = verb == "CLICK";
        if (w.size() < 3 || w.size() > (click ? 4u : 3u))
            return fail(click ? "expected: click X Y [BUTTON]" : "expected: move X Y");
        const auto x = number(w[1]), y = number(w[2]);
        if (!x || !y) return fail("coordinates must be whole numbers");
        uint16_t mask = 1;
        if (w.size() == 4) {
            const auto b = buttonMask(w[3]);
            if (!b) return fail("unknown button \"" + std::string(w[3]) + "\"");
            mask = *b;
        }
        // A click gives three separate steps, so the move, press and release each take their own
        // poll. Any button already held by `press` stays held: with right held (2), "click 5 5"
        // sends 3 and then 2.
        step({HostEvent::move(*x, *y)});
        if (click) {
            buttons_ |= mask;
            step({HostEvent::mouseButtons(buttons_)});
            buttons_ &= uint16_t(~mask);
            step({HostEvent::mouseButtons(buttons_)});
        }
        return true;
    }
    if (verb == "PRESS" || verb == "RELEASE") {
        if (w.size() != 2) return fail("expected: " + upper(w[0]) + " BUTTON");
        const auto b = buttonMask(w[1]);
        if (!b) return fail("unknown button \"" + std::string(w[1]) + "\"");
        // Press sets the button's bits and release clears them. Releasing a button that is not
        // held leaves the mask unchanged.
        buttons_ = verb == "PRESS" ? uint16_t(buttons_ | *b) : uint16_t(buttons_ & ~*b);
        step({HostEvent::mouseButtons(buttons_)});
        return true;
    }
    if (verb == "KEY") {
        if (w.size() != 2) return fail("expected: key KEY");
        std::vector<uint8_t> codes;
        std::string_view rest = w[1];
        // The name is split at each '+': "A+B" gives the parts "A" then "B", each looked up on its
        // own.
        for (;;) {
            const auto plus = rest.find('+');
            const std::string_view part = rest.substr(0, plus);
            const auto code = key(part);
            if (!code) return fail("unknown key \"" + std::string(part) + "\"");
            codes.push_back(*code);
            if (plus == std::string_view::npos) break;
            rest = rest.substr(plus + 1);
        }
        // Every part except the last must be a modifier.
        for (std::size_t i = 0; i + 1 < codes.size(); ++i)
            if (!isModifier(codes[i])) return fail("only SHIFT, CTRL and ALT can come before '+'");
        std::vector<HostEvent> down, up;
        for (uint8_t code : codes) down.push_back(HostEvent::key(code));
        // All keys go down in one step and come up in the next in reverse order, so [ctrl, c]
        // gives ctrl, c down, then c, ctrl up.
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            up.push_back(HostEvent::key(uint8_t(*it | pc::scan::released)));
        step(std::move(down));
        step(std::move(up));
        return true;
    }
    if (verb == "KEYDOWN" || verb == "KEYUP") {
        if (w.size() != 2) return fail("expected: " + std::string(w[0]) + " KEY");
        const auto code = key(w[1]);
        if (!code) return fail("unknown key \"" + std::string(w[1]) + "\"");
        step({HostEvent::key(verb == "KEYUP" ? uint8_t(*code | pc::scan::released) : *code)});
        return true;
    }
    if (verb == "TYPE") {
        // The rest of the line after the word and one blank, exactly as written.
        const std::size_t start = std::size_t(w[0].data() - text.data()) + w[0].size() + 1;
        // A bare "type" has size 4, so start is 5 and lies past the end; the empty text is then
        // rejected. Trailing blanks are kept and typed.
        const std::string_view typed = start <= text.size() ? text.substr(start) : std::string_view{};
        if (typed.empty()) return fail("expected: type TEXT");
        // Each character becomes two steps. A shifted character is wrapped in a left-shift press
        // and release.
        for (char c : typed) {
            const auto stroke = pc::keyStrokeForChar(c);
            if (!stroke) return fail(std::string("cannot type the character '") + c + "'");
            std::vector<HostEvent> down, up;
            if (stroke->shift) down.push_back(HostEvent::key(pc::scan::leftShift));
            down.push_back(HostEvent::key(stroke->scanCode));
            up.push_back(HostEvent::key(uint8_t(stroke->scanCode | pc::scan::released)));
            if (stroke->shift) up.push_back(HostEvent::key(pc::scan::leftShift | pc::scan::released));
            step(std::move(down));
            step(std::move(up));
        }
        return true;
    }
    if (verb == "WAIT") {
        if (w.size() != 2) return fail("expected: wait N");
        const auto n = number(w[1]);
        if (!n || *n < 0) return fail("wait needs a count of polls, 0 or more");
        step({}, *n);
        return true;
    }
    if (verb == "SHOT") {
        if (w.size() < 2) return fail("expected: shot FILE");
        // The file name runs from the second word to the end of the line, so it may contain
        // blanks; only trailing whitespace is trimmed.
        const std::size_t start = std::size_t(w[1].data() - text.data());
        std::string_view file = text.substr(start);
        while (!file.empty() && std::isspace(static_cast<unsigned char>(file.back()))) file.remove_suffix(1);
        step({}, 0, std::string(file));
        return true;
    }
    return fail("unknown action \"" + std::string(w[0]) + "\"");
}

} // namespace

bool parseScript(std::string_view text, Script& script, ScriptError& error)
{
    // Clearing first makes a repeated parse replace the steps instead of appending to them. Each
    // call uses a fresh Reader, so no buttons are held at the start.
    script.steps.clear();
    Reader reader(script, error);
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        ++number;
        if (!reader.line(number, line)) return false;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return true;
}

} // namespace host
