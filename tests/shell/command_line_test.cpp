/*
 * Parses tables of argument lists with ParseCommandLine and compares the returned CommandLine with
 * the expected interface kind, graphics letter, thread count, printer target and terminal
 * graphics. Each row is parsed on its own, and the environment's printer string is handed in as a
 * plain argument, so the rows do not depend on each other. A non-empty error string marks a
 * rejected line, and for such rows no other field is compared.
 */
#include "shell/command_line.hpp"

#include <gtest/gtest.h>

namespace hilalix {
namespace {

TEST(CommandLine, Options) {
    struct Case {
        std::vector<std::string> args;
        // Printer target to fall back on when the arguments name none, nullptr for unset.
        // --printer wins over it, and --printer=none leaves the target empty even when this is
        // set.
        const char* env;
        UiKind ui;
        // 0 when neither h nor s was given, as for "x" and "super". Upper case is folded, so H is
        // expected as 'h'.
        char letter;
        int threads;
        std::string printer;
        bool error;
    };
    const Case cases[] = {
        {{}, nullptr, UiKind::Automatic, 0, 0, "", false},
        {{"s"}, nullptr, UiKind::Automatic, 's', 0, "", false},
        {{"H", "--ui", "terminal"}, nullptr, UiKind::Terminal, 'h', 0, "", false},
        {{"--ui=headless", "h"}, nullptr, UiKind::Headless, 'h', 0, "", false},
        {{"x"}, nullptr, UiKind::Automatic, 0, 0, "", false},          // other letters mean autodetect
        {{"super"}, nullptr, UiKind::Automatic, 0, 0, "", false},
        {{"--threads", "4", "--ui", "window"}, nullptr, UiKind::Window, 0, 4, "", false},
        {{}, "file:/tmp/p.prn", UiKind::Automatic, 0, 0, "file:/tmp/p.prn", false},
        {{"--printer", "cups:lab"}, "file:x", UiKind::Automatic, 0, 0, "cups:lab", false},
        {{"--printer=none"}, "file:x", UiKind::Automatic, 0, 0, "", false},
        {{"--ui", "vga"}, nullptr, UiKind::Automatic, 0, 0, "", true},
        {{"--threads", "-1"}, nullptr, UiKind::Automatic, 0, 0, "", true},
        {{"--threads", "2x"}, nullptr, UiKind::Automatic, 0, 0, "", true},
        {{"--threads"}, nullptr, UiKind::Automatic, 0, 0, "", true},
        {{"s", "h"}, nullptr, UiKind::Automatic, 's', 0, "", true},
        {{"--bogus"}, nullptr, UiKind::Automatic, 0, 0, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args, c.env);
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(!cl.error.empty(), c.error) << joined << cl.error;
        // The remaining columns of an error row are fillers; the 's' in the row with two letters
        // is not compared.
        if (c.error) continue;
        EXPECT_EQ(cl.ui, c.ui) << joined;
        EXPECT_EQ(cl.run.graphicsLetter, c.letter) << joined;
        EXPECT_EQ(cl.run.threads, c.threads) << joined;
        EXPECT_EQ(cl.run.printerTarget, c.printer) << joined;
    }
    EXPECT_TRUE(ParseCommandLine({"--help"}, nullptr).help);
}

TEST(CommandLine, TerminalGraphics) {
    struct Case {
        std::vector<std::string> args;
        TerminalGraphics graphics;
        bool error;
    };
    const Case cases[] = {
        {{}, TerminalGraphics::Automatic, false},
        {{"--graphics", "sixel"}, TerminalGraphics::Sixel, false},
        {{"--graphics=kitty", "h"}, TerminalGraphics::Kitty, false},
        {{"--ui", "terminal", "--graphics", "symbols"}, TerminalGraphics::Symbols, false},
        {{"--graphics", "braille"}, TerminalGraphics::Automatic, true},
        {{"--graphics"}, TerminalGraphics::Automatic, true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args, nullptr);
        EXPECT_EQ(!cl.error.empty(), c.error) << cl.error;
        if (!c.error) {
            EXPECT_EQ(cl.graphics, c.graphics);
        }
    }
}

}  // namespace
}  // namespace hilalix
