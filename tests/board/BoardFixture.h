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
        boardList.deleteIn(-32768, -32768, 32767, 32767);
        while (boardList.head()) boardList.remove(boardList.head()->item.get(), true);
        currentLayer = 3;
        visibleLayers = 0xFFFF;
        defaultTraceWidth = 12;
        defaultPin = {60, 60, 30};
        currentTextAngle = 0;
        routingGrid.clear();
    }

    // The block an item writes, with the stream's CR LF line ends turned back into LF.
    static std::string written(const BoardItem& item)
    {
        TextStream out;
        item.write(out);
        std::string text;
        for (char c : out.bytes())
            if (c != '\r') text += c;
        return text;
    }

    static int boardSize()
    {
        int n = 0;
        for (ItemNode* node = boardList.head(); node; node = node->next.get()) ++n;
        return n;
    }
};

// The board with the editor's undo history recording every change of `boardList`.
class BoardHistoryFixture : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        boardHistory.reset();
        boardList.setHistory(&boardHistory);
    }
    void TearDown() override
    {
        boardList.setHistory(nullptr);
        boardHistory.reset();
        BoardFixture::TearDown();
    }
};
