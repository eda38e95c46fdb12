#include "plot/BoardLoad.h"

#include "boardfile/Parser.h"
#include "boardfile/Scanner.h"

#include <cstdarg>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::FILE* parserConsole = stdout;

void consoleMessage(const char* format, va_list args) { std::vfprintf(parserConsole, format, args); }
void consoleText(const char* text) { std::fputs(text, parserConsole); }

} // namespace

bool loadPlotBoard(const std::string& fileName, ItemList& board, std::FILE* console)
{
    const int fd = ::open(fileName.c_str(), O_RDONLY);
    if (fd < 0) {
        std::fprintf(console, "Unable to open: %s.\n\r", fileName.c_str());
        return true;
    }
    parserConsole = console;
    parserReports = {&consoleMessage, &consoleText};
    scannerInput = fd;
    resetScanner();
    const ReadResult result = readBoard(board, false);
    ::close(fd);
    if (result.fault != ScannerFault::none) {
        std::fflush(console);
        std::fprintf(stderr, "%s\n", scannerFaultMessage(result.fault));
        return false;
    }
    // Running out of memory stops the load with its own report, "out of memory", and no other.
    if (!result.ok() && !result.outOfMemory) std::fprintf(console, "Error loading %s.\n\r", fileName.c_str());
    return true;
}
