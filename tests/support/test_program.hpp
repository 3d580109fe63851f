// A Program wired to the headless backend, and a scratch directory that a
// test runs in, so files the program writes never touch the source tree.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"

namespace hilalix::test {

struct HeadlessProgram {
    TextScreen screen;
    ScriptedKeyboard keys;
    VirtualClock clock;
    Graphics graphics;
    Program p;

    HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    // Row of the screen as text (CP437 bytes), trailing blanks removed.
    std::string Row(int row) const;
    // True when the text appears somewhere on the screen.
    bool ScreenContains(const std::string& text) const;
};

// Makes a fresh temporary directory the current one for the lifetime of the
// object, and goes back (removing it) afterwards.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_, path_;
};

// The data/ folder of the source tree.
std::filesystem::path SourceDataDirectory();

}  // namespace hilalix::test
