#include "platform/terminal/terminal_backend.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/png_writer.hpp"
#include "platform/terminal/graphics_presenter.hpp"
#include "platform/terminal/key_decoder.hpp"
#include "platform/text_screen.hpp"
#include "platform/terminal/saved_note.hpp"

namespace hilalix {
namespace {

constexpr int kEscapeWaitMs = 30;     // a lone ESC is known after this pause
constexpr int kPresentEveryMs = 100;  // screen updates while the program computes
constexpr int kQueryWaitMs = 250;     // the longest wait for the terminal's answers
constexpr char kEnterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
constexpr char kLeaveSequence[] = "\x1b[0m\x1b[2J\x1b[?25h\x1b[?7h\x1b[?1049l";
constexpr char kKittyDeleteAll[] = "\x1b_Ga=d,d=A,q=2\x1b\\";

// What the signal handlers need. Signals are the one place that must reach
// the terminal without going through the program.
struct TerminalGuard {
    termios saved{};
    volatile std::sig_atomic_t active = 0;
    volatile std::sig_atomic_t resized = 0;
    volatile std::sig_atomic_t kitty = 0;  // kitty images may be on the screen
    int wakeRead = -1, wakeWrite = -1;
};
TerminalGuard guard;

void WriteRaw(const char* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(STDOUT_FILENO, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        data += w;
        n -= static_cast<std::size_t>(w);
    }
}

void RestoreNow() {  // async-signal-safe
    if (!guard.active) return;
    guard.active = 0;
    if (guard.kitty) WriteRaw(kKittyDeleteAll, sizeof kKittyDeleteAll - 1);
    WriteRaw(kLeaveSequence, sizeof kLeaveSequence - 1);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &guard.saved);
}

void OnFatalSignal(int sig) {
    RestoreNow();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void OnResize(int) {
    guard.resized = 1;
    if (guard.wakeWrite >= 0) {
        const int saved = errno;
        [[maybe_unused]] const ssize_t ignored = ::write(guard.wakeWrite, "w", 1);
        errno = saved;
    }
}

void InstallHandlers() {
    struct sigaction sa{};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = OnFatalSignal;
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        ::sigaction(sig, &sa, nullptr);
    sa.sa_handler = OnResize;
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGWINCH, &sa, nullptr);
}

// PC colour numbers to ANSI colour numbers.
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(std::uint8_t attr) {
    const int fg = attr & 0x0F, bg = attr >> 4;
    const int f = fg < 8 ? 30 + kAnsi[fg] : 90 + kAnsi[fg - 8];
    const int b = bg < 8 ? 40 + kAnsi[bg] : 100 + kAnsi[bg - 8];
    return "\x1b[0;" + std::to_string(f) + ";" + std::to_string(b) + "m";
}

// Lines of at most `width` characters, broken at blanks; only a word longer
// than a line is cut.
std::vector<std::string> WrapAtBlanks(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    const auto endLine = [&] {
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (std::size_t at = 0; at < text.size() && width > 0;) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > width) endLine();
        while (word.size() > width) {
            endLine();
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        line += (line.empty() ? "" : " ") + word;
    }
    endLine();
    return lines;
}

std::string MoveTo(int column, int row) {  // 1-based terminal cell
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

void RestoreTerminal() { RestoreNow(); }

struct TerminalBackend::Impl {
    TextScreen& screen;
    Graphics* graphics;
    std::string pngPath;
    TerminalKeyDecoder decoder;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    int columns = 80, rows = 25;
    bool redrawAll = true;
    enum class Shown { Nothing, Text, TooSmall, Graphics } shown = Shown::Nothing;
    std::vector<Cell> textShown;
    std::uint64_t textGeneration = ~0ull;
    int cursorColumn = -1, cursorRow = -1;
    bool cursorOn = false;
    GraphicsPresenter presenter{TerminalGraphicsKind::Symbols, {}};
    bool cellFromWindowSize = true;  // the terminal did not say its cell size
    std::uint64_t imageGeneration = ~0ull;
    std::uint64_t savedPngGeneration = ~0ull;
    std::uint64_t notedScreen = ~0ull;  // the graphics start the note was written for
    std::string note;
    bool noteChanged = false;
    std::uint64_t lastPresentMs = 0;

    Impl(TextScreen& s, Graphics* g, std::string png) : screen(s), graphics(g), pngPath(std::move(png)) {}

    std::uint64_t Now() const {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    }

    void ReadSize() {
        winsize ws{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
            columns = ws.ws_col;
            rows = ws.ws_row;
            if (cellFromWindowSize && ws.ws_xpixel >= ws.ws_col && ws.ws_ypixel >= ws.ws_row)
                presenter.SetCell({ws.ws_xpixel / ws.ws_col, ws.ws_ypixel / ws.ws_row});
        }
    }

    // Asks the terminal (unless told, or without graphics) how to draw
    // graphics; keys typed meanwhile are kept.
    void ChooseGraphics(std::optional<TerminalGraphicsKind> forced) {
        TerminalAnswers answers;
        if (graphics && forced != TerminalGraphicsKind::Symbols) {
            std::string typed;
            answers = QueryTerminal(STDIN_FILENO, STDOUT_FILENO, kQueryWaitMs, typed);
            for (const char c : typed) decoder.Feed(static_cast<std::uint8_t>(c));
        }
        TerminalPixels px;
        if (answers.cellWidth > 0 && answers.cellHeight > 0) {
            px.cell = {answers.cellWidth, answers.cellHeight};
            cellFromWindowSize = false;
        } else if (answers.areaWidth >= columns && answers.areaHeight >= rows) {
            px.cell = {answers.areaWidth / columns, answers.areaHeight / rows};
            cellFromWindowSize = false;
        }
        px.sixelMax = {answers.sixelMaxWidth, answers.sixelMaxHeight};
        if (answers.colourRegisters > 0) px.registers = answers.colourRegisters;
        presenter = GraphicsPresenter(forced.value_or(ChooseTerminalGraphics(answers)), px);
        ReadSize();
        guard.kitty = presenter.Kind() == TerminalGraphicsKind::Kitty;
    }

    void Present() {
        if (guard.resized) {
            guard.resized = 0;
            ReadSize();
            redrawAll = true;
        }
        std::string out;
        if (graphics && graphics->Active())
            PresentGraphics(out);
        else
            PresentText(out);
        WriteRaw(out.data(), out.size());
        lastPresentMs = Now();
    }

    void PresentText(std::string& out) {
        if (shown == Shown::Graphics) presenter.Remove(out);
        if (columns < TextScreen::kColumns || rows < TextScreen::kRows) {
            if (shown != Shown::TooSmall || redrawAll) {
                out += "\x1b[0m\x1b[2J\x1b[?25l";
                const std::string msg = "Hilalix needs a terminal of at least 80 x 25 characters; this one is " +
                                        std::to_string(columns) + " x " + std::to_string(rows) + ".";
                const std::vector<std::string> lines = WrapAtBlanks(msg, static_cast<std::size_t>(columns));
                for (std::size_t row = 0; row < lines.size() && row < static_cast<std::size_t>(rows); ++row)
                    out += MoveTo(1, static_cast<int>(row) + 1) + lines[row];
                shown = Shown::TooSmall;
                redrawAll = false;
            }
            return;
        }
        const int ox = (columns - TextScreen::kColumns) / 2, oy = (rows - TextScreen::kRows) / 2;
        const bool full = redrawAll || shown != Shown::Text;
        if (!full && screen.Generation() == textGeneration) return;
        if (full) {
            out += "\x1b[0m\x1b[2J";
            textShown.assign(TextScreen::kColumns * TextScreen::kRows, Cell{0, 0});
        }
        int attr = -1;
        for (int r = 1; r <= TextScreen::kRows; ++r) {
            int nextColumn = -1;  // where the terminal's cursor is after the last write
            for (int c = 1; c <= TextScreen::kColumns; ++c) {
                const Cell& cell = screen.At(c, r);
                Cell& old = textShown[static_cast<std::size_t>((r - 1) * TextScreen::kColumns + (c - 1))];
                if (!full && cell == old) continue;
                if (nextColumn != c) out += MoveTo(ox + c, oy + r);
                if (cell.attr != attr) {
                    attr = cell.attr;
                    out += Sgr(cell.attr);
                }
                out += Utf8FromCp437(cell.ch);
                old = cell;
                nextColumn = c + 1;
            }
        }
        textGeneration = screen.Generation();
        shown = Shown::Text;
        redrawAll = false;
        const bool on = screen.CursorVisible();
        if (on) {
            out += MoveTo(ox + screen.CursorColumn(), oy + screen.CursorRow());
            out += "\x1b[?25h";
        } else {
            out += "\x1b[?25l";
        }
    }

    void PresentGraphics(std::string& out) {
        const bool full = redrawAll || shown != Shown::Graphics;
        if (!full && graphics->Generation() == imageGeneration && !noteChanged) return;
        out += "\x1b[?25l";
        if (full) out += "\x1b[0m\x1b[2J";
        if (full || graphics->Generation() != imageGeneration)
            presenter.Draw(out, *graphics, columns, std::max(rows - 1, 1), full);  // the last row holds the note
        imageGeneration = graphics->Generation();
        if (full || noteChanged) {
            out += "\x1b[0m" + MoveTo(1, rows) + "\x1b[2K";
            out += note.substr(0, static_cast<std::size_t>(std::max(columns - 1, 0)));
        }
        noteChanged = false;
        shown = Shown::Graphics;
        redrawAll = false;
    }

    // The picture as a file, kept current; the note says where, once a screen.
    void SaveGraphicsIfNew() {
        if (!graphics || !graphics->Active() || graphics->Generation() == savedPngGeneration) return;
        savedPngGeneration = graphics->Generation();
        const bool saved = SaveScreenDumpPng(*graphics, pngPath);
        if (saved && notedScreen == graphics->Starts()) return;
        notedScreen = saved ? graphics->Starts() : ~0ull;
        const char* home = std::getenv("HOME");
        const std::string text = SavedPictureNote(saved, pngPath, home ? home : "", std::max(columns - 1, 0));
        noteChanged = noteChanged || text != note;
        note = text;
    }

    // Waits for input (timeout -1: for ever) and feeds what came to the decoder.
    void WaitForInput(int timeoutMs, bool watchKeys) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {guard.wakeRead, POLLIN, 0}};
        const int n = ::poll(watchKeys ? fds : fds + 1, watchKeys ? 2 : 1, timeoutMs);
        if (n < 0) return;  // EINTR: the caller looks again
        if (n == 0) {
            // Only a real wait ends an unfinished key sequence: a zero-length
            // look must not split a sequence whose last bytes are on the way.
            if (watchKeys && timeoutMs > 0) decoder.Flush();
            return;
        }
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(guard.wakeRead, drain, sizeof drain) > 0) {
            }
        }
        if (watchKeys && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            std::uint8_t buffer[256];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                throw std::runtime_error("the terminal was closed");
            for (ssize_t i = 0; i < got; ++i) decoder.Feed(buffer[i]);
        }
    }
};

TerminalBackend::TerminalBackend(TextScreen& screen, Graphics* graphics, std::string pngPath,
                                 std::optional<TerminalGraphicsKind> graphicsKind)
    : impl_(std::make_unique<Impl>(screen, graphics, std::move(pngPath))) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");
    if (::tcgetattr(STDIN_FILENO, &guard.saved) != 0) throw std::runtime_error("cannot read the terminal settings");
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe");
    guard.wakeRead = pipeFds[0];
    guard.wakeWrite = pipeFds[1];
    termios raw = guard.saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    InstallHandlers();
    static const bool atExitRegistered = [] { return std::atexit(RestoreNow) == 0; }();
    (void)atExitRegistered;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    guard.active = 1;
    WriteRaw(kEnterSequence, sizeof kEnterSequence - 1);
    impl_->ReadSize();
    impl_->ChooseGraphics(graphicsKind);
}

TerminalBackend::~TerminalBackend() {
    RestoreNow();
    ::close(guard.wakeRead);
    ::close(guard.wakeWrite);
    guard.wakeRead = guard.wakeWrite = -1;
}

void TerminalBackend::Present() { impl_->Present(); }

TerminalGraphicsKind TerminalBackend::GraphicsKind() const { return impl_->presenter.Kind(); }

std::uint8_t TerminalBackend::ReadKey() {
    for (;;) {
        if (impl_->decoder.HasKey()) return impl_->decoder.PopKey();
        impl_->SaveGraphicsIfNew();
        impl_->Present();
        impl_->WaitForInput(impl_->decoder.Pending() ? kEscapeWaitMs : -1, true);
    }
}

bool TerminalBackend::KeyPressed() {
    if (impl_->Now() - impl_->lastPresentMs >= kPresentEveryMs) impl_->Present();
    impl_->WaitForInput(0, true);
    if (impl_->decoder.Pending()) impl_->WaitForInput(kEscapeWaitMs, true);
    return impl_->decoder.HasKey();
}

void TerminalBackend::Delay(int milliseconds) {
    impl_->Present();
    const std::uint64_t end = impl_->Now() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
    for (std::uint64_t now = impl_->Now(); now < end; now = impl_->Now()) {
        impl_->WaitForInput(static_cast<int>(end - now), false);  // keys stay queued for later
        if (guard.resized) impl_->Present();
    }
}

void TerminalBackend::Sound(int) { WriteRaw("\a", 1); }

DateTime TerminalBackend::SystemDateTime() { return LocalSystemDateTime(); }

std::uint64_t TerminalBackend::Milliseconds() { return impl_->Now(); }

}  // namespace hilalix
