#include "platform/terminal/symbol_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics_glyph.hpp"

#ifdef HILALIX_HAVE_CHAFA
#include <chafa.h>
#endif

namespace hilalix {
namespace {

// Lit pixels of each character box take the box's most frequent other colour.
void HideText(std::vector<std::uint8_t>& px, int width, int height, const std::vector<GraphicsText>& text) {
    for (const GraphicsText& t : text) {
        const int box = 8 * t.charSize;
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            const int step = static_cast<int>(i) * box;
            const int x0 = t.vertical ? t.x : t.x + step, y0 = t.vertical ? t.y - step : t.y;
            if (x0 < 0 || y0 < 0 || x0 + box > width || y0 + box > height) continue;
            const auto ch = static_cast<std::uint8_t>(t.text[i]);
            auto at = [&](int dx, int dy) -> std::uint8_t& {
                return px[static_cast<std::size_t>(y0 + dy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0 + dx)];
            };
            std::array<int, 256> count{};
            for (int dy = 0; dy < box; ++dy)
                for (int dx = 0; dx < box; ++dx)
                    if (!GlyphPixel(ch, t.vertical, t.charSize, dx, dy)) ++count[at(dx, dy)];
            const auto around = static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
            for (int dy = 0; dy < box; ++dy)
                for (int dx = 0; dx < box; ++dx)
                    if (GlyphPixel(ch, t.vertical, t.charSize, dx, dy)) at(dx, dy) = around;
        }
    }
}

#ifdef HILALIX_HAVE_CHAFA
// Sub-cells per cell: the finest detail block symbols (quadrants, eighths) show well.
constexpr int kSubColumns = 2, kSubRows = 4;

// RGBA of the frame reduced to width x height by area averaging. Each block
// shows the mean colour of its lit (not background) pixels, faded towards
// the background by how much of the block they cover, where a solid line
// one source pixel wide counts as full cover: so lines keep their colour and
// a dotted grid shows at half strength.
std::vector<std::uint8_t> AverageDown(const FrameView& f, const std::vector<std::uint8_t>& px, int width, int height) {
    std::array<std::uint32_t, 256> rgb{};
    for (int i = 0; i < 256; ++i) rgb[static_cast<std::size_t>(i)] = f.rgb(static_cast<std::uint8_t>(i));
    const std::uint32_t bg = rgb[0];
    const double fullCover = std::min(static_cast<double>(f.width) / width, static_cast<double>(f.height) / height);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* dst = out.data();
    for (int oy = 0; oy < height; ++oy) {
        const int y0 = static_cast<int>(static_cast<long>(oy) * f.height / height);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long>(oy + 1) * f.height / height));
        for (int ox = 0; ox < width; ++ox) {
            const int x0 = static_cast<int>(static_cast<long>(ox) * f.width / width);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long>(ox + 1) * f.width / width));
            long sum[3] = {0, 0, 0};
            int lit = 0;
            for (int y = y0; y < y1; ++y) {
                const std::uint8_t* row = px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width);
                for (int x = x0; x < x1; ++x) {
                    if (row[x] == 0) continue;
                    const std::uint32_t c = rgb[row[x]];
                    sum[0] += c >> 16 & 0xFF, sum[1] += c >> 8 & 0xFF, sum[2] += c & 0xFF;
                    ++lit;
                }
            }
            const double cover = std::min(1.0, lit * fullCover / ((x1 - x0) * (y1 - y0)));
            for (int k = 0; k < 3; ++k) {
                const double back = static_cast<double>(bg >> (16 - 8 * k) & 0xFF);
                const double mean = lit ? static_cast<double>(sum[k]) / lit : back;
                *dst++ = static_cast<std::uint8_t>(std::lround(back + (mean - back) * cover));
            }
            *dst++ = 0xFF;  // opaque; four bytes a pixel, as chafa's scaler reads rows in words
        }
    }
    return out;
}

CellImage ChafaCells(const FrameView& f, const std::vector<std::uint8_t>& px, PixelSize cells, PixelSize cell) {
    const int width = cells.width * kSubColumns, height = cells.height * kSubRows;
    const std::vector<std::uint8_t> bytes = AverageDown(f, px, width, height);
    chafa_set_n_threads(1);  // the scan's workers keep the cores while it redraws
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                                                       CHAFA_SYMBOL_TAG_SPACE));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(config, cells.width, cells.height);
    chafa_canvas_config_set_cell_geometry(config, cell.width, cell.height);
    chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
    chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(config, FALSE);  // keep the screen's own colours
    chafa_canvas_config_set_work_factor(config, 0.5f);  // about 20 ms for 120 x 40 cells, and as clear as 1.0
    chafa_canvas_config_set_symbol_map(config, symbols);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, bytes.data(), width, height, width * 4);
    CellImage img;
    img.columns = cells.width;
    img.rows = cells.height;
    img.cells.reserve(static_cast<std::size_t>(cells.width) * static_cast<std::size_t>(cells.height));
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < cells.width; ++x) {
            gint fg = 0, bg = 0;
            chafa_canvas_get_colors_at(canvas, x, y, &fg, &bg);
            img.cells.push_back({static_cast<char32_t>(chafa_canvas_get_char_at(canvas, x, y)),
                                 static_cast<std::uint32_t>(fg) & 0xFFFFFFu, static_cast<std::uint32_t>(bg) & 0xFFFFFFu});
        }
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(symbols);
    return img;
}
#endif

}  // namespace

PixelSize SymbolPictureCells(const FrameView& f, int columns, int rows, PixelSize cell) {
    const int cw = std::max(cell.width, 1), chh = std::max(cell.height, 1);
    const PixelSize px = FitFrame(f, columns * cw, rows * chh);
    return {std::clamp(static_cast<int>(std::lround(static_cast<double>(px.width) / cw)), 1, std::max(columns, 1)),
            std::clamp(static_cast<int>(std::lround(static_cast<double>(px.height) / chh)), 1, std::max(rows, 1))};
}

CellImage RenderSymbolPicture(const FrameView& f, PixelSize cells, PixelSize cell, const std::vector<GraphicsText>& hide) {
    if (!f.pixels || f.width <= 0 || f.height <= 0 || cells.width <= 0 || cells.height <= 0) return {};
    std::vector<std::uint8_t> px(f.pixels, f.pixels + static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
    HideText(px, f.width, f.height, hide);
#ifdef HILALIX_HAVE_CHAFA
    return ChafaCells(f, px, cells, cell);
#else
    (void)cell;
    FrameView masked = f;
    masked.pixels = px.data();
    masked.aspect = static_cast<double>(cells.width) * f.height / (2.0 * cells.height * f.width);  // fill the cells
    return RenderFrameAsCells(masked, cells.width, cells.height, CellStyle::HalfBlocks);
#endif
}

}  // namespace hilalix
