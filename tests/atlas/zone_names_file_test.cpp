// TOWNZONE.TXT: the time-zone names of the places, beside TOWNS.DAT.
#include "atlas/zone_names_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/atlas_file.hpp"
#include "atlas_test_support.hpp"
#include "common/files.hpp"
#include "support/time_zone_database.hpp"

namespace hilalix {
namespace {

Atlas AtlasOf(const std::vector<std::string>& names) {
    Atlas atlas;
    ParseAtlasFile(atlas, test::AtlasBytes(names));
    return atlas;
}

std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> ZoneNames(const Atlas& atlas) {
    std::vector<std::string> out;
    for (int i = 1; i <= atlas.placeCount; ++i) out.push_back(atlas.AtlasTable[i].zoneName);
    return out;
}

TEST(ZoneNamesFile, LinesGoToThePlacesOfTheirNamesInFileOrder) {
    Atlas atlas = AtlasOf({"ADELAIDE", "XX", "LONDON", "XX", "OSLO"});
    const ZoneNamesParse r = ApplyZoneNamesFile(
        atlas, Text("# comment\r\n\nLONDON\tEurope/London\r\nXX\tEtc/GMT-3\nXX\t\nADELAIDE\tAustralia/Adelaide\n"
                    "ROME\tEurope/Rome\n"));  // ROME is not in the atlas
    EXPECT_FALSE(r.damaged);
    EXPECT_EQ(ZoneNames(atlas),
              (std::vector<std::string>{"Australia/Adelaide", "Etc/GMT-3", "Europe/London", "", ""}));
}

TEST(ZoneNamesFile, WrittenAndReadBack) {
    Atlas atlas = AtlasOf({"APIA", "AA", "AA"});
    atlas.AtlasTable[1].zoneName = "Pacific/Apia";
    atlas.AtlasTable[3].zoneName = "America/Argentina/Buenos_Aires";
    const std::vector<std::uint8_t> bytes = ZoneNamesFileBytes(atlas);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("\nAPIA\tPacific/Apia\nAA\t\nAA\tAmerica/Argentina/Buenos_Aires\n"), std::string::npos) << text;
    Atlas back = AtlasOf({"APIA", "AA", "AA"});
    EXPECT_FALSE(ApplyZoneNamesFile(back, bytes).damaged);
    EXPECT_EQ(ZoneNames(back), ZoneNames(atlas));
}

TEST(ZoneNamesFile, DamagedFileGivesNoNamesAndOneNote) {
    struct Case { std::string text; const char* note; };
    const Case cases[] = {
        {"AA\tEurope/London\nBB Europe/Paris\n", "TOWNZONE.TXT is damaged (line 2): time-zone names are not used."},
        {"AA\t../../etc/passwd\n", "TOWNZONE.TXT is damaged (line 1): time-zone names are not used."},
        {"\tEurope/London\n", "TOWNZONE.TXT is damaged (line 1): time-zone names are not used."},
        {"A NAME TOO LONG FOR A TOWN\tEurope/London\n", "TOWNZONE.TXT is damaged (line 1): time-zone names are not used."},
        {std::string("AA\tEurope/London\n\0\x01", 19), "TOWNZONE.TXT is not a zone-name file: time-zone names are not used."},
    };
    for (const Case& c : cases) {
        Atlas atlas = AtlasOf({"AA", "BB"});
        atlas.AtlasTable[1].zoneName = "Asia/Tokyo";
        const ZoneNamesParse r = ApplyZoneNamesFile(atlas, Text(c.text));
        EXPECT_TRUE(r.damaged) << c.text;
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(ZoneNames(atlas), (std::vector<std::string>{"", ""})) << c.text;
    }
}

TEST(ZoneNamesFile, LoadedWithTheAtlasAndWrittenWithIt) {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    WriteFileAtomically("TOWNS.DAT", test::AtlasBytes({"AA", "BB"}));
    WriteFileAtomically("TOWNZONE.TXT", Text("BB\tAsia/Tokyo\n"));
    const AtlasFileLoad load = LoadAtlasFile(h.p);
    EXPECT_EQ(load.status, AtlasLoadStatus::Loaded);
    EXPECT_EQ(load.zoneNamesNote, "");
    EXPECT_EQ(ZoneNames(LoadedAtlas(h.p)), (std::vector<std::string>{"", "Asia/Tokyo"}));
    FindPlaceByName(h.p, "BB");
    EXPECT_EQ(h.p.CurrentPlace.zoneName, "Asia/Tokyo");
    FindPlaceByName(h.p, "AA");
    EXPECT_EQ(h.p.CurrentPlace.zoneName, "");

    Atlas edited = LoadedAtlas(h.p);
    edited.AtlasTable[1].zoneName = "Europe/Oslo";
    ReplaceAtlas(h.p, edited);
    EXPECT_TRUE(SaveAtlasFile(h.p).ok);
    Atlas disk = test::ReadAtlasOnDisk();
    ASSERT_FALSE(ApplyZoneNamesFile(disk, *ReadWholeFile("TOWNZONE.TXT")).damaged);
    EXPECT_EQ(ZoneNames(disk), (std::vector<std::string>{"Europe/Oslo", "Asia/Tokyo"}));
}

TEST(ZoneNamesFile, MissingOrDamagedFileLeavesThePlacesAsTheyWereAndIsKeptAside) {
    for (const bool damaged : {false, true}) {
        test::ScratchDirectory dir;
        test::HeadlessProgram h;
        WriteFileAtomically("TOWNS.DAT", test::AtlasBytes({"AA", "BB"}));
        const auto bad = Text("BB Asia/Tokyo\n");
        if (damaged) WriteFileAtomically("TOWNZONE.TXT", bad);
        const AtlasFileLoad load = LoadAtlasFile(h.p);
        EXPECT_EQ(load.status, AtlasLoadStatus::Loaded);
        EXPECT_EQ(load.zoneNamesNote, damaged ? "TOWNZONE.TXT is damaged (line 1): time-zone names are not used."
                                              : "TOWNZONE.TXT not found: time-zone names are not used.");
        EXPECT_EQ(ZoneNames(LoadedAtlas(h.p)), (std::vector<std::string>{"", ""}));
        EXPECT_EQ(ReadWholeFile("TOWNZONE.TXT").has_value(), damaged);  // loading writes nothing

        const AtlasFileSave saved = SaveAtlasFile(h.p);
        EXPECT_TRUE(saved.ok);
        EXPECT_EQ(saved.zoneNamesKeptAs, damaged ? "TOWNZONE.TXT.bad" : "");
        if (damaged) {
            EXPECT_EQ(ReadWholeFile("TOWNZONE.TXT.bad"), bad);
        }
        Atlas disk = test::ReadAtlasOnDisk();
        EXPECT_FALSE(ApplyZoneNamesFile(disk, *ReadWholeFile("TOWNZONE.TXT")).damaged);
    }
}

TEST(ZoneNamesFile, NewAtlasTakesTheShippedNames) {
    test::ScratchDirectory dir;
    test::HeadlessProgram h;
    ASSERT_TRUE(CreateAtlasFile(h.p));
    // The shipped file, with the fingerprint of the TOWNS.DAT written with it.
    const auto bytes = *ReadWholeFile("TOWNZONE.TXT");
    std::string written(bytes.begin(), bytes.end());
    const std::size_t tag = written.find("# TOWNS.DAT fingerprint ");
    ASSERT_NE(tag, std::string::npos);
    written.erase(tag, written.find('\n', tag) + 1 - tag);
    const auto shipped = *ReadWholeFile((test::SourceDataDirectory() / "TOWNZONE.TXT").string());
    EXPECT_EQ(written, std::string(shipped.begin(), shipped.end()));
    FindPlaceByName(h.p, "ADELAIDE");
    EXPECT_EQ(h.p.CurrentPlace.zoneName, "Australia/Adelaide");

    // With no shipped atlas, GREENWICH alone, without a zone name.
    test::ScratchDirectory other;
    test::HeadlessProgram g;
    g.p.run.dataDirectory.clear();
    ASSERT_TRUE(CreateAtlasFile(g.p));
    EXPECT_EQ(LoadedAtlas(g.p).AtlasTable[1].zoneName, "");
    EXPECT_TRUE(std::filesystem::exists("TOWNZONE.TXT"));
}

TEST(ShippedAtlas, EveryPlaceHasAZoneNameTheDatabaseKnows) {
    const auto towns = ReadWholeFile((test::SourceDataDirectory() / "TOWNS.DAT").string());
    const auto zones = ReadWholeFile((test::SourceDataDirectory() / "TOWNZONE.TXT").string());
    ASSERT_TRUE(towns && zones);
    Atlas atlas;
    ASSERT_FALSE(ParseAtlasFile(atlas, *towns).damaged);
    ASSERT_FALSE(ApplyZoneNamesFile(atlas, *zones).damaged);
    EXPECT_EQ(ZoneNamesFileBytes(atlas), *zones);  // one line per place, in the atlas's order
    const bool database = CheckZoneName("Etc/UTC") == ZoneNameCheck::Known;
    for (int i = 1; i <= atlas.placeCount; ++i) {
        const AtlasRecord& r = atlas.AtlasTable[i];
        ASSERT_FALSE(r.zoneName.empty()) << r.name;
        if (database) {
            EXPECT_EQ(CheckZoneName(r.zoneName), ZoneNameCheck::Known) << r.name << " " << r.zoneName;
        }
    }
    struct Expected { const char* town; const char* zone; };
    for (const Expected& e : {Expected{"ADELAIDE", "Australia/Adelaide"}, Expected{"SYDNEY", "Australia/Sydney"},
                              Expected{"LONDON", "Europe/London"}, Expected{"NEW YORK", "America/New_York"},
                              Expected{"MAKKAH", "Asia/Riyadh"}, Expected{"APIA", "Pacific/Apia"},
                              Expected{"GREENWICH", "Europe/London"}, Expected{"KINGSTON", "America/Jamaica"},
                              Expected{"KIEV", "Europe/Kyiv"}}) {
        int found = 0;
        for (int i = 1; i <= atlas.placeCount; ++i)
            if (atlas.AtlasTable[i].name == e.town) found = i;
        ASSERT_NE(found, 0) << e.town;
        EXPECT_EQ(atlas.AtlasTable[found].zoneName, e.zone) << e.town;
    }
}

}  // namespace
}  // namespace hilalix
