// What the three star data readers share: the outcome of a load, a bounded
// file read, line splitting and the decimal numbers of the text files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

// Text lines beyond this length are damaged (the shipped lines are under 110).
inline constexpr std::size_t kSkyTextMaxLineLength = 4096;

enum class SkyFileStatus : std::uint8_t {
    Loaded = 0,   // every entry read
    Missing = 1,  // no file, or it could not be read: no data
    Damaged = 2,  // read, but some entries (or the end beyond the size limit) left out
};

// Counts the damaged entries of one file and words the message about them.
struct DamageTally {
    std::size_t count = 0;      // damaged entries
    std::size_t firstLine = 0;  // line (or record) number of the first, 1-based
    bool truncated = false;     // the file was longer than the reader takes

    void Note(std::size_t line) noexcept {
        if (count++ == 0) firstLine = line;
    }
    SkyFileStatus Status() const noexcept {
        return count > 0 || truncated ? SkyFileStatus::Damaged : SkyFileStatus::Loaded;
    }
    // "" when nothing is damaged; otherwise one line naming the file, what
    // was left out and where the first damage is.
    std::string Message(std::string_view fileName, std::string_view unit) const;
};

struct BoundedFile {
    bool opened = false;           // false: missing or unreadable
    bool truncated = false;        // longer than maxBytes; bytes holds the first maxBytes
    std::vector<std::uint8_t> bytes;
};

// Reads at most maxBytes of the file at path (an empty path counts as missing).
BoundedFile ReadFileBounded(const std::string& path, std::size_t maxBytes);

// The bytes as text; of a truncated file only the whole lines, so that the
// cut does not make a damaged last line.
std::string_view WholeLinesOf(const BoundedFile& f) noexcept;

// Calls visit(line, number) for every line of text, number counting from 1.
// Lines end at LF; a CR before it is dropped, and a last line without a line
// end counts too.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line, ++number);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// A decimal real: blanks, an optional sign, digits with an optional point and
// fraction (at least one digit), an optional exponent, blanks. Nothing else:
// no "inf", "nan" or hexadecimal. A value beyond the long double range fails.
bool ParseSkyNumber(std::string_view text, long double& value) noexcept;

}  // namespace hilalix
