#include "support/golden_file.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/cp437.hpp"
#include "platform/text_screen.hpp"

namespace hilalix::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

::testing::AssertionResult MatchesGoldenFile(const std::string& text, const std::filesystem::path& file) {
    const char* record = std::getenv("HILALIX_RECORD_GOLDEN");
    if (record && std::string(record) == "1") {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return ::testing::AssertionFailure() << "cannot write " << file;
        return ::testing::AssertionSuccess() << "recorded " << file;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << "no recorded results in " << file;
    std::ostringstream recorded;
    recorded << in.rdbuf();
    const std::vector<std::string> want = Lines(recorded.str()), got = Lines(text);
    constexpr int kShown = 8;
    int differences = 0;
    std::string section;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << file.filename();
    for (std::size_t i = 0; i < want.size() || i < got.size(); ++i) {
        const std::string w = i < want.size() ? want[i] : "(none)";
        const std::string g = i < got.size() ? got[i] : "(none)";
        if (w.starts_with("== ")) section = w;
        if (w == g) continue;
        if (++differences <= kShown) {
            result << "\n line " << i + 1 << (section.empty() ? "" : " in ") << section << "\n  recorded: " << w
                   << "\n  now:      " << g;
        }
    }
    if (differences == 0) return ::testing::AssertionSuccess();
    if (differences > kShown) result << "\n and " << differences - kShown << " more lines";
    return result;
}

std::string ScreenRecord(std::string_view title, const TextScreen& screen) {
    std::string out = "== ";
    out += title;
    out += '\n';
    for (int row = 1; row <= TextScreen::kRows; ++row) {
        std::string cells = screen.RowText(row);
        while (!cells.empty() && cells.back() == ' ') cells.pop_back();
        out += '|';
        for (char c : cells) out += Utf8FromCp437(static_cast<std::uint8_t>(c));
        out += '\n';
    }
    return out;
}

std::string Fingerprint(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8) {
        const std::uint8_t b = static_cast<std::uint8_t>(h >> shift);
        AppendHex(out, &b, 1);
    }
    return out;
}

void AppendHex(std::string& out, const std::uint8_t* bytes, std::size_t n) {
    static const char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < n; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
}

}  // namespace hilalix::test
