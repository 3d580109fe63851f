#include "platform/terminal/graphics_presenter.hpp"

#include <algorithm>

#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/terminal/frame_scale.hpp"
#include "platform/terminal/kitty_encoder.hpp"
#include "platform/terminal/sixel_encoder.hpp"
#include "platform/terminal/symbol_picture.hpp"
#include "platform/terminal/text_on_cells.hpp"

namespace hilalix {
namespace {

constexpr int kKittyImage = 1;

std::string MoveTo(int column, int row) {  // 0-based cell
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

std::string TrueColour(std::uint32_t fg, std::uint32_t bg) {
    auto part = [](std::uint32_t c) {
        return std::to_string((c >> 16) & 0xFF) + ";" + std::to_string((c >> 8) & 0xFF) + ";" + std::to_string(c & 0xFF);
    };
    return "\x1b[38;2;" + part(fg) + ";48;2;" + part(bg) + "m";
}

// The cells that differ from `before` (all of them when the shapes differ).
void AppendCells(std::string& out, const CellImage& now, const CellImage* before) {
    std::uint32_t fg = 1u << 31, bg = 1u << 31;
    for (int r = 0; r < now.rows; ++r) {
        int nextColumn = -1;
        for (int c = 0; c < now.columns; ++c) {
            const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(now.columns) + static_cast<std::size_t>(c);
            const ColourCell& cell = now.cells[i];
            if (before && cell == before->cells[i]) continue;
            if (nextColumn != c) out += MoveTo(c, r);
            if (cell.fg != fg || cell.bg != bg) {
                fg = cell.fg;
                bg = cell.bg;
                out += TrueColour(fg, bg);
            }
            out += Utf8FromCodePoint(cell.glyph);
            nextColumn = c + 1;
        }
    }
    out += "\x1b[0m";
}

// Rows [top, bottom) of two equal-sized images: the first and last column
// that differ, or first > last when none does.
std::pair<int, int> ChangedColumns(const IndexedImage& a, const IndexedImage& b, int top, int bottom) {
    int first = a.width, last = -1;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* p = a.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width);
        const std::uint8_t* q = b.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width);
        int x = 0;
        while (x < a.width && p[x] == q[x]) ++x;
        if (x == a.width) continue;
        int z = a.width - 1;
        while (p[z] == q[z]) --z;
        first = std::min(first, x);
        last = std::max(last, z);
    }
    return {first, last};
}

}  // namespace

void GraphicsPresenter::Draw(std::string& out, const Graphics& g, int columns, int rows, bool full) {
    if (columns <= 0 || rows <= 0) return;
    if (kind_ == TerminalGraphicsKind::Symbols)
        DrawSymbols(out, g, columns, rows, full);
    else
        DrawPixels(out, g, columns, rows, full);
}

void GraphicsPresenter::Remove(std::string& out) {
    if (kittyShown_) out += DeleteKittyImage(kKittyImage);
    kittyShown_ = false;
    cellsShown_ = {};
    imageShown_ = {};
}

void GraphicsPresenter::DrawSymbols(std::string& out, const Graphics& g, int columns, int rows, bool full) {
    const FrameView frame = ViewOf(g);
    const std::vector<GraphicsText> text = g.VisibleText();
    const PixelSize cells = SymbolPictureCells(frame, columns, rows, pixels_.cell);
    const CellImage picture = RenderSymbolPicture(frame, cells, pixels_.cell, text);
    const int ox = (columns - cells.width) / 2, oy = (rows - cells.height) / 2;
    const std::uint32_t background = frame.rgb(0);
    CellImage area{columns, rows, std::vector<ColourCell>(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows),
                                                          ColourCell{U' ', background, background})};
    auto at = [&](int c, int r) -> ColourCell& {
        return area.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)];
    };
    for (int r = 0; r < picture.rows; ++r)
        for (int c = 0; c < picture.columns; ++c)
            at(ox + c, oy + r) = picture.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(picture.columns) +
                                               static_cast<std::size_t>(c)];
    const TextGrid grid{frame.width, frame.height, cells.width, cells.height, -ox, columns - ox, -oy, rows - oy};
    for (const CellText& t : LayTextOnCells(text, grid))
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            const int c = ox + t.column + (t.vertical ? 0 : static_cast<int>(i));
            const int r = oy + t.row - (t.vertical ? static_cast<int>(i) : 0);
            at(c, r) = {UnicodeFromCp437(static_cast<std::uint8_t>(t.text[i])), frame.rgb(static_cast<std::uint8_t>(t.colour)),
                        background};
        }
    const bool same = !full && cellsShown_.columns == columns && cellsShown_.rows == rows;
    AppendCells(out, area, same ? &cellsShown_ : nullptr);
    cellsShown_ = std::move(area);
}

void GraphicsPresenter::DrawPixels(std::string& out, const Graphics& g, int columns, int rows, bool full) {
    // The cell size comes from the terminal or the window size: held to sane
    // bounds, so that the products below stay far inside an int.
    constexpr int kLargestCell = 512;
    const PixelSize cell{std::clamp(pixels_.cell.width, 1, kLargestCell), std::clamp(pixels_.cell.height, 1, kLargestCell)};
    int maxWidth = std::clamp(columns, 1, 65535) * cell.width, maxHeight = std::clamp(rows, 1, 65535) * cell.height;
    if (kind_ == TerminalGraphicsKind::Sixel) {
        if (pixels_.sixelMax.width > 0) maxWidth = std::min(maxWidth, pixels_.sixelMax.width);
        if (pixels_.sixelMax.height > 0) maxHeight = std::min(maxHeight, pixels_.sixelMax.height);
    }
    const FrameView frame = ViewOf(g);
    IndexedImage image = ScaleFrame(frame, FitFrame(frame, maxWidth, maxHeight));
    const int ox = (columns - (image.width + cell.width - 1) / cell.width) / 2;
    const int oy = (rows - (image.height + cell.height - 1) / cell.height) / 2;
    const bool same = !full && image.width == imageShown_.width && image.height == imageShown_.height &&
                      image.palette == imageShown_.palette && ox == imageColumn_ && oy == imageRow_;
    if (kind_ == TerminalGraphicsKind::Kitty) {
        if (!same || image.pixels != imageShown_.pixels) {
            out += MoveTo(ox, oy) + EncodeKitty(image, kKittyImage);
            kittyShown_ = true;
        }
    } else if (!same) {
        out += MoveTo(ox, oy) + EncodeSixel(image, {0, 0, image.width, image.height}, pixels_.registers);
    } else {
        // Runs of changed cell rows, each as one image of the changed columns.
        const int bands = (image.height + cell.height - 1) / cell.height;
        for (int b = 0; b < bands;) {
            auto [first, last] = ChangedColumns(image, imageShown_, b * cell.height, std::min((b + 1) * cell.height, image.height));
            if (first > last) {
                ++b;
                continue;
            }
            int end = b + 1;
            for (; end < bands; ++end) {
                const auto [f2, l2] = ChangedColumns(image, imageShown_, end * cell.height, std::min((end + 1) * cell.height, image.height));
                if (f2 > l2) break;
                first = std::min(first, f2);
                last = std::max(last, l2);
            }
            const int x0 = first / cell.width * cell.width;
            const int x1 = std::min(image.width, (last / cell.width + 1) * cell.width);
            const int y0 = b * cell.height, y1 = std::min(end * cell.height, image.height);
            out += MoveTo(ox + x0 / cell.width, oy + b) + EncodeSixel(image, {x0, y0, x1 - x0, y1 - y0}, pixels_.registers);
            b = end;
        }
    }
    imageShown_ = std::move(image);
    imageColumn_ = ox;
    imageRow_ = oy;
}

}  // namespace hilalix
