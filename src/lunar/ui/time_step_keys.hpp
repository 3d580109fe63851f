// The extended keys that step the instant on the lunar screens: Del/Ins a
// day, End/Home an hour, PgDn/PgUp a minute.
#pragma once
#include <cstdint>

#include "platform/keyboard.hpp"

namespace hilalix {

inline bool IsTimeStepScanCode(std::uint8_t code) {
    return code == Key::Home || code == Key::PgUp || code == Key::End || code == Key::PgDn || code == Key::Ins ||
           code == Key::Del;
}

}  // namespace hilalix
