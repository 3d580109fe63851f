// The keyboard: ReadKey gives one character; an extended key gives 0 and
// then its PC scan code. KeyPressed never blocks.
#pragma once
#include <cstdint>

namespace hilalix {

namespace Key {
constexpr std::uint8_t Enter = 13, Escape = 27, Backspace = 8, Tab = 9, Space = ' ';
// Scan codes that follow a 0.
constexpr std::uint8_t F1 = 59, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                       Down = 80, PgDn = 81, Ins = 82, Del = 83;
}  // namespace Key

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual std::uint8_t ReadKey() = 0;  // waits (without busy-waiting) for a key
    virtual bool KeyPressed() = 0;       // a key is waiting; never blocks
};

}  // namespace hilalix
