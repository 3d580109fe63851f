// Turns the bytes a terminal sends into the keyboard's codes: characters as
// CP437, special keys as 0 + PC scan code. Knows the xterm, VT220, rxvt and
// Linux console sequences (both Home/End sets); a lone ESC is told from the
// start of a sequence by the caller, which calls Flush after a short pause.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace hilalix {

class TerminalKeyDecoder {
public:
    void Feed(std::uint8_t byte);
    // Nothing more arrived: a pending ESC is the key itself, a pending UTF-8
    // or escape fragment is dropped.
    void Flush();
    bool Pending() const { return !pending_.empty(); }  // an unfinished sequence waits
    bool HasKey() const { return !keys_.empty(); }
    std::uint8_t PopKey();

private:
    void FinishEscape();
    void Emit(std::uint8_t c) { keys_.push_back(c); }
    void EmitScan(std::uint8_t scan) { keys_.push_back(0); keys_.push_back(scan); }

    std::string pending_;  // an escape sequence or UTF-8 character in progress
    std::deque<std::uint8_t> keys_;
};

}  // namespace hilalix
