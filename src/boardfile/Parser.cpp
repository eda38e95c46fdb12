/*
 * Holds the parser's one shared state and its report hooks, whose defaults write to standard
 * output. It also provides readBoard, which runs the parser body with the hand-written scanner as
 * its token source. Reports from the loaders and the saver also go through parserReports, so
 * replacing the hooks redirects all of them.
 */
#include "boardfile/Parser.h"

#include "boardfile/ParserCore.h"
#include "boardfile/Scanner.h"

#include <cstdio>

namespace boardfile {

using board::ItemList;

ParserState parserState;

namespace {

void printMessage(const char* format, va_list args) { std::vprintf(format, args); }

void printConsole(const char* text)
{
    std::fputs(text, stdout);
    // Flushed at once, because console text carries no line break that would push it out of a
    // line-buffered stdout.
    std::fflush(stdout);
}

// The product's token source: the hand-written scanner.
struct BoardScanner {
    static int next() { return nextToken(); }
    static int nextRaw() { return nextChar(); }
    static int16_t value() { return tokenValue; }
    static const char* text() { return tokenText; }
    static ScannerFault fault() { return scannerFault(); }
};

}  // namespace

namespace {
// Kept separate so that resetParserReports can restore exactly the start values.
constexpr ParserReports startReports{printMessage, printConsole, nullptr};
} // namespace

ParserReports parserReports = startReports;

void resetParserReports() { parserReports = startReports; }

void reportMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    parserReports.showMessage(format, args);
    va_end(args);
}

namespace parser_detail {

void showMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    parserReports.showMessage(format, args);
    va_end(args);
}

void console(const char* text) { parserReports.console(text); }

}  // namespace parser_detail

ReadResult readBoard(ItemList& target, bool drawItems)
{
    return parser_detail::Reader<BoardScanner>::run(target, drawItems);
}

} // namespace boardfile
