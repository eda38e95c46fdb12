#include "ProgramState.h"

#include "board/BoardHistory.h"
#include "board/BoardSettings.h"
#include "board/ItemList.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/Parser.h"
#include "boardfile/Scanner.h"
#include "boardfile/WorkingPaths.h"
#include "platform/dos/Drives.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/EmsDriver.h"
#include "platform/pc/FreeHeap.h"
#include "platform/pc/Machine.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/menus/Menu.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/Panel.h"
#include "views/PromptLine.h"
#include "views/ViewWindow.h"

using board::ItemNode;
using board::boardHistory;
using board::boardList;
using board::resetBoardSettings;
using boardfile::resetBoardLoader;
using boardfile::resetParserReports;
using boardfile::resetScanner;
using boardfile::resetWorkingPaths;
using views::resetPromptLine;
using views::resetViewGlobals;

void resetProgramState(pc::Adapter adapter)
{
    // What holds records of the memory manager goes first, while the manager still holds them.
    toolkit::resetMenuGlobals();

    // The emulated PC and its graphics library.
    pc::resetPlatform(adapter);
    pc::resetFreeHeap();
    pc::ems::resetEms();
    dos::resetDrives();
    gfx::resetGraphicsState();

    // The board: no undo history and no spatial index (the editor's start-up adds both), no
    // items, the settings new items take.
    boardList.setHistory(nullptr);
    boardList.useIndex(false);
    while (ItemNode* node = boardList.head()) boardList.remove(node->item.get(), true);
    boardHistory.reset();
    resetBoardSettings();

    // The board file: scanner, working paths, where the parser reports, the loader's hooks.
    resetScanner();
    resetWorkingPaths();
    resetParserReports();
    resetBoardLoader();

    // The toolkit.
    toolkit::resetMemoryGlobals();
    toolkit::resetToolkitGlobals();
    toolkit::resetInputGlobals();
    toolkit::resetPanelGlobals();
    toolkit::resetPanelStyle();
    toolkit::resetMenuStyle();

    // The views and the prompt line.
    resetViewGlobals();
    resetPromptLine();
}
