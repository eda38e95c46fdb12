/*
 * Builds the editor's seven menus from fixed tables of item texts and handlers, then the menu bar.
 * buildEditorMenus creates every menu first, in table order, so that the menu numbered n is
 * menuTables[n - 1]. It then fills each menu, sets the layer check marks from the board's current
 * and visible layers, and only then adds the titles in barOrder. showInfoBox, the File menu's INFO
 * handler, opens a dialog, waits on it with waitDialog and then closes it.
 */
#include "editor/EditorMenus.h"

#include "editor/commands/CommandGuard.h"
#include "editor/commands/Commands.h"
#include "editor/commands/SettingDialog.h"

#include "board/Layers.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Fonts.h"
#include "toolkit/Icons.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/menus/Menu.h"
#include "toolkit/menus/MenuBar.h"
#include "toolkit/panels/PanelStack.h"
#include "views/WindowCommands.h"

#include <array>

namespace editor {

using board::currentLayer;
using board::visibleLayers;
using views::centerCommand;
using views::createWindowCommand;
using views::deleteWindowCommand;
using views::popWindowCommand;
using views::redrawCommand;
using views::zoomInCommand;
using views::zoomOutCommand;

namespace {

using toolkit::HitAreaHandler;

struct MenuEntry {
    const char* text;
    HitAreaHandler handler;
};

// One menu. Nothing checks that count equals the length of entries, so the two must be kept in
// step by hand.
struct MenuTable {
    const char* title;
    const MenuEntry* entries;
    int count;
    bool enabledByHandler;  // an item is enabled exactly when it has a handler
};

// An item without a handler is listed but does nothing. Every command runs guarded: one that runs
// out of memory stops with a message and the editor goes on.
const MenuEntry drawEntries[] = {
    {" LINE ", guarded<drawLines>}, {" TRACE ", guarded<drawTraces>}, {" PIN ", guarded<placePins>}, {" TEXT ", guarded<placeTexts>},
};
const MenuEntry windowEntries[] = {
    {" CREATE ", guarded<createWindowCommand>}, {" DELETE ", guarded<deleteWindowCommand>},
    {" POP ", guarded<popWindowCommand>},       {" REDRAW ", guarded<redrawCommand>},
    {" ZOOM IN ", guarded<zoomInCommand>},      {" ZOOM OUT ", guarded<zoomOutCommand>},
    {" CENTER ", guarded<centerCommand>},       {" FAST ", guarded<switchFastDrawing>},
};
// LOAD COMPONENT and SAVE COMPONENT have no handler, and because File has enabledByHandler set,
// they are added as disabled items.
const MenuEntry fileEntries[] = {
    {" LOAD PCB ", guarded<loadPcb>},       {" SAVE PCB ", guarded<savePcb>}, {" LOAD COMPONENT ", nullptr},
    {" SAVE COMPONENT ", nullptr}, {" CLEAR PCB ", guarded<clearPcb>}, {" INFO ", guarded<showInfoBox>},
    {" QUIT ", guarded<quitEditor>},
};
const MenuEntry setupEntries[] = {
    {" PIN ", guarded<setupPin>}, {" TRACE ", guarded<setupTrace>}, {" GRID ", guarded<setupGrid>}, {" LAYERS ", guarded<setupLayers>},
    {" DIRECTORIES ", guarded<editDirectories>},
};
// All eight items share one handler, so the table gives that handler no layer number.
const MenuEntry currentLayerEntries[] = {
    {" Layer 0 ", guarded<chooseCurrentLayer>}, {" Layer 1 ", guarded<chooseCurrentLayer>}, {" Layer 2 ", guarded<chooseCurrentLayer>}, {" Layer 3 ", guarded<chooseCurrentLayer>},
    {" Layer 4 ", guarded<chooseCurrentLayer>}, {" Layer 5 ", guarded<chooseCurrentLayer>}, {" Layer 6 ", guarded<chooseCurrentLayer>}, {" Layer 7 ", guarded<chooseCurrentLayer>},
};
const MenuEntry layerOnOffEntries[] = {
    {" Layer 0 ", guarded<switchLayer>}, {" Layer 1 ", guarded<switchLayer>}, {" Layer 2 ", guarded<switchLayer>}, {" Layer 3 ", guarded<switchLayer>},
    {" Layer 4 ", guarded<switchLayer>}, {" Layer 5 ", guarded<switchLayer>}, {" Layer 6 ", guarded<switchLayer>}, {" Layer 7 ", guarded<switchLayer>},
};
const MenuEntry editEntries[] = {
    {" DELETE ", guarded<deleteItem>},       {" MOVE ", guarded<moveItem>},       {" COPY ", guarded<copyItem>},
    {" BLOCK DELETE ", guarded<blockDelete>}, {" BLOCK MOVE ", guarded<blockMove>}, {" BLOCK COPY ", guarded<blockCopy>},
    {" BLOCK ROTATE ", guarded<blockRotate>},
};

// In the order of creation, which gives the menus their numbers.
const std::array<MenuTable, 7> menuTables = {{
    {"   Draw  ", drawEntries, 4, false},
    {"   Window  ", windowEntries, 8, false},
    {"   File  ", fileEntries, 7, true},
    {"  Setup  ", setupEntries, 5, false},
    {"  Current Layer  ", currentLayerEntries, 8, false},
    {"   Layer On/Off  ", layerOnOffEntries, 8, false},
    {"   Edit  ", editEntries, 7, true},
}};

// Menu numbers in bar order.
constexpr std::array<int, 7> barOrder = {editorMenu::file, editorMenu::draw, editorMenu::edit, editorMenu::window,
                                         editorMenu::currentLayer, editorMenu::layerOnOff, editorMenu::setup};

} // namespace

void buildEditorMenus()
{
    std::array<toolkit::Menu*, 7> menus{};
    // Every menu exists before any is filled or put in the bar, so menus[m] is the menu numbered m
    // + 1.
    for (std::size_t m = 0; m < menuTables.size(); ++m) menus[m] = toolkit::newMenu(toolkit::normalFont());
    for (std::size_t m = 0; m < menuTables.size(); ++m) {
        const MenuTable& table = menuTables[m];
        for (int i = 0; i < table.count; ++i) {
            const MenuEntry& entry = table.entries[i];
            // In a table without enabledByHandler, every item is enabled, even one without a
            // handler.
            const bool enabled = !table.enabledByHandler || entry.handler != nullptr;
            toolkit::addMenuItem(menus[m], entry.text, enabled, entry.handler);
        }
    }
    // Item numbers start at 1, so layer n is item n + 1, and only the current layer is checked:
    // current layer 2 checks item 3.
    toolkit::setMenuItemCheck(editorMenu::currentLayer, currentLayer + 1, true);
    // Bit n of visibleLayers stands for layer n, so a value of 0b101 checks items 1 and 3 and
    // clears the other six.
    for (int n = 0; n < 8; ++n)
        toolkit::setMenuItemCheck(editorMenu::layerOnOff, n + 1, (visibleLayers & (1u << n)) != 0);

    // The bar starts at the top-left corner and reaches the screen's largest x coordinate.
    toolkit::createMenuBar(0, 0, gfx::getmaxx());
    // Titles follow the bar order, with File first, while menu numbers keep the creation order;
    // number - 1 indexes both menuTables and menus.
    for (int number : barOrder)
        toolkit::addMenuTitle(menuTables[std::size_t(number - 1)].title, menus[std::size_t(number - 1)]);
}

uint16_t showInfoBox(toolkit::Panel*, toolkit::HitArea*)
{
    const toolkit::HiddenPointer hidden;
    int width = 340, height = 150;
    toolkit::Panel* box = toolkit::openDialog(200, 120, width, height, dialogFill);
    gfx::setcolor(0);
    toolkit::dialogText(box, 2, 3, "Carvix Intro");
    toolkit::dialogText(box, 4, 3, "An editor for printed-circuit boards.");
    // The OK button is placed 250 and 120 pixels from the box's top-left corner, inside its 340 by
    // 150 size, and it has no handler of its own.
    toolkit::drawIconButton(box, box->x1 + 250, box->y1 + 120, toolkit::okIcon, nullptr);
    toolkit::waitDialog(box);
    toolkit::closePanel(box);
    return 0;
}

} // namespace editor
