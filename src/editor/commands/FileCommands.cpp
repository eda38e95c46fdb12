// The File menu's LOAD PCB, SAVE PCB, CLEAR PCB and QUIT, the Setup menu's DIRECTORIES, and the
// save question they share.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardSaver.h"
#include "boardfile/Parser.h"
#include "boardfile/WorkingPaths.h"
#include "views/PromptLine.h"
#include "editor/commands/BusyPointer.h"
#include "editor/commands/EditorDialog.h"
#include "editor/commands/SettingDialog.h"
#include "platform/dos/Drives.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"
#include "toolkit/browser/FileBrowser.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"
#include "views/ItemRenderer.h"
#include "views/ViewFrame.h"
#include "views/ViewGrid.h"
#include "views/ViewWindow.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace editor {

using board::BoardItem;
using board::BoardStep;
using board::boardHistory;
using board::boardList;
using boardfile::boardHostPath;
using boardfile::boardLoadRedraw;
using boardfile::buildBoardMask;
using boardfile::componentDirectory;
using boardfile::directorySize;
using boardfile::fileDirectory;
using boardfile::loadBoard;
using boardfile::loadPath;
using boardfile::parserReports;
using boardfile::pathSize;
using boardfile::saveBoard;
using boardfile::savePath;
using views::ItemRenderer;
using views::RendererWatcher;
using views::boardMaxX;
using views::boardMaxY;
using views::currentRenderer;
using views::currentView;
using views::drawGrid;
using views::drawViewFrame;
using views::showMessage;

namespace {

void editorMessage(const char* format, va_list args)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    // A load shows the hourglass while it reads; the message box is answered with the arrow.
    toolkit::setCursorShape(toolkit::arrowShape);
    showMessage("%s", text);
}

// A vector or trace read from a board file shows at once, as the board loads.
void showReadItem(const BoardItem& item) { currentRenderer().draw(item); }

// After a load the current view shows the board anew.
void redrawCurrentView()
{
    const toolkit::HiddenPointer hidden;
    drawViewFrame(*currentView);
    currentRenderer().drawAll(boardList);
    drawGrid(*currentView);
}

// A board file's DOS path on the host; empty when its directory or drive is not there.
std::string hostPathOf(const char* path)
{
    const dos::ResolvedPath resolved = dos::resolvePath(path);
    return resolved.error ? std::string() : resolved.hostPath();
}

// Lets the user choose a board file in the browser; the chosen path goes to `path`. The browser's
// directory becomes the current directory.
bool browseBoards(char (&path)[pathSize])
{
    char mask[toolkit::browserMaskSize];
    buildBoardMask(mask);
    char result[toolkit::browserResultSize];
    // The browser is framed in white like the other dialogs, whatever the prompt line left.
    if (toolkit::browseFiles(gfx::getmaxx() / 4, gfx::getmaxy() / 4, mask, result) != 1) return false;
    // The mask ends in its pattern, so this changes nothing as a rule; its result is not used.
    dos::changeDirectory(mask);
    // A path too long for the path buffer is refused whole: a shortened one names another file.
    if (std::strlen(result) >= pathSize) {
        showMessage("Unable to open: %s", result);
        return false;
    }
    std::strcpy(path, result);
    return true;
}

}  // namespace

void useEditorFiles()
{
    boardHostPath = hostPathOf;
    boardLoadRedraw = redrawCurrentView;
    parserReports.showMessage = editorMessage;
    parserReports.showItem = showReadItem;
}

uint16_t loadPcb(toolkit::Panel*, toolkit::HitArea*)
{
    if (browseBoards(loadPath)) {
        const BusyPointer busy;
        const BoardStep step(boardHistory, "LOAD PCB");
        loadBoard(loadPath);
    }
    return 0;
}

uint16_t savePcb(toolkit::Panel*, toolkit::HitArea*)
{
    if (!browseBoards(savePath)) return 0;
    // The swap file in use is deleted at exit; a board saved in its place would go with it.
    if (toolkit::isSwapFile(savePath)) showMessage("Unable to open: %s", savePath);
    else saveBoard(savePath);
    return 0;
}

uint16_t clearPcb(toolkit::Panel*, toolkit::HitArea*)
{
    {
        const toolkit::HiddenPointer hidden;
        if (askSave(gfx::getmaxx() / 4, gfx::getmaxy() / 4, "   Save Current PCB")) savePcb(nullptr, nullptr);
    }
    const BusyPointer busy;
    const ItemRenderer renderer = currentRenderer();
    RendererWatcher screen(renderer);
    {
        const BoardStep step(boardHistory, "CLEAR PCB");
        boardList.deleteIn(0, 0, boardMaxX, boardMaxY, &screen);
    }
    renderer.drawAll(boardList);
    return 0;
}

uint16_t quitEditor(toolkit::Panel*, toolkit::HitArea*)
{
    if (askSave(gfx::getmaxx() / 4, gfx::getmaxy() / 4, "   Save Current PCB")) savePcb(nullptr, nullptr);
    toolkit::fatalExit("Thanks for using Carvix Intro.");
}

bool askSave(int x, int y, const char* text)
{
    using namespace toolkit;
    const uint8_t* previousFont = currentFont;
    currentFont = normalFont();
    char question[96];
    std::snprintf(question, sizeof question, "%s?", text);
    int right = textWidth(question) + 20;
    int bottom = lineHeight() + 50;
    Panel* box = openDialog(x, y, right, bottom, dialogFill);
    dialogText(box, 2, 1, question);
    drawTextButton(box, right - 60, bottom - 18, textWidth("YES") + 5, "YES", nullptr);
    drawTextButton(box, right - 27, bottom - 18, textWidth("NO") + 5, "NO", nullptr);
    currentFont = previousFont;
    setPointerLimits(box->rect());
    setPointerPosition(box->x2, box->y2);
    const uint16_t chosen = waitDialog(box);
    closePanel(box);
    setPointerLimits(wholeScreen());
    return chosen == 1;
}

uint16_t editDirectories(toolkit::Panel*, toolkit::HitArea*)
{
    using namespace toolkit;
    char files[directorySize];
    char components[directorySize];
    std::memcpy(files, fileDirectory, directorySize);
    std::memcpy(components, componentDirectory, directorySize);

    bool ok = false;
    {
        const EditorDialog dialog({100, 100, 300, 260}, 130, 130);
        const int x = dialog.x(), y = dialog.y();
        // The titles in the labels' small font, the directories in the current font.
        gfx::setcolor(0);
        const uint8_t* font = currentFont;
        currentFont = smallFont();
        gfx::settextjustify(gfx::centreText, gfx::topText);
        drawText(x + 100, y + 21, "File Directory");
        drawText(x + 100, y + 71, "Component Directory");
        gfx::settextjustify(gfx::leftText, gfx::topText);
        currentFont = font;
        dialog.addFrame({15, 30, 185, 50});
        dialog.addArea({15, 30, 185, 50});  // id 3
        drawText(x + 25, y + 34, files);
        dialog.addFrame({15, 80, 185, 100});
        dialog.addArea({15, 80, 185, 100});  // id 4
        drawText(x + 25, y + 84, components);

        // The text entry hides the pointer for the typing; the dialog shows it again.
        ok = dialog.run([&](uint16_t id) {
            if (id == 3) editText(dialog.panel(), 25, 34, directorySize - 1, files);
            else if (id == 4) editText(dialog.panel(), 25, 84, directorySize - 1, components);
        });
    }
    if (ok) {
        std::memcpy(fileDirectory, files, directorySize);
        std::memcpy(componentDirectory, components, directorySize);
    }
    return 0;
}

} // namespace editor
