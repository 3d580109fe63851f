// Running batch command lines in-process and reading the interactive screens
// for the same inputs, so that the two faces of the core can be compared.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/keyboard.hpp"
#include "support/test_program.hpp"

namespace hilalix::test {

struct BatchAnswer {
    int status = -1;
    std::string out, err;
    nlohmann::ordered_json json;  // out parsed when it is JSON
};

// Keys for the scan screen's prompts; no key is ever waiting during the search.
class PromptKeys : public Keyboard {
public:
    explicit PromptKeys(const std::string& typed) : keys_(typed.begin(), typed.end()) {}
    std::uint8_t ReadKey() override;
    bool KeyPressed() override { return false; }

private:
    std::string keys_;
    std::size_t next_ = 0;
};

// Runs `hilalix ARGS` in the current directory with the source tree's data,
// 2024-03-10 12:00 as "now" and the graphics PNG writer.
BatchAnswer RunCli(const std::vector<std::string>& args, bool progressToTerminal = false);

// The screen as text rows 1..25 (CP437 bytes).
std::vector<std::string> ScreenRows(const HeadlessProgram& h);

// The blank-separated words after the first occurrence of label on the
// screen, up to `count` of them ("" when the label is not there).
std::vector<std::string> WordsAfter(const std::vector<std::string>& rows, const std::string& label, int count = 4);

// "18h", "31m", "08s" -> "18:31:08"; "9d" "19m" "15s" -> "09:19:15".
std::string ClockFromWords(const std::vector<std::string>& words, std::size_t first = 0);
// "11 Mar  2024" (day, month abbreviation, year) at words[first..] -> "2024-03-11".
std::string IsoDateFromWords(const std::vector<std::string>& words, std::size_t first = 0);

// "HH:MM:SS" of an ISO 8601 date-time "YYYY-MM-DDTHH:MM:SS[offset]".
std::string ClockOf(const std::string& iso);
// "HH:MM:SS" of a duration in minutes, to the nearest second.
std::string ClockOfMinutes(const nlohmann::ordered_json& minutes);
// "HH:MM" of it rounded to the minute, as the screens round.
std::string MinuteOf(const std::string& iso);
// The offset of an ISO 8601 local date-time in hours ("+05:30" -> 5.5, "Z" -> 0).
double OffsetHoursOf(const std::string& iso);

// v in fixed point with `decimals` places, as the screens write it.
std::string Fixed(double v, int decimals);

// Runs a shell command; its exit status, with standard output and error in output.
int RunTool(const std::string& command, std::string& output);
bool ToolAvailable(const std::string& name);

// The whole file as bytes ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& path);

// Any PNG as 8-bit RGBA.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, 4 bytes a pixel
    std::array<int, 3> At(int x, int y) const;
};
std::optional<RgbaImage> LoadRgbaPng(const std::string& path);

}  // namespace hilalix::test
