#pragma once
// The full-screen abort box of the memory manager: the title, the reason, the store's status
// numbers and an EXIT button; a key or a mouse button ends the program through the fatal exit with
// the title as its message.
namespace toolkit {

[[noreturn]] void showMemoryAbort(const char* title);

} // namespace toolkit
