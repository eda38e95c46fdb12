#pragma once
// A report of the editor's state for tests of the whole program: with CARVIX_STATE_FILE set, the
// editor writes its views, readout, prompt and menus to that file when it ends, however it ends.
#include <cstdio>

namespace editor {

void writeEditorState(std::FILE* out);

// Arranges the report at the end of the run when CARVIX_STATE_FILE names a file.
void reportStateAtExit();

} // namespace editor
