// `sky`: the Sun, the Moon and the planets at a place and an instant, as the
// star chart and the local sky place them (the same chart bodies).
#include "cli/argument_parsers.hpp"
#include "cli/batch_run.hpp"
#include "cli/summary_json.hpp"
#include "ephemeris/phases.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/planets.hpp"

namespace hilalix {
namespace {

constexpr long double kDegreesPerRadian = 57.295779513082320876798154814105170332L;

Json BodyJson(const char* name, const SkyBodyPosition& b) {
    return {{"body", name},
            {"ra_h", Rounded(b.rightAscension)},
            {"dec_deg", Rounded(b.declination)},
            {"alt_deg", Rounded(b.altitude)},
            {"az_deg", Rounded(b.azimuth)}};
}

struct PlanetName {
    PlanetNumber number;
    const char* name;
};
constexpr PlanetName kPlanets[] = {{PlanetNumber::Mercury, "mercury"}, {PlanetNumber::Venus, "venus"},
                                   {PlanetNumber::Mars, "mars"},       {PlanetNumber::Jupiter, "jupiter"},
                                   {PlanetNumber::Saturn, "saturn"},   {PlanetNumber::Uranus, "uranus"},
                                   {PlanetNumber::Neptune, "neptune"}, {PlanetNumber::Pluto, "pluto"}};

}  // namespace

BatchDocument RunSkyCommand(BatchRun& run) {
    ApplyPlaceOptions(run);
    DateTime instant = run.env.now;
    if (run.o.at.given) instant = ParseInstant("--at", run.o.at.value);
    EnterInstant(run, instant);
    const ChartBodies b = ComputeChartBodies(ChartInstantOf(run.p));

    BatchDocument d;
    d.table = "bodies";
    d.data["command"] = "sky";
    d.data["place"] = PlaceJson(run.p);
    d.data["instant"] = EnteredInstantJson(run.p);
    d.data["jd_ut"] = Rounded(run.p.time.MidnightDayNumber + run.p.time.UniversalHours / 24.0L + kJulianDayOfDayNumberZero);
    d.data["topocentric"] = run.p.settings.topocentric == 1;
    d.data["refraction"] = run.p.settings.refraction == 1;
    d.data["moon_illuminated_fraction"] = Rounded(b.moonIlluminatedFraction);
    d.data["moon_bright_limb_angle_deg"] = Rounded(b.brightLimbAngle * kDegreesPerRadian);
    Json rows = Json::array();
    rows.push_back(BodyJson("sun", b.sun));
    rows.push_back(BodyJson("moon", b.moon));
    for (const PlanetName& planet : kPlanets)
        rows.push_back(BodyJson(planet.name, b.planets[static_cast<std::size_t>(planet.number)]));
    d.data["bodies"] = std::move(rows);
    return d;
}

}  // namespace hilalix
