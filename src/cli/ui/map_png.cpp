#include "cli/ui/map_png.hpp"

#include "cli/evening_grid.hpp"
#include "platform/graphics.hpp"
#include "platform/graphics_modes.hpp"
#include "platform/png_writer.hpp"
#include "scan/ui/map_draw.hpp"
#include "scan/ui/scan_status.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

struct ModeChoice {
    int driver, mode;
};
// Every size of the graphics screen, the 16-colour modes first.
constexpr ModeChoice kModes[] = {
    {GraphDriver::Vga, GraphMode::VgaHi}, {GraphDriver::Vga, GraphMode::VgaMed}, {GraphDriver::Vga, GraphMode::VgaLo},
    {GraphDriver::Svga256, 3},             {GraphDriver::Svga256, 4},             {GraphDriver::Svga256, 1},
    {GraphDriver::Svga256, 0},             {GraphDriver::HercMono, GraphMode::HercMonoHi},
};

const ModeChoice* ModeOfSize(int width, int height) {
    for (const ModeChoice& m : kModes) {
        const GraphicsModeInfo* info = FindGraphicsMode(m.driver, m.mode);
        if (info && info->width == width && info->height == height) return &m;
    }
    return nullptr;
}

// Larger or other sizes than the screens' are drawn on a canvas of their own.
// Below 640 x 350 the legend, label block and header, drawn at the screens' sizes,
// run into one another and the map.
constexpr int kMinCanvasWidth = 640, kMinCanvasHeight = 350;
bool CanvasSize(int width, int height) {
    return width >= kMinCanvasWidth && height >= kMinCanvasHeight && width <= Graphics::kMaxCanvasWidth &&
           height <= Graphics::kMaxCanvasHeight;
}

bool SupportsSize(int width, int height) { return ModeOfSize(width, height) != nullptr || CanvasSize(width, height); }

void DrawMapOfType(Program& p, int mapType, bool afterScan) {
    if (mapType < 2) {
        DrawFlatMap(p);
        DrawFlatGraticule(p, afterScan && mapType == 0 ? 1 : 0);
        return;
    }
    DrawGlobeMap(p, p.scan.globeRotation, p.scan.globeTilt);
    if (afterScan) {
        if (p.scan.gridOn == 1) DrawGlobeGraticule(p, 30, 30);
        DrawAgeLegend(p);
    }
}

bool Write(const MapPictureRequest& r) {
    const ModeChoice* mode = ModeOfSize(r.width, r.height);
    if (!mode && !CanvasSize(r.width, r.height)) return false;
    Graphics g;
    Program& p = *r.program;
    p.dev = Devices{};
    p.dev.graphics = &g;
    p.settings.mapType = static_cast<std::int16_t>(r.mapType);
    if (!mode) {
        g.InitCanvas(r.width, r.height);
    } else {
        if (mode->driver == GraphDriver::Svga256) g.InstallUserDriver("SVGA256");
        g.InitGraph(mode->driver, mode->mode);
    }
    if (g.GraphResult() != GraphError::Ok) return false;
    g.ClearDevice();
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);

    // The empty map, the header and the criterion label, as the search starts.
    SetMapGeometry(p);
    DrawMapOfType(p, r.mapType, false);
    ShowScanStatus(p, 1, 0);
    ShowScanStatus(p, 2, 1);
    // Every visible point of the evening, then the panel and the map over them.
    const EveningGrid& grid = *r.grid;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const std::size_t i = grid.Index(row, column);
            if (grid.verdict[i] == 0) continue;
            PlotMapPoint(p, 0, grid.verdict[i], grid.Longitude(column), grid.Latitude(row), grid.ageHours[i]);
        }
    DrawMapOfType(p, r.mapType, true);
    ShowScanTexts(p);  // over the map just drawn, on their cleared bars, as the screen shows them
    DrawPatternColourKey(p);
    return SaveGraphicsPng(g, r.path);
}

}  // namespace

MapPngWriter GraphicsMapPngWriter() {
    MapPngWriter w;
    w.supportsSize = SupportsSize;
    w.sizes = "a size of the screens, or any size from 640x350 to 4096x2048";
    w.write = Write;
    return w;
}

}  // namespace hilalix
