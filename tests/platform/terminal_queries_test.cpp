// What the terminal answers to the graphics queries, read from its bytes and
// from a scripted pseudo-terminal that answers or stays silent.
#include "platform/terminal/terminal_queries.hpp"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/terminal/key_decoder.hpp"

namespace hilalix {
namespace {

using TerminalKind = TerminalGraphicsKind;

TEST(TerminalQueries, AnswersOfKnownTerminals) {
    struct Case {
        const char* terminal;
        std::string bytes;
        TerminalKind kind;
        int cellWidth, cellHeight, registers, maxWidth;
    };
    const Case cases[] = {
        // Debian 12's xterm with -ti vt340 and without it, as captured.
        {"xterm vt340", "\x1b[?1;0;1024S\x1b[?2;0;800;510S\x1b[?63;1;2;4;6;9;15;16;22;28c", TerminalKind::Sixel, 0, 0, 1024, 800},
        {"xterm", "\x1b[?1;3S\x1b[?2;3S\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", TerminalKind::Symbols, 0, 0, 0, 0},
        {"tmux 3.3", "\x1b[?1;2c", TerminalKind::Symbols, 0, 0, 0, 0},
        {"kitty", "\x1b[6;20;10t\x1b[4;500;800t\x1b[?62;c\x1b_Gi=31;OK\x1b\\\x1b[?62;c", TerminalKind::Kitty, 10, 20, 0, 0},
        {"refuses kitty images", "\x1b[?62;4c\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62;4c", TerminalKind::Sixel, 0, 0, 0, 0},
        {"silent", "", TerminalKind::Symbols, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        TerminalAnswers a;
        std::string bytes = c.bytes, typed;
        ReadTerminalAnswers(bytes, a, typed);
        EXPECT_EQ(ChooseTerminalGraphics(a), c.kind);
        EXPECT_EQ(a.answered, !c.bytes.empty());
        EXPECT_EQ(a.cellWidth, c.cellWidth);
        EXPECT_EQ(a.cellHeight, c.cellHeight);
        EXPECT_EQ(a.colourRegisters, c.registers);
        EXPECT_EQ(a.sixelMaxWidth, c.maxWidth);
        EXPECT_TRUE(typed.empty()) << typed;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST(TerminalQueries, KeysBetweenAnswersAreKeptAndSplitAnswersWait) {
    TerminalAnswers a;
    std::string typed, bytes = "x\x1b[A\x1b[6;1";  // a key, Up, and half a cell-size answer
    ReadTerminalAnswers(bytes, a, typed);
    EXPECT_EQ(typed, "x\x1b[A");
    EXPECT_EQ(bytes, "\x1b[6;1");
    bytes += "7;8t\x1b[?63;4c\r";
    ReadTerminalAnswers(bytes, a, typed);
    EXPECT_EQ(a.cellHeight, 17);
    EXPECT_EQ(a.cellWidth, 8);
    EXPECT_TRUE(a.sixel);
    EXPECT_EQ(typed, "x\x1b[A\r");
    EXPECT_TRUE(bytes.empty());
}

TEST(TerminalQueries, HostileNumbersAreNeverTakenAsSizes) {
    struct Case {
        const char* reply;
        int TerminalAnswers::*field;
    };
    const Case cases[] = {
        {"\x1b[6;99999999;99999999t", &TerminalAnswers::cellWidth},
        {"\x1b[6;99999999;99999999t", &TerminalAnswers::cellHeight},
        {"\x1b[6;16;99999999999999999999t", &TerminalAnswers::cellWidth},
        {"\x1b[6;16;0t", &TerminalAnswers::cellWidth},
        {"\x1b[4;2147483647;2147483647t", &TerminalAnswers::areaWidth},
        {"\x1b[4;4294967296;100t", &TerminalAnswers::areaHeight},
        {"\x1b[?1;0;99999999999S", &TerminalAnswers::colourRegisters},
        {"\x1b[?2;0;2147483648;100S", &TerminalAnswers::sixelMaxWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        TerminalAnswers a;
        std::string bytes = c.reply, typed;
        ReadTerminalAnswers(bytes, a, typed);
        EXPECT_EQ(a.*c.field, 0);
        EXPECT_TRUE(typed.empty());
    }
    // Sane values beside them still count.
    TerminalAnswers a;
    std::string bytes = "\x1b[6;99999999;8t\x1b[6;17;9t", typed;
    ReadTerminalAnswers(bytes, a, typed);
    EXPECT_EQ(a.cellHeight, 17);
    EXPECT_EQ(a.cellWidth, 9);
}

TEST(TerminalQueries, LateAnswersAreNoKeys) {
    TerminalKeyDecoder d;
    for (char c : std::string("\x1b[?2;0;800;510S\x1b[?63;1;4c\x1b_Gi=31;OK\x1b\\a")) d.Feed(static_cast<std::uint8_t>(c));
    ASSERT_TRUE(d.HasKey());
    EXPECT_EQ(d.PopKey(), 'a');
    EXPECT_FALSE(d.HasKey());
}

// A pseudo-terminal whose far end answers each round of queries with
// `answers` (one string per device-attributes query), or stays silent.
struct ScriptedTerminal {
    int master = -1, slave = -1;
    std::thread player;

    explicit ScriptedTerminal(std::vector<std::string> answers) {
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return;
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
        player = std::thread([this, answers] {
            std::string heard;
            std::size_t round = 0;
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < end) {
                pollfd fd{master, POLLIN, 0};
                if (::poll(&fd, 1, 20) <= 0) continue;
                char b[256];
                const ssize_t n = ::read(master, b, sizeof b);
                if (n <= 0) return;
                heard.append(b, static_cast<std::size_t>(n));
                for (std::size_t at; (at = heard.find("\x1b[c")) != std::string::npos;) {
                    heard.erase(0, at + 3);
                    if (round < answers.size() && !answers[round].empty())
                        (void)!::write(master, answers[round].data(), answers[round].size());
                    ++round;
                }
                if (round >= answers.size()) return;
            }
        });
    }
    ~ScriptedTerminal() {
        if (player.joinable()) player.join();
        ::close(master);
        ::close(slave);
    }
};

TEST(TerminalQueries, ScriptedTerminalsChooseRightlyAndSilenceCostsOneWait) {
    struct Case {
        const char* terminal;
        std::vector<std::string> answers;
        TerminalKind kind;
        bool answered;
    };
    const Case cases[] = {
        {"sixel", {"\x1b[?63;1;2;4;6c"}, TerminalKind::Sixel, true},
        {"kitty in the second round", {"\x1b[?62;c", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c"}, TerminalKind::Kitty, true},
        {"VT100 class: no kitty round", {"\x1b[?1;2c"}, TerminalKind::Symbols, true},
        {"silent", {""}, TerminalKind::Symbols, false},
        {"silent in the kitty round", {"\x1b[?62;4c", ""}, TerminalKind::Sixel, true},
    };
    constexpr int kTimeoutMs = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        ScriptedTerminal t(c.answers);
        if (t.master < 0) GTEST_SKIP() << "no pseudo-terminal here";
        std::string typed;
        const auto start = std::chrono::steady_clock::now();
        const TerminalAnswers a = QueryTerminal(t.slave, t.slave, kTimeoutMs, typed);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(ChooseTerminalGraphics(a), c.kind);
        EXPECT_EQ(a.answered, c.answered);
        EXPECT_TRUE(typed.empty()) << typed;
        EXPECT_LT(took, std::chrono::milliseconds(2 * kTimeoutMs + 500));  // two rounds at most, never a hang
    }
}

}  // namespace
}  // namespace hilalix
