#pragma once
// How every command talks to the user: the prompt line (a green strip under the menu bar saying
// what the command waits for), the message box (a modal error box for refusals and failures) and
// point entry (the pointer in the current view as a board point rounded to the snap spacing).
// Texts are formatted like printf into 80 bytes: at most 79 characters, longer ones are cut.
#include <cstdint>

namespace toolkit {
struct Panel;
}

namespace views {

struct ViewWindow;

// The prompt line's panel, or none while no prompt is shown.
extern toolkit::Panel* promptPanel;

// Replaces the prompt; the empty text closes the line, putting back what it covered.
void showPrompt(const char* format, ...);
// The text the prompt line shows, empty while it is closed.
const char* promptText();

// The error box at the middle of the screen; returns once the user has clicked its OK button.
void showMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The button word of point entry: 0 none, 1 left, 2 right, 3 both.
namespace pointButtons {
inline constexpr uint16_t none = 0, left = 1, right = 2, both = 3;
}

// Waits while the pointer is not over the view's own panel (outside it, on its frame line or over
// a panel covering it), then stores the board point under the pointer, shows it in the readout and
// returns the buttons read with that position. Never waits for a button.
uint16_t pickPoint(const ViewWindow* view, int16_t& x, int16_t& y);

// The two waits of every command: until a button is down (its word is returned, the point is where
// it went down), and until every button is up (the point is where they went up).
uint16_t waitForPress(const ViewWindow* view, int16_t& x, int16_t& y);
void waitForRelease(const ViewWindow* view, int16_t& x, int16_t& y);

// Forgets the prompt line without touching the screen (a fresh start).
void resetPromptLine();

} // namespace views
