#include "boardfile/Scanner.h"

#include "boardfile/Tokens.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace boardfile {

int scannerInput = 0;
int16_t tokenValue = 0;
char tokenText[maxTokenLength + 1];

namespace {

// One read takes 64 KiB: the reads of a file give the same characters whatever their size, and
// a board of a million items then costs a thousand reads instead of a hundred thousand.
constexpr size_t readSize = scannerReadSize;
// A token being matched is kept at the front while the next read goes behind it, so the buffer
// holds the longest token, a keyword's look-ahead and one read.
constexpr size_t bufferSize = readSize + 1024;
constexpr size_t keywordLookAhead = 8;  // the longest keyword, "position"

enum CharClass : uint8_t { other, white, numeric, wordStart };

constexpr std::array<uint8_t, 256> makeClasses()
{
    std::array<uint8_t, 256> classes{};
    for (char c : {' ', '\t', '\r', '\n'}) classes[static_cast<unsigned char>(c)] = white;
    for (char c = '0'; c <= '9'; ++c) classes[static_cast<unsigned char>(c)] = numeric;
    classes['-'] = numeric;
    for (char c : {'c', 'l', 'n', 'p', 'q', 't', 'v', 'w', 'x', 'y'}) {
        classes[static_cast<unsigned char>(c)] = wordStart;
        classes[static_cast<unsigned char>(c - 'a' + 'A')] = wordStart;
    }
    return classes;
}
constexpr std::array<uint8_t, 256> charClass = makeClasses();

struct Keyword {
    uint64_t letters;  // the lower-case letters, first letter in the lowest byte
    uint64_t mask;     // the bytes the keyword covers
    uint8_t length;
    int code;
};

constexpr Keyword keyword(const char* word, int code)
{
    Keyword k{0, 0, 0, code};
    while (word[k.length]) {
        k.letters |= static_cast<uint64_t>(static_cast<unsigned char>(word[k.length])) << (8 * k.length);
        k.mask |= uint64_t{0xFF} << (8 * k.length);
        ++k.length;
    }
    return k;
}

// The keywords by their first letter; no keyword is the beginning of another, so at most one of
// them matches.
struct KeywordSet {
    Keyword first;
    Keyword second;
};

constexpr std::array<KeywordSet, 26> makeKeywords()
{
    std::array<KeywordSet, 26> set{};
    set['c' - 'a'] = {keyword("complex", Token::complex), keyword("conic", Token::conic)};
    set['l' - 'a'] = {keyword("level", Token::level), {}};
    set['n' - 'a'] = {keyword("name", Token::name), {}};
    set['p' - 'a'] = {keyword("position", Token::position), keyword("pin", Token::pin)};
    set['q' - 'a'] = {keyword("quit", Token::quit), {}};
    set['t' - 'a'] = {keyword("text", Token::text), keyword("trace", Token::trace)};
    set['v' - 'a'] = {keyword("vector", Token::vector), {}};
    set['w' - 'a'] = {keyword("width", Token::width), {}};
    set['x' - 'a'] = {keyword("xorg", Token::xorg), keyword("xlen", Token::xlen)};
    set['y' - 'a'] = {keyword("yorg", Token::yorg), keyword("ylen", Token::ylen)};
    return set;
}
constexpr std::array<KeywordSet, 26> keywords = makeKeywords();

// The one scanner's state besides the three public globals.
struct ScannerState {
    // buffer[end] is always 0, so a scan loop stops at the end of what was read without a bound
    // check; the zeroed tail lets the keyword match load eight bytes at any position.
    unsigned char buffer[bufferSize + keywordLookAhead + 1] = {};
    size_t start = 0;  // first character of the token being matched: kept over a read
    size_t pos = 0;    // next character
    size_t end = 0;    // one past the last character read
    bool atEnd = false;
    bool restart = true;
    ScannerFault fault = ScannerFault::none;
};

ScannerState state;

void restartIfAsked()
{
    if (!state.restart) return;
    state.start = state.pos = state.end = 0;
    state.buffer[0] = 0;
    state.atEnd = false;
    state.fault = ScannerFault::none;
    state.restart = false;
}

int failWith(ScannerFault fault)
{
    state.fault = fault;
    tokenText[0] = 0;
    return Token::end;
}

// Moves the characters from `start` on to the front and reads up to one read's worth behind them.
// Returns false at the end of input or on a fault.
bool fill()
{
    ScannerState& s = state;
    size_t kept = s.end - s.start;
    if (s.start > s.end || s.pos < s.start || s.pos > s.end || kept + readSize > bufferSize) {
        failWith(ScannerFault::internalError);
        return false;
    }
    if (s.start > 0) {
        std::memmove(s.buffer, s.buffer + s.start, kept);
        s.pos -= s.start;
        s.start = 0;
        s.end = kept;
    }
    ssize_t count;
    do {
        count = ::read(scannerInput, s.buffer + s.end, readSize);
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        s.buffer[s.end] = 0;
        failWith(ScannerFault::readFailed);
        return false;
    }
    if (count == 0) {
        s.buffer[s.end] = 0;
        s.atEnd = true;
        return false;
    }
    s.end += static_cast<size_t>(count);
    s.buffer[s.end] = 0;
    return true;
}

void setText(const unsigned char* text, size_t length)
{
    std::memcpy(tokenText, text, length);
    tokenText[length] = 0;
}

// The value of a number run as a string-to-long conversion reads it, in its low 16 bits.
int16_t numberValue(const unsigned char* text, size_t length)
{
    const unsigned char* at = text;
    const unsigned char* end = text + length;
    bool negative = at < end && *at == '-';
    if (negative) ++at;
    constexpr uint64_t longMax = 0x7FFFFFFFFFFFFFFFull;
    const uint64_t limit = negative ? longMax + 1 : longMax;
    uint64_t magnitude = 0;
    bool saturated = false;
    for (; at < end && *at >= '0' && *at <= '9'; ++at) {
        uint64_t digit = *at - '0';
        if (saturated || magnitude > (limit - digit) / 10) {
            saturated = true;
            continue;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (saturated) magnitude = limit;
    uint64_t value = negative ? 0 - magnitude : magnitude;
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

int scanNumber()
{
    ScannerState& s = state;
    // The common number, an optional minus sign and up to 18 digits ending inside what was read,
    // is valued as it is scanned.
    {
        const unsigned char* at = s.buffer + s.pos;
        const unsigned char* digit = at + (*at == '-');
        uint64_t value = 0;
        while (static_cast<unsigned>(*digit - '0') < 10) value = value * 10 + (*digit++ - '0');
        size_t length = static_cast<size_t>(digit - at);
        size_t after = s.pos + length;
        if (charClass[*digit] != numeric && (after < s.end || s.atEnd) && length <= 18) {
            setText(at, length);
            tokenValue = static_cast<int16_t>(static_cast<uint16_t>(*at == '-' ? 0 - value : value));
            s.pos = after;
            return Token::number;
        }
    }
    size_t p = s.pos + 1;
    for (;;) {
        while (charClass[s.buffer[p]] == numeric) ++p;
        if (p < s.end || s.atEnd) break;
        // The run reaches the end of what was read: it may go on in the next read.
        if (p - s.start > maxTokenLength) return failWith(ScannerFault::bufferOverflow);
        s.pos = p;
        if (!fill() && s.fault != ScannerFault::none) return Token::end;
        p = s.pos;
    }
    size_t length = p - s.start;
    if (length > maxTokenLength) return failWith(ScannerFault::bufferOverflow);
    const unsigned char* text = s.buffer + s.start;
    setText(text, length);
    tokenValue = numberValue(text, length);
    s.pos = p;
    return Token::number;
}

int singleCharacter()
{
    ScannerState& s = state;
    unsigned char c = s.buffer[s.pos++];
    if (c == 0) {
        std::memcpy(tokenText, "\\0", 3);
        return Token::nulByte;
    }
    tokenText[0] = static_cast<char>(c);
    tokenText[1] = 0;
    return c;
}

bool matches(const Keyword& word, const unsigned char* at, size_t available)
{
    if (word.length == 0 || available < word.length) return false;
    uint64_t eight;
    std::memcpy(&eight, at, sizeof eight);
    return ((eight | 0x2020202020202020ull) & word.mask) == word.letters;
}

int scanWord()
{
    ScannerState& s = state;
    while (s.end - s.pos < keywordLookAhead && !s.atEnd) {
        if (!fill() && s.fault != ScannerFault::none) return Token::end;
    }
    const unsigned char* at = s.buffer + s.pos;
    size_t available = s.end - s.pos;
    const KeywordSet& set = keywords[(*at | 0x20) - 'a'];
    const Keyword* found = matches(set.first, at, available) ? &set.first
        : matches(set.second, at, available)                 ? &set.second
                                                             : nullptr;
    if (!found) return singleCharacter();
    setText(at, found->length);
    s.pos += found->length;
    return found->code;
}

}  // namespace

void resetScanner() { state.restart = true; }

int nextToken()
{
    restartIfAsked();
    ScannerState& s = state;
    if (s.fault != ScannerFault::none) return failWith(s.fault);
    for (;;) {
        while (charClass[s.buffer[s.pos]] == white) ++s.pos;
        if (s.pos < s.end) break;
        if (s.atEnd) {
            tokenText[0] = 0;
            return Token::end;
        }
        s.start = s.pos;
        if (!fill() && s.fault != ScannerFault::none) return Token::end;
    }
    s.start = s.pos;
    switch (charClass[s.buffer[s.pos]]) {
    case numeric: return scanNumber();
    case wordStart: return scanWord();
    default: return singleCharacter();
    }
}

int nextChar()
{
    restartIfAsked();
    ScannerState& s = state;
    if (s.fault != ScannerFault::none) return -1;
    if (s.pos == s.end) {
        if (s.atEnd) return -1;
        s.start = s.pos;
        if (!fill()) return -1;
    }
    return s.buffer[s.pos++];
}

ScannerFault scannerFault() { return state.fault; }

const char* scannerFaultMessage(ScannerFault fault)
{
    switch (fault) {
    case ScannerFault::none: return "";
    case ScannerFault::bufferOverflow: return "flex input buffer overflowed";
    case ScannerFault::readFailed: return "read() in flex scanner failed";
    case ScannerFault::internalError: return "fatal flex scanner internal error";
    case ScannerFault::eofTwice: return "flex scanner saw EOF twice - shouldn't happen";
    }
    return "fatal flex scanner internal error";
}

} // namespace boardfile
