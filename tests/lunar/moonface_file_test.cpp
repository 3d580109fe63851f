// Reading moonface.dat: the fixed columns, what makes a line damaged, the
// 3000 km rule, the bounds on a long file, and the shipped file itself.
#include "lunar/moonface_file.hpp"

#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "lunar/crater_labels.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// A line in the file's columns: name 4-27, latitude 32-36, N/S 39,
// longitude 44-48, E/W 51, diameter 56-61.
std::string CraterLine(std::string name, std::string lat, char ns, std::string lon, char ew, std::string diam) {
    std::string line(61, ' ');
    auto put = [&](std::size_t col, const std::string& text, std::size_t width) {
        const std::string field = text.size() < width ? std::string(width - text.size(), ' ') + text : text;
        line.replace(col - 1, field.size(), field);
    };
    name.resize(24, ' ');
    line.replace(3, 24, name);
    put(32, lat, 5);
    line[38] = ns;
    put(44, lon, 5);
    line[50] = ew;
    put(56, diam, 6);
    return line;
}

TEST(MoonFaceFile, ReadsTheFixedColumns) {
    const struct {
        const char* what;
        std::string line;
        const char* name;
        long double latitude, longitude, diameter;
    } cases[] = {
        {"south and west", CraterLine("Tycho", "43.30", 'S', "11.22", 'W', "85.29"), "Tycho", -43.30L, -11.22L,
         85.29L},
        {"north and east", CraterLine("Plato", "51.62", 'N', "9.38", 'E', "100.68"), "Plato", 51.62L, 9.38L,
         100.68L},
        {"blanks squeezed", CraterLine("  Mons    Piton ", "1", 'N', "2", 'E', "3"), "Mons Piton", 1, 2, 3},
        {"lower-case letters", CraterLine("A", "5.5", 's', "174.8", 'w', "10"), "A", -5.5L, -174.8L, 10},
        {"diameter sign dropped", CraterLine("B", "0", 'N', "0", 'E', "-12.5"), "B", 0, 0, 12.5L},
        {"line end CR LF", CraterLine("C", "10", 'N', "20", 'E', "30") + "\r", "C", 10, 20, 30},
        {"columns beyond 61 ignored", CraterLine("D", "10", 'N', "20", 'E', "30") + "  notes", "D", 10, 20, 30},
        {"poles and date line", CraterLine("E", "90.00", 'S', "180.0", 'W', "0"), "E", -90, -180, 0},
        {"punctuation kept", CraterLine("Bel'kovich", "61.53", 'N', "90.15", 'E', "215.08"), "Bel'kovich",
         61.53L, 90.15L, 215.08L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Crater crater;
        bool damaged = true;
        ASSERT_TRUE(ParseCraterLine(c.line, crater, damaged));
        EXPECT_FALSE(damaged);
        EXPECT_EQ(crater.name, c.name);
        EXPECT_NEAR(crater.latitude, c.latitude, 1e-12L);
        EXPECT_NEAR(crater.longitude, c.longitude, 1e-12L);
        EXPECT_NEAR(crater.diameter, c.diameter, 1e-12L);
    }
}

TEST(MoonFaceFile, DamagedLinesAreNoCraters) {
    const std::string good = CraterLine("Tycho", "43.30", 'S', "11.22", 'W', "85.29");
    auto with = [&](std::size_t col, const std::string& text) {
        std::string s = good;
        s.replace(col - 1, text.size(), text);
        return s;
    };
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"too short for the diameter", good.substr(0, 50)},
        {"no hemisphere letter", with(39, " ")},
        {"wrong longitude letter", with(51, "N")},
        {"latitude over 90", with(32, "90.01")},
        {"longitude over 180", with(44, "180.1")},
        {"letters in a number", with(32, "4a.30")},
        {"two points", with(56, "8.5.29")},
        {"empty diameter", with(56, "      ")},
        {"sign only", with(44, "   - ")},
        {"exponent", with(56, "  1e02")},
        {"control character in the name", with(6, "\x01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Crater crater;
        bool damaged = false;
        EXPECT_FALSE(ParseCraterLine(c.line, crater, damaged));
        EXPECT_TRUE(damaged);
    }
    Crater crater;
    bool damaged = true;
    EXPECT_FALSE(ParseCraterLine("   \t  \r", crater, damaged));
    EXPECT_FALSE(damaged) << "a blank line is not damage";
}

TEST(MoonFaceFile, KeepsGoodLinesAndCountsTheRest) {
    const std::string text = CraterLine("First", "1", 'N', "1", 'E', "10") + "\n\n" +
                             CraterLine("Broken", "1", 'X', "1", 'E', "10") + "\n" +
                             CraterLine("Huge", "1", 'N', "1", 'E', "3000") + "\n" +
                             CraterLine("Almost", "1", 'N', "1", 'E', "2999.9") + "\n" +
                             CraterLine("Last", "2", 'S', "2", 'W', "20");  // no line end
    const CraterFileResult r = ParseMoonFace(text);
    ASSERT_EQ(r.craters.size(), 3u);
    EXPECT_EQ(r.craters[0].name, "First");
    EXPECT_EQ(r.craters[1].name, "Almost");
    EXPECT_EQ(r.craters[2].name, "Last");
    EXPECT_EQ(r.oversizedCraters, 1);
    EXPECT_EQ(r.damagedLines, 1);
    EXPECT_EQ(r.status, CraterFileStatus::Damaged);
    EXPECT_NE(r.message.find("1 line(s) skipped"), std::string::npos) << r.message;

    const CraterFileResult clean = ParseMoonFace(CraterLine("Only", "1", 'N', "1", 'E', "10") + "\n");
    EXPECT_EQ(clean.status, CraterFileStatus::Ok);
    EXPECT_TRUE(clean.message.empty());
    EXPECT_EQ(ParseMoonFace("").status, CraterFileStatus::Ok);
}

TEST(MoonFaceFile, AFileBeyondTheLimitIsReadOnlyToIt) {
    const std::string line = CraterLine("Same", "1", 'N', "1", 'E', "10") + "\n";
    std::string text;
    while (text.size() <= kMoonFaceMaxBytes) text += line;
    const CraterFileResult r = ParseMoonFace(text);
    EXPECT_EQ(r.status, CraterFileStatus::Damaged);
    EXPECT_LE(r.craters.size(), kMoonFaceMaxCraters);
    EXPECT_LE(r.craters.size() * line.size(), kMoonFaceMaxBytes);
    EXPECT_EQ(r.damagedLines, 0) << "the cut-off last line is not read";

    // One unending line: no crater, no hang, bounded memory.
    const CraterFileResult endless = ParseMoonFace(std::string(kMoonFaceMaxBytes + 10, 'x'));
    EXPECT_TRUE(endless.craters.empty());
    EXPECT_EQ(endless.status, CraterFileStatus::Damaged);
}

TEST(MoonFaceFile, MissingFileGivesTheMessage) {
    const test::ScratchDirectory dir;
    for (const std::string& path : {std::string(), (dir.Path() / "moonface.dat").string()}) {
        const CraterFileResult r = ReadMoonFace(path);
        EXPECT_EQ(r.status, CraterFileStatus::Missing);
        EXPECT_EQ(r.message, "Crater database not found...");
        EXPECT_TRUE(r.craters.empty());
    }
    {
        std::ofstream f(dir.Path() / "moonface.dat", std::ios::binary);
        f << CraterLine("Written", "3", 'N', "4", 'W', "50") << "\n";
    }
    const CraterFileResult r = ReadMoonFace((dir.Path() / "moonface.dat").string());
    ASSERT_EQ(r.craters.size(), 1u);
    EXPECT_EQ(r.craters[0].longitude, -4.0L);
}

TEST(MoonFaceFile, ShippedFileReadsCleanly) {
    const CraterFileResult r = ReadMoonFace((test::SourceDataDirectory() / "moonface.dat").string());
    ASSERT_EQ(r.status, CraterFileStatus::Ok) << r.message;
    EXPECT_EQ(r.craters.size(), 815u);
    bool tycho = false;
    for (const Crater& c : r.craters) {
        EXPECT_LE(c.name.size(), 24u);
        EXPECT_LE(std::fabs(c.longitude), 100.0L) << c.name;
        if (c.name == "Tycho") {
            tycho = true;
            EXPECT_NEAR(c.latitude, -43.30L, 1e-9L);
            EXPECT_NEAR(c.longitude, -11.22L, 1e-9L);
            EXPECT_NEAR(c.diameter, 85.29L, 1e-9L);
        }
    }
    EXPECT_TRUE(tycho);
    EXPECT_EQ(SelectCraterLabels(r.craters).size(), 9u);
}

// The run reads the file once; every copy of the program shares the list.
TEST(MoonFaceFile, LoadedOncePerRunAndShared) {
    const test::ScratchDirectory dir;
    Program p;
    p.run.dataDirectory = test::SourceDataDirectory().string();
    EXPECT_FALSE(p.data.craters);
    const CraterList& first = LoadedCraters(p);
    EXPECT_EQ(first.craters.size(), 815u);
    EXPECT_TRUE(CraterFileFound(p));
    const Program copy = p;
    EXPECT_EQ(copy.data.craters.get(), &first);
    EXPECT_EQ(&LoadedCraters(p), &first);

    Program without;  // no data directory, and none in the current one
    EXPECT_TRUE(LoadedCraters(without).craters.empty());
    EXPECT_FALSE(CraterFileFound(without));
    EXPECT_TRUE(without.data.cratersMissing);
}

}  // namespace
}  // namespace hilalix
