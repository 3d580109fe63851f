// Images for the kitty graphics protocol: a PNG sent in base64 chunks and
// shown at the cursor, replacing the previous picture of the same id.
#pragma once
#include <string>

#include "platform/png_writer.hpp"

namespace hilalix {

// Transmits and shows the image at the cursor without moving it; the
// terminal is asked not to answer.
std::string EncodeKitty(const IndexedImage& image, int imageId);

// Removes the picture of that id and frees its data.
std::string DeleteKittyImage(int imageId);

}  // namespace hilalix
