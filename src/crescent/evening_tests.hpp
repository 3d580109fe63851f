// The evening test of each criterion: on the evening of the current date,
// after the calling protocol (crescent/criteria.hpp) prepared the inputs at
// sunset, it gathers what its kernel compares, leaves those quantities in
// p.crescent (lastTest, figures, YallopQ) and returns the kernel's verdict.
// The criterion table names each row's test.
#pragma once
#include "common/criterion_id.hpp"
#include "common/place.hpp"
#include "common/real6.hpp"

namespace hilalix {

struct Program;
class EveningEvents;

Verdict BabylonianEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict IbnTariqEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict FotheringhamEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict MaunderEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict IndianSchochEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict BruinEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict IlyasAEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict IlyasBEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict IlyasCEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict Rgo67EveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict RgoAltitudeOnlyEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict SaaoEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict ShaukatEveningTest(Program& p, Real6 latitude, EveningEvents& events);
// Yallop at sunset, best time or the Sun 5 degrees down (the Yallop time
// setting); computes its own instant and positions and leaves
// p.crescent.YallopQ (and YallopLagHours for the best time).
Verdict YallopEveningTest(Program& p, Real6 latitude, EveningEvents& events);
// Schaefer's model from sunset to moonset (crescent/schaefer_evening.hpp);
// without a moonset on the date (the Moon up all night) through three hours.
// Leaves p.crescent.schaefer.
Verdict SchaeferEveningTest(Program& p, Real6 latitude, EveningEvents& events);

// The criteria below compute their positions in their own frame, whatever
// the topocentric setting and the criterion frame mode, and leave what they
// compared in p.crescent.figures (Yallop's q also in p.crescent.YallopQ).
Verdict YallopPublishedEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict OdehEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict MabimsEveningTest(Program& p, Real6 latitude, EveningEvents& events);
Verdict Turkey2016EveningTest(Program& p, Real6 latitude, EveningEvents& events);
// At Makkah, on a copy of p: the place's own state is not touched.
Verdict UmmAlQuraEveningTest(Program& p, Real6 latitude, EveningEvents& events);

// Makkah, the place of the Umm al-Qura rule (Masjid al-Haram).
Place MakkahPlace();

}  // namespace hilalix
