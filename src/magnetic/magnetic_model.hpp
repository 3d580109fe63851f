// Magnetic declination from a spherical-harmonic model of the main geomagnetic
// field (World Magnetic Model method), with the coefficients read from
// magmodel.dat. The coefficients are loaded once and never change; an
// evaluator made for them keeps the caches of the time-adjusted coefficients
// and of the geocentric position with its Legendre functions, so evaluating
// many places on one date, or one place on many dates, does only the work
// that changed, and any number of evaluators share one loaded model.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace hilalix {

struct Program;

inline constexpr int kMagneticMaxDegree = 12;

// The coefficients of a model, as loaded.
struct MagneticModel {
    using Triangle = double[kMagneticMaxDegree + 1][kMagneticMaxDegree + 1];

    double magEpoch = 0.0;  // decimal year
    int N = 0;              // largest degree read; 0 = no coefficients
    // Unnormalised coefficients (file values times the Schmidt factors), nT and nT/year.
    Triangle g{}, h{}, gDot{}, hDot{};
    Triangle S{};  // Schmidt factors
    Triangle K{};  // Legendre recursion factors
};

// Evaluates one loaded model (which must outlive it) for dates and places.
struct MagneticEvaluator {
    explicit MagneticEvaluator(const MagneticModel& m) noexcept : model(&m) {}

    const MagneticModel* model;
    // Cache of the time adjustment.
    bool timeValid = false;
    double cachedTime = 0.0;
    MagneticModel::Triangle G{}, H{};
    // Cache of the geocentric position and the Legendre functions.
    bool positionValid = false;
    double cachedHeight = 0.0, cachedLatitude = 0.0;
    double ct = 0.0, st = 0.0, r = 0.0, ca = 0.0, sa = 0.0;
    MagneticModel::Triangle P{{1.0}}, dP{};
    double pp[kMagneticMaxDegree + 1]{1.0};  // Legendre values for order 1 at a pole

    // How often the caches were filled (lets tests see that a repeat is free).
    long timeUpdates = 0, positionUpdates = 0;
};

// The Schmidt and recursion factors of a model with no coefficients.
void SetUpMagneticFactors(MagneticModel& model) noexcept;

// Reads the magmodel.dat text into model (after SetUpMagneticFactors):
// the epoch from the first line, then every coefficient line. A field that is
// not wholly a number reads as 0, and so does an epoch beyond +-9999 or a
// coefficient beyond +-1e6 nT (nT a year for the rates); a line whose degree
// or order lies outside the model is skipped.
void ReadMagneticCoefficients(MagneticModel& model, std::string_view text);

// A complete model from the text of magmodel.dat.
MagneticModel MagneticModelFromText(std::string_view text);

struct DeclinationResult {
    long double declination;  // degrees, east of true north positive
    bool approx;              // more than 5 years from the model epoch
};

// Evaluates the model for a height above the ellipsoid (km), geodetic latitude
// and longitude (degrees, north and east positive) and a decimal year,
// refreshing the evaluator's caches whose inputs changed.
DeclinationResult EvaluateDeclination(MagneticEvaluator& evaluator, double heightKm, double latitude,
                                      double longitude, double year) noexcept;
// The same for one evaluation, with caches of its own.
DeclinationResult EvaluateDeclination(const MagneticModel& model, double heightKm, double latitude,
                                      double longitude, double year) noexcept;

struct MagneticModelLoad {
    std::shared_ptr<const MagneticModel> model;  // never null; no coefficients when missing
    bool missing = false;                        // the file could not be found or read
};
// Reads the magmodel.dat at path (empty: none).
MagneticModelLoad LoadMagneticModelFile(const std::string& path);

// Makes sure the coefficients are loaded (once per run: magmodel.dat of the
// current directory, then of the data directory) and sets MagModelMissing.
// A front end calls it before the pages that show a declination; no core
// operation loads the file.
void InitMagneticModel(Program& p);

// Declination in degrees east of true north at the place and decimal year;
// sets p.magnetic.MagModelApprox. 0 when no model is loaded. An evaluator of
// its own reads the shared coefficients, which are never copied.
long double MagneticDeclination(Program& p, long double heightKm, long double latitude,
                                long double longitude, long double year);

}  // namespace hilalix
