#pragma once

namespace board { class TextItem; }

namespace editor {

// New lettering for a text from the keyboard: the prompt "Enter New Text:  " on the prompt line,
// then keys one at a time, each echoed after the prompt. Enter ends, a backspace is dropped (not
// taken back), a break ends the input, and the 80th key ends it with the first 79 kept. Nothing
// typed leaves the text as it was.
void retypeText(board::TextItem& text);

} // namespace editor
