#include "printing/ui/print_dialog.hpp"

#include <cctype>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer_factory.hpp"
#include "platform/printer_port.hpp"
#include "printing/screen_dump.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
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
            const KeyPress k = ReadKeyPress(*p_.dev.keys);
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

// A line just above the strip for what the strip has no room for: why the
// printer is not ready, where a print went. The picture under it is kept and
// put back at the next key, before anything is printed.
class NoteAboveStrip {
public:
    explicit NoteAboveStrip(Graphics& g) : g_(g) {}
    void Show(const std::string& text) {
        Remove();
        const Graphics::ViewPort strip = g_.GetViewSettings();
        top_ = g_.GetMaxY() - 21;
        g_.SetViewPort(0, 0, g_.GetMaxX(), g_.GetMaxY(), true);
        for (int y = top_; y < top_ + kRows; ++y)
            for (int x = 0; x <= g_.GetMaxX(); ++x) kept_.push_back(static_cast<std::uint8_t>(g_.GetPixel(x, y)));
        g_.SetViewPort(0, top_, g_.GetMaxX(), top_ + kRows - 1, true);
        g_.ClearViewPort();
        StripText(g_, text);
        g_.SetViewPort(strip.x1, strip.y1, strip.x2, strip.y2, strip.clip);
    }
    void Remove() {
        if (kept_.empty()) return;
        const Graphics::ViewPort strip = g_.GetViewSettings();
        const int colour = g_.GetColor();
        g_.SetViewPort(0, 0, g_.GetMaxX(), g_.GetMaxY(), true);
        std::size_t i = 0;
        for (int y = top_; y < top_ + kRows; ++y)
            for (int x = 0; x <= g_.GetMaxX(); ++x) g_.PutPixel(x, y, kept_[i++]);
        kept_.clear();
        g_.SetViewPort(strip.x1, strip.y1, strip.x2, strip.y2, strip.clip);
        g_.SetColor(colour);
    }

private:
    static constexpr int kRows = 11;
    Graphics& g_;
    int top_ = 0;
    std::vector<std::uint8_t> kept_;
};

// The printer of the run in words, and why it is not ready.
std::string NotReadyLine(const Program& p) {
    if (p.dev.printer) {
        return p.dev.printer->Describe() + ": " + p.dev.printer->NotReadyReason() + " (choose with --printer)";
    }
    if (!p.run.printerTarget.empty()) {
        std::string why;
        MakePrinterPort(p.run.printerTarget, &why);
        if (!why.empty()) return why + " (see --printer)";
    }
    return "No printer given: start with --printer device:PATH, cups:QUEUE or file:PATH";
}

enum class PrintResult { Cancelled, Stopped, Printed, Failed };

// One print: the two questions and the dump.
PrintResult PrintOnce(Program& p) {
    Graphics& g = *p.dev.graphics;
    StripText(g, "[E]pson dot matrix printer  or  [H]P Laserjet/Deskjet ?");
    const char family = ReadChoiceKey(ConsoleOf(p), 'E', 'H', 'X');
    g.ClearViewPort();
    if (p.shell.AbortFlag == 1) return PrintResult::Cancelled;
    StripText(g, "[P]ortrait  or  [L]andscape  ?");
    const char orientation = ReadChoiceKey(ConsoleOf(p), 'P', 'L', 'X');
    g.ClearViewPort();
    if (p.shell.AbortFlag == 1) return PrintResult::Cancelled;

    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), false);
    const DumpRaster screen{g.Pixels().data(), g.Width(), g.Height()};
    PrinterOutput out(p);
    const bool landscape = orientation == 'L';
    const DumpOutcome outcome = family == 'E'
                                    ? DumpScreenEscP(screen, landscape ? 0 : 1, landscape ? 1 : 0, out)
                                    : DumpScreenPcl(screen, g.AspectRatio(), landscape ? 1 : 0, out);
    const bool delivered = p.dev.printer->EndJob();
    SetStrip(g);
    if (outcome == DumpOutcome::WriteFailed || !delivered) return PrintResult::Failed;
    return outcome == DumpOutcome::Completed ? PrintResult::Printed : PrintResult::Stopped;
}

}  // namespace

bool PrinterReady(Program& p) { return p.dev.printer && p.dev.printer->Ready(); }

void PrintScreenDialog(Program& p, bool printAtOnce) {
    Graphics& g = *p.dev.graphics;
    g.SetColor(LightGray);
    NoteAboveStrip note(g);
    for (;;) {
        SetStrip(g);
        KeyPress key{false, 'P'};
        if (!printAtOnce) {
            g.ClearViewPort();
            // SPACE leaves the dialog for the chart it was called from.
            StripText(g, "[P]rint again, SPACE BAR to return to the chart...");
            key = ReadKeyPress(*p.dev.keys);
            note.Remove();
            if (!key.extended) key.code = static_cast<std::uint8_t>(std::toupper(key.code));
        } else {
            printAtOnce = false;
        }
        if (key.Is('P')) {
            g.ClearViewPort();
            if (!PrinterReady(p)) {
                note.Show(NotReadyLine(p));
                StripText(g, "Printer not ready!");
                p.dev.clock->Delay(1500);
            } else {
                const PrintResult result = PrintOnce(p);
                if (result == PrintResult::Failed) {
                    g.ClearViewPort();
                    note.Show("Tried " + p.dev.printer->Describe() + ".");
                    StripText(g, "Printer error: the output could not be sent!");
                    p.dev.clock->Delay(1500);
                } else if (result == PrintResult::Printed) {
                    note.Show("Printed to " + p.dev.printer->Describe() + ".");
                }
                p.shell.AbortFlag = 0;
            }
        }
        if (key.Is(' ') || key.Is(Key::Escape)) return;
    }
}

}  // namespace hilalix
