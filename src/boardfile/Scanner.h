#pragma once
// The board-file scanner: cuts the text read from a file descriptor into the tokens of Tokens.h
// (keywords in any mix of case, numbers, single characters) and drops white space (blanks, tabs,
// carriage returns, line feeds). It reads the file itself, 64 KiB at a time, and also hands
// out the raw characters that follow the last token, for the one place where the parser reads
// text character by character (a string). There is one scanner; it is not re-entrant.
//
// Matching is longest-first: "level" gives LEVEL, "levels" LEVEL and then 's', "pin5" PIN and
// then the number 5. A word that is no keyword comes out as one single-character token per
// letter. A number is a run of digits and minus signs; its value is what a string-to-long
// conversion of this platform makes of the run (an optional minus sign, then digits up to the
// first other character, saturating at the range of long), cut to the low 16 bits: "-40" gives
// -40, "1-2" 1, "-" 0, "70000" 4464.
//
// Bytes the 7-bit token table does not cover:
// - A byte above 127 outside a string is a single-character token of its value (128 to 255);
//   the parser meets it as a token that starts no block. nextChar hands it out as read, so a
//   string keeps it.
// - A byte 0 outside a string is the token Token::nulByte (256) with the token text "\0" (a
//   backslash and a zero), so that the parser reports it as an unknown token: it is never taken
//   for the end of input. nextChar hands it out as 0, never as -1.
//
// White space of any length is skipped. A single other token longer than maxTokenLength
// characters (only a run of digits and minus signs can be) is a fault.
//
// Faults never end the program: the scanner records the fault, nextToken returns Token::end and
// nextChar -1 from then on, until resetScanner. scannerFault() tells a fault from the end of
// input and scannerFaultMessage() gives its text; the loaders decide what to do with it.
#include <cstdint>

namespace boardfile {

enum class ScannerFault {
    none,
    bufferOverflow,  // "flex input buffer overflowed"
    readFailed,      // "read() in flex scanner failed"
    internalError,   // "fatal flex scanner internal error"
    eofTwice,        // "flex scanner saw EOF twice - shouldn't happen"
};

inline constexpr int maxTokenLength = 510;
// The most one read of the input takes.
inline constexpr int scannerReadSize = 64 * 1024;

// The file descriptor to read from; the loader sets it, then calls resetScanner.
extern int scannerInput;
// The value of the last number token.
extern int16_t tokenValue;
// The characters of the last token, zero-terminated; empty at the end of input.
extern char tokenText[maxTokenLength + 1];

// The next nextToken or nextChar forgets everything read ahead and starts on the remaining data
// of scannerInput.
void resetScanner();

// The code of the next token (Tokens.h); sets tokenText, and tokenValue for a number.
int nextToken();

// The next raw character after the last token (0 to 255), or -1 at the end of input and on every
// later call.
int nextChar();

ScannerFault scannerFault();
const char* scannerFaultMessage(ScannerFault fault);

} // namespace boardfile
