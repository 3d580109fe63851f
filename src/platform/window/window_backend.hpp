// The window backend (SDL2): the 80 x 25 screen drawn with the 8 x 16 CP437
// font in a resizable window, or the graphics framebuffer scaled to it with
// its pixel aspect kept. Characters come from text events and special keys
// from key-down events, so no key arrives twice.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "platform/clock.hpp"
#include "platform/keyboard.hpp"

namespace hilalix {

class TextScreen;
class Graphics;

// Thrown from ReadKey, KeyPressed or Delay when the user closes the window.
struct WindowClosed : std::runtime_error {
    WindowClosed() : std::runtime_error("the window was closed") {}
};

class WindowBackend : public Keyboard, public Clock {
public:
    // Throws std::runtime_error when no window can be opened.
    WindowBackend(TextScreen& screen, Graphics* graphics);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    std::uint8_t ReadKey() override;
    bool KeyPressed() override;
    void Delay(int milliseconds) override;
    void Sound(int hertz) override;
    void NoSound() override {}
    DateTime SystemDateTime() override;
    std::uint64_t Milliseconds() override;

    void Present();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The PC scan code of an SDL scancode, 0 when it has none.
std::uint8_t ScanCodeFromSdl(int sdlScancode);

}  // namespace hilalix
