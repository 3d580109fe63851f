// A global scan on the headless screen with scripted keys, for the scan's
// screen tests.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "common/files.hpp"
#include "platform/keyboard.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/global_scan.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {

// Keys for the prompts; KeyPressed stays false during the search unless a
// key is to arrive after a number of polls. beforeLastKey runs when the last
// key is about to be read (the map view's SPACE: the finished screen is on display);
// beforeKey runs before every key with the count of keys still to come.
class TestKeyboard : public Keyboard {
public:
    std::deque<std::uint8_t> keys;
    int arriveAfterPolls = -1;
    int polls = 0;
    std::function<void()> beforeLastKey;
    std::function<void(std::size_t)> beforeKey;

    std::uint8_t ReadKey() override {
        if (beforeKey) beforeKey(keys.size());
        if (keys.size() == 1 && beforeLastKey) {
            beforeLastKey();
            beforeLastKey = nullptr;
        }
        if (keys.empty()) throw ScriptExhausted();
        const std::uint8_t k = keys.front();
        keys.pop_front();
        return k;
    }
    bool KeyPressed() override {
        ++polls;
        return arriveAfterPolls >= 0 && polls > arriveAfterPolls && !keys.empty();
    }
    void Type(std::string_view s) {
        for (char c : s) keys.push_back(static_cast<std::uint8_t>(c));
    }
};

struct ScanRunner {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    TestKeyboard keys;
    Program& p = h.p;

    explicit ScanRunner(int mapType = 0) {
        p.dev.keys = &keys;
        p.time.TodayDateTime = {2024, 3, 10, 12, 0, 0};
        p.settings.criterion = 12;  // Yallop at the Sun 5 degrees down
        p.settings.mapType = static_cast<std::int16_t>(mapType);
        p.CurrentPlace.latitude = 51.5L;
        p.CurrentPlace.longitude = -0.1L;
        p.CurrentPlace.height = 35;
        p.settings.timeMode = 1;
    }
    // ENTER for year, month and day, the start-day choice, the keys of the
    // map view, then SPACE.
    void Run(char choice = '1', std::string_view viewKeys = "") {
        keys.Type("\r\r\r");
        keys.keys.push_back(static_cast<std::uint8_t>(choice));
        keys.Type(viewKeys);
        keys.Type(" ");
        RunGlobalScan(p);
    }
    std::vector<std::uint8_t> ScanFileBytes() const { return ReadWholeFile(kScanFileName).value_or(std::vector<std::uint8_t>{}); }
};

}  // namespace hilalix::test
