// Carvix, the board editor: starts the emulated PC's host (a window, or headless under an input
// script), then the editor, which ends only through QUIT, Ctrl-Break or a fatal error.
#include "board/HeapPages.h"
#include "editor/EditorStart.h"
#include "platform/host/HostSetup.h"
#include "toolkit/Input.h"

int main(int argc, char** argv)
{
    board::useLargeHeapPages();
    host::startHost();
    toolkit::commandLine = {argc, argv};
    editor::runEditor();
}
