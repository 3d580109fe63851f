// What the lunar screen tests read back from the graphics screen: texts by
// their glyph pixels, colours counted over a box, and a program that prints
// to a file.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/colors.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/printer_factory.hpp"
#include "platform/printer_port.hpp"
#include "state/program.hpp"
#include "support/graphics_checks.hpp"

namespace hilalix::test {

// The text right-aligned 5 pixels from the right edge.
inline bool TextRightAlignedAt(const Graphics& g, int y, const std::string& text, int colour) {
    return TextDrawnAt(g, g.GetMaxX() - g.TextWidth(text) - 5, y, text, colour);
}

// Pixels of a colour in the box (x1, y1)-(x2, y2), corners included.
inline int CountColour(const Graphics& g, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += g.GetPixel(x, y) == colour;
    return n;
}

// A keyboard that never reports a waiting key, so that a print in progress
// leaves the scripted keys for the dialogue after it.
class KeysAfterThePrint : public ScriptedKeyboard {
public:
    bool KeyPressed() override { return false; }
};

// The program's printer writing to print.out in a folder, with the keys above.
struct FilePrinter {
    KeysAfterThePrint keys;
    std::string path;
    std::unique_ptr<PrinterPort> port;

    FilePrinter(Program& p, const std::filesystem::path& folder)
        : path((folder / "print.out").string()), port(MakePrinterPort("file:" + path)) {
        p.dev.keys = &keys;
        p.dev.printer = port.get();
    }
    // One Epson portrait dump of the 640 x 480 screen: line spacing, 60
    // bands of 640 columns, form feed.
    void ExpectOneEpsonPortraitPage() const {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes.size(), 3u + 60u * (5u + 640u + 2u) + 1u);
        EXPECT_EQ(bytes.substr(0, 3), "\x1b\x41\x07");
        EXPECT_EQ(bytes.empty() ? 0 : bytes.back(), '\x0c');
    }
};

}  // namespace hilalix::test
