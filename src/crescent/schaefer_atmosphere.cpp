#include "crescent/schaefer_atmosphere.hpp"

#include <algorithm>
#include <cmath>

namespace hilalix {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kRad = kPiD / 180.0;

// The method's band tables: effective wavelength (micrometres), ozone and
// water-vapour absorption per unit of their layers, the zenith brightness of
// the dark night sky, and the Sun's and the (full) Moon's magnitudes.
struct BandData {
    double wavelength, ozone, water, darkSky, sunMagnitude, moonMagnitude;
};
constexpr BandData kBands[5] = {
    {0.365, 0.000, 0.074, 8.0e-14, -25.96, -10.93},
    {0.440, 0.000, 0.045, 7.0e-14, -26.09, -10.45},
    {0.550, 0.031, 0.031, 1.0e-13, -26.74, -11.05},
    {0.700, 0.008, 0.020, 1.0e-13, -27.26, -11.90},
    {0.900, 0.000, 0.015, 3.0e-13, -27.55, -12.70},
};
constexpr const BandData& V = kBands[2];

// Brightness units of the method to nanolamberts.
constexpr double kUnitsPerNanolambert = 1.11e-15;

double FromMagnitude(double m) noexcept { return std::pow(10.0, -0.4 * m); }

}  // namespace

ExtinctionCoefficients SchaeferExtinctionCoefficients(const SiteAtmosphere& s, PhotometricBand band) noexcept {
    const BandData& b = kBands[static_cast<int>(band)];
    const double h = s.heightMetres;
    // Keep the humidity inside (0, 100): the aerosol law has log(RH/100) in a
    // denominator and grows without bound toward saturation.
    const double rh = std::clamp(s.relativeHumidity, 1e-8, 99.99999);
    const double season = s.sunRightAscension * kRad;
    const double hemisphere = s.latitude < 0 ? -1.0 : 1.0;
    const double lat = s.latitude * kRad;
    ExtinctionCoefficients k;
    k.rayleigh = 0.1066 * std::exp(-h / 8200.0) * std::pow(b.wavelength / 0.55, -4.0);
    k.aerosol = 0.1 * std::exp(-h / 1500.0) * std::pow(b.wavelength / 0.55, -1.3) *
                std::pow(1.0 - 0.32 / std::log(rh / 100.0), 1.33) * (1.0 + 0.33 * hemisphere * std::sin(season));
    k.ozone = b.ozone * (3.0 + 0.4 * (lat * std::cos(season) - std::cos(3.0 * lat))) / 3.0;
    k.water = b.water * 0.94 * (rh / 100.0) * std::exp(s.temperatureC / 15.0) * std::exp(-h / 8200.0);
    return k;
}

AirMasses SchaeferAirMasses(double zenithDistance) noexcept {
    const double z = std::min(zenithDistance, 90.0) * kRad;
    const double c = std::cos(z);
    const double t = std::sin(z) / (1.0 + 20.0 / 6378.0);  // the ozone layer 20 km up
    return {1.0 / (c + 0.0286 * std::exp(-10.5 * c)), 1.0 / (c + 0.0123 * std::exp(-24.5 * c)),
            1.0 / std::sqrt(1.0 - t * t)};
}

double ExtinctionMagnitudes(const ExtinctionCoefficients& k, double zenithDistance) noexcept {
    const AirMasses x = SchaeferAirMasses(zenithDistance);
    return (k.rayleigh + k.water) * x.gas + k.aerosol * x.aerosol + k.ozone * x.ozone;
}

double SkyAirMass(double zenithDistance) noexcept {
    const double c = std::cos(zenithDistance * kRad);
    return c > 0 ? 1.0 / (c + 0.025 * std::exp(-11.0 * c)) : 40.0;
}

SkyBrightness SchaeferSkyBrightness(double zenithDistance, double sunDistance, double sunAltitude, double kV,
                                    double year) noexcept {
    SkyBrightness out;
    const double x = SkyAirMass(zenithDistance);
    const double kept = FromMagnitude(kV * x);  // the part of the light not lost on the way
    const double sz = std::sin(zenithDistance * kRad);
    // Night sky: airglow with the 11-year solar cycle, brighter toward the
    // horizon (the van Rhijn layer), dimmed by extinction.
    const double solarCycle = 1.0 + 0.3 * std::cos(2.0 * kPiD * (year - 1992.0) / 11.0);
    const double night =
        V.darkSky * solarCycle * (0.4 + 0.6 / std::sqrt(1.0 - 0.96 * sz * sz)) * kept;
    // Twilight: falls by a magnitude per degree of the Sun's depression, with
    // the point's height above the horizon and its distance from the Sun.
    const double rs = std::max(sunDistance, 1e-3);
    const double twilight = FromMagnitude(V.sunMagnitude - V.moonMagnitude + 32.5 - sunAltitude -
                                          zenithDistance / (360.0 * kV)) *
                            (100.0 / rs) * (1.0 - kept);
    // Daylight: sunlight scattered by the air (Rayleigh and aerosol phase
    // function), with the Sun's own light reduced by its air mass.
    const double sunKept = FromMagnitude(kV * SkyAirMass(90.0 - sunAltitude));
    const double c = std::cos(rs * kRad);
    const double scatter = 6.2e7 / (rs * rs) + std::pow(10.0, 6.15 - rs / 40.0) + 229086.0 * (1.06 + c * c);
    const double daylight = FromMagnitude(V.sunMagnitude - V.moonMagnitude + 43.27) * (1.0 - kept) *
                            (scatter * sunKept + 440000.0 * (1.0 - sunKept));
    out.night = night / kUnitsPerNanolambert;
    out.twilight = twilight / kUnitsPerNanolambert;
    out.daylight = daylight / kUnitsPerNanolambert;
    out.total = out.night + std::min(out.twilight, out.daylight);
    return out;
}

double SkyMagnitudePerSquareArcsec(double nanolamberts) noexcept {
    return 26.3312 - 2.5 * std::log10(nanolamberts);
}

}  // namespace hilalix
