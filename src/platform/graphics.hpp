// The BGI-style graphics device: a software framebuffer of colour indices.
// (The drawing primitives are added by the graphics layer.)
#pragma once
#include <cstdint>
#include <vector>

namespace hilalix {

class Graphics {
public:
    bool Active() const { return active_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint64_t Generation() const { return generation_; }

private:
    bool active_ = false;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t generation_ = 0;
};

}  // namespace hilalix
