// The one map output drawn by the program's graphics layer: the PNG of a
// full-evening map, in one of the scan screen's three presentations. The
// drawing lives in cli/ui (it needs the framebuffer and the scan's map
// drawing); the batch commands reach it only through this interface, which
// main fills in.
#pragma once
#include <string>

namespace hilalix {

struct Program;
struct EveningGrid;

struct MapPictureRequest {
    Program* program = nullptr;        // the state the grid was judged on, with the sightings in p.scan
    const EveningGrid* grid = nullptr;
    int width = 640, height = 480;     // a size of one of the graphics modes
    int mapType = 0;                   // 0 full flat, 1 split flat, 2 split globe
    std::string path;
};

struct MapPngWriter {
    bool (*supportsSize)(int width, int height) = nullptr;
    const char* sizes = "";            // the sizes it supports, for the message
    bool (*write)(const MapPictureRequest& request) = nullptr;  // false: the file could not be written
};

}  // namespace hilalix
