#pragma once
// The body of the parser, written once over its token source so that the product's scanner and
// any other scanner of the same token language (a benchmark's, say) feed the very same code
// without an indirect call per token. The source is a class with static members:
//
//   static int next();             the next token code (Tokens.h)
//   static int nextRaw();          the next raw character, -1 at the end of input
//   static int16_t value();        the value of the last number
//   static const char* text();     the text of the last token
//   static ScannerFault fault();   the scanner's fault, ScannerFault::none when there is none
//
// Parser.cpp instantiates it with the product scanner; readBoard is that instance.
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/Parser.h"
#include "boardfile/Tokens.h"

#include <cstdarg>
#include <memory>
#include <new>
#include <string>

namespace boardfile {

namespace parser_detail {

void showMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console(const char* text);

inline bool startsBlock(int token)
{
    switch (token) {
    case Token::vector:
    case Token::trace:
    case Token::pin:
    case Token::text:
    case Token::conic:
    case Token::complex: return true;
    default: return false;
    }
}

template <class Source>
class Reader {
public:
    static ReadResult run(board::ItemList& target, bool drawItems)
    {
        ParserState& s = parserState;
        s.itemStack.clear();
        s.listStack.clear();
        (void)s.listStack.push(&target);
        s.pushedToken = -1;
        s.errorCount = 0;
        s.result = {};
        s.drawItems = drawItems;
        try {
            for (;;) {
                int token = s.pushedToken;
                if (token != -1)
                    s.pushedToken = -1;
                else
                    token = Source::next();
                s.currentToken = token;
                if (startsBlock(token)) {
                    if (!readItem(token)) break;
                    continue;
                }
                if (token == Token::quit) break;
                if (token == Token::end && Source::fault() != ScannerFault::none) {
                    parserState.result.fault = Source::fault();
                    break;
                }
                loadError(Source::text());
                break;
            }
        } catch (const std::bad_alloc&) {
            // A list node or a string could not be had: what is already in the lists stays.
            outOfMemory(false);
        }
        s.itemStack.clear();
        s.listStack.clear();
        s.result.errorCount = s.errorCount;
        return s.result;
    }

private:
    static void loadError(const char* tokenText)
    {
        showMessage("Unknown token %s.\n", tokenText);
        ++parserState.errorCount;
    }

    static void outOfMemory(bool onConsole)
    {
        if (onConsole)
            console("out of memory");
        else
            showMessage("out of memory");
        parserState.result.outOfMemory = true;
    }

    static bool faulted()
    {
        if (Source::fault() == ScannerFault::none) return false;
        parserState.result.fault = Source::fault();
        return true;
    }

    static std::unique_ptr<board::BoardItem> make(int kind)
    {
        try {
            switch (kind) {
            case Token::vector: return std::make_unique<board::VectorItem>(0, 0, 0, 0);
            case Token::trace: return std::make_unique<board::TraceItem>(0, 0, 0, 0);
            case Token::pin: return std::make_unique<board::PinItem>(0, 0, board::PinSize{0, 0, 0});
            case Token::text: return std::make_unique<board::TextItem>(0, 0, nullptr, 50);
            case Token::conic: return std::make_unique<board::ConicItem>(0, 0, 0);
            default: return std::make_unique<board::ComplexItem>(0, 0);
            }
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    // Constructs the item of one block, reads the block and adds the item to the list on top.
    // Returns false when the parse must stop; the item is added all the same, with what was read.
    static bool readItem(int kind)
    {
        ParserState& s = parserState;
        if (kind == Token::complex && s.listStack.size() == s.listStack.capacity) return nestedTooDeeply();
        std::unique_ptr<board::BoardItem> item = make(kind);
        if (!item) {
            outOfMemory(kind == Token::vector);
            return false;
        }
        if (!s.itemStack.push(item.get())) return nestedTooDeeply();
        bool goOn;
        switch (kind) {
        case Token::vector: goOn = readBlock<segmentFields<false>>(); break;
        case Token::trace: goOn = readBlock<segmentFields<true>>(); break;
        case Token::pin: goOn = readBlock<pinFields>(); break;
        case Token::text: goOn = readBlock<textFields>(); break;
        case Token::conic: goOn = readBlock<conicFields>(); break;
        default: {
            auto& complex = static_cast<board::ComplexItem&>(*item);
            (void)s.listStack.push(&complex.members());  // room was checked above
            goOn = readBlock<complexFields>();
            s.listStack.pop();
            break;
        }
        }
        s.itemStack.pop();
        board::BoardItem* added = s.listStack.top()->add(std::move(item));
        if (s.drawItems && parserReports.showItem && (kind == Token::vector || kind == Token::trace))
            parserReports.showItem(*added);
        return goOn;
    }

    static bool nestedTooDeeply()
    {
        showMessage("Blocks nested too deeply.\n");
        ++parserState.errorCount;
        return false;
    }

    // The common shape of a block: "{", field entries while the kind knows them, "}".
    // Fields(token) reads one entry and returns entryRead, or notAField for a token that ends the
    // entries, or stop when the parse must end.
    enum Entry { entryRead, notAField, stop };

    template <Entry (*Fields)(int token)>
    static bool readBlock()
    {
        ParserState& s = parserState;
        int token = Source::next();
        if (token != Token::leftBrace) {
            if (faulted()) return false;
            console("Left bracket missing.");
        } else {
            for (;;) {
                s.currentToken = Source::next();
                Entry entry = Fields(s.currentToken);
                if (entry == stop) return false;
                if (entry == notAField) break;
            }
        }
        if (s.currentToken != Token::rightBrace) {
            if (faulted()) return false;
            console("Right Bracket missing.");
        }
        return true;
    }

    static int16_t readValue()
    {
        Source::next();
        return Source::value();
    }

    static board::BoardItem& top() { return *parserState.itemStack.top(); }

    template <bool isTrace>
    static Entry segmentFields(int token)
    {
        switch (token) {
        case Token::level: top().setLayer(readValue()); return entryRead;
        case Token::position: {
            int16_t x1 = readValue();
            int16_t y1 = readValue();
            int16_t x2 = readValue();
            int16_t y2 = readValue();
            top().setSegment(x1, y1, x2, y2);
            return entryRead;
        }
        case Token::width:
            if (!isTrace) return notAField;
            static_cast<board::TraceItem&>(top()).setWidth(readValue());
            return entryRead;
        default: return notAField;
        }
    }

    static Entry pinFields(int token)
    {
        switch (token) {
        case Token::level: top().setLayer(readValue()); return entryRead;
        case Token::position: {
            int16_t x = readValue();
            int16_t y = readValue();
            int16_t outerX = readValue();
            int16_t outerY = readValue();
            int16_t inner = readValue();
            static_cast<board::PinItem&>(top()).setPin(x, y, outerX, outerY, inner);
            return entryRead;
        }
        default: return notAField;
        }
    }

    // A string: the raw characters up to the first double quote are skipped, and the string runs
    // to the next one; it may span lines and hold braces. A line end in it (carriage return and
    // line feed, as the writer ends lines) is kept as a line feed, so that saving turns it back
    // into the same two bytes and a string does not grow with every save. A byte 0 in it is
    // dropped (an item's string ends at its first zero). The end of input before the closing
    // quote is a load error.
    static bool readString(std::string& into)
    {
        into.clear();
        int c;
        do c = Source::nextRaw();
        while (c != Token::quote && c != -1);
        if (c != -1) {
            c = Source::nextRaw();
            while (c != Token::quote && c != -1) {
                int next = Source::nextRaw();
                if (c == '\r' && next == '\n') {
                    c = next;
                    next = Source::nextRaw();
                }
                if (c != 0) into.push_back(static_cast<char>(c));
                c = next;
            }
        }
        if (c != -1) return true;
        if (!faulted()) loadError("");
        return false;
    }

    static Entry textFields(int token)
    {
        switch (token) {
        case Token::level: top().setLayer(readValue()); return entryRead;
        case Token::position: {
            int16_t x = readValue();
            int16_t y = readValue();
            int16_t size = readValue();
            int16_t angle = readValue();
            top().setPoint(x, y);
            std::string& text = parserState.stringBuffer;
            if (!readString(text)) return stop;
            static_cast<board::TextItem&>(top()).setText(text.c_str(), size, angle);
            return entryRead;
        }
        default: return notAField;
        }
    }

    static Entry conicFields(int token)
    {
        switch (token) {
        case Token::level: top().setLayer(readValue()); return entryRead;
        case Token::position: {
            int16_t x = readValue();
            int16_t y = readValue();
            int16_t radius = readValue();
            top().setCircle(x, y, radius);
            return entryRead;
        }
        default: return notAField;
        }
    }

    // A complex's body: its own fields, and the blocks of its members, which go into its member
    // list (on top of the list stack while the body is read).
    static Entry complexFields(int token)
    {
        switch (token) {
        case Token::level: top().setLayer(readValue()); return entryRead;
        case Token::position: {
            int16_t x = readValue();
            int16_t y = readValue();
            top().setPoint(x, y);
            return entryRead;
        }
        case Token::name: {
            std::string& name = parserState.stringBuffer;
            if (!readString(name)) return stop;
            static_cast<board::ComplexItem&>(top()).setName(name.c_str());
            return entryRead;
        }
        default:
            if (!startsBlock(token)) return notAField;
            return readItem(token) ? entryRead : stop;
        }
    }
};

}  // namespace parser_detail

} // namespace boardfile
