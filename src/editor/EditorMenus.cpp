#include "editor/EditorMenus.h"

#include "editor/commands/Commands.h"

#include "board/Layers.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "toolkit/Fonts.h"
#include "toolkit/Icons.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/menus/Menu.h"
#include "toolkit/menus/MenuBar.h"
#include "toolkit/panels/PanelStack.h"
#include "views/WindowCommands.h"

#include <array>

namespace {

using toolkit::HitAreaHandler;

struct MenuEntry {
    const char* text;
    HitAreaHandler handler;
};

struct MenuTable {
    const char* title;
    const MenuEntry* entries;
    int count;
    bool enabledByHandler;  // an item is enabled exactly when it has a handler
};

// An item without a handler is listed but does nothing.
const MenuEntry drawEntries[] = {
    {" LINE ", &drawLines}, {" TRACE ", &drawTraces}, {" PIN ", &placePins}, {" TEXT ", &placeTexts},
};
const MenuEntry windowEntries[] = {
    {" CREATE ", &createWindowCommand}, {" DELETE ", &deleteWindowCommand},
    {" POP ", &popWindowCommand},       {" REDRAW ", &redrawCommand},
    {" ZOOM IN ", &zoomInCommand},      {" ZOOM OUT ", &zoomOutCommand},
    {" CENTER ", &centerCommand},       {" FAST ", &switchFastDrawing},
};
const MenuEntry fileEntries[] = {
    {" LOAD PCB ", &loadPcb},       {" SAVE PCB ", &savePcb}, {" LOAD COMPONENT ", nullptr},
    {" SAVE COMPONENT ", nullptr}, {" CLEAR PCB ", &clearPcb}, {" INFO ", &showInfoBox},
    {" QUIT ", &quitEditor},
};
const MenuEntry setupEntries[] = {
    {" PIN ", &setupPin}, {" TRACE ", &setupTrace}, {" GRID ", &setupGrid}, {" LAYERS ", &setupLayers},
    {" DIRECTORIES ", &editDirectories},
};
const MenuEntry currentLayerEntries[] = {
    {" Layer 0 ", &chooseCurrentLayer}, {" Layer 1 ", &chooseCurrentLayer}, {" Layer 2 ", &chooseCurrentLayer}, {" Layer 3 ", &chooseCurrentLayer},
    {" Layer 4 ", &chooseCurrentLayer}, {" Layer 5 ", &chooseCurrentLayer}, {" Layer 6 ", &chooseCurrentLayer}, {" Layer 7 ", &chooseCurrentLayer},
};
const MenuEntry layerOnOffEntries[] = {
    {" Layer 0 ", &switchLayer}, {" Layer 1 ", &switchLayer}, {" Layer 2 ", &switchLayer}, {" Layer 3 ", &switchLayer},
    {" Layer 4 ", &switchLayer}, {" Layer 5 ", &switchLayer}, {" Layer 6 ", &switchLayer}, {" Layer 7 ", &switchLayer},
};
const MenuEntry editEntries[] = {
    {" DELETE ", &deleteItem},       {" MOVE ", &moveItem},       {" COPY ", &copyItem},
    {" BLOCK DELETE ", &blockDelete}, {" BLOCK MOVE ", &blockMove}, {" BLOCK COPY ", &blockCopy},
    {" BLOCK ROTATE ", &blockRotate},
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
    for (std::size_t m = 0; m < menuTables.size(); ++m) menus[m] = toolkit::newMenu(toolkit::normalFont());
    for (std::size_t m = 0; m < menuTables.size(); ++m) {
        const MenuTable& table = menuTables[m];
        for (int i = 0; i < table.count; ++i) {
            const MenuEntry& entry = table.entries[i];
            const bool enabled = !table.enabledByHandler || entry.handler != nullptr;
            toolkit::addMenuItem(menus[m], entry.text, enabled, entry.handler);
        }
    }
    toolkit::setMenuItemCheck(editorMenu::currentLayer, currentLayer + 1, true);
    for (int n = 0; n < 8; ++n)
        toolkit::setMenuItemCheck(editorMenu::layerOnOff, n + 1, (visibleLayers & (1u << n)) != 0);

    toolkit::createMenuBar(0, 0, gfx::getmaxx());
    for (int number : barOrder)
        toolkit::addMenuTitle(menuTables[std::size_t(number - 1)].title, menus[std::size_t(number - 1)]);
}

uint16_t showInfoBox(toolkit::Panel*, toolkit::HitArea*)
{
    toolkit::hideCursor();
    toolkit::panelStyle.frameFillColour = 15;
    int width = 340, height = 150;
    toolkit::Panel* box = toolkit::openDialog(200, 120, width, height);
    gfx::setcolor(0);
    toolkit::dialogText(box, 2, 3, "Carvix Intro");
    toolkit::dialogText(box, 4, 3, "An editor for printed-circuit boards.");
    toolkit::drawIconButton(box, box->x1 + 250, box->y1 + 120, toolkit::okIcon, nullptr);
    toolkit::waitDialog(box);
    toolkit::closePanel(box);
    toolkit::showCursor();
    return 0;
}
