#include "lunar/ui/screen_keys.hpp"

#include "platform/keyboard.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

bool IsTimeStepScanCode(std::uint8_t code) {
    return code == Key::Home || code == Key::PgUp || code == Key::End || code == Key::PgDn || code == Key::Ins ||
           code == Key::Del;
}

}  // namespace

KeyPress ReadLunarScreenKey(Program& p, char (*normalise)(char), std::string_view accepted) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) {
            if (IsTimeStepScanCode(k.code)) return k;
            continue;
        }
        const char c = normalise(static_cast<char>(k.code));
        if (accepted.find(c) != std::string_view::npos) return {false, static_cast<std::uint8_t>(c)};
    }
}

}  // namespace hilalix
