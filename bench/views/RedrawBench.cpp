// Times the redraw of the current view (frame, the items layer by layer, grid) over a generated
// board of 100 000 items on the emulated VGA screen: at the start view, at the deepest zoom and
// with fast drawing; each through the board list's spatial index, drawn from the top down, side by
// side with the same redraw in painting order, the walk of the items it finds (drawing nothing)
// and the redraw that walks every item.
// Usage: views_bench [items] [runs] [deep]
// With "deep", only redraws the deepest zoom the given number of times (for a profiler) and
// prints the best time.
#include "board/ItemList.h"
#include "board/LayerPasses.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/Host.h"
#include "platform/pc/Machine.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Input.h"
#include "views/BoardDrawing.h"
#include "views/Redraw.h"
#include "views/ViewFrame.h"
#include "views/ViewLifecycle.h"
#include "views/ViewWindow.h"
#include "views/WindowCommands.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

using board::BoardItem;
using board::LayerPassVisitor;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using board::boardList;
using board::currentLayer;
using board::walkLayerPasses;
using views::ViewWindow;
using views::createView;
using views::currentView;
using views::fastDrawing;
using views::redrawView;
using views::zoomInArea;

namespace {

class QuietHost final : public pc::Host {
public:
    void pollEvents(std::vector<pc::HostEvent>&) override {}
    bool scripted() const override { return true; }
    void idle(int) override {}
    void present(const pc::VideoMemory&, const pc::Palette&) override {}
};

// A board like a dense real one: three traces to every pin, a few vectors and labels, spread over
// the whole board on all eight layers.
void generate(int items)
{
    std::mt19937 random(12345);
    auto coordinate = [&](int limit) { return static_cast<int16_t>(std::uniform_int_distribution<int>(200, limit)(random)); };
    auto nearby = [&](int16_t v, int limit) {
        return static_cast<int16_t>(std::clamp(v + std::uniform_int_distribution<int>(-300, 300)(random), 0, limit));
    };
    for (int i = 0; i < items; ++i) {
        currentLayer = static_cast<int16_t>(i % 8);
        const int16_t x = coordinate(10800), y = coordinate(7800);
        switch (i % 10) {
        case 0: case 1: boardList.add(std::make_unique<PinItem>(x, y, PinSize{60, 60, 30})); break;
        case 8: boardList.add(std::make_unique<VectorItem>(x, y, nearby(x, 11000), nearby(y, 8000))); break;
        case 9:
            if (i % 100 == 9) {
                boardList.add(std::make_unique<TextItem>(x, y, "U12", 60));
                break;
            }
            [[fallthrough]];
        default: boardList.add(std::make_unique<TraceItem>(x, y, nearby(x, 11000), nearby(y, 8000))); break;
        }
    }
    currentLayer = 3;
}

// Only walks the layer passes, drawing nothing.
struct Walk final : LayerPassVisitor {
    long visited = 0;
    void visit(const BoardItem&, int) override { ++visited; }
};

template <class Body>
double bestOf(int runs, Body body)
{
    // Processor time: on a machine shared with other work it varies far less than the wall clock.
    // Natively this thread's; in the browser build, run in Node, the process's (after the first,
    // untimed run its other threads, the engine's compilers, are idle).
    auto cpuMs = [] {
#ifdef __EMSCRIPTEN__
        return EM_ASM_DOUBLE({
            const used = process.cpuUsage();
            return (used.user + used.system) / 1000;
        });
#else
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
#endif
    };
    body();  // untimed: the engine compiles the code it runs most at its fastest meanwhile
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const double start = cpuMs();
        body();
        best = std::min(best, cpuMs() - start);
    }
    return best;
}

// One view's figures: the redraw through the board list's spatial index, the same in painting
// order, the same walk of the items it finds with no drawing, and the redraw that walks every
// item, side by side.
struct ViewTimes {
    double indexed = 0, ordered = 0, found = 0, whole = 0;
    long items = 0;
};

ViewTimes timeView(ViewWindow& view, int runs)
{
    ViewTimes t;
    boardList.useIndex(true);
    t.found = bestOf(runs, [&] {
        Walk w;
        walkLayerPasses(boardList, 0xFFFF, w, *viewArea(view));
        t.items = w.visited;
    });
    t.indexed = bestOf(runs, [&] { redrawView(view); });
    views::topDownRedraw = 0;
    t.ordered = bestOf(runs, [&] { redrawView(view); });
    views::topDownRedraw = 1;
    boardList.useIndex(false);
    t.whole = bestOf(runs, [&] { redrawView(view); });
    boardList.useIndex(true);
    return t;
}

void print(const char* name, const ViewTimes& t)
{
    std::printf("  %-38s %8.2f ms  (in painting order %.2f ms, %.1fx; %ld items may show, walked in %.2f ms; "
                "every item walked: %.2f ms, %.1fx)\n",
                name, t.indexed, t.ordered, t.ordered / t.indexed, t.items, t.found, t.whole, t.whole / t.indexed);
}

} // namespace

int main(int argc, char** argv)
{
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    pc::installMachine(std::make_unique<pc::Machine>(pc::Adapter::vga));
    pc::machine().setHost(std::make_unique<QuietHost>());
    toolkit::startGraphics();
    // As in the editor, the board list keeps its spatial index while the items come.
    boardList.useIndex(true);
    generate(items);

    currentView = createView();
    ViewWindow& view = *currentView;
    if (argc > 3 && std::string_view(argv[3]) == "deep") {
        while (zoomInArea(view, int16_t(gfx::getmaxx()), int16_t(gfx::getmaxy()))) {
        }
        std::printf("deepest zoom: %.3f ms, best of %d\n", bestOf(runs, [&] { redrawView(view); }), runs);
        std::fflush(stdout);
        std::_Exit(0);
    }
    std::printf("redraw of %d items on the %dx%d screen, best of %d runs, processor time\n", items, gfx::getmaxx() + 1,
                gfx::getmaxy() + 1, runs);
    const double walk = bestOf(runs, [] {
        Walk w;
        walkLayerPasses(boardList, 0xFFFF, w);
    });
    std::printf("  walk over the layer passes, no drawing: %8.2f ms\n", walk);
    const ViewTimes start = timeView(view, runs);
    print("start view (4000 units over 385 px):", start);
    fastDrawing = 1;
    print("start view, fast drawing:", timeView(view, runs));
    fastDrawing = 0;
    while (zoomInArea(view, int16_t(gfx::getmaxx()), int16_t(gfx::getmaxy()))) {
    }
    const ViewTimes deep = timeView(view, runs);
    char name[64];
    std::snprintf(name, sizeof name, "deepest zoom (%d units over 385 px):", view.extentX);
    print(name, deep);
    fastDrawing = 1;
    print("deepest zoom, fast drawing:", timeView(view, runs));
    // The goals: the start view of 100 000 items kept at about 12 ms; on 1 000 000 items the
    // start view within 100 ms and the deepest zoom within 5 ms.
    if (items >= 1000000) {
        std::printf("summary|Redraw of %d items, start view (processor time)|<= 100 ms|%.1f ms\n", items, start.indexed);
        std::printf("summary|Redraw of %d items, deepest zoom (processor time)|<= 5 ms|%.2f ms\n", items, deep.indexed);
        std::printf("summary|Redraw of %d items, deepest zoom: walk of the items in view, no drawing|-|%.2f ms\n", items,
                    deep.found);
    } else {
        std::printf("summary|Redraw of %d items, start view (processor time)|kept (12 ms)|%.1f ms\n", items, start.indexed);
    }
    std::fflush(stdout);
    std::_Exit(0);
}
