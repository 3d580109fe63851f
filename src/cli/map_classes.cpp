// The verdict classes as the map files name and colour them.
#include "cli/map_report.hpp"

#include "crescent/criteria.hpp"
#include "crescent/criterion_names.hpp"

namespace hilalix {
namespace {

// Yallop's categories (also as published), Odeh's and the classes of
// Schaefer's model are named by their letters.
bool Lettered(int criterion, int verdict) {
    if (verdict < 1 || verdict > 255 || criterion < 0 || criterion > 255) return false;
    return VerdictLettered(VerdictScaleOf(static_cast<std::uint8_t>(criterion)), VerdictOf(verdict));
}

}  // namespace

std::string VerdictClassName(int criterion, int verdict) {
    if (Lettered(criterion, verdict)) return std::string(1, static_cast<char>('A' + verdict - 1));
    return verdict == 1 ? "visible" : verdict == 2 ? "improbable" : "class " + std::to_string(verdict);
}

std::string VerdictClassLabel(int criterion, int verdict) {
    return std::string(VerdictText(static_cast<std::uint8_t>(criterion), VerdictOf(verdict)));
}

std::string VerdictClassColour(int criterion, int verdict) {
    // Green for the easiest sighting through yellow and orange to red.
    static const char* const kYallopColours[] = {"#1a9641", "#a6d96a", "#fdae61", "#d7191c"};
    if (Lettered(criterion, verdict)) return kYallopColours[verdict - 1];
    return verdict == 1 ? "#1a9641" : verdict == 2 ? "#fdae61" : "#d7191c";
}

std::string XmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace hilalix
