// Entry point: reads the command line, opens the chosen display, runs the
// main loop and leaves the terminal as it found it.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch.hpp"
#include "cli/batch.hpp"
#include "cli/ui/map_png.hpp"
#include "common/files.hpp"
#include "common/user_directory.hpp"
#include "platform/clock.hpp"
#include "platform/cp437.hpp"
#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/png_writer.hpp"
#include "platform/printer_factory.hpp"
#include "platform/terminal/terminal_backend.hpp"
#include "platform/text_screen.hpp"
#include "shell/command_line.hpp"
#include "shell/ui/main_menu.hpp"
#include "state/program.hpp"
#include "web/web_server.hpp"
#ifdef HILALIX_HAVE_WINDOW
#include "platform/window/window_backend.hpp"
#endif

namespace hilalix {
namespace {

namespace fs = std::filesystem;

// share/NAME beside the installed binary (NAME the binary's own: hilalix, or
// hilalix-cli, whose package has a copy of its own), then share/hilalix, else
// the source tree's data/.
std::string DataDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path share = exe.parent_path().parent_path() / "share";
        for (const fs::path& installed : {share / exe.filename(), share / "hilalix"})
            if (fs::is_directory(installed, ec)) return installed.string();
    }
    return HILALIX_SOURCE_DATA_DIR;
}

// The interactive program writes its files into the current directory; one
// it cannot write (an installed program started from / or a system folder)
// gives way to the user's data directory, where they are read next time.
void MoveToWritableDirectory() {
    const WorkingDirectoryChoice choice = ChooseWorkingDirectory(
        DirectoryWritable("."), UserDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    std::error_code ec;
    if (!choice.directory.empty()) fs::current_path(choice.directory, ec);
    if (!choice.error.empty() || ec)
        std::cerr << "hilalix: the current directory cannot be written, and "
                  << (ec ? choice.directory + ": " + ec.message() : choice.error) << '\n';
}

std::optional<TerminalGraphicsKind> GraphicsKindOf(TerminalGraphics choice) {
    switch (choice) {
        case TerminalGraphics::Sixel: return TerminalGraphicsKind::Sixel;
        case TerminalGraphics::Kitty: return TerminalGraphicsKind::Kitty;
        case TerminalGraphics::Symbols: return TerminalGraphicsKind::Symbols;
        default: return std::nullopt;
    }
}

#ifdef HILALIX_HAVE_WINDOW
bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
#endif

// The devices this run owns; Program::dev points at them.
struct OwnedDevices {
    TextScreen screen;
    Graphics graphics;
    std::unique_ptr<PrinterPort> printer;
};

// Batch runs: keys from standard input, the last screen to standard output.
int RunHeadless(Program& p, OwnedDevices& d) {
    ScriptedKeyboard keys;
    VirtualClock clock;
    std::string script((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    keys.Type(script);
    clock.systemDateTime = LocalSystemDateTime();
    p.dev.keys = &keys;
    p.dev.clock = &clock;
    int code = 0;
    try {
        code = RunMainLoop(p, RunMenuChoice);
    } catch (const ScriptExhausted&) {
    }
    for (int r = 1; r <= TextScreen::kRows; ++r) {
        std::string line;
        for (unsigned char c : d.screen.RowText(r)) line += Utf8FromCp437(c);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::cout << line << '\n';
    }
    if (d.graphics.Active() && SaveScreenDumpPng(d.graphics, "hilalix-screen.png"))
        std::cout << "Graphics screen saved as hilalix-screen.png\n";
    return code;
}

int Run(const CommandLine& cl) {
    OwnedDevices d;
    Program p;
    p.run = cl.run;
    p.run.dataDirectory = DataDirectory();
    p.dev.screen = &d.screen;
    p.dev.graphics = &d.graphics;
    if (!p.run.printerTarget.empty()) {
        std::string error;
        d.printer = MakePrinterPort(p.run.printerTarget, &error);
        if (!d.printer) std::cerr << "hilalix: printer " << p.run.printerTarget << ": " << error << '\n';
    }
    p.dev.printer = d.printer.get();

    UiKind ui = cl.ui;
    if (ui == UiKind::Automatic) {
#ifdef HILALIX_HAVE_WINDOW
        ui = DisplayAvailable() ? UiKind::Window : UiKind::Terminal;
#else
        ui = UiKind::Terminal;
#endif
    }
    if (ui == UiKind::Headless) return RunHeadless(p, d);
    if (ui == UiKind::Window) {
#ifdef HILALIX_HAVE_WINDOW
        std::unique_ptr<WindowBackend> window;
        try {
            window = std::make_unique<WindowBackend>(d.screen, &d.graphics);
        } catch (const std::runtime_error& e) {
            if (cl.ui == UiKind::Window) throw;
            std::cerr << "hilalix: " << e.what() << "; using the terminal\n";
        }
        if (window) {
            p.dev.keys = window.get();
            p.dev.clock = window.get();
            try {
                return RunMainLoop(p, RunMenuChoice);
            } catch (const WindowClosed&) {
                return 0;
            }
        }
#else
        if (cl.ui == UiKind::Window) throw std::runtime_error("this build has no window display (SDL2)");
#endif
    }
    const std::string png = (fs::current_path() / "hilalix-screen.png").string();
    TerminalBackend terminal(d.screen, &d.graphics, png, GraphicsKindOf(cl.graphics));
    p.dev.keys = &terminal;
    p.dev.clock = &terminal;
    return RunMainLoop(p, RunMenuChoice);
}

}  // namespace
}  // namespace hilalix

int main(int argc, char** argv) {
    using namespace hilalix;
    // Past a file-size limit a write fails with EFBIG and the program says it
    // could not write, instead of being killed half way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc > 1 && std::string(argv[1]) == "serve") {
        WebApiOptions api;
        api.env.dataDirectory = DataDirectory();
        api.env.now = LocalSystemDateTime();
        api.now = LocalSystemDateTime;
        try {
            return RunServe(std::vector<std::string>(argv + 2, argv + argc), std::move(api), std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "hilalix serve: " << e.what() << '\n';
            return 1;
        }
    }
    if (argc > 1 && IsBatchCommand(argv[1])) {
        BatchEnvironment env;
        env.dataDirectory = DataDirectory();
        env.now = LocalSystemDateTime();
        env.progressToTerminal = ::isatty(STDERR_FILENO) == 1;
        env.png = GraphicsMapPngWriter();
        try {
            return RunBatch(std::vector<std::string>(argv + 1, argv + argc), env, std::cout, std::cerr);
        } catch (const std::exception& e) {
            std::cerr << "hilalix " << argv[1] << ": " << e.what() << '\n';
            return 1;
        }
    }
    const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::getenv("HILALIX_PRINTER"));
    if (cl.help) {
        std::cout << kUsageText << "commands:\n" << BatchCommandList()
                  << "  serve       The local web application: the map, a place's evening and the calendars\n";
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "hilalix: " << cl.error << '\n' << kUsageText;
        return 2;
    }
    MoveToWritableDirectory();
    RemoveStaleTemporaries(".");  // left by saves that a kill cut short
    try {
        return Run(cl);
    } catch (const std::exception& e) {
        RestoreTerminal();
        std::cerr << "hilalix: " << e.what() << '\n';
        return 1;
    }
}
