// The geometry of the drawn Moon, as pure functions that give pixels and
// leave the drawing to the screens: the lit part of the disc (the phase
// figure), crater outlines, the selenographic grid and the orientation marks.
// Pixel coordinates run from the top-left corner, y downwards; every
// rounding to a pixel is to the nearest integer with halves to even.
#pragma once
#include <array>
#include <vector>

namespace hilalix {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// ---- Phase figure -------------------------------------------------------------

// Length of the crescent's lit arc from horn to horn, degrees, for an
// elongation in degrees: none up to 7 degrees, the full half circle from 50.
long double CrescentArcLength(long double elongationDegrees) noexcept;

inline constexpr int kMoonPhaseVertexCount = 360;

struct MoonPhaseFigure {
    long double arcLength = 180;  // degrees; 180 when the arc length is not used
    int hornHalfAngle = 90;       // whole degrees the horns reach either side of the limb's middle
    // The lit part as one polygon: the limb from -90 to 90 degrees, then the
    // terminator back from 89 to -89 (the cusps coincide).
    std::array<PixelPoint, kMoonPhaseVertexCount> vertices{};
};

// The lit part of a Moon of radius R pixels centred at (x, y). mode 0:
// zenith up (the bright limb turned by chi - q); 1: celestial north up; 2:
// unrotated. chi the bright-limb position angle, q the parallactic angle,
// longitudeDifference the Moon's minus the Sun's longitude, elongation the
// Moon-Sun elongation (radians; 60 or more gives the full arc).
// useArcLength shortens the horns to CrescentArcLength of the elongation.
MoonPhaseFigure MoonPhaseOutline(int R, int x, int y, int mode, long double chi, long double q,
                                 long double longitudeDifference, long double elongation,
                                 bool useArcLength) noexcept;

// ---- Close-up disc -------------------------------------------------------------

struct CloseUpDisc {
    int cx = 0, cy = 0;  // centre
    int R = 0;           // radius in pixels
};
// The close-up's disc on a screen with the given largest coordinates.
CloseUpDisc CloseUpDiscGeometry(int maxX, int maxY) noexcept;

// The crater outlines take the Moon to be this wide.
inline constexpr long double kLunarDiameterKm = 3475.0L;

inline constexpr int kCraterOutlineMaxPoints = 64;

struct CraterOutline {
    std::array<PixelPoint, kCraterOutlineMaxPoints> points{};
    int count = 0;           // points computed, in drawing order
    bool abandoned = false;  // a point fell on a degenerate place: the rest, and the label, are dropped
    PixelPoint centre;       // where the crater's name goes
};

// The outline of a crater of size kilometres centred at selenographic
// latitude phiC and longitude lambdaC (radians, relative to the disc centre),
// on a disc of radius R at (cx, cy) for a Moon of diameter kilometres, the
// picture turned by rot (radians). 8, 16, 32 or 64 points by size. The far
// side is not hidden.
CraterOutline CraterOutlinePoints(int cx, int cy, int R, long double phiC, long double lambdaC, long double size,
                                  long double diameter, long double rot) noexcept;

// ---- Grid and orientation marks -----------------------------------------------------

// One point of the selenographic grid at whole-degree latitude and longitude
// on a disc of radius R at (cx, cy), the Moon tilted by b and turned in
// longitude by shift and in the picture by rot (radians); horizontalScale is
// the screen's pixel aspect correction. False when the point is behind the
// limb or degenerate.
bool GraticulePoint(int cx, int cy, int latitude, int longitude, int R, long double b, long double shift,
                    long double rot, PixelPoint& pixel, long double horizontalScale = 1.0L) noexcept;

// Every drawn point of the grid: the parallels -60 to 60 every 30 degrees,
// sampled every 2 degrees of longitude from -120 to 120, and the meridians
// -90 to 90 every 30 degrees, sampled every 2 degrees of latitude.
std::vector<PixelPoint> MoonGraticulePoints(int cx, int cy, int R, long double b, long double shift,
                                            long double rot, long double horizontalScale = 1.0L);

struct PixelSegment {
    PixelPoint from, to;
};
struct OrientationMarks {
    PixelSegment solid;   // outward from the limb at the position angle
    PixelSegment dotted;  // the opposite mark
};
// The two 12-pixel marks outside a disc of radius R at (cx, cy) showing a
// north-south direction at angle (radians) from the top of the picture
// towards its right-hand side.
OrientationMarks MoonOrientationMarks(int R, int cx, int cy, long double angle) noexcept;

}  // namespace hilalix
