#include "editor/EditorMenus.h"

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

// The handlers of the drawing, edit, setup, layer and file commands are filled in where those
// commands are built; an item without one is listed but does nothing.
const MenuEntry drawEntries[] = {
    {" LINE ", nullptr}, {" TRACE ", nullptr}, {" PIN ", nullptr}, {" TEXT ", nullptr},
};
const MenuEntry windowEntries[] = {
    {" CREATE ", &createWindowCommand}, {" DELETE ", &deleteWindowCommand},
    {" POP ", &popWindowCommand},       {" REDRAW ", &redrawCommand},
    {" ZOOM IN ", &zoomInCommand},      {" ZOOM OUT ", &zoomOutCommand},
    {" CENTER ", &centerCommand},       {" FAST ", nullptr},
};
const MenuEntry fileEntries[] = {
    {" LOAD PCB ", nullptr},       {" SAVE PCB ", nullptr}, {" LOAD COMPONENT ", nullptr},
    {" SAVE COMPONENT ", nullptr}, {" CLEAR PCB ", nullptr}, {" INFO ", &showInfoBox},
    {" QUIT ", nullptr},
};
const MenuEntry setupEntries[] = {
    {" PIN ", nullptr}, {" TRACE ", nullptr}, {" GRID ", nullptr}, {" LAYERS ", nullptr},
    {" DIRECTORIES ", nullptr},
};
const MenuEntry currentLayerEntries[] = {
    {" Layer 0 ", nullptr}, {" Layer 1 ", nullptr}, {" Layer 2 ", nullptr}, {" Layer 3 ", nullptr},
    {" Layer 4 ", nullptr}, {" Layer 5 ", nullptr}, {" Layer 6 ", nullptr}, {" Layer 7 ", nullptr},
};
const MenuEntry layerOnOffEntries[] = {
    {" Layer 0 ", nullptr}, {" Layer 1 ", nullptr}, {" Layer 2 ", nullptr}, {" Layer 3 ", nullptr},
    {" Layer 4 ", nullptr}, {" Layer 5 ", nullptr}, {" Layer 6 ", nullptr}, {" Layer 7 ", nullptr},
};
const MenuEntry editEntries[] = {
    {" DELETE ", nullptr},       {" MOVE ", nullptr},       {" COPY ", nullptr},
    {" BLOCK DELETE ", nullptr}, {" BLOCK MOVE ", nullptr}, {" BLOCK COPY ", nullptr},
    {" BLOCK ROTATE ", nullptr},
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
