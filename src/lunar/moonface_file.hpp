// moonface.dat: the named lunar craters, one a line in fixed columns
// (1-based): name 4-27, latitude 32-36 with "N" or "S" in 39, longitude
// 44-48 with "E" or "W" in 51, diameter in kilometres 56-61. Other columns
// are not read. The whole file is read once into a list.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hilalix {

struct Program;

struct Crater {
    std::string name;         // blanks squeezed, none at either end
    long double latitude = 0;   // degrees, north positive, -90..90
    long double longitude = 0;  // degrees, east positive, -180..180
    long double diameter = 0;   // kilometres, 0 <= diameter < 3000
};

enum class CraterFileStatus {
    Ok,
    Missing,   // the file cannot be found or opened: no craters
    Damaged,   // some lines were not craters, or the file is too long: the good ones are kept
};

struct CraterFileResult {
    std::vector<Crater> craters;
    CraterFileStatus status = CraterFileStatus::Ok;
    std::string message;          // empty when Ok
    int damagedLines = 0;         // lines skipped because a field is missing or out of range
    int oversizedCraters = 0;     // craters of 3000 km or more, skipped by rule
};

// Craters this wide or wider are not drawn (whole-disc features).
inline constexpr long double kCraterSkipDiameterKm = 3000.0L;
// Bounds on what is read, far above the real file (some 60 bytes a crater):
// a larger or endless file costs no more than this.
inline constexpr std::size_t kMoonFaceMaxBytes = 4u << 20;
inline constexpr std::size_t kMoonFaceMaxCraters = 50000;

// The text shown when the file is missing.
inline constexpr std::string_view kCraterDatabaseMissingText = "Crater database not found...";

// One line as a crater: false for a blank line or a damaged one (damaged
// then says which). A crater of 3000 km or more parses (the caller skips it).
bool ParseCraterLine(std::string_view line, Crater& crater, bool& damaged);

// The craters of the file's text, in file order.
CraterFileResult ParseMoonFace(std::string_view text);

// Reads the file at path (empty path: missing).
CraterFileResult ReadMoonFace(const std::string& path);

// The path of moonface.dat (current directory, then the data directory);
// empty when there is none.
std::string FindMoonFace(const Program& p);

// The craters of a run, read once and shared read-only.
struct CraterList {
    std::vector<Crater> craters;
};

// The craters of moonface.dat, read on first use (none when it is missing).
const CraterList& LoadedCraters(Program& p);
// False when moonface.dat could not be read.
bool CraterFileFound(Program& p);

}  // namespace hilalix
