#include "platform/terminal/saved_note.hpp"

#include <algorithm>

namespace hilalix {

std::string SavedPictureNote(bool saved, const std::string& path, const std::string& home, int width) {
    const std::string lead = saved ? "Graphics screen saved as " : "Could not save the graphics screen as ";
    std::string shown = path;
    if (!home.empty() && home != "/" && shown.compare(0, home.size(), home) == 0 &&
        (shown.size() == home.size() || shown[home.size()] == '/'))
        shown = "~" + shown.substr(home.size());
    const std::size_t room = static_cast<std::size_t>(std::max(width, 0)) > lead.size()
                                 ? static_cast<std::size_t>(width) - lead.size()
                                 : 0;
    if (shown.size() > room) {
        // Whole path parts from the end, as many as fit after ".../".
        const std::string dots = ".../";
        std::size_t cut = shown.size() - std::min(shown.size(), room > dots.size() ? room - dots.size() : 0);
        const std::size_t slash = shown.find('/', cut);
        cut = slash == std::string::npos ? cut : slash + 1;
        shown = dots + shown.substr(cut);
    }
    return (lead + shown).substr(0, static_cast<std::size_t>(std::max(width, 0)));
}

}  // namespace hilalix
