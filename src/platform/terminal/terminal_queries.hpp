// Asking the terminal what it can draw: the cell and text-area size in
// pixels, the sixel limits (XTSMGRAPHICS) and the primary device attributes,
// which every terminal answers, after the others; then, from terminals of
// the VT220 class or later, the kitty graphics query (older ones, tmux and
// screen among them, would show it or take it for a title). A terminal that
// answers nothing costs one short time-out.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

enum class TerminalGraphicsKind { Symbols, Sixel, Kitty };

struct TerminalAnswers {
    bool answered = false;  // the device attributes came back
    int deviceClass = 0;    // their first number: 1 VT100, 62 VT220, 63 VT320, ...
    int attributeAnswers = 0;
    bool sixel = false;     // they list 4 (sixel graphics)
    bool kitty = false;     // the kitty graphics query was answered OK
    int cellWidth = 0, cellHeight = 0;          // pixels of one character cell
    int areaWidth = 0, areaHeight = 0;          // pixels of the text area
    int sixelMaxWidth = 0, sixelMaxHeight = 0;  // the largest sixel image
    int colourRegisters = 0;                    // sixel colour registers
};

// The queries of the two rounds; each ends with the device attributes.
extern const std::string_view kTerminalQueries;
extern const std::string_view kKittyQuery;

// Reads answers out of the bytes a terminal sent. `typed` gets every byte
// that is not part of an answer (keys pressed meanwhile); an unfinished
// answer at the end is left in `bytes` for the next call.
void ReadTerminalAnswers(std::string& bytes, TerminalAnswers& answers, std::string& typed);

// Writes the queries to outFd and reads answers from inFd (a terminal in raw
// mode) until the device attributes arrive; the kitty round likewise. Each
// round waits at most timeoutMs.
TerminalAnswers QueryTerminal(int inFd, int outFd, int timeoutMs, std::string& typed);

// Kitty before sixel (full colour and no register limit), else symbols.
TerminalGraphicsKind ChooseTerminalGraphics(const TerminalAnswers& answers);

}  // namespace hilalix
