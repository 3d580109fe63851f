// The print dialog through the headless backend: keys in, printer bytes and
// the strip's pixels out.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer_file.hpp"
#include "platform/printer_memory.hpp"
#include "printing/screen_dump.hpp"
#include "printing/ui/print_dialog.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// Keys typed after a pause: a Hold hides the keys behind it from the dump's
// keyboard poll, as if they were pressed once the dump is over; a waiting
// read goes past it.
class PacedKeyboard : public Keyboard {
public:
    static constexpr int Hold = -1;
    void Type(const std::string& s) {
        for (char c : s) q_.push_back(static_cast<std::uint8_t>(c));
    }
    void Pause() { q_.push_back(Hold); }
    void PressExtended(std::uint8_t scan) { q_.push_back(0), q_.push_back(scan); }
    bool KeyPressed() override { return !q_.empty() && q_.front() != Hold; }
    std::uint8_t ReadKey() override {
        while (!q_.empty() && q_.front() == Hold) q_.pop_front();
        if (q_.empty()) throw ScriptExhausted();
        const int k = q_.front();
        q_.pop_front();
        return static_cast<std::uint8_t>(k);
    }
    std::size_t Remaining() const { return q_.size(); }

private:
    std::deque<int> q_;
};

// After a print the prompt says where SPACE leads: back to the chart.
const std::string kPrompt = "[P]rint again, SPACE BAR to return to the chart...";

struct PrintFixture : ::testing::Test {
    test::HeadlessProgram h;
    MemoryPrinter printer;
    PacedKeyboard keys;

    void SetUp() override {
        h.p.dev.printer = &printer;
        h.p.dev.keys = &keys;
        h.graphics.InitGraph(GraphDriver::Detect, 0);
        h.graphics.SetColor(Yellow);
        h.graphics.Circle(320, 240, 100);
        h.graphics.Line(0, 0, 639, 479);  // runs through the strip too
    }

    // The bytes a dump of the screen as it is now, with the strip cleared, gives.
    std::vector<std::uint8_t> Expected(bool epson, bool landscape) const {
        Graphics copy = h.graphics;
        copy.SetViewPort(0, copy.GetMaxY() - 10, copy.GetMaxX(), copy.GetMaxY(), true);
        copy.ClearViewPort();
        const DumpRaster raster{copy.Pixels().data(), copy.Width(), copy.Height()};
        CollectedDump out;
        if (epson)
            DumpScreenEscP(raster, landscape ? 0 : 1, landscape ? 1 : 0, out);
        else
            DumpScreenPcl(raster, copy.AspectRatio(), landscape ? 1 : 0, out);
        return out.bytes;
    }

    // The strip shows exactly this text in light grey and nothing else.
    bool StripShows(const std::string& text) const { return RowsShow(469, text); }
    // The line above the strip, rows 458 to 468, likewise.
    bool NoteShows(const std::string& text) const { return RowsShow(458, text); }
    bool RowsShow(int top, const std::string& text) const {
        Graphics ref;
        ref.InitGraph(GraphDriver::Detect, 0);
        ref.SetViewPort(0, top, ref.GetMaxX(), top + 10, true);
        ref.SetColor(LightGray);
        ref.OutTextXY(0, 0, text);
        for (int y = top; y <= top + 10; ++y)
            for (int x = 0; x <= ref.GetMaxX(); ++x)
                if (ref.Pixels()[y * 640 + x] != h.graphics.Pixels()[y * 640 + x]) return false;
        return true;
    }
};

TEST_F(PrintFixture, EachChoiceSendsItsDumpAndThePromptComesBack) {
    struct Case {
        const char* keys;
        bool epson, landscape;
    };
    const Case cases[] = {{"EP", true, false}, {"el", true, true}, {"HP", false, false}, {"hL", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        printer.bytes.clear();
        const auto expected = Expected(c.epson, c.landscape);
        keys.Type(c.keys);
        keys.Pause();
        keys.Type(" ");
        PrintScreenDialog(h.p, true);
        EXPECT_EQ(printer.bytes, expected);
        EXPECT_TRUE(StripShows(kPrompt));
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        // On return: the strip is the viewport, clipping on, colour 7.
        const auto vp = h.graphics.GetViewSettings();
        EXPECT_EQ(vp.y1, 469);
        EXPECT_EQ(vp.y2, 479);
        EXPECT_TRUE(vp.clip);
        EXPECT_EQ(h.graphics.GetColor(), LightGray);
    }
}

TEST_F(PrintFixture, WithoutAPrinterNothingIsSentAndTheMessageShows) {
    h.p.dev.printer = nullptr;
    keys.Type(" ");
    const auto t0 = h.clock.Milliseconds();
    PrintScreenDialog(h.p, true);
    EXPECT_EQ(h.clock.Milliseconds() - t0, 1500u);
    EXPECT_TRUE(StripShows(kPrompt));

    printer.ready = false;  // a printer that is switched off
    h.p.dev.printer = &printer;
    keys.Type("P");  // the message is on screen while the dialog waits 1.5 s
    keys.Type("\x1B");
    PrintScreenDialog(h.p, false);
    EXPECT_TRUE(printer.bytes.empty());
}

TEST_F(PrintFixture, EscapeAtAQuestionSendsNothingAndClearsAbortFlag) {
    for (const char* script : {"\x1B", "E\x1B", "Hx\x1B"}) {
        SCOPED_TRACE(script);
        keys.Type(script);
        keys.Type(" ");
        PrintScreenDialog(h.p, true);
        EXPECT_TRUE(printer.bytes.empty());
        EXPECT_EQ(h.p.shell.AbortFlag, 0);
        EXPECT_EQ(keys.Remaining(), 0u);
    }
}

TEST_F(PrintFixture, ASecondPrintAfterAnAbortedDumpPrintsInFull) {
    // ESC is waiting when the dump starts: it stops before the first data byte.
    keys.Type("HP\x1B");
    keys.Pause();
    keys.Type("PHP");
    keys.Pause();
    keys.Type(" ");
    PrintScreenDialog(h.p, true);
    const auto full = Expected(false, false);
    ASSERT_EQ(printer.jobEnds.size(), 2u);
    const std::size_t aborted = printer.jobEnds[0];
    const std::string firstRow = "\x1B&a690.0h500.0V\x1B*r1A\x1B*b80W";
    ASSERT_LT(aborted, full.size());
    EXPECT_TRUE(std::equal(printer.bytes.begin(), printer.bytes.begin() + aborted, full.begin()));
    EXPECT_EQ(std::string(printer.bytes.begin() + aborted - firstRow.size(), printer.bytes.begin() + aborted), firstRow);
    EXPECT_EQ(std::vector<std::uint8_t>(printer.bytes.begin() + aborted, printer.bytes.end()), full);
}

TEST_F(PrintFixture, AWriteErrorIsReportedAndTheScreenCarriesOn) {
    printer.failAfter = 100;
    keys.Type("EP");
    keys.Pause();
    keys.Type(" ");
    const auto t0 = h.clock.Milliseconds();
    PrintScreenDialog(h.p, true);
    EXPECT_EQ(printer.bytes.size(), 100u);
    EXPECT_EQ(printer.jobEnds.size(), 1u);
    EXPECT_EQ(h.clock.Milliseconds() - t0, 1500u);  // the error message's pause
    EXPECT_TRUE(StripShows(kPrompt));

    SetUp();  // the line above the strip names the printer while the prompt waits
    keys.Type("EP");
    keys.Pause();
    EXPECT_THROW(PrintScreenDialog(h.p, true), ScriptExhausted);
    EXPECT_TRUE(NoteShows("Tried memory."));
    EXPECT_EQ(h.p.shell.AbortFlag, 0);
}

// Not ready: the line above the strip says which printer was tried and why,
// with the hint --printer, and stays while the prompt waits.
TEST_F(PrintFixture, NotReadySaysWhichPrinterAndWhy) {
    test::ScratchDirectory dir;
    FilePrinter unwritable("no/such/dir/out.prn");
    struct Case { PrinterPort* port; std::string target, line; };
    const Case cases[] = {
        {nullptr, "", "No printer given: start with --printer device:PATH, cups:QUEUE or file:PATH"},
        {nullptr, "lpt1",
         "unknown printer target \"lpt1\" (use device:PATH, cups:QUEUE, file:PATH or none) (see --printer)"},
        {&printer, "", "memory: switched off (choose with --printer)"},
        {&unwritable, "file:no/such/dir/out.prn",
         "file no/such/dir/out.prn: not writable (No such file or directory) (choose with --printer)"},
    };
    printer.ready = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        h.p.dev.printer = c.port;
        h.p.run.printerTarget = c.target;
        EXPECT_THROW(PrintScreenDialog(h.p, true), ScriptExhausted);  // at the prompt
        EXPECT_TRUE(NoteShows(c.line));
        EXPECT_TRUE(StripShows(kPrompt));
    }
}

// A print says where it went until the next key; the line is then taken
// away, so a second print shows the picture only.
TEST_F(PrintFixture, APrintSaysWhereItWentAndTheNoteIsNotPrinted) {
    const Graphics before = h.graphics;
    const auto picture = Expected(true, false);
    keys.Type("EP");
    keys.Pause();
    EXPECT_THROW(PrintScreenDialog(h.p, true), ScriptExhausted);
    EXPECT_TRUE(NoteShows("Printed to memory."));
    EXPECT_TRUE(StripShows(kPrompt));

    SetUp();
    printer.bytes.clear();
    printer.jobEnds.clear();
    keys.Type("EP");
    keys.Pause();
    keys.Type("PEP");
    keys.Pause();
    keys.Type(" ");
    PrintScreenDialog(h.p, true);
    ASSERT_EQ(printer.jobEnds.size(), 2u);
    EXPECT_EQ(std::vector<std::uint8_t>(printer.bytes.begin() + printer.jobEnds[0], printer.bytes.end()), picture);
    for (int y = 458; y <= 468; ++y)  // the picture under the note is back
        for (int x = 0; x < 640; ++x) ASSERT_EQ(h.graphics.Pixels()[y * 640 + x], before.Pixels()[y * 640 + x]) << x << "," << y;
}

TEST_F(PrintFixture, OnlyPStartsAPrintAtThePrompt) {
    // Down arrow (0, 80) carries the scan code of "P": it must not print.
    keys.PressExtended(80);
    keys.Type("q\r");
    keys.Type(" ");
    PrintScreenDialog(h.p, false);
    EXPECT_TRUE(printer.bytes.empty());
    EXPECT_EQ(keys.Remaining(), 0u);
}

}  // namespace
}  // namespace hilalix
