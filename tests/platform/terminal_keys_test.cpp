#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hilalix {
namespace {

std::vector<int> Decode(const std::string& bytes, bool pauseAtEnd = true) {
    TerminalKeyDecoder d;
    for (unsigned char b : bytes) d.Feed(b);
    if (pauseAtEnd) d.Flush();
    std::vector<int> keys;
    while (d.HasKey()) keys.push_back(d.PopKey());
    return keys;
}

TEST(TerminalKeys, Sequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"plain", "aZ1 ", {'a', 'Z', '1', ' '}},
        {"enter", "\r\n", {13, 13}},
        {"backspace 127 and 8", "\x7f\b", {8, 8}},
        {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {0, 72, 0, 80, 0, 77, 0, 75}},
        {"application arrows", "\x1bOA\x1bOD", {0, 72, 0, 75}},
        {"xterm home/end", "\x1b[H\x1b[F\x1bOH\x1bOF", {0, 71, 0, 79, 0, 71, 0, 79}},
        {"vt220 home/end", "\x1b[1~\x1b[4~", {0, 71, 0, 79}},
        {"rxvt home/end", "\x1b[7~\x1b[8~", {0, 71, 0, 79}},
        {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {0, 82, 0, 83, 0, 73, 0, 81}},
        {"F1-F4 SS3", "\x1bOP\x1bOS", {0, 59, 0, 62}},
        {"F1, F5, F6, F10, F11, F12", "\x1b[11~\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
         {0, 59, 0, 63, 0, 64, 0, 68, 0, 133, 0, 134}},
        {"linux console F1", "\x1b[[A", {0, 59}},
        {"modifiers dropped", "\x1b[1;5A\x1b[3;2~", {0, 72, 0, 83}},
        {"lone escape", "\x1b", {27}},
        {"escape then a key", "\x1bq", {27, 'q'}},
        {"two escapes", "\x1b\x1b", {27, 27}},
        {"unknown sequence dropped", "\x1b[99~x", {'x'}},
        {"utf-8 to cp437", "\xc3\xa9\xc2\xb1", {130, 241}},
        {"utf-8 without cp437 code dropped", "\xe2\x82\xac" "a", {'a'}},
        {"NUL dropped", std::string("a\0b", 3), {'a', 'b'}},
    };
    for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.keys) << c.name;
}

TEST(TerminalKeys, EscapeWaitsForThePause) {
    TerminalKeyDecoder d;
    d.Feed(27);
    EXPECT_FALSE(d.HasKey());
    EXPECT_TRUE(d.Pending());
    d.Flush();
    ASSERT_TRUE(d.HasKey());
    EXPECT_EQ(d.PopKey(), 27);
    // A sequence split over two reads still decodes.
    d.Feed(27);
    d.Feed('[');
    EXPECT_FALSE(d.HasKey());
    d.Feed('B');
    EXPECT_EQ(d.PopKey(), 0);
    EXPECT_EQ(d.PopKey(), 80);
}

}  // namespace
}  // namespace hilalix
