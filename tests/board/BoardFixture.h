#pragma once
// Every test starts from the program's start values (an empty board, the start settings), and
// gets the board's items written and counted.
#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TextStream.h"
#include "board/TraceItem.h"
#include "FreshProgram.h"

#include <gtest/gtest.h>

#include <string>

class BoardFixture : public ::test::FreshProgramTest {
protected:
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
        board::boardList.setHistory(&board::boardHistory);
    }
};
