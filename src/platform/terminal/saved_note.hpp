// The bottom-row note of the terminal's graphics screens that says where the
// picture was saved, made to fit the row.
#pragma once
#include <string>

namespace hilalix {

// "Graphics screen saved as PATH" (or "Could not save the graphics screen as
// PATH") in at most `width` characters: the home directory shown as "~", and
// a path still too long cut at the front to ".../" and its last parts.
std::string SavedPictureNote(bool saved, const std::string& path, const std::string& home, int width);

}  // namespace hilalix
