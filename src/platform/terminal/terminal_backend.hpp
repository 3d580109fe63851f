// The terminal backend: raw termios input and ANSI output. The 80 x 25
// screen is drawn in 16 colours with CP437 shown as Unicode (UTF-8), at the
// centre of a larger terminal; a smaller one is told so. An active graphics
// screen is drawn as a sixel or kitty image when the terminal says it can
// show one, else as coloured symbols with its text as characters, and it is
// saved as a PNG beside the program's files. The terminal is put back on
// every exit path, signals included.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/terminal/terminal_queries.hpp"

namespace hilalix {

class TextScreen;
class Graphics;

class TerminalBackend : public Keyboard, public Clock {
public:
    // Throws std::runtime_error when standard input or output is not a
    // terminal. Without graphicsKind, the terminal is asked how it can draw
    // graphics (a short wait when it does not answer).
    TerminalBackend(TextScreen& screen, Graphics* graphics, std::string pngPath,
                    std::optional<TerminalGraphicsKind> graphicsKind = std::nullopt);
    ~TerminalBackend() override;
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    std::uint8_t ReadKey() override;
    bool KeyPressed() override;
    void Delay(int milliseconds) override;
    void Sound(int hertz) override;
    void NoSound() override {}
    DateTime SystemDateTime() override;
    std::uint64_t Milliseconds() override;

    // Draws what changed since the last call.
    void Present();
    TerminalGraphicsKind GraphicsKind() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Puts the terminal back as it was (safe to call more than once).
void RestoreTerminal();

}  // namespace hilalix
