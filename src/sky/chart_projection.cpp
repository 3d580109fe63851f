#include "sky/chart_projection.hpp"

#include <cmath>

#include "ephemeris/fast_math.hpp"
#include "state/program.hpp"
#include "time/sidereal.hpp"

namespace hilalix {
namespace {

constexpr long double kPixelLimit = 32767.0L;

// Half to even, held within the 16-bit range of screen coordinates (the
// library's nearbyint costs more than the rest of a star's projection).
int RoundPixel(long double v) noexcept {
    if (v >= kPixelLimit) return static_cast<int>(kPixelLimit);
    if (v <= -kPixelLimit) return static_cast<int>(-kPixelLimit);
    if (v != v) return 0;
    return static_cast<int>(fast_math_detail::Nearest(v));
}

}  // namespace

long double PoleSafeLatitude(long double latitude) noexcept {
    if (latitude == 90.0L) return RoundToReal6(89.9999999L);
    if (latitude == -90.0L) return RoundToReal6(-89.9999999L);
    return latitude;
}

SkyView SkyViewAt(const Program& p, long double localHours, std::int16_t refractionMode) {
    SkyView v;
    const long double zoneHours = p.CurrentPlace.zone / 15.0L;
    v.localSiderealTime = ClockToSidereal(p.time.MidnightDayNumber, localHours, zoneHours,
                                          p.CurrentPlace.longitude / 15.0L, p.time.CurrentDateTime.year)
                              .third;
    v.latitude = PoleSafeLatitude(p.CurrentPlace.latitude);
    v.refraction = refractionMode == 1 || (refractionMode != -1 && p.settings.refraction == 1);
    v.temperatureC = p.settings.temperatureC;
    v.pressureMb = p.settings.pressureMb;
    v.viewDirection = p.settings.skyViewDirection;
    return v;
}

HorizontalResult HorizonPosition(const SkyView& view, long double raDegrees, long double decDegrees) noexcept {
    long double hourAngle = view.localSiderealTime - raDegrees / 15.0L;
    if (hourAngle < 0.0L) hourAngle += 24.0L;
    HorizontalResult h = EquatorialToHorizontal(decDegrees, hourAngle, view.latitude);
    if (view.refraction) h.Altitude = RefractAltitude(h.Altitude, view.temperatureC, view.pressureMb);
    return h;
}

bool InAzimuthWindow(long double azimuth, const ChartFrame& frame, char viewDirection) noexcept {
    if (viewDirection != 'N') return frame.leftAzimuth < azimuth && azimuth < frame.rightAzimuth;
    return azimuth > frame.leftAzimuth || (frame.centreAzimuth <= azimuth && azimuth < frame.rightAzimuth);
}

ChartPoint ProjectToChart(const ChartFrame& frame, const SkyView& view, long double raHours,
                          long double decDegrees) noexcept {
    ChartPoint pt;
    if (!std::isfinite(raHours) || !std::isfinite(decDegrees)) return pt;
    if (frame.projection == ChartProjection::Equatorial) {
        const long double w = frame.width, kx = frame.horizontalScale, ky = frame.verticalScale;
        const int halfH = frame.height / 2;
        pt.x = RoundPixel(w - raHours / 24.0L * w * kx);
        pt.y = RoundPixel((50.0L - decDegrees) / 50.0L * halfH * ky);
        pt.inWindow = true;
        return pt;
    }
    const HorizontalResult hz = HorizonPosition(view, raHours * 15.0L, decDegrees);
    return ProjectHorizonPosition(frame, view, hz.Altitude, hz.Azimuth);
}

ChartPoint ProjectHorizonPosition(const ChartFrame& frame, const SkyView& view, long double altitude,
                                  long double azimuth) noexcept {
    ChartPoint pt;
    if (frame.projection == ChartProjection::Equatorial || !std::isfinite(altitude) || !std::isfinite(azimuth))
        return pt;
    const long double kx = frame.horizontalScale, ky = frame.verticalScale;
    const int halfW = frame.width / 2;
    pt.altitude = altitude;
    pt.azimuth = azimuth;
    const SinCosValue h = SinCos(altitude * kDegree);
    if (frame.projection == ChartProjection::HorizonPanel) {
        const SinCosValue a = SinCos((azimuth - frame.centreAzimuth) * kDegree);
        pt.x = RoundPixel(h.cos * a.sin * halfW * kx) + halfW;
        pt.y = frame.height - RoundPixel(h.sin * frame.height * ky);
        pt.inWindow = InAzimuthWindow(azimuth, frame, view.viewDirection);
    } else {
        const SinCosValue A = SinCos(azimuth * kDegree);
        const long double r = view.discRadius;
        pt.x = view.discCentreX - RoundPixel(r * kx * h.cos * A.sin);
        pt.y = view.discCentreY - RoundPixel(r * ky * h.cos * A.cos);
        pt.inWindow = true;
    }
    return pt;
}

}  // namespace hilalix
