#include "cli_support.hpp"

#include <cstdio>
#include <sstream>

#include "cli/batch.hpp"
#include "cli/ui/map_png.hpp"
#include "platform/text_screen.hpp"

namespace hilalix::test {

BatchAnswer RunCli(const std::vector<std::string>& args, bool progressToTerminal) {
    BatchEnvironment env;
    env.dataDirectory = SourceDataDirectory().string();
    env.now = DateTime{2024, 3, 10, 12, 0, 0};
    env.progressToTerminal = progressToTerminal;
    env.png = GraphicsMapPngWriter();
    std::ostringstream out, err;
    BatchAnswer a;
    a.status = RunBatch(args, env, out, err);
    a.out = out.str();
    a.err = err.str();
    if (!a.out.empty() && a.out[0] == '{') a.json = nlohmann::ordered_json::parse(a.out);
    return a;
}

std::vector<std::string> ScreenRows(const HeadlessProgram& h) {
    std::vector<std::string> rows;
    for (int r = 1; r <= TextScreen::kRows; ++r) rows.push_back(h.screen.RowText(r));
    return rows;
}

std::vector<std::string> WordsAfter(const std::vector<std::string>& rows, const std::string& label, int count) {
    for (const std::string& row : rows) {
        const std::size_t at = row.find(label);
        if (at == std::string::npos) continue;
        std::istringstream in(row.substr(at + label.size()));
        std::vector<std::string> words;
        std::string w;
        while (static_cast<int>(words.size()) < count && in >> w) words.push_back(w);
        return words;
    }
    return {};
}

std::string ClockFromWords(const std::vector<std::string>& words, std::size_t first) {
    if (words.size() < first + 3) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::atoi(words[first].c_str()),
                  std::atoi(words[first + 1].c_str()), std::atoi(words[first + 2].c_str()));
    return text;
}

std::string IsoDateFromWords(const std::vector<std::string>& words, std::size_t first) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (words.size() < first + 3) return "";
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (words[first + 1].rfind(kMonths[m], 0) == 0) month = m + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", std::atoi(words[first + 2].c_str()), month,
                  std::atoi(words[first].c_str()));
    return text;
}

std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace hilalix::test
