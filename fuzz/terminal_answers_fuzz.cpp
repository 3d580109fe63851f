// The terminal's answers to the start-up queries (cell and area size, sixel
// limits, device attributes), as a hostile terminal might send them: every
// size taken is inside the bounds the graphics presenter computes with, and
// the bytes not taken as answers are kept as keys, never lost or invented.
#include <string>

#include "fuzz_support.hpp"
#include "platform/terminal/terminal_queries.hpp"

using namespace hilalix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TerminalAnswers a;
    std::string bytes(fuzz::AsText(data, size)), typed;
    const std::size_t before = bytes.size();
    ReadTerminalAnswers(bytes, a, typed);
    fuzz::Require(typed.size() + bytes.size() <= before, "no bytes are invented");
    const auto inside = [](int v, int largest) { return v >= 0 && v <= largest; };
    fuzz::Require(inside(a.cellWidth, 512) && inside(a.cellHeight, 512), "cell size bounded");
    fuzz::Require(inside(a.areaWidth, 32767) && inside(a.areaHeight, 32767), "area bounded");
    fuzz::Require(inside(a.sixelMaxWidth, 32767) && inside(a.sixelMaxHeight, 32767), "sixel size bounded");
    fuzz::Require(inside(a.colourRegisters, 65536), "registers bounded");
    return 0;
}
