#include "platform/terminal/key_decoder.hpp"

#include <cstdlib>

#include "platform/cp437.hpp"
#include "platform/keyboard.hpp"

namespace hilalix {
namespace {

constexpr std::uint8_t kEsc = 27;
constexpr std::size_t kLongestAnswer = 256;

// The scan code of "ESC [ n ~".
std::uint8_t TildeKey(int n) {
    switch (n) {
        case 1: case 7: return Key::Home;
        case 2: return Key::Ins;
        case 3: return Key::Del;
        case 4: case 8: return Key::End;
        case 5: return Key::PgUp;
        case 6: return Key::PgDn;
        case 11: case 12: case 13: case 14: case 15: return static_cast<std::uint8_t>(59 + n - 11);  // F1-F5
        case 17: case 18: case 19: case 20: case 21: return static_cast<std::uint8_t>(64 + n - 17);  // F6-F10
        case 23: return 133;  // F11
        case 24: return 134;  // F12
        default: return 0;
    }
}

// The scan code of a final letter ("ESC [ A", "ESC O P", ...).
std::uint8_t LetterKey(char c) {
    switch (c) {
        case 'A': return Key::Up;
        case 'B': return Key::Down;
        case 'C': return Key::Right;
        case 'D': return Key::Left;
        case 'H': return Key::Home;
        case 'F': return Key::End;
        case 'P': return 59;  // F1-F4
        case 'Q': return 60;
        case 'R': return 61;
        case 'S': return 62;
        default: return 0;
    }
}

std::size_t Utf8Length(std::uint8_t lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

}  // namespace

void TerminalKeyDecoder::Feed(std::uint8_t b) {
    if (pending_.empty()) {
        if (b == kEsc || b >= 0xC0) {
            pending_ += static_cast<char>(b);
        } else if (b == 127) {
            Emit(Key::Backspace);
        } else if (b == '\n') {
            Emit(Key::Enter);
        } else if (b < 0x80 && b != 0) {
            Emit(b);
        }  // NUL would read as the start of an extended key; a stray UTF-8 continuation byte is dropped too
        return;
    }
    if (static_cast<std::uint8_t>(pending_[0]) != kEsc) {  // UTF-8 character
        if ((b & 0xC0) != 0x80) {
            pending_.clear();
            Feed(b);
            return;
        }
        pending_ += static_cast<char>(b);
        if (pending_.size() == Utf8Length(static_cast<std::uint8_t>(pending_[0]))) {
            const std::string c = Cp437FromUtf8(pending_);
            if (c.size() == 1 && c[0] != '?') Emit(static_cast<std::uint8_t>(c[0]));
            pending_.clear();
        }
        return;
    }
    // Escape sequence: ESC [ params final, ESC O letter, ESC [ [ letter (Linux
    // F1-F5), or a terminal's late answer "ESC _ ... ESC \", which is no key.
    if (pending_.size() > 1 && pending_[1] == '_') {
        pending_ += static_cast<char>(b);
        if ((b == '\\' && pending_[pending_.size() - 2] == kEsc) || pending_.size() > kLongestAnswer) pending_.clear();
        return;
    }
    if (pending_.size() == 1) {
        if (b == '[' || b == 'O' || b == '_') {
            pending_ += static_cast<char>(b);
        } else {  // ESC then an ordinary key (Alt+key): give both
            pending_.clear();
            Emit(kEsc);
            Feed(b);
        }
        return;
    }
    pending_ += static_cast<char>(b);
    if (pending_[1] == 'O') {
        FinishEscape();
    } else if (pending_.size() == 3 && b == '[') {
        // Linux console F1-F5 follow as one more letter
    } else if (b >= 0x40 && b <= 0x7E) {
        FinishEscape();
    } else if (pending_.size() > kLongestAnswer) {
        pending_.clear();
    }
}

void TerminalKeyDecoder::FinishEscape() {
    const std::string s = pending_;
    pending_.clear();
    const char last = s.back();
    if (s[1] == 'O') {
        if (const std::uint8_t k = LetterKey(last)) EmitScan(k);
        return;
    }
    if (s.size() == 4 && s[2] == '[') {  // ESC [ [ A..E
        if (last >= 'A' && last <= 'E') EmitScan(static_cast<std::uint8_t>(59 + last - 'A'));
        return;
    }
    if (s.size() > 3 && (s[2] == '?' || s[2] == '>')) return;  // an answer to a query, not a key
    if (last == '~') {
        if (const std::uint8_t k = TildeKey(std::atoi(s.c_str() + 2))) EmitScan(k);
        return;
    }
    // ESC [ A, and with modifiers ESC [ 1 ; 5 A: the key without them.
    if (const std::uint8_t k = LetterKey(last)) EmitScan(k);
}

void TerminalKeyDecoder::Flush() {
    if (pending_.size() == 1 && static_cast<std::uint8_t>(pending_[0]) == kEsc) Emit(kEsc);
    pending_.clear();
}

std::uint8_t TerminalKeyDecoder::PopKey() {
    const std::uint8_t k = keys_.front();
    keys_.pop_front();
    return k;
}

}  // namespace hilalix
