#include "platform/terminal/terminal_queries.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace hilalix {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kLongestAnswer = 4096;  // an unfinished answer longer than this is noise

// Larger than any number a terminal means; a bigger one is held at this.
constexpr int kLargestNumber = 1'000'000;

// The parameters of an answer; what is not a number counts as 0. Whatever
// the terminal (or something pretending to be one) sends, no value leaves
// the range 0..kLargestNumber.
std::vector<int> Numbers(std::string_view s) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at <= s.size() && out.size() < 64) {
        const std::size_t end = std::min(s.find(';', at), s.size());
        int value = 0;
        for (const char c : s.substr(at, end - at)) {
            if (c < '0' || c > '9') {
                value = 0;
                break;
            }
            value = std::min(kLargestNumber, value * 10 + (c - '0'));
        }
        out.push_back(value);
        at = end + 1;
    }
    return out;
}

// A size the program can compute with, or 0 (not answered).
int Bounded(int value, int largest) { return value >= 1 && value <= largest ? value : 0; }

constexpr int kLargestCell = 512;         // pixels of one character cell
constexpr int kLargestArea = 32767;       // pixels of the text area or a sixel image
constexpr int kLargestRegisters = 65536;  // sixel colour registers

// A control sequence "ESC [ params final": true when it is an answer.
bool ReadControlAnswer(std::string_view params, char final, TerminalAnswers& a) {
    const bool privateMarker = !params.empty() && params[0] == '?';
    const std::vector<int> n = Numbers(privateMarker ? params.substr(1) : params);
    if (privateMarker && final == 'c') {
        a.answered = true;
        ++a.attributeAnswers;
        if (!n.empty()) a.deviceClass = n[0];
        for (std::size_t i = 1; i < n.size(); ++i) a.sixel = a.sixel || n[i] == 4;
        return true;
    }
    if (privateMarker && final == 'S') {  // XTSMGRAPHICS: item; status; values
        if (n.size() >= 3 && n[0] == 1 && n[1] == 0) a.colourRegisters = Bounded(n[2], kLargestRegisters);
        if (n.size() >= 4 && n[0] == 2 && n[1] == 0) {
            a.sixelMaxWidth = Bounded(n[2], kLargestArea);
            a.sixelMaxHeight = Bounded(n[3], kLargestArea);
        }
        return true;
    }
    if (!privateMarker && final == 't' && n.size() >= 3) {
        if (n[0] == 6) {
            a.cellHeight = Bounded(n[1], kLargestCell);
            a.cellWidth = Bounded(n[2], kLargestCell);
        } else if (n[0] == 4) {
            a.areaHeight = Bounded(n[1], kLargestArea);
            a.areaWidth = Bounded(n[2], kLargestArea);
        }
        return true;
    }
    return privateMarker;  // other private replies are answers too, never keys
}

}  // namespace

const std::string_view kTerminalQueries =
    "\x1b[16t"      // cell size in pixels
    "\x1b[14t"      // text area in pixels
    "\x1b[?1;1;0S"  // sixel colour registers
    "\x1b[?2;1;0S"  // largest sixel image
    "\x1b[c";       // primary device attributes
const std::string_view kKittyQuery =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"  // may a 1 x 1 image be shown?
    "\x1b[c";

void ReadTerminalAnswers(std::string& bytes, TerminalAnswers& a, std::string& typed) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] != kEsc) {
            typed += bytes[i++];
            continue;
        }
        if (i + 1 >= bytes.size()) break;
        const char kind = bytes[i + 1];
        if (kind == '_') {  // application program command, ended by ESC backslash
            const std::size_t end = bytes.find("\x1b\\", i + 2);
            if (end == std::string::npos) {
                if (bytes.size() - i > kLongestAnswer) i = bytes.size();
                break;
            }
            const std::string_view body = std::string_view(bytes).substr(i + 2, end - i - 2);
            if (body.substr(0, 1) == "G" && body.find(";OK") != std::string_view::npos) a.kitty = true;
            i = end + 2;
            continue;
        }
        if (kind == '[') {
            std::size_t j = i + 2;
            while (j < bytes.size() && !(bytes[j] >= 0x40 && bytes[j] <= 0x7E)) ++j;
            if (j >= bytes.size()) {
                if (bytes.size() - i > kLongestAnswer) i = bytes.size();
                break;
            }
            const std::string_view params = std::string_view(bytes).substr(i + 2, j - i - 2);
            if (!ReadControlAnswer(params, bytes[j], a)) typed.append(bytes, i, j + 1 - i);  // a key
            i = j + 1;
            continue;
        }
        typed += bytes[i++];  // ESC and an ordinary key: the decoder tells
    }
    bytes.erase(0, i);
}

namespace {

bool WriteAll(int fd, std::string_view q) {
    while (!q.empty()) {
        const ssize_t w = ::write(fd, q.data(), q.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        q.remove_prefix(static_cast<std::size_t>(w));
    }
    return true;
}

// Reads until the device attributes have been answered `replies` times.
void AwaitAnswers(int inFd, int timeoutMs, int replies, std::string& bytes, TerminalAnswers& answers, std::string& typed) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (answers.attributeAnswers < replies) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        pollfd fd{inFd, POLLIN, 0};
        const int n = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !(fd.revents & POLLIN)) return;
        char buffer[512];
        const ssize_t got = ::read(inFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        bytes.append(buffer, static_cast<std::size_t>(got));
        ReadTerminalAnswers(bytes, answers, typed);
    }
}

}  // namespace

TerminalAnswers QueryTerminal(int inFd, int outFd, int timeoutMs, std::string& typed) {
    TerminalAnswers answers;
    std::string bytes;
    if (WriteAll(outFd, kTerminalQueries)) AwaitAnswers(inFd, timeoutMs, 1, bytes, answers, typed);
    if (answers.deviceClass >= 62 && WriteAll(outFd, kKittyQuery)) AwaitAnswers(inFd, timeoutMs, 2, bytes, answers, typed);
    typed += bytes;
    return answers;
}

TerminalGraphicsKind ChooseTerminalGraphics(const TerminalAnswers& a) {
    if (a.kitty) return TerminalGraphicsKind::Kitty;
    if (a.sixel) return TerminalGraphicsKind::Sixel;
    return TerminalGraphicsKind::Symbols;
}

}  // namespace hilalix
