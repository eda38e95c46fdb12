/*
 * Carries out the helpers that BoardFixture.h declares. The parser's reports are sent into two
 * static strings, and item lists are shown as indented text lines. written gives the output of
 * writeBoard, and load feeds text to the loader through a file descriptor. SetUp must run before
 * any load, because it empties the strings and points parserReports at the recorders.
 */
#include "BoardFixture.h"

#include "ScannerSource.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "boardfile/TextStream.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardFile.h"
#include "boardfile/BoardWriter.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <sstream>
#include <vector>

using board::BoardItem;
using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::ItemNode;
using board::PinItem;
using board::TextItem;
using boardfile::TextStream;
using board::TraceItem;
using board::VectorItem;
using boardfile::ReadResult;
using boardfile::loadBoardFrom;
using boardfile::parserReports;
using boardfile::writeBoard;

// These are static so that the free recorder functions can reach them; they keep their text from
// one test to the next until SetUp clears them.
std::string BoardFixture::messages;
std::string BoardFixture::console;

namespace {

void recordMessage(const char* format, va_list args)
{
    // vsnprintf cuts a longer message short at 4095 characters and always ends it with a
    // terminator.
    char text[4096];
    std::vsnprintf(text, sizeof text, format, args);
    BoardFixture::messages.append(text);
}

void recordConsole(const char* text) { BoardFixture::console.append(text); }

void describeInto(std::ostringstream& out, const ItemList& list, int depth, bool reversed)
{
    // The list is only linked forward through next, so the items are gathered into a vector first;
    // that is what lets `reversed` turn the order around.
    std::vector<const BoardItem*> items;
    for (const ItemNode* node = list.head(); node; node = node->next.get()) items.push_back(node->item.get());
    if (reversed) std::reverse(items.begin(), items.end());
    for (const BoardItem* item : items) {
        out << std::string(2 * depth, ' ') << "L" << item->layer << " c" << item->colour << " ";
        if (auto* v = dynamic_cast<const VectorItem*>(item)) {
            out << "vector " << v->x1 << " " << v->y1 << " " << v->x2 << " " << v->y2 << "\n";
        } else if (auto* t = dynamic_cast<const TraceItem*>(item)) {
            out << "trace " << t->x1 << " " << t->y1 << " " << t->x2 << " " << t->y2 << " w" << t->width << "\n";
        } else if (auto* p = dynamic_cast<const PinItem*>(item)) {
            out << "pin " << p->x << " " << p->y << " " << p->outerX << " " << p->outerY << " " << p->inner << "\n";
        } else if (auto* c = dynamic_cast<const ConicItem*>(item)) {
            out << "conic " << c->x << " " << c->y << " r" << c->radius << "\n";
        } else if (auto* x = dynamic_cast<const TextItem*>(item)) {
            out << "text " << x->x << " " << x->y << " s" << x->size << " a" << x->angle << " "
                << (x->text() ? "[" + std::string(x->text()) + "]" : std::string("none")) << "\n";
        } else if (auto* k = dynamic_cast<const ComplexItem*>(item)) {
            // The complex's own line comes before its members, which are indented one level deeper
            // and follow the same `reversed` choice.
            out << "complex " << k->x << " " << k->y << " "
                << (k->name() ? "[" + std::string(k->name()) + "]" : std::string("none")) << "\n";
            describeInto(out, k->members(), depth + 1, reversed);
        } else {
            // Any kind not matched above still gets a line, so a count of lines stays a count of
            // items.
            out << "unknown kind\n";
        }
    }
}

}  // namespace

std::string describe(const ItemList& list, bool reversed)
{
    std::ostringstream out;
    describeInto(out, list, 0, reversed);
    return out.str();
}

std::string written(const ItemList& list)
{
    TextStream out;
    writeBoard(list, out);
    return out.take();
}

void BoardFixture::SetUp()
{
    FreshProgramTest::SetUp();
    // Both base setup and clearing run before the reporters are hooked up, so no message from
    // earlier setup can end up in a test's record.
    messages.clear();
    console.clear();
    parserReports = {recordMessage, recordConsole};
}

ReadResult BoardFixture::load(std::string_view text, ItemList& list)
{
    // source owns the file that fd() refers to; it stays alive until loadBoardFrom has returned.
    auto source = ScannerSource::file(text);
    return loadBoardFrom(source.fd(), list);
}
