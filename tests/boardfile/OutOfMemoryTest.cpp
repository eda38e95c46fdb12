// A parse that runs out of memory stops, says so, keeps what it read and does not report
// success. This program replaces the global allocator so that a test can make it fail.
#include "ScannerSource.h"
#include "board/ItemList.h"
#include "boardfile/BoardFile.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

using board::ItemList;
using board::ItemNode;
using boardfile::ReadResult;
using boardfile::loadBoardFrom;
using boardfile::parserReports;

namespace {

long allocationsLeft = -1;  // -1: no limit

std::string messages;
std::string console;

// The recorders are the program's, not the parse's: they may allocate.
void recordMessage(const char* format, va_list args)
{
    allocationsLeft = -1;
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    messages += text;
}

void recordConsole(const char* text)
{
    allocationsLeft = -1;
    console += text;
}

int itemCount(const ItemList& list)
{
    int count = 0;
    for (const ItemNode* node = list.head(); node; node = node->next.get()) ++count;
    return count;
}

// Loads the text with only `allowed` allocations granted to the parse.
ReadResult loadWithAllocations(const std::string& text, ItemList& list, long allowed)
{
    auto source = ScannerSource::file(text);
    messages.clear();
    console.clear();
    parserReports = {recordMessage, recordConsole};
    allocationsLeft = allowed;
    ReadResult result = loadBoardFrom(source.fd(), list);
    allocationsLeft = -1;
    return result;
}

const std::string file = "vector { position 1 2 3 4 } trace { position 5 6 7 8 } pin { position 1 2 3 4 5 } "
                         "text { position 1 2 50 0 \"a text long enough for the heap\" } "
                         "complex { name \"a name long enough for the heap\" conic { } } quit";

TEST(OutOfMemory, VectorFailureGoesToTheConsole)
{
    ItemList list;
    ReadResult result = loadWithAllocations(file, list, 0);
    EXPECT_TRUE(result.outOfMemory);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.errorCount, 0);
    EXPECT_EQ(console, "out of memory");
    EXPECT_EQ(messages, "");
    EXPECT_TRUE(list.empty());
}

TEST(OutOfMemory, TraceFailureIsAMessageAndTheVectorStays)
{
    ItemList list;
    ReadResult result = loadWithAllocations(file, list, 2);  // the vector and its list node
    EXPECT_TRUE(result.outOfMemory);
    EXPECT_EQ(messages, "out of memory");
    EXPECT_EQ(console, "");
    EXPECT_EQ(itemCount(list), 1);
}

TEST(OutOfMemory, EveryShortfallStopsWithOneReport)
{
    for (long allowed = 0;; ++allowed) {
        ItemList list;
        ReadResult result = loadWithAllocations(file, list, allowed);
        if (result.ok()) {
            EXPECT_EQ(itemCount(list), 5);
            break;
        }
        ASSERT_LT(allowed, 1000) << "the parse never got enough memory";
        EXPECT_TRUE(result.outOfMemory) << allowed;
        EXPECT_EQ(messages + console, "out of memory") << allowed;
        // The items before the shortfall stay (an item whose own list node cannot be had is lost).
        EXPECT_LE(itemCount(list), 5) << allowed;
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    if (allocationsLeft == 0) throw std::bad_alloc();
    if (allocationsLeft > 0) --allocationsLeft;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
