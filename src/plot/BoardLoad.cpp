/*
 * Loads a board to plot, sending the board reader's messages to the caller's console and reducing
 * the outcome to a console line, a standard-error report or nothing.
 */
#include "plot/BoardLoad.h"

#include "boardfile/BoardFile.h"

#include <cstdarg>

namespace plot {

using board::ItemList;
using boardfile::ReadResult;
using boardfile::ScannerFault;
using boardfile::loadBoardFile;
using boardfile::parserReports;
using boardfile::scannerFaultMessage;

namespace {

std::FILE* parserConsole = stdout;

void consoleMessage(const char* format, va_list args) { std::vfprintf(parserConsole, format, args); }
void consoleText(const char* text) { std::fputs(text, parserConsole); }

} // namespace

bool loadPlotBoard(const std::string& fileName, ItemList& board, std::FILE* console)
{
    // The reader's callbacks take no context, so they find the console here; it is set before they
    // are registered and before the read starts.
    parserConsole = console;
    parserReports = {&consoleMessage, &consoleText};
    const std::optional<ReadResult> read = loadBoardFile(fileName.c_str(), board, false);
    if (!read) {
        std::fprintf(console, "Unable to open: %s.\n\r", fileName.c_str());
        return true;
    }
    const ReadResult& result = *read;
    if (result.fault != ScannerFault::none) {
        // Console lines still buffered come out before the fault's report.
        std::fflush(console);
        std::fprintf(stderr, "%s\n", scannerFaultMessage(result.fault));
        return false;
    }
    // Running out of memory stops the load with its own report, "out of memory", and no other.
    if (!result.ok() && !result.outOfMemory) std::fprintf(console, "Error loading %s.\n\r", fileName.c_str());
    return true;
}

} // namespace plot
