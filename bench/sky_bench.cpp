// Cost of the sky charts' data and computations: reading the three star
// data files, precessing the whole catalogue, the planets of a redraw, and
// complete redraws of both charts.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/graphics.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/text_screen.hpp"
#include "sky/ui/local_sky.hpp"
#include "sky/ui/star_chart.hpp"
#include "state/program.hpp"
#include "time/local_time.hpp"

#include "sky/bright_stars.hpp"
#include "sky/chart_bodies.hpp"
#include "sky/chart_projection.hpp"
#include "sky/constellations.hpp"
#include "sky/planets.hpp"
#include "sky/precession.hpp"
#include "sky/star_catalogue.hpp"

namespace hilalix {
namespace {

std::string DataFile(std::string_view name) { return std::string(HILALIX_SOURCE_DATA_DIR) + "/" + std::string(name); }

void BM_LoadStarCatalogue(benchmark::State& state) {
    const std::string path = DataFile(kStarDataFileName);
    for (auto _ : state) benchmark::DoNotOptimize(LoadStarCatalogue(path).catalogue.stars.size());
}
BENCHMARK(BM_LoadStarCatalogue);

void BM_LoadBrightStars(benchmark::State& state) {
    const std::string path = DataFile(kBrightStarFileName);
    for (auto _ : state) benchmark::DoNotOptimize(LoadBrightStars(path).list.stars.size());
}
BENCHMARK(BM_LoadBrightStars);

void BM_LoadConstellations(benchmark::State& state) {
    const std::string path = DataFile(kConstellationFileName);
    for (auto _ : state) benchmark::DoNotOptimize(LoadConstellations(path).data.figures.size());
}
BENCHMARK(BM_LoadConstellations);

// Every catalogue star precessed to the chart date and mapped onto the
// equatorial chart: the star layer of one redraw without the drawing.
void BM_PrecessAndProjectCatalogue(benchmark::State& state) {
    const StarCatalogue catalogue = LoadStarCatalogue(DataFile(kStarDataFileName)).catalogue;
    const PrecessionFactors f = SetPrecessionEpochs(2000, 1, 1.0L, 2024, 3, 10.0L);
    ChartFrame frame;
    frame.width = 594;
    frame.height = 419;
    const SkyView view;
    constexpr long double kHoursToRadians = 3.141592653589793238L / 12.0L;
    for (auto _ : state) {
        long sum = 0;
        for (const StarRecord& s : catalogue.stars) {
            const PrecessedPosition r = PrecessPosition(f, StarRightAscensionHours(s) * kHoursToRadians,
                                                        StarDeclinationDegrees(s) * kHoursToRadians / 15.0L, 0);
            sum += ProjectToChart(frame, view, r.rightAscension / kHoursToRadians,
                                  r.declination / kHoursToRadians * 15.0L)
                       .x;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(catalogue.stars.size()));
}
BENCHMARK(BM_PrecessAndProjectCatalogue);

// The same stars on the all-sky disc of the local sky (altitude and azimuth per star).
void BM_ProjectCatalogueOnTheSkyDisc(benchmark::State& state) {
    const StarCatalogue catalogue = LoadStarCatalogue(DataFile(kStarDataFileName)).catalogue;
    ChartFrame frame;
    frame.width = 639;
    frame.height = 429;
    frame.projection = ChartProjection::AllSkyDisc;
    SkyView view;
    view.localSiderealTime = 7.5L;
    view.latitude = 21.4225L;
    view.refraction = true;
    view.discCentreX = 319, view.discCentreY = 229, view.discRadius = 221;
    for (auto _ : state) {
        long sum = 0;
        for (const StarRecord& s : catalogue.stars) {
            const ChartPoint pt = ProjectToChart(frame, view, StarRightAscensionHours(s), StarDeclinationDegrees(s));
            if (pt.altitude > 0) sum += pt.x;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(catalogue.stars.size()));
}
BENCHMARK(BM_ProjectCatalogueOnTheSkyDisc);

void BM_ComputePlanetPosition(benchmark::State& state) {
    const int planet = static_cast<int>(state.range(0));
    long double hours = 0.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePlanetPosition(2024, 3, 10, hours, planet));
        hours += 0.01L;
    }
}
BENCHMARK(BM_ComputePlanetPosition)->DenseRange(0, 9);

// Sun, Moon and the nine planets of one chart instant.
void BM_ComputeChartBodies(benchmark::State& state) {
    ChartInstant in;
    in.year = 2024, in.month = 3, in.day = 10;
    in.midnightDayNumber = 45360.5L;
    in.universalHours = 15.75L;
    in.localHours = 18.75L;
    in.latitude = 21.4225L, in.longitude = 39.8262L, in.zoneDegrees = 45.0L, in.heightMetres = 277;
    in.topocentric = true, in.refraction = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeChartBodies(in));
        in.universalHours += 0.01L;
    }
}
BENCHMARK(BM_ComputeChartBodies);

// A program on the headless devices at 1024 x 768, every star of the
// catalogue and every layer on, at Makkah on a spring evening.
struct RedrawSetup {
    TextScreen screen;
    ScriptedKeyboard keys;
    VirtualClock clock;
    Graphics graphics;
    Program p;

    RedrawSetup() {
        p.dev = {&screen, &keys, &clock, &graphics, nullptr};
        p.run.dataDirectory = HILALIX_SOURCE_DATA_DIR;
        graphics.InitGraph(graphics.InstallUserDriver("SVGA256"), 4);
        p.CurrentPlace.name = "MAKKAH";
        p.CurrentPlace.latitude = 21.4225L;
        p.CurrentPlace.longitude = 39.8262L;
        p.CurrentPlace.zone = 45.0L;
        p.CurrentPlace.height = 277;
        p.settings.timeMode = 1;
        p.time.CurrentDateTime = {2024, 3, 11, 16, 0, 0};
        ConvertEnteredTime(p);
        p.settings.maxStarMagnitude = 7;
        p.sky.ShowConstellationLines = 1;
        p.sky.ShowConstellationNames = 1;
    }
};

void BM_StarChartRedraw(benchmark::State& state) {
    RedrawSetup s;
    for (auto _ : state) benchmark::DoNotOptimize(DrawStarChartPicture(s.p));
}
BENCHMARK(BM_StarChartRedraw)->Unit(benchmark::kMillisecond);

// mode 1 the horizon panel (facing west, at the evening crescent), -1 the all-sky disc.
void BM_LocalSkyRedraw(benchmark::State& state) {
    RedrawSetup s;
    const auto mode = static_cast<std::int8_t>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DrawLocalSky(s.p, 1.0L, 1.0L, 'W', mode));
}
BENCHMARK(BM_LocalSkyRedraw)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hilalix

BENCHMARK_MAIN();
