// Carvix, the board editor: starts the emulated PC's host (a window, or headless under an input
// script), then the editor, which ends only through QUIT, Ctrl-Break or a fatal error.
#include "editor/EditorStart.h"
#include "platform/host/HostSetup.h"
#include "toolkit/Input.h"

int main(int argc, char** argv)
{
    host::startHost();
    toolkit::commandLine = {argc, argv};
    editor::runEditor();
}
