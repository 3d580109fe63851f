// Schaefer's model: the extinction and sky-brightness pieces against the
// values his method and the photometric literature give, the eye threshold
// and the optical aid, the crescent's brightness and the verdict classes.
#include <cmath>

#include <gtest/gtest.h>

#include "crescent/schaefer_atmosphere.hpp"
#include "crescent/schaefer_model.hpp"
#include "support/criterion_numbers.hpp"

namespace hilalix {
namespace {

SiteAtmosphere SeaLevel(double rh = 40, double latitude = 30, double sunRa = 0) {
    SiteAtmosphere s;
    s.heightMetres = 0;
    s.temperatureC = 15;
    s.relativeHumidity = rh;
    s.latitude = latitude;
    s.sunRightAscension = sunRa;
    return s;
}

// Rayleigh scattering goes as the wavelength to the -4th power, aerosol
// scattering as its -1.3th: the method's band factors relative to V.
TEST(SchaeferExtinction, BandLawsOfRayleighAndAerosol) {
    struct Case {
        PhotometricBand band;
        double rayleighFactor, aerosolFactor;
    };
    const Case cases[] = {{PhotometricBand::U, 5.155601, 1.704083}, {PhotometricBand::B, 2.441406, 1.336543},
                          {PhotometricBand::V, 1.0, 1.0},           {PhotometricBand::R, 0.381117, 0.730877},
                          {PhotometricBand::I, 0.139470, 0.527177}};
    const ExtinctionCoefficients v = SchaeferExtinctionCoefficients(SeaLevel(), PhotometricBand::V);
    for (const Case& c : cases) {
        const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(SeaLevel(), c.band);
        EXPECT_NEAR(k.rayleigh / v.rayleigh, c.rayleighFactor, 1e-5);
        EXPECT_NEAR(k.aerosol / v.aerosol, c.aerosolFactor, 1e-5);
    }
    // The Rayleigh extinction of V at sea level (Hayes and Latham 1975).
    EXPECT_NEAR(v.rayleigh, 0.1066, 1e-12);
}

// Measured V extinction: 0.2 to 0.4 mag per air mass at sea-level sites,
// 0.1 to 0.15 on a high mountain, rising with humidity; the aerosols are more
// in the local summer.
TEST(SchaeferExtinction, TypicalSitesAndTheirTrends) {
    const double seaLevel = SchaeferExtinctionCoefficients(SeaLevel(40), PhotometricBand::V).Total();
    EXPECT_GT(seaLevel, 0.2);
    EXPECT_LT(seaLevel, 0.4);
    SiteAtmosphere mountain = SeaLevel(20);
    mountain.heightMetres = 4200;
    mountain.temperatureC = 0;
    const double high = SchaeferExtinctionCoefficients(mountain, PhotometricBand::V).Total();
    EXPECT_GT(high, 0.09);
    EXPECT_LT(high, 0.15);
    EXPECT_GT(SchaeferExtinctionCoefficients(SeaLevel(90), PhotometricBand::V).Total(), seaLevel + 0.1);
    // June (Sun's right ascension 90) against December (270): more aerosol in
    // the northern summer, less in the southern.
    const auto aerosol = [](double latitude, double sunRa) {
        return SchaeferExtinctionCoefficients(SeaLevel(40, latitude, sunRa), PhotometricBand::V).aerosol;
    };
    EXPECT_NEAR(aerosol(30, 90) / aerosol(30, 270), 1.33 / 0.67, 1e-9);
    EXPECT_NEAR(aerosol(-30, 270) / aerosol(-30, 90), 1.33 / 0.67, 1e-9);
    // Saturated air keeps a finite coefficient.
    EXPECT_TRUE(std::isfinite(SchaeferExtinctionCoefficients(SeaLevel(100), PhotometricBand::V).Total()));
    EXPECT_TRUE(std::isfinite(SchaeferExtinctionCoefficients(SeaLevel(0), PhotometricBand::V).Total()));
}

TEST(SchaeferExtinction, AirMassesFromZenithToHorizon) {
    const AirMasses zenith = SchaeferAirMasses(0);
    EXPECT_NEAR(zenith.gas, 1.0, 1e-5);
    EXPECT_NEAR(zenith.aerosol, 1.0, 1e-9);
    EXPECT_NEAR(zenith.ozone, 1.0, 1e-12);
    // Near secant z at 60 degrees; some 35 gas air masses at the horizon
    // (Bemporad's table gives 38 for the true horizon).
    EXPECT_NEAR(SchaeferAirMasses(60).gas, 2.0, 0.01);
    EXPECT_GT(SchaeferAirMasses(90).gas, 30.0);
    EXPECT_LT(SchaeferAirMasses(90).gas, 40.0);
    EXPECT_NEAR(SkyAirMass(0), 1.0, 1e-4);
    EXPECT_EQ(SkyAirMass(95), 40.0);
    const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(SeaLevel(), PhotometricBand::V);
    EXPECT_NEAR(ExtinctionMagnitudes(k, 0), k.Total(), 1e-4);
}

double SkyAtDarkZenith(double year) { return SchaeferSkyBrightness(0, 120, -40, 0.2, year).total; }

// The dark night sky at the zenith: about 21.6 V magnitudes per square
// arc-second over the solar cycle (Krisciunas and Schaefer 1991), its airglow
// 30 per cent up and down with the cycle.
TEST(SchaeferSkyBrightness, DarkNightSky) {
    EXPECT_NEAR(SkyMagnitudePerSquareArcsec(SkyAtDarkZenith(1994.75)), 21.6, 0.15);
    const double minimum = SkyMagnitudePerSquareArcsec(SkyAtDarkZenith(1997.5));
    const double maximum = SkyMagnitudePerSquareArcsec(SkyAtDarkZenith(1992.0));
    EXPECT_NEAR(minimum - maximum, 2.5 * std::log10(1.3 / 0.7), 1e-9);
}

// Twilight falls by one magnitude per degree of the Sun's depression, and
// daylight is some 1e9 nL (thousands of candela per square metre).
TEST(SchaeferSkyBrightness, TwilightAndDaylight) {
    const SkyBrightness a = SchaeferSkyBrightness(80, 15, -5, 0.25, 2000);
    const SkyBrightness b = SchaeferSkyBrightness(80, 15, -6, 0.25, 2000);
    EXPECT_NEAR(a.twilight / b.twilight, std::pow(10.0, 0.4), 1e-9);
    EXPECT_GT(a.total, 1e6);
    EXPECT_LT(a.total, 1e9);
    const SkyBrightness day = SchaeferSkyBrightness(45, 90, 45, 0.25, 2000);
    EXPECT_GT(day.total, 3e8);
    EXPECT_LT(day.total, 1e10);
    EXPECT_DOUBLE_EQ(day.total, day.night + day.daylight);  // the smaller of the two counts
    // One nL is 26.33 mag per square arc-second.
    EXPECT_NEAR(SkyMagnitudePerSquareArcsec(1.0), 26.3312, 1e-12);
}

TEST(SchaeferEye, ThresholdAndNakedEyeLimit) {
    // Night and day vision meet at 1500 nL within a few per cent.
    EXPECT_NEAR(EyeThreshold(1499.999) / EyeThreshold(1500.001), 1.0, 0.08);
    EXPECT_LT(EyeThreshold(100), EyeThreshold(1e4));
    // A dark sky at the zenith: the familiar naked-eye limit near magnitude 6.
    const double dark = SkyAtDarkZenith(1997.5);
    EXPECT_NEAR(NakedEyeLimit(dark, 0.2), 6.2, 0.3);
    // The eye's pupil: 4.9 mm at 1 millilambert (Moon and Spencer), wide at night.
    EXPECT_NEAR(EyePupil(1e6), 4.9, 1e-12);
    EXPECT_GT(EyePupil(1), 7.0);
    EXPECT_LT(EyePupil(1e10), 2.5);
}

TEST(SchaeferEye, BinocularsGainSeveralMagnitudes) {
    const OpticalAid binoculars;  // 7 x 50
    for (double sky : {1e3, 1e6, 1e8}) {
        const double gain = OpticalAidLimit(sky, 1.0, binoculars) - NakedEyeLimit(sky, 1.0);
        EXPECT_GT(gain, 2.5) << sky;
        EXPECT_LT(gain, 6.5) << sky;
    }
    // More aperture at the same magnification, more light.
    OpticalAid big = binoculars;
    big.apertureMm = 80;
    big.magnification = 11;
    EXPECT_GT(OpticalAidLimit(1e6, 1.0, big), OpticalAidLimit(1e6, 1.0, binoculars));
}

TEST(SchaeferCrescent, MagnitudeByPhaseAndDistance) {
    // Full Moon at the mean distance: -12.73; the half Moon near -10.
    EXPECT_NEAR(SchaeferCrescentMagnitude(180, 384400), -12.73, 0.01);
    EXPECT_NEAR(SchaeferCrescentMagnitude(90, 384400), -10.1, 0.1);
    // A young crescent is some 8 magnitudes fainter than the full Moon; none
    // is left within the Danjon limit.
    EXPECT_NEAR(SchaeferCrescentMagnitude(12, 384400), -4.8, 0.3);
    EXPECT_EQ(SchaeferCrescentMagnitude(7, 384400), 99);
    EXPECT_EQ(SchaeferCrescentMagnitude(3, 384400), 99);
    EXPECT_LT(SchaeferCrescentMagnitude(7.5, 384400), 0);
    // At perigee (356,500 km) brighter than at apogee (406,700 km) by 5 log10 of the ratio.
    EXPECT_NEAR(SchaeferCrescentMagnitude(12, 406700) - SchaeferCrescentMagnitude(12, 356500),
                5 * std::log10(406700.0 / 356500.0), 0.01);
    EXPECT_LT(SchaeferCrescentMagnitude(15, 384400), SchaeferCrescentMagnitude(10, 384400));
}

TEST(SchaeferModel, MomentBelowTheHorizonIsNotUp) {
    SchaeferGeometry g;
    g.sunAltitude = -3;
    g.moonAltitude = -0.5;
    g.elongation = 12;
    const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(SeaLevel(), PhotometricBand::V);
    const SchaeferMoment m = SchaeferModelAt(g, k, 2000, OpticalAid{});
    EXPECT_FALSE(m.moonUp);
    SchaeferEvening e;
    TakeMoment(e, 18.0, m);
    FinishEvening(e);
    EXPECT_FALSE(e.computed);
    EXPECT_EQ(e.verdict, 0);
}

// A wide crescent high in a darkening sky is seen by eye; a thin one low in
// bright twilight not even with binoculars; the best time is the instant of
// the largest naked-eye margin.
TEST(SchaeferModel, EasyAndImpossibleCrescents) {
    const ExtinctionCoefficients k = SchaeferExtinctionCoefficients(SeaLevel(), PhotometricBand::V);
    SchaeferGeometry easy{-8, 12, 25, 384400};
    SchaeferGeometry hard{-1, 2, 6, 384400};
    const SchaeferMoment a = SchaeferModelAt(easy, k, 2000, OpticalAid{});
    const SchaeferMoment b = SchaeferModelAt(hard, k, 2000, OpticalAid{});
    EXPECT_GT(a.eyeMargin, 1.0);
    EXPECT_LT(b.aidMargin, 0.0);
    EXPECT_GT(a.aidMargin, a.eyeMargin);
    SchaeferEvening e;
    TakeMoment(e, 18.0, b);
    TakeMoment(e, 18.5, a);
    FinishEvening(e);
    EXPECT_TRUE(e.computed);
    EXPECT_EQ(e.bestTimeUt, 18.5);
    EXPECT_EQ(e.verdict, 1);
}

TEST(SchaeferModel, VerdictClasses) {
    struct Case {
        double eye, aid;
        int expected;
    };
    const Case cases[] = {
        {0.5, 3.0, 1},    {0.49, 3.0, 2},  {-0.5, 0.0, 2}, {-0.51, 0.0, 3},
        {-3.0, 0.5, 3},   {-0.2, -0.01, 0}, {-5.0, -1.0, 0}, {2.0, -1.0, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SchaeferVerdict(c.eye, c.aid), c.expected) << c.eye << " " << c.aid;
}

}  // namespace
}  // namespace hilalix
