// The graphics screen as printer bytes: Epson ESC/P bit-image bands and HP PCL
// raster rows. Every pixel whose colour is not 0 prints as a dot. These are
// pure byte producers: the caller supplies the pixels, the keyboard poll and
// the byte stream.
#pragma once
#include <cstdint>
#include <vector>

namespace hilalix {

// A black-and-white view of the screen's colour indices; outside counts as 0.
struct DumpRaster {
    const std::uint8_t* pixels = nullptr;  // row-major, width x height
    int width = 0, height = 0;
    int MaxX() const { return width - 1; }
    int MaxY() const { return height - 1; }
    bool Dot(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] != 0;
    }
};

class DumpOutput {
public:
    virtual ~DumpOutput() = default;
    // The keyboard poll made before each data byte is sent; false stops the dump
    // at once (the byte just built is not sent and nothing follows).
    virtual bool KeepGoing() = 0;
    // Sends one byte; false on a write error, which also stops the dump.
    virtual bool Send(std::uint8_t byte) = 0;
};

enum class DumpOutcome { Completed, Aborted, WriteFailed };

// density 1 double, 0 single; orientation 0 portrait, 1 landscape (turned a
// quarter turn clockwise on paper; the screen's last line is not printed).
DumpOutcome DumpScreenEscP(const DumpRaster& screen, int density, int orientation, DumpOutput& out);

// orientation 0 portrait at 100 dpi, 1 landscape at 75 dpi (turned a quarter
// turn anticlockwise). aspect = pixel width / pixel height: the row advance
// keeps the screen's proportions.
DumpOutcome DumpScreenPcl(const DumpRaster& screen, long double aspect, int orientation, DumpOutput& out);

// Collects the bytes; for tests and benchmarks. stopAfterPolls < 0 never stops.
class CollectedDump : public DumpOutput {
public:
    explicit CollectedDump(long stopAfterPolls = -1) : stopAfter_(stopAfterPolls) {}
    bool KeepGoing() override { return stopAfter_ < 0 || polls_++ < stopAfter_; }
    bool Send(std::uint8_t byte) override {
        bytes.push_back(byte);
        return true;
    }
    std::vector<std::uint8_t> bytes;

private:
    long stopAfter_, polls_ = 0;
};

}  // namespace hilalix
