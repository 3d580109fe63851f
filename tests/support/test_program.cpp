#include "support/test_program.hpp"

#include <atomic>
#include <unistd.h>

namespace hilalix::test {

HeadlessProgram::HeadlessProgram() {
    p.dev.screen = &screen;
    p.dev.keys = &keys;
    p.dev.clock = &clock;
    p.dev.graphics = &graphics;
    p.run.dataDirectory = SourceDataDirectory().string();
}

std::string HeadlessProgram::Row(int row) const {
    std::string s = screen.RowText(row);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool HeadlessProgram::ScreenContains(const std::string& text) const {
    for (int r = 1; r <= TextScreen::kRows; ++r)
        if (screen.RowText(r).find(text) != std::string::npos) return true;
    return false;
}

ScratchDirectory::ScratchDirectory() {
    static std::atomic<int> counter{0};
    previous_ = std::filesystem::current_path();
    path_ = std::filesystem::temp_directory_path() /
            ("hilalix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path SourceDataDirectory() { return HILALIX_SOURCE_DATA_DIR; }

}  // namespace hilalix::test
