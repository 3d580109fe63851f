#include "scan/ui/map_view.hpp"

#include <cctype>
#include <string>

#include "platform/keyboard.hpp"
#include "printing/ui/print_dialog.hpp"
#include "scan/map_geometry.hpp"
#include "scan/ui/map_draw.hpp"
#include "scan/ui/scan_status.hpp"
#include "state/program.hpp"
#include "tui/graphics_mode.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

std::string KeyBarText(const Program& p) {
    std::string text;
    if (p.settings.mapType == 2) {
        for (char c : {24, 26, 25, 27}) text += c;  // the four arrows of code page 437
        text += ", [C]entre, [N]o Tilt, ";
    }
    return text + "[P]rint, [M]ap:Full/Split/Sphere, [G]rid, " + "SPACE:Menu";
}

}  // namespace

void RunScanMapView(Program& p) {
    ScanState& s = p.scan;
    for (;;) {
        DrawGraphicsKeyBar(*p.dev.graphics, KeyBarText(p));
        const bool globe = p.settings.mapType == 2;
        char key = 0;
        std::uint8_t scan = 0;
        for (;;) {
            const KeyPress k = ReadKeyPress(*p.dev.keys);
            if (k.extended) {
                if (globe && (k.code == Key::Up || k.code == Key::Down || k.code == Key::Left || k.code == Key::Right)) {
                    scan = k.code;
                    break;
                }
                continue;
            }
            const char c = static_cast<char>(std::toupper(k.code));
            if (std::string_view("MNBPGEY").find(c) != std::string_view::npos || c == ' ' || c == Key::Escape ||
                (globe && c == 'C')) {
                key = c;
                break;
            }
        }
        if (key == ' ' || key == Key::Escape) return;

        switch (scan) {
            case Key::Down: s.globeTilt = BringIntoHalfCircle(s.globeTilt + kGlobeTiltStep); break;
            case Key::Up: s.globeTilt = BringIntoHalfCircle(s.globeTilt - kGlobeTiltStep); break;
            case Key::Right: s.globeRotation = BringIntoHalfCircle(s.globeRotation + kGlobeRotationStep); break;
            case Key::Left: s.globeRotation = BringIntoHalfCircle(s.globeRotation - kGlobeRotationStep); break;
            default: break;
        }
        switch (key) {
            case 'C': s.globeRotation = 0.0L; break;
            case 'P': PrintScreenDialog(p, true); break;
            case 'N': s.globeTilt = 0.0L; break;
            case 'G': s.gridOn = static_cast<std::int16_t>(-s.gridOn); break;
            case 'E': s.sightingShown = 1; break;
            case 'Y': s.sightingShown = -1; break;
            default: break;
        }
        if (key == 'M') {
            RedrawScanMap(p, 1);
        } else if (key != 'E' && key != 'Y' && (globe || key == 'G')) {
            RedrawScanMap(p, 0);
        }
        ShowScanTexts(p);
    }
}

}  // namespace hilalix
