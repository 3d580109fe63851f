// The terminal backend on a pseudo-terminal: what it draws, the keys it
// reads, and the terminal it leaves behind, also when killed by a signal.
#include "platform/terminal/terminal_backend.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"

namespace hilalix {
namespace {

struct Child {
    pid_t pid = -1;
    int master = -1;
    std::string output;
    std::string answer;  // what the terminal says to each device-attributes query
    std::size_t queriesAnswered = 0;

    std::size_t Count(const std::string& text) const {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = output.find(text, at)) != std::string::npos; at += text.size()) ++n;
        return n;
    }
    // Reads what the child writes until `text` shows up `times` times or ten seconds pass
    // (generous: a loaded machine may be slow to schedule the child).
    bool WaitFor(const std::string& text, std::size_t times = 1) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Count(text) < times) {
            if (std::chrono::steady_clock::now() > end) return false;
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) return Count(text) >= times;
            output.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t at = 0, seen = 0; (at = output.find("\x1b[c", at)) != std::string::npos; at += 3)
                if (++seen > queriesAnswered && !answer.empty()) {
                    ++queriesAnswered;
                    (void)!::write(master, answer.data(), answer.size());
                }
        }
        return true;
    }
    int Wait() {
        int status = 0;
        ::waitpid(pid, &status, 0);
        WaitFor("\x1b[?1049l");
        return status;
    }
    termios Settings() const {
        termios t{};
        ::tcgetattr(master, &t);
        return t;
    }
};

// The child shows a screen, then exits with the code of the keys it reads:
// the first key, or 100 + scan code for an extended one.
Child StartChild(unsigned short rows = 25, unsigned short columns = 80) {
    Child c;
    winsize size{rows, columns, 0, 0};
    c.pid = ::forkpty(&c.master, nullptr, nullptr, &size);
    if (c.pid == 0) {
        TextScreen screen;
        screen.TextBackground(1);
        screen.TextColor(14);
        screen.Write(std::string("Hi") + static_cast<char>(176));
        int code = 1;
        {
            TerminalBackend terminal(screen, nullptr, "/dev/null");
            const int k = terminal.ReadKey();
            code = k == 0 ? 100 + terminal.ReadKey() : k;
        }
        ::_exit(code);
    }
    return c;
}

TEST(TerminalBackend, DrawsReadsAndRestores) {
    Child c = StartChild();
    if (c.pid < 0) GTEST_SKIP() << "no pseudo-terminal here";
    const termios before = c.Settings();
    ASSERT_TRUE(c.WaitFor("\xe2\x96\x91")) << c.output;  // the light shade as UTF-8
    EXPECT_NE(c.output.find("\x1b[?1049h"), std::string::npos);  // the alternate screen
    EXPECT_NE(c.output.find("\x1b[0;93;44mHi"), std::string::npos) << c.output;  // yellow on blue
    EXPECT_EQ(c.Settings().c_lflag & ICANON, 0u);  // raw while running
    ASSERT_EQ(::write(c.master, "\x1b[B", 3), 3);
    const int status = c.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 100 + 80);  // Down
    EXPECT_NE(c.output.find("\x1b[?1049l"), std::string::npos);
    EXPECT_EQ(c.Settings().c_lflag & (ICANON | ECHO), before.c_lflag & (ICANON | ECHO));
    ::close(c.master);
}

TEST(TerminalBackend, LoneEscapeAndBackspace) {
    struct Case {
        std::string bytes;
        int code;
    };
    for (const Case& k : {Case{"\x1b", 27}, Case{"\x7f", 8}, Case{"\r", 13}}) {
        Child c = StartChild();
        if (c.pid < 0) GTEST_SKIP() << "no pseudo-terminal here";
        ASSERT_TRUE(c.WaitFor("Hi"));
        ASSERT_EQ(::write(c.master, k.bytes.data(), k.bytes.size()), static_cast<ssize_t>(k.bytes.size()));
        const int status = c.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), k.code);
        ::close(c.master);
    }
}

// A terminal too small for the screen is told so, in lines broken between
// words.
TEST(TerminalBackend, TooSmallTerminalMessageWrapsBetweenWords) {
    Child c = StartChild(20, 60);
    if (c.pid < 0) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_TRUE(c.WaitFor("60 x 20.")) << c.output;
    EXPECT_NE(c.output.find("\x1b[1;1HHilalix needs a terminal of at least 80 x 25 characters;"), std::string::npos)
        << c.output;
    EXPECT_NE(c.output.find("\x1b[2;1Hthis one is 60 x 20."), std::string::npos) << c.output;
    ASSERT_EQ(::write(c.master, "\r", 1), 1);
    c.Wait();
    ::close(c.master);
}

TEST(TerminalBackend, SignalRestoresTheTerminal) {
    Child c = StartChild();
    if (c.pid < 0) GTEST_SKIP() << "no pseudo-terminal here";
    ASSERT_TRUE(c.WaitFor("Hi"));
    ::kill(c.pid, SIGTERM);
    const int status = c.Wait();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_NE(c.output.find("\x1b[?1049l"), std::string::npos);
    EXPECT_NE(c.Settings().c_lflag & ICANON, 0u);
    ::close(c.master);
}

// The child shows a graphics screen with a label, adds a second label after
// a key, then exits with the kind of graphics it chose after another key.
Child StartGraphicsChild(std::string answer, std::optional<TerminalGraphicsKind> forced = std::nullopt) {
    Child c;
    c.answer = std::move(answer);
    winsize size{25, 80, 640, 400};
    c.pid = ::forkpty(&c.master, nullptr, nullptr, &size);
    if (c.pid == 0) {
        TextScreen screen;
        Graphics graphics;
        int code = 99;
        {
            // The screen is saved as a PNG: into a file of its own, never over a device.
            const std::string png = (std::filesystem::temp_directory_path() / ("hilalix-terminal-test-" + std::to_string(::getpid()) + ".png")).string();
            TerminalBackend terminal(screen, &graphics, png, forced);
            graphics.InitGraph(GraphDriver::Detect, 0);
            graphics.SetColor(Yellow);
            graphics.Circle(320, 240, 100);
            graphics.OutTextXY(100, 440, "Sunset 18h 28m 49s");
            terminal.ReadKey();
            graphics.OutTextXY(100, 20, "Moonset 19h");
            terminal.ReadKey();
            code = static_cast<int>(terminal.GraphicsKind());
            ::unlink(png.c_str());
        }
        ::_exit(code);
    }
    return c;
}

TEST(TerminalBackend, GraphicsAsTheTerminalAnswers) {
    struct Case {
        const char* terminal;
        std::string answer;
        std::optional<TerminalGraphicsKind> forced;
        TerminalGraphicsKind kind;
        std::string shows;  // in what the child writes
    };
    const Case cases[] = {
        {"sixel", "\x1b[?63;1;4c", std::nullopt, TerminalGraphicsKind::Sixel, "\x1bP0;1;0q"},
        {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", std::nullopt, TerminalGraphicsKind::Kitty, "\x1b_Ga=T,f=100"},
        {"silent", "", std::nullopt, TerminalGraphicsKind::Symbols, "Sunset 18h 28m 49s"},
        {"told to use sixel", "", TerminalGraphicsKind::Sixel, TerminalGraphicsKind::Sixel, "\x1bP0;1;0q"},
        {"told to use symbols", "\x1b[?63;1;4c", TerminalGraphicsKind::Symbols, TerminalGraphicsKind::Symbols, "Sunset 18h 28m 49s"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.terminal);
        Child c = StartGraphicsChild(k.answer, k.forced);
        if (c.pid < 0) GTEST_SKIP() << "no pseudo-terminal here";
        EXPECT_TRUE(c.WaitFor(k.shows)) << k.shows;
        const std::size_t first = c.output.size();
        ASSERT_EQ(::write(c.master, "x", 1), 1);
        // The second label: as characters, or as a second image (for sixel
        // only the band of cells it is in).
        const bool symbols = k.kind == TerminalGraphicsKind::Symbols;
        EXPECT_TRUE(symbols ? c.WaitFor("Moonset 19h") : c.WaitFor(k.shows, 2));
        if (k.kind == TerminalGraphicsKind::Sixel) {
            const std::size_t second = c.output.find("\"1;1;", c.output.find(k.shows, first));
            ASSERT_NE(second, std::string::npos);
            const int height = std::atoi(c.output.c_str() + c.output.find(';', second + 5) + 1);
            EXPECT_EQ(height, 16);  // one band: the cell is 640 / 80 x 400 / 25 pixels
        }
        ASSERT_EQ(::write(c.master, "x", 1), 1);
        const int status = c.Wait();
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(k.kind));
        EXPECT_EQ(c.Count("Graphics screen saved as "), 1u);  // once a screen
        // Told the kind, the program asks nothing.
        EXPECT_EQ(c.output.find("\x1b[c") == std::string::npos, k.forced == TerminalGraphicsKind::Symbols);
        ::close(c.master);
    }
}

}  // namespace
}  // namespace hilalix
