// Running the two sky charts headless: keys from a script that can also
// hold keys back from a screen dump's keyboard poll and look at the screen
// when the program waits for a key.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/keyboard.hpp"
#include "platform/png_writer.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {

class SkyScript : public Keyboard {
public:
    // Keys, one byte each.
    SkyScript& Type(std::string_view s) {
        for (char c : s) q_.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    SkyScript& Extended(std::uint8_t scan) {
        q_.push_back(std::uint8_t{0});
        q_.push_back(scan);
        return *this;
    }
    // The keys after this are not seen by KeyPressed (a dump runs to its end).
    SkyScript& Hold() {
        q_.push_back(HoldMark{});
        return *this;
    }
    // Runs when the program next waits for a key: the screen is complete.
    SkyScript& Look(std::function<void()> look) {
        q_.push_back(std::move(look));
        return *this;
    }

    bool KeyPressed() override { return !q_.empty() && std::holds_alternative<std::uint8_t>(q_.front()); }
    std::uint8_t ReadKey() override {
        for (;;) {
            if (q_.empty()) throw ScriptExhausted();
            Item item = std::move(q_.front());
            q_.pop_front();
            if (auto* k = std::get_if<std::uint8_t>(&item)) return *k;
            if (auto* f = std::get_if<std::function<void()>>(&item)) (*f)();
        }
    }
    std::size_t Remaining() const { return q_.size(); }

private:
    struct HoldMark {};
    using Item = std::variant<std::uint8_t, HoldMark, std::function<void()>>;
    std::deque<Item> q_;
};

// A headless program at a place of the atlas, entering times in UT, with
// the script as its keyboard.
struct SkyScreenRun {
    HeadlessProgram h;
    SkyScript keys;
    Program& p = h.p;

    SkyScreenRun() {
        p.dev.keys = &keys;
        p.settings.timeMode = 1;
    }
    // The place name, the date and time and the magnitude limit as typed answers.
    SkyScript& Enter(std::string_view place, int year, int month, int day, int hour, int minute,
                     int magnitude) {
        keys.Type(place).Type("\r");
        for (int v : {year, month, day, hour, minute, 0}) keys.Type(std::to_string(v) + "\r");
        return keys.Type(std::to_string(magnitude) + "\r");
    }
    // The colour at absolute (x, y) of the screen, 0 outside it.
    int Pixel(int x, int y) const {
        const Graphics& g = h.graphics;
        if (x < 0 || y < 0 || x >= g.Width() || y >= g.Height()) return 0;
        return g.Pixels()[static_cast<std::size_t>(y) * g.Width() + x];
    }
};

// Saves the screen as a PNG in HILALIX_SKY_PNG_DIR when that is set, to look at.
inline void SaveForLooking(const Graphics& g, const std::string& name) {
    if (const char* dir = std::getenv("HILALIX_SKY_PNG_DIR")) SaveGraphicsPng(g, std::string(dir) + "/" + name);
}

}  // namespace hilalix::test
