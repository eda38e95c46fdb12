#pragma once
// Ending the program from anywhere in the toolkit: the message is kept and printed by the exit
// routine once the text screen is back.
namespace toolkit {

// Keeps the message (cut to the buffer's 254 characters) and ends the program with status 1.
[[noreturn]] void fatalExit(const char* message);
// The same with another exit status.
[[noreturn]] void fatalExit(const char* message, int status);

// The exit routine that graphics start-up arranges: graphics off, the text screen back, then the
// kept message and a line feed on standard output.
void restoreTextScreen();

} // namespace toolkit
