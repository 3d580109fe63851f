// The headless backend: keys come from a script, delays advance a virtual
// clock at once, and the screen stays readable as cells. Used by the tests
// and by batch runs.
#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "common/date_time.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"

namespace hilalix {

// Thrown by ReadKey when the script has run out, so a test never hangs.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

class ScriptedKeyboard : public Keyboard {
public:
    void Type(std::string_view text);                 // plain characters
    void Press(std::uint8_t ch) { queue_.push_back(ch); }
    void PressExtended(std::uint8_t scan) { queue_.push_back(0); queue_.push_back(scan); }
    // The keys typed after this arrive later: KeyPressed does not see them
    // until a read has waited for them (a timed pause then runs its course).
    void Later() { holds_.push_back(read_ + queue_.size()); }
    std::uint8_t ReadKey() override;
    bool KeyPressed() override { return !queue_.empty() && !(!holds_.empty() && holds_.front() == read_); }
    std::size_t Remaining() const { return queue_.size(); }

private:
    std::deque<std::uint8_t> queue_;
    std::deque<std::size_t> holds_;  // key counts at which later keys start
    std::size_t read_ = 0;           // keys read so far
};

class VirtualClock : public Clock {
public:
    void Delay(int milliseconds) override { now_ += milliseconds > 0 ? milliseconds : 0; }
    void Sound(int hertz) override { tones.push_back(hertz); }
    void NoSound() override {}
    DateTime SystemDateTime() override { return systemDateTime; }
    std::uint64_t Milliseconds() override { return now_; }

    DateTime systemDateTime{2001, 1, 24, 12, 0, 0};
    std::vector<int> tones;

private:
    std::uint64_t now_ = 0;
};

}  // namespace hilalix
