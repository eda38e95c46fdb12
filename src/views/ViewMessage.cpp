/*
 * Formats the message printf-style into a local 80-byte buffer, truncating longer text.
 */
#include "views/ViewMessage.h"

#include <cstdarg>
#include <cstdio>

void viewMessage(const ViewWindow*, const char* format, ...)
{
    char text[80];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
}
