// The criterion table. To fill or add a row: give the criterion its names
// and menu texts (exact, blanks included), the sunset it is defined on, the
// frame of its Moon and whether its altitudes are refracted, its evening
// test (nullptr keeps it listed with no test, always "not visible"), its
// verdict scale, what the scan may skip for it (None when unsure: the scan
// then runs the full protocol), its graph and label when the scan shows them,
// the thresholds its rule names, and last the traits it has, by name
// ({.usesYallopTime = true}). The settings accept a number exactly when its
// row has a test (shell/settings_ranges.hpp keeps that list).
#include "crescent/criterion_table.hpp"

#include <array>

#include "crescent/criterion_kernels.hpp"
#include "crescent/evening_tests.hpp"
#include "crescent/schaefer_model.hpp"

namespace hilalix {
namespace {

using enum CriterionId;
constexpr CriterionFrame kGeo = CriterionFrame::Geocentric, kTopo = CriterionFrame::Topocentric;
using Scale = VerdictScale;
using Shortcut = ScanShortcut;
using Layout = CriterionGraphLayout;
using Note = CriterionLabelLine;
constexpr char kApparent = 'A', kGeometric = 'T';

// ---- Label notes ---------------------------------------------------------------

constexpr Note kZenithNotes[] = {
    {"Sunset: zenith angle=90", 10, 0}, {"Above line: visible", 20, 0}, {"Below line: not visible", 30, 0}};
constexpr Note kBruinNotes[] = {
    {"Sunset: zenith angle=90", 20, 0}, {"Above line: visible", 30, 0}, {"Below line: not visible", 40, 0}};
constexpr Note kIlyasBNotes[] = {
    {"(Uncertain at lat>50 deg)", 0, 0}, {"Above line: visible", 20, 0}, {"Below line: not visible", 30, 0}};
constexpr Note kRgoNotes[] = {{"Sunset=apparent sunset", 0, 0}, {"On line: optimum sighting", 10, 0}};
constexpr Note kSaaoNotes[] = {{"Altitude to lower limb", 0, 0},
                               {"Sunset=apparent sunset", 10, 0},
                               {"Above upper line: visible", 20, 1},
                               {"Between lines: improbable", 30, 4},
                               {"Below lower line: imposs", 40, 0}};
constexpr Note kShaukatNotes[] = {{"Altitude to lower limb", 10, 0},
                                  {"Sunset=apparent sunset", 20, 0},
                                  {"Above line: visible", 30, 0},
                                  {"Below line: not visible", 40, 0}};
// Yallop's: the line of his instant comes first (crescent/ui/label.cpp).
constexpr Note kYallopNotes[] = {{"Above line...", 20, 0},
                                 {"A:easily visible", 30, 1},
                                 {"B:vis if perfect condition", 40, 2},
                                 {"C:optical aid to find moon", 50, 3},
                                 {"D:vis with optical aid only", 60, 4},
                                 {"Below line D:not visible", 70, 0}};
constexpr Note kYallopPublishedNotes[] = {{"Best time= sunset+(4/9)*lag", 5, 0},
                                          {"As Yallop published it", 15, 0},
                                          {"A:easily visible", 30, 1},
                                          {"B:vis if perfect condition", 40, 2},
                                          {"C:optical aid to find moon", 50, 3},
                                          {"D:vis with optical aid only", 60, 4},
                                          {"Below line D:not visible", 70, 0}};
constexpr Note kOdehNotes[] = {{"Best time= sunset+(4/9)*lag", 5, 0},
                               {"A:visible by naked eye", 30, 1},
                               {"B:optical aid, eye may", 40, 2},
                               {"C:optical aid only", 50, 3},
                               {"Below line C:not visible", 60, 0}};
constexpr Note kSchaeferNotes[] = {{"Sunset to moonset", 5, 0},
                                   {"A:seen by naked eye", 30, 1},
                                   {"B:optical aid helps", 40, 2},
                                   {"C:optical aid only", 50, 3},
                                   {"Else: not visible", 60, 0}};
constexpr Note kAltitudeElongationNotes[] = {
    {"Sunset=apparent sunset", 10, 0}, {"Alt topocentric", 20, 0}, {"Elong geocentric", 30, 0}};
constexpr Note kUmmAlQuraNotes[] = {
    {"Conjunction before sunset", 10, 0}, {"and moonset after sunset", 20, 0}, {"both at Makkah", 30, 0}};

// ---- Thresholds ------------------------------------------------------------------

constexpr NamedThreshold kBabylonianLimits[] = {{"Age", 1.0L}, {"Lag", 48.0L}};  // days, minutes
constexpr NamedThreshold kIbnTariqLimits[] = {{"Lag", 40.0L}, {"Elong", 11.25L}};
constexpr NamedThreshold kYallopLimits[] = {{"A", 0.216L}, {"B", -0.014L}, {"C", -0.160L}, {"D", -0.232L}};  // q
constexpr NamedThreshold kOdehLimits[] = {
    {"A", kOdehZoneA}, {"B", kOdehZoneB}, {"C", kOdehZoneC}, {"ARCL", kOdehDanjonLimit}};  // V; ARCL degrees
constexpr NamedThreshold kSchaeferLimits[] = {{"dm eye", kSchaeferEyeSure}, {"dm aid", 0.0L}};  // magnitudes
constexpr NamedThreshold kMabimsLimits[] = {{"Alt", kMabimsAltitude}, {"Elong", kMabimsElongation}};
constexpr NamedThreshold kTurkeyLimits[] = {{"Alt", kTurkeyAltitude}, {"Elong", kTurkeyElongation}};
constexpr NamedThreshold kUmmAlQuraLimits[] = {{"Age", 0.0L}, {"Lag", 0.0L}};  // hours, minutes

constexpr Layout kWidthLayout(std::string_view yCaption) {
    return {"Crescent width (arcmin)", yCaption, 0, 4, 0, 15, 1, 1, true};
}

constexpr std::array<CriterionInfo, 19> kTable = {{
    {Babylonian, "Babylonian", "Babylonian", " 0 (Babylonian........Age>24h,Lag>48m)",
     " 0. Babylonian....................Age>24 hrs & Lag>48 mins", kApparent, kTopo, false, BabylonianEveningTest,
     Scale::VisibleOrNot, Shortcut::QuickNoInputs, std::nullopt,
     {"Criterion: BABYLONIAN ", "Age>24h & Lag>48m", 50, 50, {}}, kBabylonianLimits},
    {IbnTariq, "Ibn Tariq", "Ibn Tariq", " 1 (Ibn Tariq.........[Alt, Lag]",
     " 1. Ibn Tariq.....................[Alt, Lag]", kGeometric, kGeo, false, IbnTariqEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Lag (min)", "Alt-geo", 30, 60, 0, 25, 5, 5},
     {"Criterion: IBN TARIQ ", "Moon Alt at sunset/Lag", 35, 45, kZenithNotes}, kIbnTariqLimits},
    {Fotheringham, "Fotheringham", "Fotheringham", " 2 (Fotheringham......[Alt, Rel Azi])",
     " 2. Fotheringham..................[Alt, Rel Azi]", kGeometric, kGeo, false, FotheringhamEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Rel Azi", "Alt-geo", 0, 25, 0, 15, 5, 1},
     {"Criterion: FOTHERINGHAM", "Moon Alt at sunset/Rel azi", 35, 50, kZenithNotes}, {}},
    {Maunder, "Maunder", "Maunder", " 3 (Maunder...........[Alt, Rel Azi])",
     " 3. Maunder.......................[Alt, Rel Azi]", kGeometric, kGeo, false, MaunderEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Rel Azi", "Alt-geo", 0, 20, 0, 15, 5, 1},
     {"Criterion: MAUNDER ", "Moon Alt at sunset/Rel azi", 10, 50, kZenithNotes}, {}},
    {IndianSchoch, "Indian/Schoch", "Indian/Schoch", " 4 (Indian/Schoch.....[Alt, Rel Azi])",
     " 4. Indian/Schoch.................[Alt, Rel Azi]", kGeometric, kGeo, false, IndianSchochEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Rel Azi", "Alt-geo", 0, 20, 0, 15, 5, 1},
     {"Criterion: INDIAN/SCHOCH ", "Moon Alt at sunset/Rel azi", 40, 50, kZenithNotes}, {}},
    {Bruin, "Bruin", "Bruin", " 5 (Bruin.............[Alt, Crescent width]",
     " 5. Bruin.........................[Alt, Crescent width]", kGeometric, kGeo, false, BruinEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, kWidthLayout("Alt-geo"),
     {"Criterion: BRUIN ", "Moon Alt@sunset/Cres Width", 15, 55, kBruinNotes}, {}},
    {IlyasA, "Ilyas_A", "Ilyas_A", " 6 (Ilyas_A...........[Alt, Elong])",
     " 6. Ilyas_A.......................[Alt, Elong]", kGeometric, kGeo, false, IlyasAEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Elong", "Alt-geo", 0, 40, 0, 15, 5, 1},
     {"Criterion: ILYAS_A ", "Moon Alt at sunset/Elong", 15, 50, kZenithNotes}, {}},
    {IlyasB, "Ilyas_B", "Ilyas_B", " 7 (Ilyas_B...........[Lag, Lat])",
     " 7. Ilyas_B.......................[Lag, Latitude]", kApparent, kGeo, false, IlyasBEveningTest,
     Scale::VisibleOrNot, Shortcut::QuickNoInputs, Layout{"Latitude (Abs)", "Lag(min)", 0, 60, 0, 90, 5, 5},
     {"Criterion: ILYAS_B ", "Moonset Lag/Latitude", 15, 25, kIlyasBNotes}, {}},
    {IlyasC, "Ilyas_C", "Ilyas_C", " 8 (Ilyas_C...........[Alt, Rel Azi])",
     " 8. Ilyas_C.......................[Alt, Rel Azi]", kGeometric, kGeo, false, IlyasCEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Rel Azi", "Alt-geo", 0, 40, 0, 15, 5, 1},
     {"Criterion: ILYAS_C ", "Moon Alt at sunset/Rel Azi", 15, 50, kZenithNotes}, {}},
    // The subtitle shows the two limits of the settings (crescent/ui/label.cpp).
    {Rgo67, "RGO 67", "RGO 67", " 9 (RGO 67............[Alt, (Rel Azi)])",
     " 9. RGO 67........................[Alt, (Rel Azi)]", kApparent, kTopo, true, Rgo67EveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, Layout{"Rel Azi", "Alt-topo", 0, 20, 0, 15, 5, 1},
     {"Criterion: RGO SHEET 67", "", 40, 50, kRgoNotes}, {},
     {.usesRgoLimits = true, .scanEastTipAtPoint = true}},
    {Saao, "SAAO", "SAAO", " 10 (SAAO.............[Alt, Rel Azi])",
     "10. SAAO..........................[Alt, Rel Azi]", kApparent, kTopo, true, SaaoEveningTest,
     Scale::WithImprobable, Shortcut::Quick, Layout{"Rel Azi", "Alt-topo", 0, 25, 0, 15, 5, 1},
     {"Criterion: SAAO ", "Moon alt at sunset/Rel Azi", 0, 50, kSaaoNotes}, {}},
    {Shaukat, "Shaukat", "Shaukat", " 11 (Shaukat..........[Alt, Crescent width])",
     "11. Shaukat.......................[Alt, Crescent Width]", kApparent, kTopo, true, ShaukatEveningTest,
     Scale::VisibleOrNot, Shortcut::Quick, kWidthLayout("Alt-topo"),
     {"Criterion: SHAUKAT ", "Moon Alt@sunset/Cres Width", 15, 55, kShaukatNotes}, {}},
    // The short and long names and the subtitle carry the Yallop time.
    // This program's own variant of Yallop's q, told apart from his published method (14).
    {Yallop, "Yallop", "Yallop", " 12 (Yallop...........[Alt, Crescent width])",
     "12. Yallop 1997-8.................[Alt, Crescent Width]", kApparent, kTopo, false, YallopEveningTest,
     Scale::YallopCategories, Shortcut::QuickNoInputs, kWidthLayout("Alt-geo"),
     {"Criterion: YALLOP VARIANT ", "", 45, 55, kYallopNotes}, kYallopLimits,
     {.usesYallopTime = true,
      .hasMorningForm = true,
      .note = "this program's own Yallop variant (topocentric, at the instant of the settings), not his published "
              "method"}},
    // Schaefer's contrast model through the evening (crescent/schaefer_model.hpp).
    {Schaefer, "Schaefer", "Schaefer 1988 [A or B]", " 13 (Schaefer 1988....[Contrast model])",
     "13. Schaefer 1988 (model)", kApparent, kTopo, true, SchaeferEveningTest, Scale::SchaeferZones,
     Shortcut::QuickNoInputs, std::nullopt,
     {"Criterion: SCHAEFER 1988 ", "Contrast model: best dm", 35, 55, kSchaeferNotes}, kSchaeferLimits,
     {.usesHumidityAndAid = true, .hasMorningForm = true}},
    {YallopPublished, "Yallop/pub", "Yallop published [A or B]", " 14 (Yallop published.[Rel Alt, Width])",
     "14. Yallop as published", kApparent, kTopo, false, YallopPublishedEveningTest, Scale::YallopCategories,
     Shortcut::None, kWidthLayout("ARCV-geo"),
     {"Criterion: YALLOP 1997 ", "Geo ARCV at best time/W'", 15, 55, kYallopPublishedNotes}, kYallopLimits,
     {.hasMorningForm = true, .note = "Yallop's method as he published it (NAO Technical Note 69, 1997)"}},
    {Odeh, "Odeh", "Odeh 2004 [A or B]", " 15 (Odeh 2004........[Rel Alt, Width])", "15. Odeh 2004", kApparent,
     kTopo, false, OdehEveningTest, Scale::OdehZones, Shortcut::None, kWidthLayout("ARCV-topo"),
     {"Criterion: ODEH 2004 ", "Topo ARCV at best time/W", 15, 55, kOdehNotes}, kOdehLimits,
     {.hasMorningForm = true}},
    {Mabims, "MABIMS", "MABIMS", " 16 (MABIMS 2021......[Alt>=3, Elong>=6.4])", "16. MABIMS 2021", kApparent, kTopo,
     false, MabimsEveningTest, Scale::VisibleOrNot, Shortcut::None, Layout{"Elong", "Alt-topo", 0, 20, 0, 15, 5, 1},
     {"Criterion: MABIMS 2021 ", "Alt>=3 & Elong>=6.4", 15, 40, kAltitudeElongationNotes}, kMabimsLimits,
     {.hasMorningForm = true}},
    {Turkey2016, "Turkey 2016", "Turkey 2016", " 17 (Turkey 2016......[Alt>=5, Elong>=8])", "17. Turkey 2016",
     kApparent, kTopo, false, Turkey2016EveningTest, Scale::VisibleOrNot, Shortcut::None,
     Layout{"Elong", "Alt-topo", 0, 20, 0, 15, 5, 1},
     {"Criterion: TURKEY 2016 ", "Alt>=5 & Elong>=8", 15, 40, kAltitudeElongationNotes}, kTurkeyLimits,
     {.wholeEarthRule = true, .hasMorningForm = true}},
    {UmmAlQura, "Umm al-Qura", "Umm al-Qura", " 18 (Umm al-Qura......[Makkah: conj, moonset])", "18. Umm al-Qura",
     kApparent, kTopo, false, UmmAlQuraEveningTest, Scale::MonthBegins, Shortcut::None, std::nullopt,
     {"Criterion: UMM AL-QURA ", "Makkah: conj & moonset", 15, 45, kUmmAlQuraNotes}, kUmmAlQuraLimits,
     {.judgedAtMakkah = true}},
}};

}  // namespace

std::span<const CriterionInfo> Criteria() noexcept { return kTable; }

const CriterionInfo* FindCriterion(CriterionId c) noexcept {
    if (c == RgoAltitudeOnly) c = Rgo67;
    const auto n = static_cast<std::size_t>(CriterionNumber(c));
    return n < kTable.size() ? &kTable[n] : nullptr;
}

bool CriterionHasTest(CriterionId c) noexcept {
    const CriterionInfo* info = FindCriterion(c);
    return info && info->HasTest();
}

char SunsetKindForCriterion(CriterionId c) noexcept {
    const CriterionInfo* info = FindCriterion(c);
    return info ? info->sunsetKind : kApparent;
}

long double ThresholdOf(CriterionId c, std::string_view quantity) noexcept {
    for (const NamedThreshold& t : FindCriterion(c)->thresholds)
        if (t.quantity == quantity) return t.value;
    return 0;
}

}  // namespace hilalix
