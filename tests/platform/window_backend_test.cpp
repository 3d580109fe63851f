// The window backend on SDL's dummy video driver: no display needed.
#ifdef HILALIX_HAVE_WINDOW
#include "platform/window/window_backend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"

namespace hilalix {
namespace {

// Queues a key-down in SDL's event queue. SDL_PushEvent copies the event, so the local may go out
// of scope at once.
void PushKeyDown(SDL_Scancode sc, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Text of 32 bytes or more would be cut to fit SDL's fixed buffer; strncpy fills the rest with
    // zeros, so the short strings used here stay terminated.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

class WindowBackendTest : public ::testing::Test {
protected:
    // Runs before the test body builds its WindowBackend, so the drivers are chosen before the
    // backend needs them. The final 1 replaces values already in the environment.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    TextScreen screen;
    Graphics graphics;
};

TEST_F(WindowBackendTest, EachKeyArrivesOnce) {
    // The backend is built before any event is pushed, so that SDL's queue is there to take them.
    WindowBackend w(screen, &graphics);
    // A letter comes as a key-down and a text event: only the text counts.
    PushKeyDown(SDL_SCANCODE_A, SDLK_a);
    PushText("a");
    PushKeyDown(SDL_SCANCODE_UP, SDLK_UP);
    PushKeyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
    PushKeyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    PushKeyDown(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    PushText("\xc3\xa9");  // UTF-8 e acute, CP437 130
    PushKeyDown(SDL_SCANCODE_F1, SDLK_F1);
    std::vector<int> keys;
    while (w.KeyPressed()) keys.push_back(w.ReadKey());
    // Up and F1 each give two reads, a 0 and then the scan code (72 and 59). Both UTF-8 bytes of
    // the accented letter give the single code 130.
    EXPECT_EQ(keys, (std::vector<int>{'a', 0, 72, 13, 27, 8, 130, 0, 59}));
}

TEST_F(WindowBackendTest, DelayWaitsAndKeepsKeys) {
    WindowBackend w(screen, &graphics);
    // The key is queued before the wait, so a Delay that drained events without storing them would
    // lose it.
    PushText("q");
    const std::uint64_t start = w.Milliseconds();
    w.Delay(50);
    EXPECT_GE(w.Milliseconds() - start, 50u);
    ASSERT_TRUE(w.KeyPressed());
    EXPECT_EQ(w.ReadKey(), 'q');
}

TEST(WindowScanCodes, Table) {
    struct Case {
        int sdl;
        int pc;
    };
    // F11 and F12 do not carry on from F10's 68, and a letter gives 0 because it has no entry as
    // an extended key.
    const Case cases[] = {{SDL_SCANCODE_UP, 72},       {SDL_SCANCODE_DOWN, 80},   {SDL_SCANCODE_LEFT, 75},
                          {SDL_SCANCODE_RIGHT, 77},    {SDL_SCANCODE_HOME, 71},   {SDL_SCANCODE_END, 79},
                          {SDL_SCANCODE_PAGEUP, 73},   {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
                          {SDL_SCANCODE_DELETE, 83},   {SDL_SCANCODE_F1, 59},     {SDL_SCANCODE_F10, 68},
                          {SDL_SCANCODE_F11, 133},     {SDL_SCANCODE_F12, 134},   {SDL_SCANCODE_A, 0}};
    for (const auto& c : cases) EXPECT_EQ(ScanCodeFromSdl(c.sdl), c.pc) << c.sdl;
}

}  // namespace
}  // namespace hilalix
#endif
