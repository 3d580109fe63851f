// The files the web application serves: its own page, script and style,
// and Leaflet with its images, built into the program (no file of the
// machine is ever served by name).
#pragma once
#include <string_view>

namespace hilalix {

struct WebAsset {
    std::string_view path;         // "/", "/app.js", "/leaflet/leaflet.js", ...
    std::string_view contentType;
    std::string_view bytes;
};

// The asset served at this path, or null.
const WebAsset* FindWebAsset(std::string_view path);

}  // namespace hilalix
