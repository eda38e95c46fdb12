#pragma once
// Puts the board's globals back to their start values around every test.
#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/RoutingGrid.h"
#include "board/TextItem.h"
#include "board/TextStream.h"
#include "board/TraceItem.h"

#include <gtest/gtest.h>

#include <string>

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        board::boardList.deleteIn(-32768, -32768, 32767, 32767);
        while (board::boardList.head()) board::boardList.remove(board::boardList.head()->item.get(), true);
        board::currentLayer = 3;
        board::visibleLayers = 0xFFFF;
        board::defaultTraceWidth = 12;
        board::defaultPin = {60, 60, 30};
        board::currentTextAngle = 0;
        board::routingGrid.clear();
    }

    // The block an item writes, with the stream's CR LF line ends turned back into LF.
    static std::string written(const board::BoardItem& item)
    {
        board::TextStream out;
        item.write(out);
        std::string text;
        for (char c : out.bytes())
            if (c != '\r') text += c;
        return text;
    }

    static int boardSize()
    {
        int n = 0;
        for (board::ItemNode* node = board::boardList.head(); node; node = node->next.get()) ++n;
        return n;
    }
};

// The board with the editor's undo history recording every change of `boardList`.
class BoardHistoryFixture : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        board::boardHistory.reset();
        board::boardList.setHistory(&board::boardHistory);
    }
    void TearDown() override
    {
        board::boardList.setHistory(nullptr);
        board::boardHistory.reset();
        BoardFixture::TearDown();
    }
};
