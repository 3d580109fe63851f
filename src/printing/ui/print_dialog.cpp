#include "printing/ui/print_dialog.hpp"

#include <cctype>
#include <string>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer_port.hpp"
#include "printing/screen_dump.hpp"
#include "program/program.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {

namespace {

// The dump's keyboard poll and byte stream: ESC stops the dump, other keys
// (extended ones whole) are read and dropped.
class PrinterOutput : public DumpOutput {
public:
    explicit PrinterOutput(Program& p) : p_(p) {}
    bool KeepGoing() override {
        while (p_.dev.keys->KeyPressed()) {
            const KeyPress k = ReadKeyPress(p_);
            if (k.Is(Key::Escape)) return false;
        }
        return true;
    }
    bool Send(std::uint8_t byte) override { return p_.dev.printer->Write(byte); }

private:
    Program& p_;
};

void SetStrip(Graphics& g) {
    g.SetViewPort(0, g.GetMaxY() - 10, g.GetMaxX(), g.GetMaxY(), true);
}

void StripText(Graphics& g, const std::string& text) {
    g.SetTextStyle(TextStyle::DefaultFont, TextStyle::HorizDir, 1);
    g.SetTextJustify(TextStyle::LeftText, TextStyle::TopText);
    g.OutTextXY(0, 0, text);
}

// One print: the two questions and the dump. False when the printer stream failed.
bool PrintOnce(Program& p) {
    Graphics& g = *p.dev.graphics;
    StripText(g, "[E]pson dot matrix printer  or  [H]P Laserjet/Deskjet ?");
    const char family = ReadChoiceKey(p, 'E', 'H', 'X');
    g.ClearViewPort();
    if (p.shell.AbortFlag == 1) return true;
    StripText(g, "[P]ortrait  or  [L]andscape  ?");
    const char orientation = ReadChoiceKey(p, 'P', 'L', 'X');
    g.ClearViewPort();
    if (p.shell.AbortFlag == 1) return true;

    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
    const DumpRaster screen{g.Pixels().data(), g.Width(), g.Height()};
    PrinterOutput out(p);
    const bool landscape = orientation == 'L';
    const DumpOutcome outcome = family == 'E'
                                    ? DumpScreenEscP(screen, landscape ? 0 : 1, landscape ? 1 : 0, out)
                                    : DumpScreenPcl(screen, g.AspectRatio(), landscape ? 1 : 0, out);
    const bool delivered = p.dev.printer->EndJob();
    SetStrip(g);
    return outcome != DumpOutcome::WriteFailed && delivered;
}

}  // namespace

bool PrinterReady(Program& p) { return p.dev.printer && p.dev.printer->Ready(); }

void PrintScreenDialog(Program& p, bool printAtOnce) {
    Graphics& g = *p.dev.graphics;
    g.SetColor(LightGray);
    for (;;) {
        SetStrip(g);
        KeyPress key{false, 'P'};
        if (!printAtOnce) {
            g.ClearViewPort();
            StripText(g, "[P]rint, SPACE BAR for menu...");
            key = ReadKeyPress(p);
            if (!key.extended) key.code = static_cast<std::uint8_t>(std::toupper(key.code));
        } else {
            printAtOnce = false;
        }
        if (key.Is('P')) {
            g.ClearViewPort();
            if (!PrinterReady(p)) {
                StripText(g, "Printer not ready!");
                p.dev.clock->Delay(1500);
            } else {
                if (!PrintOnce(p)) {
                    g.ClearViewPort();
                    StripText(g, "Printer error: the output could not be sent!");
                    p.dev.clock->Delay(1500);
                }
                p.shell.AbortFlag = 0;
            }
        }
        if (key.Is(' ') || key.Is(Key::Escape)) return;
    }
}

}  // namespace hilalix
