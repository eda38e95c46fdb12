#pragma once
// The waits of the toolkit's modal loops. Each pass is an input poll, so script input, the end of
// a script and Ctrl-Break wake them; after a break the break action runs (it ends the editor) and,
// where there is none, the wait gives up rather than spin for ever.
#include <cstdint>

namespace toolkit {

// Until no mouse button is down.
void waitForButtonsUp();
// A break was seen: waits stop and modal loops end.
bool breakPending();

} // namespace toolkit
