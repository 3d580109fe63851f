// The global scan in a terminal without pixel graphics (Debian's tmux 3.3):
// the map comes as symbols and the sighting panel as text that the pane
// gives back, the same text the graphics screen drew.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <thread>

#include "platform/graphics.hpp"
#include "scan/ui/global_scan.hpp"
#include "shell/ui/main_menu.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// One tmux server of its own, removed at the end.
class Tmux {
public:
    Tmux() : socket_("hilalix-test-" + std::to_string(::getpid())) {}
    ~Tmux() { Run("kill-server"); }
    std::string Run(const std::string& args) const {
        std::string out;
        if (FILE* f = ::popen(("tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
            ::pclose(f);
        }
        return out;
    }
    std::string Pane() const { return Run("capture-pane -p"); }
    // The pane once `pattern` matches it, or empty after `seconds`.
    std::string WaitFor(const std::regex& pattern, int seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < end) {
            const std::string pane = Pane();
            if (std::regex_search(pane, pattern)) return pane;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

private:
    std::string socket_;
};

const std::regex kSunset("Sunset[^0-9]*([0-9]+h [0-9]+m [0-9]+s)");
const std::regex kMostEast("SIGHTING:[^0-9]*([0-9]+[NS] [0-9]+[EW])");

std::string Found(const std::string& text, const std::regex& pattern) {
    std::smatch m;
    return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// The same scan on the headless devices: the lines of text its map shows.
std::string ScanTextHeadless() {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    h.keys.Type(" 52024\r3\r10\r1");
    try {
        RunMainLoop(h.p, [](Program& p, int choice) {
            if (choice == 5) RunGlobalScan(p);
        });
    } catch (const ScriptExhausted&) {  // the map waits for a key
    }
    std::map<int, std::map<int, std::string>> lines;
    for (const GraphicsText& t : h.graphics.VisibleText()) lines[t.y][t.x] = t.text;
    std::string text;
    for (const auto& [y, runs] : lines) {
        for (const auto& [x, run] : runs) text += run + " ";
        text += "\n";
    }
    return text;
}

TEST(TerminalScan, SightingPanelReadsAsTextInTmux) {
    if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
    test::ScratchDirectory dir;
    Tmux tmux;
    tmux.Run("new-session -d -x 80 -y 25 -c " + dir.Path().string() + " '" HILALIX_BINARY " --ui terminal'");
    struct Step {
        const char* waitFor;
        const char* keys;
    };
    const Step steps[] = {{"SPACE BAR", "' '"}, {"M A I N", "5"},      {"ENTER THE YEAR", "2024 Enter"},
                          {"MONTH", "3 Enter"}, {"DATE", "10 Enter"}, {"Press 1 or 2", "1"}};
    for (const Step& s : steps) {
        ASSERT_FALSE(tmux.WaitFor(std::regex(s.waitFor), 30).empty()) << s.waitFor << "\n" << tmux.Pane();
        tmux.Run(std::string("send-keys ") + s.keys);
    }
    // The finished map: its key bar comes when the scan is over.
    const std::string pane = tmux.WaitFor(std::regex("Sunset[^0-9]*[0-9]+h [0-9]+m [0-9]+s[\\s\\S]*\\[P\\]rint"), 120);
    ASSERT_FALSE(pane.empty()) << tmux.Pane();
    tmux.Run("send-keys ' ' x");

    const std::string reference = ScanTextHeadless();
    const std::string sunset = Found(reference, kSunset), mostEast = Found(reference, kMostEast);
    ASSERT_FALSE(sunset.empty()) << reference;
    ASSERT_FALSE(mostEast.empty()) << reference;
    EXPECT_EQ(Found(pane, kSunset), sunset) << pane;
    EXPECT_EQ(Found(pane, kMostEast), mostEast) << pane;
    EXPECT_NE(mostEast.back(), 'E');  // first seen in the Americas
    // Around the text, the map as block and line symbols.
    int symbols = 0;
    for (std::size_t at = 0; (at = pane.find("\xe2\x96", at)) != std::string::npos; ++at) ++symbols;
    EXPECT_GT(symbols, 200) << pane;
}

}  // namespace
}  // namespace hilalix
