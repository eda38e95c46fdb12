#pragma once
// The board-file parser: turns the scanner's tokens into board items. For each block it
// constructs an item of the block's kind, lets the kind's block reader fill in the fields and
// adds the item to the list on top of the list stack: the target list, or the member list of the
// complex being read. There is one parser; it is not re-entrant.
//
// Every kind's block is read in the form the items write it, so a board that was saved reads
// back whole, complexes with their positions, names and nested members included.
#include "board/ItemList.h"
#include "boardfile/BoundedStack.h"
#include "boardfile/Scanner.h"

#include <cstdarg>
#include <string>

namespace board { class BoardItem; }
namespace board { class ItemList; }

namespace boardfile {

// What a parse ended with. Only a parse that met QUIT with no fault is ok().
struct ReadResult {
    int errorCount = 0;  // load errors: a token that starts no block, end of input before QUIT
                         // (also inside a string), blocks nested too deeply; at most 1
    bool outOfMemory = false;                 // an item could not be made; the parse stopped
    ScannerFault fault = ScannerFault::none;  // the scanner failed; the parse stopped

    bool ok() const { return errorCount == 0 && !outOfMemory && fault == ScannerFault::none; }
};

// The parser's state, one instance.
struct ParserState {
    int currentToken = 0;  // the last token read by the main loop or a block reader
    int pushedToken = -1;  // a token handed back to the main loop; -1 when there is none
    BoundedStack<board::BoardItem*, 100> itemStack;  // the block readers act on the item on top
    BoundedStack<board::ItemList*, 25> listStack;    // items are added to the list on top
    int errorCount = 0;

    // Besides: how the parse goes, the drawing choice of this parse, and the buffer that text and
    // name strings are read into (kept from one string to the next).
    ReadResult result;
    bool drawItems = true;
    std::string stringBuffer;
};

extern ParserState parserState;

// Where the parser's reports go; the program supplies both. `showMessage` takes a printf-style
// format (the editor's message box, Plotwell's console line); `console` takes the bracket
// messages, which are plain text without a line break. Both write to standard output until the
// program sets its own.
struct ParserReports {
    void (*showMessage)(const char* format, va_list args);
    void (*console)(const char* text);
    // Shows an item as it is read, for the parses that draw; none: nothing is shown.
    void (*showItem)(const board::BoardItem& item) = nullptr;
};

extern ParserReports parserReports;

// Reports to standard output again, showing no item: the start values.
void resetParserReports();

// Shows a printf-style message through parserReports.showMessage: the loaders and the saver report
// where the parser does.
void reportMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Parses from the scanner's current input (the caller has set scannerInput and called
// resetScanner) into `target`. The items read before a stop, whatever its cause, stay in the
// target. With drawItems the vectors and traces are shown through parserReports.showItem as they
// are added, as the editor shows a board while it loads; Plotwell shows nothing while it reads.
ReadResult readBoard(board::ItemList& target = board::boardList, bool drawItems = true);

} // namespace boardfile
