#pragma once
// The handlers of the editor's menu items: the drawing, edit, setup, layer and file commands.
// The menus call them with the menu's panel and the chosen item's hit area, whose id is the item's
// number in its menu; only the layer menus and FAST use it. Each command runs to its end before the
// event loop goes on, taking its own input on the prompt line and in the current view.
#include <cstdint>

namespace toolkit {
struct Panel;
struct HitArea;
}  // namespace toolkit

namespace editor {

// Draw menu.
uint16_t drawLines(toolkit::Panel*, toolkit::HitArea*);   // LINE: chains of vectors
uint16_t drawTraces(toolkit::Panel*, toolkit::HitArea*);  // TRACE: chains of traces
uint16_t placePins(toolkit::Panel*, toolkit::HitArea*);   // PIN
uint16_t placeTexts(toolkit::Panel*, toolkit::HitArea*);  // TEXT, with its dialog

// Edit menu.
uint16_t deleteItem(toolkit::Panel*, toolkit::HitArea*);
uint16_t moveItem(toolkit::Panel*, toolkit::HitArea*);
uint16_t copyItem(toolkit::Panel*, toolkit::HitArea*);
uint16_t blockDelete(toolkit::Panel*, toolkit::HitArea*);
uint16_t blockMove(toolkit::Panel*, toolkit::HitArea*);
uint16_t blockCopy(toolkit::Panel*, toolkit::HitArea*);
uint16_t blockRotate(toolkit::Panel*, toolkit::HitArea*);

// Setup menu (DIRECTORIES is editDirectories below).
uint16_t setupPin(toolkit::Panel*, toolkit::HitArea*);
uint16_t setupTrace(toolkit::Panel*, toolkit::HitArea*);
uint16_t setupGrid(toolkit::Panel*, toolkit::HitArea*);
uint16_t setupLayers(toolkit::Panel*, toolkit::HitArea*);

// Current Layer and Layer On/Off menus (item m stands for layer m - 1), Window menu's FAST.
uint16_t chooseCurrentLayer(toolkit::Panel*, toolkit::HitArea* item);
uint16_t switchLayer(toolkit::Panel*, toolkit::HitArea* item);
uint16_t switchFastDrawing(toolkit::Panel*, toolkit::HitArea* item);

// File menu and DIRECTORIES.
uint16_t loadPcb(toolkit::Panel*, toolkit::HitArea*);
uint16_t savePcb(toolkit::Panel*, toolkit::HitArea*);
uint16_t clearPcb(toolkit::Panel*, toolkit::HitArea*);
uint16_t quitEditor(toolkit::Panel*, toolkit::HitArea*);
uint16_t editDirectories(toolkit::Panel*, toolkit::HitArea*);

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z), keys of the main loop: the last change of the board is
// taken back, or the last one taken back is made again, and the current view is drawn anew; the
// prompt line says which ("Undo: BLOCK MOVE") or that there is none.
uint16_t undoChange(toolkit::Panel*, void*);
uint16_t redoChange(toolkit::Panel*, void*);
// Starts the board's undo history and binds its keys, once the toolkit has started.
void useBoardHistory();

// Readies the file commands at start-up: the board files' DOS paths are mapped onto the drives,
// the loader's and saver's messages go to the message box, and a load redraws the current view.
void useEditorFiles();

// The save question of CLEAR PCB and QUIT: a box at (x, y) asking the text followed by "?", with
// the buttons YES and NO. True for YES.
bool askSave(int x, int y, const char* text);

} // namespace editor
