// The atmosphere of Schaefer's crescent-visibility model: how much light the
// air takes from the crescent (extinction) and how bright the sky behind it is
// (night sky and twilight), after B. E. Schaefer, "Astronomy and the limits of
// vision", Vistas in Astronomy 36 (1993) 311, and the visibility-limit method
// he published in Sky & Telescope (May 1998, "To the visual limits").
//
// Extinction per unit air mass is the sum of four parts: Rayleigh scattering
// by the gas (scale height 8200 m), aerosols (scale height 1500 m, growing
// with the relative humidity and with the season: more in the local summer),
// ozone (by latitude and season) and water vapour (by humidity and
// temperature). The season is the Sun's right ascension, as in Schaefer's
// program (0 at the March equinox). Each part has its own air mass.
//
// Sky brightness is in nanolamberts (nL). The model works in the V band,
// where the eye's threshold law below is calibrated; the five-band tables
// of the method (U B V R I) are kept so the extinction can be shown per band.
//
// Kernels in double: the model's own uncertainty (tenths of a magnitude) is
// far above double rounding; every decision taken on its margins allows for
// the difference (scan/quick_verdict.hpp).
#pragma once
#include <cstdint>

namespace hilalix {

enum class PhotometricBand : std::uint8_t { U, B, V, R, I };

// What the air of the place depends on.
struct SiteAtmosphere {
    double heightMetres = 0;
    double temperatureC = 15;
    double relativeHumidity = 40;  // percent, 0..100
    double latitude = 0;           // degrees, north positive
    double sunRightAscension = 0;  // degrees: the season
};

// Magnitudes per air mass in one band.
struct ExtinctionCoefficients {
    double rayleigh = 0, aerosol = 0, ozone = 0, water = 0;
    double Total() const noexcept { return rayleigh + aerosol + ozone + water; }
};
ExtinctionCoefficients SchaeferExtinctionCoefficients(const SiteAtmosphere& site, PhotometricBand band) noexcept;

// The air masses of the three layers toward a zenith distance (degrees, up to
// 90; the horizontal values beyond).
struct AirMasses {
    double gas = 0, aerosol = 0, ozone = 0;
};
AirMasses SchaeferAirMasses(double zenithDistance) noexcept;

// The extinction (magnitudes) toward a zenith distance (degrees).
double ExtinctionMagnitudes(const ExtinctionCoefficients& k, double zenithDistance) noexcept;

// The air mass of the sky's own light toward a zenith distance (degrees),
// 40 below the horizon.
double SkyAirMass(double zenithDistance) noexcept;

// The V-band sky brightness at a point of the sky (nL) and its parts; the
// larger of daylight and twilight is dropped, as in the method (each holds
// only on its own side of sunset).
struct SkyBrightness {
    double night = 0, twilight = 0, daylight = 0;
    double total = 0;
};
// zenithDistance of the point and sunDistance (its angle from the Sun) in
// degrees; sunAltitude degrees; kV the V-band extinction coefficient; year for
// the solar cycle of the night sky's airglow.
SkyBrightness SchaeferSkyBrightness(double zenithDistance, double sunDistance, double sunAltitude, double kV,
                                    double year) noexcept;

// V-band surface brightness (magnitudes per square arc-second) of a brightness in nL.
double SkyMagnitudePerSquareArcsec(double nanolamberts) noexcept;

}  // namespace hilalix
