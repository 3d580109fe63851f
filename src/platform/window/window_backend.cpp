#include "platform/window/window_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/fonts.hpp"
#include "platform/graphics.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"

namespace hilalix {
namespace {

constexpr int kCellWidth = 8, kCellHeight = 16;
constexpr int kTextWidth = TextScreen::kColumns * kCellWidth;   // 640
constexpr int kTextHeight = TextScreen::kRows * kCellHeight;    // 400
constexpr int kPresentEveryMs = 50;

// The 16 text colours as the VGA shows them.
constexpr std::uint32_t kTextPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

std::uint8_t ScanCodeFromSdl(int sc) {
    switch (sc) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PgUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PgDn;
        case SDL_SCANCODE_INSERT: return Key::Ins;
        case SDL_SCANCODE_DELETE: return Key::Del;
        case SDL_SCANCODE_F11: return 133;
        case SDL_SCANCODE_F12: return 134;
        default:
            if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return static_cast<std::uint8_t>(59 + sc - SDL_SCANCODE_F1);
            return 0;
    }
}

struct WindowBackend::Impl {
    TextScreen& screen;
    Graphics* graphics;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    std::vector<std::uint32_t> argb;
    std::deque<std::uint8_t> keys;
    std::uint64_t shownGeneration = ~0ull;
    bool shownGraphics = false, exposed = true;
    std::uint32_t lastPresentMs = 0;

    Impl(TextScreen& s, Graphics* g) : screen(s), graphics(g) {}

    void EnsureTexture(int w, int h) {
        if (texture && w == textureWidth && h == textureHeight) return;
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureWidth = w;
        textureHeight = h;
        argb.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    }

    void DrawText() {
        EnsureTexture(kTextWidth, kTextHeight);
        for (int r = 1; r <= TextScreen::kRows; ++r) {
            for (int c = 1; c <= TextScreen::kColumns; ++c) {
                const Cell cell = screen.At(c, r);
                const std::uint32_t fg = 0xFF000000u | kTextPalette[cell.attr & 0x0F];
                const std::uint32_t bg = 0xFF000000u | kTextPalette[cell.attr >> 4];
                const bool cursorHere = screen.CursorVisible() && screen.CursorColumn() == c && screen.CursorRow() == r;
                for (int y = 0; y < kCellHeight; ++y) {
                    std::uint8_t bits = kFont8x16[cell.ch][y];
                    if (cursorHere && y >= 14) bits = 0xFF;  // the underline cursor
                    std::uint32_t* out = &argb[static_cast<std::size_t>(((r - 1) * kCellHeight + y) * kTextWidth +
                                                                        (c - 1) * kCellWidth)];
                    for (int x = 0; x < kCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
                }
            }
        }
        SDL_RenderSetLogicalSize(renderer, kTextWidth, kTextHeight);
    }

    void DrawGraphics() {
        const Graphics& g = *graphics;
        EnsureTexture(g.Width(), g.Height());
        std::uint32_t palette[256];
        for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u | g.PaletteRgb(static_cast<std::uint8_t>(i));
        const auto& px = g.Pixels();
        for (std::size_t i = 0; i < argb.size() && i < px.size(); ++i) argb[i] = palette[px[i]];
        // Logical height in units of the pixel width keeps the picture's proportions.
        const double aspect = g.AspectRatio() > 0 ? g.AspectRatio() : 1.0;
        SDL_RenderSetLogicalSize(renderer, g.Width(), std::max(1, static_cast<int>(g.Height() / aspect + 0.5)));
    }

    void Present() {
        const bool gfx = graphics && graphics->Active();
        const std::uint64_t generation = gfx ? graphics->Generation() : screen.Generation();
        if (!exposed && gfx == shownGraphics && generation == shownGeneration) return;
        if (gfx)
            DrawGraphics();
        else
            DrawText();
        SDL_UpdateTexture(texture, nullptr, argb.data(), textureWidth * 4);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        shownGraphics = gfx;
        shownGeneration = generation;
        exposed = false;
        lastPresentMs = SDL_GetTicks();
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: throw WindowClosed();
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    exposed = true;
                break;
            case SDL_TEXTINPUT: {
                for (char c : Cp437FromUtf8(e.text.text)) keys.push_back(static_cast<std::uint8_t>(c));
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode k = e.key.keysym.sym;
                const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
                if (k == SDLK_RETURN || k == SDLK_KP_ENTER) keys.push_back(Key::Enter);
                else if (k == SDLK_ESCAPE) keys.push_back(Key::Escape);
                else if (k == SDLK_BACKSPACE) keys.push_back(Key::Backspace);
                else if (k == SDLK_TAB) keys.push_back(Key::Tab);
                else if (ctrl && k >= SDLK_a && k <= SDLK_z) keys.push_back(static_cast<std::uint8_t>(k - SDLK_a + 1));
                else if (const std::uint8_t scan = ScanCodeFromSdl(e.key.keysym.scancode)) {
                    keys.push_back(0);
                    keys.push_back(scan);
                }
                break;
            }
            default: break;
        }
    }

    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }
};

WindowBackend::WindowBackend(TextScreen& screen, Graphics* graphics)
    : impl_(std::make_unique<Impl>(screen, graphics)) {
    // Only a real display: SDL would otherwise fall back to an invisible
    // off-screen window. SDL_VIDEODRIVER (e.g. dummy in tests) still wins.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        const char* x11 = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::string drivers;
        if (x11 && *x11) drivers = "x11";
        if (wayland && *wayland) drivers += drivers.empty() ? "wayland" : ",wayland";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "x11,wayland" : drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    impl_->window = SDL_CreateWindow("Hilalix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kTextWidth * 2,
                                     kTextHeight * 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl_->window) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (impl_->window && !impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        const std::string error = SDL_GetError();
        if (impl_->window) SDL_DestroyWindow(impl_->window);
        SDL_Quit();
        throw std::runtime_error("SDL: " + error);
    }
    SDL_SetWindowMinimumSize(impl_->window, kTextWidth / 2, kTextHeight / 2);
    SDL_StartTextInput();
    impl_->Present();
}

WindowBackend::~WindowBackend() {
    if (impl_->texture) SDL_DestroyTexture(impl_->texture);
    SDL_DestroyRenderer(impl_->renderer);
    SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

void WindowBackend::Present() { impl_->Present(); }

std::uint8_t WindowBackend::ReadKey() {
    for (;;) {
        impl_->Pump();
        if (!impl_->keys.empty()) {
            const std::uint8_t k = impl_->keys.front();
            impl_->keys.pop_front();
            return k;
        }
        impl_->Present();
        SDL_Event e;
        if (SDL_WaitEvent(&e)) impl_->Handle(e);
    }
}

bool WindowBackend::KeyPressed() {
    impl_->Pump();
    if (SDL_GetTicks() - impl_->lastPresentMs >= static_cast<std::uint32_t>(kPresentEveryMs)) impl_->Present();
    return !impl_->keys.empty();
}

void WindowBackend::Delay(int milliseconds) {
    impl_->Present();
    const std::uint32_t end = SDL_GetTicks() + static_cast<std::uint32_t>(std::max(milliseconds, 0));
    for (std::uint32_t now = SDL_GetTicks(); static_cast<std::int32_t>(end - now) > 0; now = SDL_GetTicks()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(end - now))) impl_->Handle(e);
        impl_->Present();
    }
}

void WindowBackend::Sound(int) {}

DateTime WindowBackend::SystemDateTime() { return LocalSystemDateTime(); }

std::uint64_t WindowBackend::Milliseconds() { return SDL_GetTicks64(); }

}  // namespace hilalix
