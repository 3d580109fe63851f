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
#include <string>

#include "platform/text_screen.hpp"

namespace hilalix {
namespace {

struct Child {
    pid_t pid = -1;
    int master = -1;
    std::string output;

    // Reads what the child writes until `text` shows up or a second passes.
    bool WaitFor(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) return output.find(text) != std::string::npos;
            output.append(buffer, static_cast<std::size_t>(n));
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

}  // namespace
}  // namespace hilalix
