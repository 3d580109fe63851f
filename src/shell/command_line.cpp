#include "shell/command_line.hpp"

#include <charconv>

namespace hilalix {

CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* printerEnv) {
    CommandLine c;
    if (printerEnv) c.run.printerTarget = printerEnv;
    bool letterSeen = false;
    for (std::size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            const auto eq = a.find('=');
            if (eq != std::string::npos) {
                out = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                c.error = a + " needs a value";
                return false;
            }
            return true;
        };
        const std::string name = a.substr(0, a.find('='));
        std::string v;
        if (name == "--help" || name == "-h" || name == "-?") {
            c.help = true;
        } else if (name == "--ui") {
            if (!value(v)) break;
            if (v == "window") c.ui = UiKind::Window;
            else if (v == "terminal") c.ui = UiKind::Terminal;
            else if (v == "headless") c.ui = UiKind::Headless;
            else c.error = "--ui must be window, terminal or headless";
        } else if (name == "--graphics") {
            if (!value(v)) break;
            if (v == "sixel") c.graphics = TerminalGraphics::Sixel;
            else if (v == "kitty") c.graphics = TerminalGraphics::Kitty;
            else if (v == "symbols") c.graphics = TerminalGraphics::Symbols;
            else c.error = "--graphics must be sixel, kitty or symbols";
        } else if (name == "--threads") {
            if (!value(v)) break;
            int n = -1;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size() || n < 0 || n > 1024)
                c.error = "--threads needs a number from 0 to 1024";
            else
                c.run.threads = n;
        } else if (name == "--printer") {
            if (!value(v)) break;
            c.run.printerTarget = v == "none" ? std::string() : v;
        } else if (!letterSeen && !a.empty() && a[0] != '-') {
            // Only the first parameter counts, and only its letter s or h.
            letterSeen = true;
            if (a == "s" || a == "S" || a == "h" || a == "H") c.run.graphicsLetter = static_cast<char>(a[0] | 0x20);
        } else {
            c.error = "unknown option " + a;
        }
    }
    return c;
}

}  // namespace hilalix
