// Graphics device: drivers and modes, palettes, viewport, colours, styles, pixels.
#include "platform/graphics.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/graphics_modes.hpp"

namespace hilalix {

namespace {

constexpr std::array<std::uint8_t, 8> kSolidFill{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The 8 x 8 patterns of the fill styles, bit 7 leftmost, anchored to the screen.
const std::array<std::uint8_t, 8>& PatternOf(int style) {
    static constexpr std::array<std::array<std::uint8_t, 8>, 12> kPatterns{{
        {0, 0, 0, 0, 0, 0, 0, 0},                                  // empty
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},          // solid
        {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0},                      // horizontal lines
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},          // light slashes
        {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},          // thick slashes
        {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},          // thick backslashes
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},          // light backslashes
        {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},          // hatch
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},          // cross hatch
        {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},          // interleaved
        {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},          // wide dots
        {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},          // close dots
    }};
    return kPatterns[static_cast<std::size_t>(style)];
}

std::uint16_t LinePatternOf(int style, std::uint16_t user) {
    switch (style) {
        case LineStyle::Dotted: return 0xCCCC;
        case LineStyle::Center: return 0xFC78;
        case LineStyle::Dashed: return 0xF8F8;
        case LineStyle::UserBit: return user;
        default: return 0xFFFF;
    }
}

}  // namespace

std::uint32_t Graphics::PaletteRgb(std::uint8_t index) const {
    if (palette_.empty()) return 0;
    if (index == 0) index = static_cast<std::uint8_t>(bkColour_);
    return index < palette_.size() ? palette_[index] : 0;
}

double Graphics::AspectRatio() const { return static_cast<double>(xAspect_) / yAspect_; }

int Graphics::InstallUserDriver(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper != "SVGA256") {
        result_ = GraphError::FileNotFound;
        return GraphError::FileNotFound;
    }
    userSvga_ = true;
    return GraphDriver::Svga256;
}

void Graphics::InitGraph(int driver, int mode) {
    if (!hardware_) {
        result_ = GraphError::NotDetected;
        return;
    }
    if (driver == GraphDriver::Detect) {
        driver = GraphDriver::Vga;
        mode = GraphMode::VgaHi;
    }
    if (driver == GraphDriver::Svga256 && !userSvga_) {
        result_ = GraphError::InvalidDriver;
        return;
    }
    const GraphicsModeInfo* info = FindGraphicsMode(driver, mode);
    if (!info) {
        result_ = FindGraphicsMode(driver, 0) || driver == GraphDriver::Cga ? GraphError::InvalidMode
                                                                           : GraphError::InvalidDriver;
        return;
    }
    Start(driver, mode, info->width, info->height, info->colours);
}

void Graphics::InitCanvas(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxCanvasWidth || height > kMaxCanvasHeight) {
        result_ = GraphError::InvalidMode;
        return;
    }
    Start(GraphDriver::Vga, GraphMode::VgaHi, width, height, 16);
    xAspect_ = yAspect_ = 10000;  // a file's pixels are square
}

void Graphics::Start(int driver, int mode, int width, int height, int colours) {
    driver_ = driver;
    mode_ = mode;
    width_ = width;
    height_ = height;
    colours_ = colours;
    // Pixel shape of a 4:3 display: width / height = (4 / W) / (3 / H).
    yAspect_ = 10000;
    xAspect_ = static_cast<int>(std::nearbyint(10000.0 * 4.0 * height_ / (3.0 * width_)));
    palette_ = DefaultPalette(colours_);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    ForgetText();
    active_ = true;
    ++starts_;
    result_ = GraphError::Ok;

    view_ = {0, 0, width_ - 1, height_ - 1, true};
    UpdateClip();
    cpX_ = cpY_ = 0;
    colour_ = GetMaxColor();
    bkColour_ = 0;
    lineStyle_ = LineStyle::Solid;
    linePattern_ = 0xFFFF;
    thickness_ = LineStyle::NormWidth;
    fillStyle_ = FillStyle::Solid;
    fillColour_ = GetMaxColor();
    fillPattern_ = kSolidFill;
    direction_ = TextStyle::HorizDir;
    charSize_ = 1;
    justifyH_ = TextStyle::LeftText;
    justifyV_ = TextStyle::TopText;
    Touch();
}

void Graphics::CloseGraph() {
    active_ = false;
    ForgetText();
    Touch();
}

int Graphics::GraphResult() {
    int r = result_;
    result_ = GraphError::Ok;
    return r;
}

std::string Graphics::GraphErrorMsg(int code) {
    switch (code) {
        case GraphError::Ok: return "No error";
        case GraphError::NoInitGraph: return "Graphics not initialised";
        case GraphError::NotDetected: return "No graphics hardware found";
        case GraphError::FileNotFound: return "Graphics driver not found";
        case GraphError::InvalidDriver: return "Invalid graphics driver";
        case GraphError::FontNotFound: return "Font not found";
        case GraphError::InvalidMode: return "Invalid mode for this graphics driver";
        case GraphError::InvalidFont: return "Invalid font";
        case GraphError::InvalidFontNum: return "Invalid font number";
        default: return "Graphics error (" + std::to_string(code) + ")";
    }
}

int Graphics::MapColour(int colour) const {
    if (colours_ == 2) return colour != 0 ? 1 : 0;  // monochrome: anything but black is lit
    return colour & (colours_ - 1);
}

void Graphics::UpdateClip() {
    if (view_.clip) {
        clipX1_ = std::max(view_.x1, 0);
        clipY1_ = std::max(view_.y1, 0);
        clipX2_ = std::min(view_.x2, width_ - 1);
        clipY2_ = std::min(view_.y2, height_ - 1);
    } else {
        clipX1_ = clipY1_ = 0;
        clipX2_ = width_ - 1;
        clipY2_ = height_ - 1;
    }
}

void Graphics::ClearDevice() {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    ForgetText();
    cpX_ = cpY_ = 0;
    Touch();
}

void Graphics::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
    if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_ || x1 > x2 || y1 > y2) {
        result_ = GraphError::Error;
        return;
    }
    view_ = {x1, y1, x2, y2, clip};
    UpdateClip();
    cpX_ = cpY_ = 0;
}

void Graphics::ClearViewPort() {
    const int x1 = std::max(view_.x1, 0), x2 = std::min(view_.x2, width_ - 1);
    for (int y = std::max(view_.y1, 0); y <= std::min(view_.y2, height_ - 1); ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x1, x2 - x1 + 1,
                    std::uint8_t{0});
    cpX_ = cpY_ = 0;
    Touch();
}

void Graphics::SetColor(int colour) { colour_ = MapColour(colour); }

void Graphics::SetBkColor(int colour) {
    bkColour_ = std::clamp(colour, 0, std::max(colours_, 16) - 1);
    Touch();
}

void Graphics::SetLineStyle(int style, std::uint16_t pattern, int thickness) {
    if (style < LineStyle::Solid || style > LineStyle::UserBit) {
        result_ = GraphError::Error;
        return;
    }
    lineStyle_ = style;
    linePattern_ = LinePatternOf(style, pattern);
    thickness_ = thickness == LineStyle::ThickWidth ? LineStyle::ThickWidth : LineStyle::NormWidth;
}

void Graphics::SetFillStyle(int pattern, int colour) {
    if (pattern < FillStyle::Empty || pattern > FillStyle::User) {
        result_ = GraphError::Error;
        return;
    }
    fillStyle_ = pattern;
    fillColour_ = MapColour(colour);
    fillPattern_ = pattern == FillStyle::User ? userFill_ : PatternOf(pattern);
}

void Graphics::SetFillPattern(const std::array<std::uint8_t, 8>& pattern, int colour) {
    userFill_ = pattern;
    SetFillStyle(FillStyle::User, colour);
}

void Graphics::PutPixel(int x, int y, int colour) {
    Plot(x + view_.x1, y + view_.y1, static_cast<std::uint8_t>(MapColour(colour)));
    Touch();
}

int Graphics::GetPixel(int x, int y) const {
    const int ax = x + view_.x1, ay = y + view_.y1;
    if (ax < 0 || ay < 0 || ax >= width_ || ay >= height_) return 0;
    return pixels_[static_cast<std::size_t>(ay) * width_ + ax];
}

}  // namespace hilalix
