#pragma once

namespace editor {

// The editor's start-up, in its order: memory reserve, working directories, the toolkit, the
// menus, the board, the readout, the first view, the pointer colour and the INFO box.
void startEditor();

// startEditor, then the toolkit's event loop, which never returns.
[[noreturn]] void runEditor();

} // namespace editor
