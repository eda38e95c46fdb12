// Loads generated boards of every item kind with the hand-written scanner and with a generated
// scanner of the same token language, through the same parser, and prints items per second.
//
//   boardfile_bench [items...]      default: 100000 1000000
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "boardfile/TextStream.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardFile.h"
#include "boardfile/BoardWriter.h"
#include "boardfile/ParserCore.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::ItemNode;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using boardfile::TextStream;
using board::TraceItem;
using board::VectorItem;
using boardfile::ReadResult;
using boardfile::ScannerFault;
using boardfile::loadBoardFrom;
namespace parser_detail = boardfile::parser_detail;
using boardfile::writeBoard;

void flexBoardRestart(int fd);
int flexBoardNextChar();
const char* flexBoardText();
int flexboardlex();
extern int16_t flexBoardValue;

namespace {

struct FlexScanner {
    static int next() { return flexboardlex(); }
    static int nextRaw() { return flexBoardNextChar(); }
    static int16_t value() { return flexBoardValue; }
    static const char* text() { return flexBoardText(); }
    static ScannerFault fault() { return ScannerFault::none; }
};

// A board of `count` items, members of complexes counted: a repeating mix of vectors, traces,
// pins, texts, conics and complexes holding a vector, a pin and a text.
std::string boardText(long count)
{
    ItemList board;
    long made = 0;
    for (int i = 0; made < count; ++i) {
        int16_t x = static_cast<int16_t>(i % 11000), y = static_cast<int16_t>((i * 7) % 8000);
        switch (i % 6) {
        case 0: board.add(std::make_unique<VectorItem>(x, y, x + 100, y - 50)); break;
        case 1: board.add(std::make_unique<TraceItem>(x, y, x + 250, y)); break;
        case 2: board.add(std::make_unique<PinItem>(x, y, PinSize{60, 60, 30})); break;
        case 3: board.add(std::make_unique<TextItem>(x, y, "R12 GND", 50)); break;
        case 4: board.add(std::make_unique<ConicItem>(x, y, 75)); break;
        default: {
            auto complex = std::make_unique<ComplexItem>(x, y);
            complex->setName("U12");
            complex->addMember(std::make_unique<VectorItem>(x, y, x + 10, y + 10));
            complex->addMember(std::make_unique<PinItem>(x, y, PinSize{50, 50, 25}));
            complex->addMember(std::make_unique<TextItem>(x, y, "U12", 40));
            board.add(std::move(complex));
            made += 3;
        }
        }
        ++made;
    }
    TextStream out;
    writeBoard(board, out);
    return out.take();
}

long countItems(const ItemList& list)
{
    long count = 0;
    for (const ItemNode* node = list.head(); node; node = node->next.get()) {
        ++count;
        if (auto* complex = dynamic_cast<const ComplexItem*>(node->item.get())) count += countItems(complex->members());
    }
    return count;
}

using Loader = ReadResult (*)(int fd, ItemList& list);

ReadResult loadHand(int fd, ItemList& list) { return loadBoardFrom(fd, list, false); }

ReadResult loadFlex(int fd, ItemList& list)
{
    flexBoardRestart(fd);
    return parser_detail::Reader<FlexScanner>::run(list, false);
}

// The processor time of this thread, user and system: on a machine shared with other work it
// varies far less than the wall clock.
double cpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

struct Timing {
    double cpu = 1e9;   // best processor time of the loading thread, seconds
    double wall = 1e9;  // best elapsed time, seconds
};

// The best of `rounds` loads.
Timing timeLoads(const char* path, Loader loader, long expectedItems, int rounds)
{
    Timing best;
    for (int round = 0; round < rounds; ++round) {
        int fd = ::open(path, O_RDONLY);
        if (fd < 0) {
            std::perror(path);
            std::exit(1);
        }
        auto list = std::make_unique<ItemList>();
        auto wallStart = std::chrono::steady_clock::now();
        double start = cpuSeconds();
        ReadResult result = loader(fd, *list);
        double stop = cpuSeconds();
        auto wallStop = std::chrono::steady_clock::now();
        ::close(fd);
        if (!result.ok() || countItems(*list) != expectedItems) {
            std::fprintf(stderr, "load failed or incomplete: %ld items\n", countItems(*list));
            std::exit(1);
        }
        best.cpu = std::min(best.cpu, stop - start);
        best.wall = std::min(best.wall, std::chrono::duration<double>(wallStop - wallStart).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};
    for (long size : sizes) {
        std::string text = boardText(size);
        char path[] = "/tmp/boardbenchXXXXXX";
        int fd = mkstemp(path);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::perror("cannot write the board");
            return 1;
        }
        ::close(fd);
        int rounds = size >= 1000000 ? 5 : 15;
        // BOARD_BENCH_ONLY=hand (or flex) times one scanner alone, for profiling.
        const char* only = std::getenv("BOARD_BENCH_ONLY");
        bool handOnly = only && std::string(only) == "hand", flexOnly = only && std::string(only) == "flex";
        Timing hand = flexOnly ? Timing{} : timeLoads(path, loadHand, size, rounds);
        Timing flex = handOnly ? Timing{} : timeLoads(path, loadFlex, size, rounds);
        std::printf("%8ld items, %5.1f MB, best of %d, processor time: hand %7.1f ms %9.0f items/s | "
                    "flex %7.1f ms %9.0f items/s | ratio %.2f\n",
                    size, text.size() / 1e6, rounds, hand.cpu * 1e3, size / hand.cpu, flex.cpu * 1e3,
                    size / flex.cpu, flex.cpu / hand.cpu);
        std::printf("%8s elapsed time: hand %7.1f ms | flex %7.1f ms | ratio %.2f\n", "", hand.wall * 1e3,
                    flex.wall * 1e3, flex.wall / hand.wall);
        if (!only)
            std::printf("summary|Board load against the flex scanner, same parser, %ld items (processor time)|"
                        ">= 3x|%.2fx\n",
                        size, flex.cpu / hand.cpu);
        ::unlink(path);
    }
    return 0;
}
