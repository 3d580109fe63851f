// Running the two sky charts headless: keys from a script that can also
// hold keys back from a screen dump's keyboard poll and look at the screen
// when the program waits for a key.
#pragma once
#include <algorithm>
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
#include "common/date_time.hpp"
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

// A key that steps the instant: an extended key (scan code) or a character.
struct StepKey {
    const char* name;
    std::uint8_t scan;  // 0: the character
    char key;
};
inline SkyScript& Press(SkyScript& keys, const StepKey& k) {
    return k.scan ? keys.Extended(k.scan) : keys.Type(std::string(1, k.key));
}

// The time line of a chart for a time entered in UT: "15h 0m 0s UT".
inline std::string UtTimeLine(const DateTime& t) {
    return std::to_string(t.hour) + "h " + std::to_string(t.minute) + "m " + std::to_string(t.second) + "s UT";
}

// A headless program at a place of the atlas, entering times in UT, with
// the script as its keyboard, in a scratch directory of its own (the place
// entry writes TOWNS.DAT where it runs).
struct SkyScreenRun {
    ScratchDirectory dir;
    HeadlessProgram h;
    SkyScript keys;
    Program& p = h.p;

    std::uint64_t enteredAt = 0;  // the virtual clock when the magnitude is answered

    SkyScreenRun() {
        p.dev.keys = &keys;
        p.settings.timeMode = 1;
    }
    // The place name, the date and time and the magnitude limit as typed answers.
    SkyScript& Enter(std::string_view place, int year, int month, int day, int hour, int minute,
                     int magnitude) {
        keys.Type(place).Type("\r");
        for (int v : {year, month, day, hour, minute, 0}) keys.Type(std::to_string(v) + "\r");
        keys.Look([this] { enteredAt = h.clock.Milliseconds(); });
        return keys.Type(std::to_string(magnitude) + "\r");
    }
    // The colour at absolute (x, y) of the screen, 0 outside it.
    int Pixel(int x, int y) const {
        const Graphics& g = h.graphics;
        if (x < 0 || y < 0 || x >= g.Width() || y >= g.Height()) return 0;
        return g.Pixels()[static_cast<std::size_t>(y) * g.Width() + x];
    }
};

// True when every pixel of the text, written with the default font from
// absolute (x, y), has the colour on the screen.
inline bool TextShown(const Graphics& screen, int x, int y, std::string_view text, int colour) {
    Graphics ref;
    if (screen.GetDriver() == GraphDriver::Svga256) ref.InstallUserDriver("SVGA256");
    ref.InitGraph(screen.GetDriver(), screen.GetGraphMode());
    ref.SetColor(15);
    ref.OutTextXY(x, y, text);
    bool any = false;
    for (std::size_t i = 0; i < ref.Pixels().size(); ++i) {
        if (ref.Pixels()[i] == 0) continue;
        any = true;
        if (screen.Pixels()[i] != colour) return false;
    }
    return any;
}

// How many pixels of the box (absolute, corners included) have the colour.
inline int CountColour(const Graphics& g, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = std::max(y1, 0); y <= std::min(y2, g.Height() - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, g.Width() - 1); ++x)
            n += g.Pixels()[static_cast<std::size_t>(y) * g.Width() + x] == colour;
    return n;
}

// Saves the screen as a PNG in HILALIX_SKY_PNG_DIR when that is set, to look at.
inline void SaveForLooking(const Graphics& g, const std::string& name) {
    if (const char* dir = std::getenv("HILALIX_SKY_PNG_DIR")) SaveGraphicsPng(g, std::string(dir) + "/" + name);
}

}  // namespace hilalix::test
