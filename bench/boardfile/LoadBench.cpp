// Loads generated boards of every item kind with the hand-written scanner and with a generated
// scanner of the same token language, through the same parser, and prints items per second.
//
//   boardfile_bench [items...]      default: 100000 1000000
#include "board/ComplexItem.h"
#include "board/HeapPages.h"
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
#include <sys/stat.h>
#include <sys/wait.h>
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
    double cpu = 1e9;   // processor time of the loading thread, seconds
    double wall = 1e9;  // elapsed time, seconds
};

// One load of the file, timed in a child process of its own: every load of either scanner starts
// from the same heap (the parent's, which holds no board), readied as the programs' board reader
// does, and warmed by one load of the same file with the same scanner, freed before the one timed.
// Nothing that earlier loads left behind (their freed items scattered over the heap, which made
// each load a few per cent slower than the one before) and no order of the runs favours either side.
Timing timeOneLoad(const char* path, Loader loader, long expectedItems, std::size_t fileSize)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        ::close(channel[0]);
        board::reserveLargeHeapPages(fileSize * 3);
        bool ok = true;
        {
            const int fd = ::open(path, O_RDONLY);
            ItemList warmUp;
            ok = fd >= 0 && loader(fd, warmUp).ok();
            ::close(fd);
        }
        const int fd = ::open(path, O_RDONLY);
        auto* list = new ItemList;  // left to the end of the child, which frees nothing
        const auto wallStart = std::chrono::steady_clock::now();
        const double start = cpuSeconds();
        ok = ok && fd >= 0 && loader(fd, *list).ok();
        Timing took{cpuSeconds() - start,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()};
        if (!ok || countItems(*list) != expectedItems) {
            std::fprintf(stderr, "load failed or incomplete: %ld items\n", countItems(*list));
            took.cpu = -1;
        }
        const bool sent = ::write(channel[1], &took, sizeof took) == static_cast<ssize_t>(sizeof took);
        std::_Exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    Timing took;
    const bool received = ::read(channel[0], &took, sizeof took) == static_cast<ssize_t>(sizeof took);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!received || took.cpu < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(1);
    return took;
}

struct Comparison {
    Timing hand, flex;        // the best of the rounds, each figure on its own
    double medianRatio = 0;   // the median of flex / hand processor time, round by round
};

// One load of each scanner not counted (the file and the program's pages in memory), then `rounds`
// pairs, the scanner that goes first changing from pair to pair so that a change in the machine's
// speed meets both alike.
Comparison compareLoads(const char* path, long expectedItems, std::size_t fileSize, int rounds, bool hand, bool flex)
{
    Comparison result;
    if (hand) (void)timeOneLoad(path, loadHand, expectedItems, fileSize);
    if (flex) (void)timeOneLoad(path, loadFlex, expectedItems, fileSize);
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        Timing h, f;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (round % 2 == 0)) {
                if (hand) h = timeOneLoad(path, loadHand, expectedItems, fileSize);
            } else if (flex) {
                f = timeOneLoad(path, loadFlex, expectedItems, fileSize);
            }
        }
        result.hand.cpu = std::min(result.hand.cpu, h.cpu);
        result.hand.wall = std::min(result.hand.wall, h.wall);
        result.flex.cpu = std::min(result.flex.cpu, f.cpu);
        result.flex.wall = std::min(result.flex.wall, f.wall);
        ratios.push_back(f.cpu / h.cpu);
    }
    std::sort(ratios.begin(), ratios.end());
    result.medianRatio = ratios[ratios.size() / 2];
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<long> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};
    for (long size : sizes) {
        char path[] = "/tmp/boardbenchXXXXXX";
        const int fd = mkstemp(path);
        if (fd < 0) {
            std::perror("cannot make the board file");
            return 1;
        }
        // The board is made and written by a child, so that the heap the loads start from (this
        // program's) holds no board, nor the room a board took.
        const pid_t writer = ::fork();
        if (writer == 0) {
            const std::string text = boardText(size);
            std::_Exit(::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
        }
        int status = 0;
        struct stat written {};
        if (writer < 0 || ::waitpid(writer, &status, 0) != writer || !WIFEXITED(status) || WEXITSTATUS(status) != 0
            || ::fstat(fd, &written) != 0) {
            std::perror("cannot write the board");
            return 1;
        }
        ::close(fd);
        const auto fileSize = static_cast<std::size_t>(written.st_size);
        const int rounds = size >= 1000000 ? 7 : 15;
        // BOARD_BENCH_ONLY=hand (or flex) times one scanner alone, for profiling.
        const char* only = std::getenv("BOARD_BENCH_ONLY");
        const bool handOnly = only && std::string(only) == "hand", flexOnly = only && std::string(only) == "flex";
        const Comparison c = compareLoads(path, size, fileSize, rounds, !flexOnly, !handOnly);
        std::printf("%8ld items, %5.1f MB, best of %d, processor time: hand %7.1f ms %9.0f items/s | "
                    "flex %7.1f ms %9.0f items/s | ratio %.2f (median of the pairs %.2f)\n",
                    size, fileSize / 1e6, rounds, c.hand.cpu * 1e3, size / c.hand.cpu, c.flex.cpu * 1e3,
                    size / c.flex.cpu, c.flex.cpu / c.hand.cpu, c.medianRatio);
        std::printf("%8s elapsed time: hand %7.1f ms | flex %7.1f ms | ratio %.2f\n", "", c.hand.wall * 1e3,
                    c.flex.wall * 1e3, c.flex.wall / c.hand.wall);
        if (!only)
            std::printf("summary|Board load against the flex scanner, same parser, %ld items (processor time)|"
                        ">= 3x|%.2fx\n",
                        size, c.flex.cpu / c.hand.cpu);
        ::unlink(path);
    }
    return 0;
}
