#pragma once
// Every test starts from the program's start values (an empty board, the start settings), and
// gets the board's items written (in the board-file form) and counted.
#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "boardfile/BoardWriter.h"
#include "boardfile/TextStream.h"
#include "FreshProgram.h"

#include <gtest/gtest.h>

#include <string>

class BoardFixture : public ::test::FreshProgramTest {
protected:
    // The block an item writes, with the stream's CR LF line ends turned back into LF.
    static std::string written(const board::BoardItem& item)
    {
        boardfile::TextStream out;
        boardfile::writeItem(item, out);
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
