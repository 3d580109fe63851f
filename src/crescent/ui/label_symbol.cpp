#include "crescent/ui/label_symbol.hpp"

#include "platform/graphics.hpp"
#include "state/program.hpp"

namespace hilalix {

void DrawVerdictSymbol(Program& p, int x, int y, int colour, int verdict) {
    Graphics& g = *p.dev.graphics;
    const SymbolShape s = VerdictSymbolShape(verdict);
    for (int i = 0; i < s.count; ++i) {
        const SymbolOffset o = s.offsets[static_cast<std::size_t>(i)];
        g.PutPixel(x + o.dx, y + o.dy, colour);
    }
}

}  // namespace hilalix
