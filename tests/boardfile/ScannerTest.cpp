// The scanner: keywords, numbers and single characters, white space, faults and reads that cut
// tokens and strings apart.
#include "ScannerSource.h"
#include "boardfile/Scanner.h"
#include "boardfile/Tokens.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using boardfile::ScannerFault;
namespace Token = boardfile::Token;
using boardfile::nextChar;
using boardfile::nextToken;
using boardfile::resetScanner;
using boardfile::scannerFault;
using boardfile::scannerFaultMessage;
using boardfile::scannerInput;
using boardfile::scannerReadSize;
using boardfile::tokenText;
using boardfile::tokenValue;

namespace {

// One token as a comparable value, so a whole scan can be checked against an expected vector in a
// single assertion.
struct Scanned {
    int code;
    std::string text;
    int value;  // tokenValue for a number, else 0
    friend bool operator==(const Scanned&, const Scanned&) = default;
};

void PrintTo(const Scanned& token, std::ostream* out)
{
    *out << "{" << token.code << " \"" << token.text << "\" " << token.value << "}";
}

// Every token up to the end of input.
std::vector<Scanned> scanAll(const ScannerSource& source)
{
    // attach points the scanner at this source and resets it, so nothing from an earlier test
    // carries over.
    source.attach();
    std::vector<Scanned> tokens;
    // tokenValue is kept only for numbers, so a stale value left from an earlier number never
    // affects a comparison.
    for (int code = nextToken(); code != Token::end; code = nextToken())
        tokens.push_back({code, tokenText, code == Token::number ? tokenValue : 0});
    return tokens;
}

std::vector<Scanned> scanText(std::string_view text) { return scanAll(ScannerSource::file(text)); }

Scanned number(const char* text, int value) { return {Token::number, text, value}; }
Scanned word(int code, const char* text) { return {code, text, 0}; }
// The code of a single character is its byte read as unsigned, so bytes above 127 give 128 to 255,
// not negative codes.
Scanned single(char c) { return {static_cast<unsigned char>(c), std::string(1, c), 0}; }

struct TokenCase {
    const char* input;
    std::vector<Scanned> tokens;
};

void PrintTo(const TokenCase& tokenCase, std::ostream* out) { *out << '"' << tokenCase.input << '"'; }

class ScannerTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ScannerTokens, GiveTheTableCodes)
{
    EXPECT_EQ(scanText(GetParam().input), GetParam().tokens) << "input: " << GetParam().input;
}

// Keywords match in any case and at the start of a word with no boundary needed, so levels gives
// level then s, while a partial keyword falls back to one code per character. Numbers wrap to 16
// bits: 70000 - 65536 = 4464, 32768 reads -32768, 65536 reads 0. A lone - or --5 reads 0, and the
// text keeps the whole run.
INSTANTIATE_TEST_SUITE_P(Table, ScannerTokens, testing::Values(
    TokenCase{"QUIT", {word(Token::quit, "QUIT")}},
    TokenCase{"quit", {word(Token::quit, "quit")}},
    TokenCase{"Quit", {word(Token::quit, "Quit")}},
    TokenCase{"complex conic LEVEL Name pin position text trace vector width",
              {word(258, "complex"), word(259, "conic"), word(260, "LEVEL"), word(261, "Name"),
               word(263, "pin"), word(264, "position"), word(266, "text"), word(267, "trace"),
               word(269, "vector"), word(270, "width")}},
    TokenCase{"xorg YORG xLen ylen", {word(271, "xorg"), word(272, "YORG"), word(273, "xLen"), word(274, "ylen")}},
    TokenCase{"position12", {word(Token::position, "position"), number("12", 12)}},
    TokenCase{"levels", {word(Token::level, "level"), single('s')}},
    TokenCase{"pin5", {word(Token::pin, "pin"), number("5", 5)}},
    TokenCase{"pinposition", {word(Token::pin, "pin"), word(Token::position, "position")}},
    TokenCase{"posit", {single('p'), single('o'), single('s'), single('i'), single('t')}},
    TokenCase{"lev", {single('l'), single('e'), single('v')}},
    TokenCase{"abc", {single('a'), single('b'), single('c')}},
    TokenCase{"-", {number("-", 0)}},
    TokenCase{"--5", {number("--5", 0)}},
    TokenCase{"-40", {number("-40", -40)}},
    TokenCase{"1-2", {number("1-2", 1)}},
    TokenCase{"70000", {number("70000", 4464)}},
    TokenCase{"32768 -32768 65536", {number("32768", -32768), number("-32768", -32768), number("65536", 0)}},
    TokenCase{"99999999999999999999", {number("99999999999999999999", -1)}},
    TokenCase{"-99999999999999999999", {number("-99999999999999999999", 0)}},
    TokenCase{"{}\"", {single('{'), single('}'), single('"')}},
    TokenCase{"vector{level 1}", {word(Token::vector, "vector"), single('{'), word(Token::level, "level"),
                                  number("1", 1), single('}')}},
    TokenCase{" \t\r\n12\r\n\t 3 ", {number("12", 12), number("3", 3)}},
    TokenCase{"\f", {single('\f')}},
    TokenCase{"", {}}),
    [](const testing::TestParamInfo<ScannerTokens::ParamType>& info) { return "case" + std::to_string(info.index); });

TEST(Scanner, ByteAbove127IsASingleCharacterOfItsValue)
{
    EXPECT_EQ(scanText("\x80 \xff"), (std::vector<Scanned>{{0x80, "\x80", 0}, {0xff, "\xff", 0}}));
}

TEST(Scanner, ByteZeroIsAnUnknownCharacterNotTheEnd)
{
    std::string input("1\0" "2", 3);
    // The NUL byte neither ends the input nor is skipped; it gets its own code and the
    // two-character text backslash zero.
    EXPECT_EQ(scanText(input),
              (std::vector<Scanned>{number("1", 1), {Token::nulByte, "\\0", 0}, number("2", 2)}));
}

TEST(Scanner, CallsAfterTheEndKeepReturningZero)
{
    auto source = ScannerSource::file("quit");
    source.attach();
    EXPECT_EQ(nextToken(), Token::quit);
    EXPECT_EQ(nextToken(), Token::end);
    EXPECT_STREQ(tokenText, "");
    EXPECT_EQ(nextToken(), Token::end);
    EXPECT_EQ(nextChar(), -1);
    EXPECT_EQ(nextChar(), -1);
    // Reaching the end is not a fault, however often it is asked for again.
    EXPECT_EQ(scannerFault(), ScannerFault::none);
}

TEST(Scanner, LongRunsOfWhiteSpaceReadFine)
{
    // Each run is longer than one 512-byte read, so skipping it spans several reads without a
    // fault.
    for (const std::string& blank : {std::string(600, '\n'), std::string(1200, '\r') + std::string(600, '\n'),
                                     std::string(100000, ' ')}) {
        EXPECT_EQ(scanText(blank + "QUIT" + blank), (std::vector<Scanned>{word(Token::quit, "QUIT")}));
        EXPECT_EQ(scannerFault(), ScannerFault::none);
    }
}

TEST(Scanner, TokenOf510CharactersIsFine)
{
    // A minus and 509 ones: 510 characters, the longest token that passes.
    std::string digits(510, '1');
    digits[0] = '-';
    auto tokens = scanText(" " + digits + " 7");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].text, digits);
    EXPECT_EQ(tokens[1], number("7", 7));
    EXPECT_EQ(scannerFault(), ScannerFault::none);
}

TEST(Scanner, TokenOf511CharactersIsABufferOverflowFault)
{
    // Cut in several ways: the fault must not depend on where the reads end.
    std::string text = "12 " + std::string(511, '9') + " 3";
    // Pieces of 1, 7 and 512 bytes come through the socket; a size of 0 selects the file source
    // with the scanner's own block reads.
    for (size_t piece : {size_t{1}, size_t{7}, size_t{512}, size_t{0}}) {
        auto source = piece ? ScannerSource::chunked(text, piece) : ScannerSource::file(text);
        source.attach();
        EXPECT_EQ(nextToken(), Token::number);
        // The overflow ends the scan: the long number is never returned and the 3 after it is
        // never seen.
        EXPECT_EQ(nextToken(), Token::end) << "pieces of " << piece;
        EXPECT_EQ(scannerFault(), ScannerFault::bufferOverflow);
        EXPECT_EQ(nextToken(), Token::end);
        EXPECT_EQ(nextChar(), -1);
    }
    EXPECT_STREQ(scannerFaultMessage(ScannerFault::bufferOverflow), "flex input buffer overflowed");
    // A restart forgets the fault.
    auto next = ScannerSource::file("quit");
    next.attach();
    EXPECT_EQ(nextToken(), Token::quit);
    EXPECT_EQ(scannerFault(), ScannerFault::none);
}

TEST(Scanner, FailedReadIsAFault)
{
    // A directory opens for reading but read() on it fails, which is what gives readFailed.
    int directory = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(directory, 0);
    scannerInput = directory;
    resetScanner();
    EXPECT_EQ(nextToken(), Token::end);
    EXPECT_EQ(scannerFault(), ScannerFault::readFailed);
    EXPECT_STREQ(scannerFaultMessage(scannerFault()), "read() in flex scanner failed");
    ::close(directory);
}

TEST(Scanner, FaultMessagesAreTheScannersOwn)
{
    EXPECT_STREQ(scannerFaultMessage(ScannerFault::internalError), "fatal flex scanner internal error");
    EXPECT_STREQ(scannerFaultMessage(ScannerFault::eofTwice), "flex scanner saw EOF twice - shouldn't happen");
}

const char* const exampleBoard =
    "text { \n LEVEL 3\nposition 1000 2000\n50 0 \"U1\"\n}\n"
    "pin { \n LEVEL 3\nposition 1500 1500 60 60 30\n}\n"
    "trace { \n LEVEL 3\nposition 100 200 1100 200\nwidth 12\n}\nQUIT\n";

TEST(Scanner, ReadsCutAnywhereGiveTheSameTokens)
{
    auto whole = scanText(exampleBoard);
    ASSERT_EQ(whole.size(), 38u);
    // Each piece size puts the seams between reads at other points inside tokens; every scan must
    // equal the one of the whole text.
    for (size_t piece : {1, 2, 3, 5, 8, 13}) EXPECT_EQ(scanAll(ScannerSource::chunked(exampleBoard, piece)), whole)
        << "pieces of " << piece;
}

TEST(Scanner, TokensAcrossTheReadsOfAFile)
{
    // Every shift of the text against the scanner's reads of the file puts another token on the
    // seam between two reads.
    std::string body = "position -12345 levels pin5\n";
    auto expected = scanText(body);
    // The body offset at the seam is scannerReadSize - shift, from 22, just after levels, down to
    // 0, so the seam falls inside position, -12345 and levels in turn.
    for (size_t shift = scannerReadSize - 22; shift <= scannerReadSize; ++shift)
        EXPECT_EQ(scanText(std::string(shift, ' ') + body), expected) << "shift " << shift;
}

TEST(Scanner, NextCharGivesTheCharactersAfterTheLastToken)
{
    for (size_t piece : {1, 3, 512}) {
        auto source = ScannerSource::chunked("50 0 \"R 12\" }", piece);
        source.attach();
        ASSERT_EQ(nextToken(), Token::number);
        ASSERT_EQ(nextToken(), Token::number);
        std::string raw;
        // nextChar hands out raw bytes after the second number, so the blank and quotes come
        // through as they are.
        for (int c = nextChar(); c != '}'; c = nextChar()) {
            ASSERT_NE(c, -1);
            raw += static_cast<char>(c);
        }
        EXPECT_EQ(raw, " \"R 12\" ");
        // The brace was the last byte, so the next nextChar is -1 and the token scan also finds
        // the end.
        EXPECT_EQ(nextChar(), -1);
        EXPECT_EQ(nextToken(), Token::end);
        EXPECT_EQ(nextChar(), -1);
    }
}

TEST(Scanner, NextCharAndTokensInterleaveAcrossAFileBlock)
{
    // The string straddles the first block of the file; the token after it starts in the second.
    std::string text = std::string(500, ' ') + "7 \"" + std::string(20, 'x') + "\" width";
    auto source = ScannerSource::file(text);
    source.attach();
    ASSERT_EQ(nextToken(), Token::number);
    EXPECT_EQ(nextChar(), ' ');
    EXPECT_EQ(nextChar(), '"');
    std::string inside;
    for (int c = nextChar(); c != '"'; c = nextChar()) inside += static_cast<char>(c);
    EXPECT_EQ(inside, std::string(20, 'x'));
    // After the closing quote taken by nextChar, the token scan resumes in the second block and
    // finds width.
    EXPECT_EQ(nextToken(), Token::width);
    EXPECT_EQ(nextToken(), Token::end);
}

TEST(Scanner, NextCharHandsOutByteZeroAndHighBytesAsRead)
{
    auto source = ScannerSource::file(std::string("\0\xe9", 2));
    source.attach();
    EXPECT_EQ(nextChar(), 0);
    EXPECT_EQ(nextChar(), 0xe9);
    EXPECT_EQ(nextChar(), -1);
}

TEST(Scanner, ResetStartsOnTheRemainingDataOfANewInput)
{
    auto first = ScannerSource::file("vector vector vector");
    first.attach();
    EXPECT_EQ(nextToken(), Token::vector);
    auto second = ScannerSource::file("trace");
    second.attach();
    EXPECT_EQ(nextToken(), Token::trace);
    // Attaching the second source drops what was left of the first file, so only trace and then
    // the end are seen.
    EXPECT_EQ(nextToken(), Token::end);
}

}  // namespace
