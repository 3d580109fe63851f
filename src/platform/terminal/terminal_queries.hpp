// Asking the terminal what it can draw: the kitty graphics query, the cell
// and text-area size in pixels, the sixel limits (XTSMGRAPHICS) and the
// primary device attributes, which every terminal answers last. A terminal
// that answers nothing costs one short time-out.
#pragma once
#include <string>
#include <string_view>

namespace hilalix {

enum class TerminalGraphicsKind { Symbols, Sixel, Kitty };

struct TerminalAnswers {
    bool answered = false;  // the device attributes came back
    bool sixel = false;     // they list 4 (sixel graphics)
    bool kitty = false;     // the kitty graphics query was answered OK
    int cellWidth = 0, cellHeight = 0;          // pixels of one character cell
    int areaWidth = 0, areaHeight = 0;          // pixels of the text area
    int sixelMaxWidth = 0, sixelMaxHeight = 0;  // the largest sixel image
    int colourRegisters = 0;                    // sixel colour registers
};

// The queries, in the order the answers are awaited.
extern const std::string_view kTerminalQueries;

// Reads answers out of the bytes a terminal sent. `typed` gets every byte
// that is not part of an answer (keys pressed meanwhile); an unfinished
// answer at the end is left in `bytes` for the next call.
void ReadTerminalAnswers(std::string& bytes, TerminalAnswers& answers, std::string& typed);

// Writes the queries to outFd and reads answers from inFd (a terminal in raw
// mode) until the device attributes arrive or timeoutMs passes.
TerminalAnswers QueryTerminal(int inFd, int outFd, int timeoutMs, std::string& typed);

// Kitty before sixel (full colour and no register limit), else symbols.
TerminalGraphicsKind ChooseTerminalGraphics(const TerminalAnswers& answers);

}  // namespace hilalix
