// The BGI-style graphics device: a software framebuffer of colour indices
// with the classic drawing model (viewport-relative coordinates, clipping,
// current colour, line and fill styles, a current position, bitmap text).
// Backends only read it through Active/Width/Height/Pixels/PaletteRgb/
// AspectRatio/Generation.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

// Driver numbers for InitGraph. Svga256 is what InstallUserDriver("SVGA256") returns.
namespace GraphDriver {
constexpr int Detect = 0, Cga = 1, Ega = 3, HercMono = 7, Vga = 9, Svga256 = 11;
}
// Modes of each driver.
namespace GraphMode {
constexpr int CgaHi = 4;                       // 640 x 200, 2 colours
constexpr int EgaLo = 0, EgaHi = 1;            // 640 x 200 / 640 x 350, 16 colours
constexpr int VgaLo = 0, VgaMed = 1, VgaHi = 2;  // 640 x 200 / 350 / 480, 16 colours
constexpr int HercMonoHi = 0;                  // 720 x 348, 2 colours
// SVGA256: 0 320x200, 1 640x400, 2 640x480, 3 800x600, 4 1024x768, 256 colours.
}
// Values of GraphResult.
namespace GraphError {
constexpr int Ok = 0, NoInitGraph = -1, NotDetected = -2, FileNotFound = -3, InvalidDriver = -4,
              FontNotFound = -8, InvalidMode = -10, Error = -11, InvalidFont = -13, InvalidFontNum = -14;
}
namespace LineStyle {
constexpr int Solid = 0, Dotted = 1, Center = 2, Dashed = 3, UserBit = 4;
constexpr int NormWidth = 1, ThickWidth = 3;
}
namespace FillStyle {
constexpr int Empty = 0, Solid = 1, Line = 2, LtSlash = 3, Slash = 4, BkSlash = 5, LtBkSlash = 6,
              Hatch = 7, XHatch = 8, Interleave = 9, WideDot = 10, CloseDot = 11, User = 12;
}
namespace TextStyle {
constexpr int DefaultFont = 0;
constexpr int HorizDir = 0, VertDir = 1;
constexpr int LeftText = 0, CenterText = 1, RightText = 2;  // horizontal justification
constexpr int BottomText = 0, TopText = 2;                  // vertical justification (CenterText = 1)
}

struct PointXY {
    int x = 0, y = 0;
};

// A run of bitmap text as it still shows on the screen, for backends that lay
// text on a character grid. x, y: absolute top-left corner of the first
// character's box. Horizontal text runs right from there; vertical text reads
// bottom to top, so its first box is the lowest and the next ones go up.
struct GraphicsText {
    int x = 0, y = 0;
    std::string text;  // CP437, no leading or trailing blanks
    int colour = 0;
    int charSize = 1;
    bool vertical = false;
    friend bool operator==(const GraphicsText&, const GraphicsText&) = default;
};

class Graphics {
public:
    // --- What the backends read -------------------------------------------------
    bool Active() const { return active_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }  // row-major colour indices
    std::uint64_t Generation() const { return generation_; }
    std::uint32_t PaletteRgb(std::uint8_t index) const;  // 0xRRGGBB; index 0 shows the background colour
    double AspectRatio() const;                          // pixel width / pixel height
    int ColourCount() const { return colours_; }
    // How many times graphics were started: a new count is a new screen.
    std::uint64_t Starts() const { return starts_; }
    // The text drawn by OutText/OutTextXY that is still on the screen, in the
    // order it was drawn: a character drawn over, cleared, or drawn in colour 0
    // is left out, and a run is split where it lost characters.
    std::vector<GraphicsText> VisibleText() const;

    // --- Start and end ------------------------------------------------------------
    // Returns the driver number to pass to InitGraph; only "SVGA256" is known.
    int InstallUserDriver(std::string_view name);
    // driver Detect picks VGA 640 x 480 and ignores mode. Sets GraphResult.
    void InitGraph(int driver, int mode);
    // A 16-colour screen of any size up to kMaxCanvasWidth x kMaxCanvasHeight
    // with square pixels (the VGA driver's colours and fonts), for pictures
    // drawn to a file rather than shown. Sets GraphResult.
    static constexpr int kMaxCanvasWidth = 4096, kMaxCanvasHeight = 2048;
    void InitCanvas(int width, int height);
    void CloseGraph();
    int GraphResult();  // the last result, then resets it to Ok
    static std::string GraphErrorMsg(int code);
    // When false, InitGraph fails with NotDetected (a backend without graphics).
    void SetHardwareAvailable(bool available) { hardware_ = available; }
    int GetDriver() const { return driver_; }
    int GetGraphMode() const { return mode_; }

    // --- Screen, viewport, colours ----------------------------------------------------
    int GetMaxX() const { return width_ - 1; }
    int GetMaxY() const { return height_ - 1; }
    int GetMaxColor() const { return colours_ - 1; }
    void GetAspectRatio(int& xasp, int& yasp) const { xasp = xAspect_; yasp = yAspect_; }
    void ClearDevice();  // whole screen to 0, position to the viewport's origin
    // Absolute corners; an invalid request leaves the viewport and sets GraphResult to Error.
    void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
    void ClearViewPort();  // viewport to 0, position to its origin
    struct ViewPort {
        int x1, y1, x2, y2;
        bool clip;
    };
    ViewPort GetViewSettings() const { return view_; }
    void SetColor(int colour);
    int GetColor() const { return colour_; }
    void SetBkColor(int colour);  // what colour index 0 shows as
    int GetBkColor() const { return bkColour_; }

    // --- Styles -----------------------------------------------------------------------
    void SetLineStyle(int style, std::uint16_t pattern, int thickness);
    void SetFillStyle(int pattern, int colour);
    void SetFillPattern(const std::array<std::uint8_t, 8>& pattern, int colour);

    // --- Drawing (viewport-relative coordinates) ------------------------------------------
    void PutPixel(int x, int y, int colour);
    int GetPixel(int x, int y) const;  // 0 outside the screen
    void MoveTo(int x, int y) { cpX_ = x; cpY_ = y; }
    int GetX() const { return cpX_; }
    void Line(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Circle(int x, int y, int radius);              // round on screen: vertical radius scaled by the aspect
    void Arc(int x, int y, int startAngle, int endAngle, int radius);  // degrees, counter-clockwise from 3 o'clock
    void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
    void FillEllipse(int x, int y, int xRadius, int yRadius);  // filled, outlined in the current colour
    void Bar(int x1, int y1, int x2, int y2);                  // filled, no outline
    void FillPoly(const std::vector<PointXY>& points);         // even-odd fill, outlined
    void FloodFill(int x, int y, int border);                  // fills up to pixels of the border colour

    // --- Text: the 8 x 8 bitmap font (CP437) --------------------------------------------------
    // Only the default font exists; asking for another keeps it and sets FontNotFound.
    void SetTextStyle(int font, int direction, int charSize);
    // Horizontal text: the usual box placement. Vertical text (read bottom to top):
    // the horizontal justification places the run along y (LeftText: it starts
    // at y and runs down; RightText: it ends at y), the vertical one places it
    // across x (TopText: the box's right edge is x; BottomText: its left edge).
    void SetTextJustify(int horizontal, int vertical);
    int TextWidth(std::string_view cp437) const { return 8 * charSize_ * static_cast<int>(cp437.size()); }
    int TextHeight(std::string_view) const { return 8 * charSize_; }
    void OutTextXY(int x, int y, std::string_view cp437);
    void OutText(std::string_view cp437);  // at the position; moves it on for left-justified horizontal text
    struct TextSettings {
        int font, direction, charSize, horizontal, vertical;
    };
    TextSettings GetTextSettings() const {
        return {TextStyle::DefaultFont, direction_, charSize_, justifyH_, justifyV_};
    }

private:
    void Touch() { ++generation_; }
    int MapColour(int colour) const;
    bool Inside(int ax, int ay) const {  // absolute coordinates inside the clip box
        return ax >= clipX1_ && ax <= clipX2_ && ay >= clipY1_ && ay <= clipY2_;
    }
    void Plot(int ax, int ay, std::uint8_t c) {  // absolute, clipped
        if (Inside(ax, ay)) pixels_[static_cast<std::size_t>(ay) * width_ + ax] = c;
    }
    void UpdateClip();
    void ThinLine(int x1, int y1, int x2, int y2, bool patterned);  // absolute
    void StyledLine(int x1, int y1, int x2, int y2);                // absolute, style and thickness
    void FillSpan(int y, int xa, int xb);                           // absolute, fill pattern, clipped
    void EllipseOutline(int cx, int cy, int rx, int ry, int start, int end, bool thick);
    void DrawGlyph(int ax, int ay, std::uint8_t ch);
    // Text kept for VisibleText: every character box drawn whole inside the clip box.
    struct DrawnGlyph {
        int x, y;
        std::uint32_t run;
        std::uint8_t ch, colour, size;
        bool vertical;
    };
    void RecordGlyph(int ax, int ay, std::uint8_t ch, std::uint32_t run);
    bool GlyphShows(const DrawnGlyph& g) const;
    std::vector<bool> Superseded() const;  // per glyph: a later one took its box
    void ForgetText() { glyphs_.clear(); compactAt_ = kMinCompact; }
    static constexpr std::size_t kMinCompact = 1024;

    bool active_ = false, hardware_ = true;
    void Start(int driver, int mode, int width, int height, int colours);
    int width_ = 0, height_ = 0, colours_ = 16;
    int driver_ = 0, mode_ = 0, result_ = GraphError::Ok;
    int xAspect_ = 10000, yAspect_ = 10000;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t generation_ = 0;
    std::vector<std::uint32_t> palette_;
    bool userSvga_ = false;
    std::uint64_t starts_ = 0;
    std::vector<DrawnGlyph> glyphs_;
    std::uint32_t runs_ = 0;
    std::size_t compactAt_ = kMinCompact;

    ViewPort view_{0, 0, 0, 0, true};
    int clipX1_ = 0, clipY1_ = 0, clipX2_ = -1, clipY2_ = -1;
    int cpX_ = 0, cpY_ = 0;
    int colour_ = 15, bkColour_ = 0;
    int lineStyle_ = LineStyle::Solid, thickness_ = LineStyle::NormWidth;
    std::uint16_t linePattern_ = 0xFFFF;
    int fillStyle_ = FillStyle::Solid, fillColour_ = 15;
    std::array<std::uint8_t, 8> fillPattern_{};
    std::array<std::uint8_t, 8> userFill_{};
    int direction_ = TextStyle::HorizDir, charSize_ = 1;
    int justifyH_ = TextStyle::LeftText, justifyV_ = TextStyle::TopText;
};

}  // namespace hilalix
