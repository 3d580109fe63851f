#include "cli_support.hpp"

#include <png.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/batch.hpp"
#include "cli/ui/map_png.hpp"
#include "platform/text_screen.hpp"

namespace hilalix::test {

std::uint8_t PromptKeys::ReadKey() {
    if (next_ >= keys_.size()) throw ScriptExhausted();
    return static_cast<std::uint8_t>(keys_[next_++]);
}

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

std::string ClockOf(const std::string& iso) { return iso.size() >= 19 ? iso.substr(11, 8) : ""; }

std::string ClockOfMinutes(const nlohmann::ordered_json& minutes) {
    const long seconds = std::lround(minutes.get<double>() * 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string MinuteOf(const std::string& iso) {
    if (iso.size() < 19) return "";
    int minutes = std::atoi(iso.substr(11, 2).c_str()) * 60 + std::atoi(iso.substr(14, 2).c_str());
    if (std::atoi(iso.substr(17, 2).c_str()) >= 30) ++minutes;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

double OffsetHoursOf(const std::string& iso) {
    if (iso.size() < 20 || iso[19] == 'Z') return 0;
    const double hours = std::atoi(iso.substr(20, 2).c_str()) + std::atoi(iso.substr(23, 2).c_str()) / 60.0;
    return iso[19] == '-' ? -hours : hours;
}

std::string Fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

int RunTool(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ToolAvailable(const std::string& name) {
    std::string ignored;
    return RunTool("command -v " + name, ignored) == 0;
}

std::array<int, 3> RgbaImage::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

std::optional<RgbaImage> LoadRgbaPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace hilalix::test
