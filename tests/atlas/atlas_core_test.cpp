#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "atlas/atlas.hpp"
#include "common/files.hpp"
#include "state/program.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

AtlasRecord Town(std::string name) {
    AtlasRecord r;
    r.name = std::move(name);
    r.country = "LAND";
    return r;
}

void FillAtlas(Atlas& atlas, const std::vector<std::string>& names) {
    atlas.placeCount = static_cast<std::int16_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) atlas.AtlasTable[i + 1] = Town(names[i]);
}

std::vector<std::string> SortedNames(const Atlas& atlas) {
    std::vector<std::string> out;
    for (int i = 1; i <= atlas.placeCount; ++i) out.push_back(IndexedPlaceName(atlas, i));
    return out;
}

TEST(AtlasRecord, EncodesTheFileLayout) {
    AtlasRecord r;
    r.count = 7;
    r.name = "MAKKAH";
    r.country = "SAUDI ARABIA";
    r.summerTime = 1;
    r.latitude = 21.4225f;
    r.longitude = -39.8262f;
    r.zone = 45.0f;
    r.height = -2;
    const AtlasRecordBytes b = EncodeAtlasRecord(r);
    EXPECT_EQ(b[0], 7);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 6);
    EXPECT_EQ(std::string(b.begin() + 3, b.begin() + 9), "MAKKAH");
    EXPECT_EQ(b[9], 0);  // unused string bytes
    EXPECT_EQ(b[18], 12);
    EXPECT_EQ(b[34], 1);
    // 45.0f = 0x42340000, little-endian
    EXPECT_EQ(b[43], 0x00);
    EXPECT_EQ(b[45], 0x34);
    EXPECT_EQ(b[46], 0x42);
    EXPECT_EQ(b[47], 0xFE);
    EXPECT_EQ(b[48], 0xFF);
    EXPECT_EQ(DecodeAtlasRecord(b.data()), r);
}

TEST(AtlasRecord, OverlongLengthByteReadsFifteenCharacters) {
    AtlasRecordBytes b = EncodeAtlasRecord(Town("ABCDEFGHIJKLMNO"));
    b[2] = 200;
    EXPECT_EQ(DecodeAtlasRecord(b.data()).name, "ABCDEFGHIJKLMNO");
}

TEST(AtlasRecord, FaultNamesTheFirstImpossibleField) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float latitude, longitude, zone;
        int height;
        const char* fault;
    };
    const Case cases[] = {
        {90, 180, 210, 9999, ""},  // the limits themselves are sound
        {-90, -180, -210, -500, ""},
        {51.5f, 0, 195, 110, ""},  // a zone of 13 hours, as the shipped atlas holds
        {nan, 0, 0, 0, "latitude"},
        {inf, 0, 0, 0, "latitude"},
        {1e30f, 0, 0, 0, "latitude"},
        {90.01f, 0, 0, 0, "latitude"},
        {0, -inf, 0, 0, "longitude"},
        {0, nan, 0, 0, "longitude"},
        {0, 180.5f, 0, 0, "longitude"},
        {0, 0, 1e30f, 0, "zone"},
        {0, 0, nan, 0, "zone"},
        {0, 0, -211, 0, "zone"},
        {0, 0, 0, 10000, "height"},
        {0, 0, 0, -501, "height"},
        {0, 0, 0, -32768, "height"},
        {nan, nan, nan, 32767, "latitude"},  // the first one is named
    };
    for (const auto& c : cases) {
        AtlasRecord r = Town("X");
        r.latitude = c.latitude;
        r.longitude = c.longitude;
        r.zone = c.zone;
        r.height = static_cast<std::int16_t>(c.height);
        EXPECT_EQ(AtlasRecordFault(r), c.fault) << c.latitude << " " << c.longitude << " " << c.zone << " " << c.height;
    }
}

TEST(AtlasFile, PlacesWithImpossibleValuesAreSkippedAndNamed) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        std::vector<AtlasRecord> places;
        std::vector<std::string> kept;
        std::string note;
    };
    auto with = [](std::string name, float lat, float lon, float zone, int height) {
        AtlasRecord r = Town(std::move(name));
        r.latitude = lat;
        r.longitude = lon;
        r.zone = zone;
        r.height = static_cast<std::int16_t>(height);
        return r;
    };
    const AtlasRecord aden = with("ADEN", 12.8f, 45.0f, 45, 6), baku = with("BAKU", 40.4f, 49.9f, 60, -28);
    const Case cases[] = {
        {{aden, with("PARIS", nan, 2.3f, 15, 35), baku}, {"ADEN", "BAKU"}, "TOWNS.DAT: skipped PARIS (latitude)."},
        {{with("A", 0, inf, 0, 0), aden, with("B", 0, 0, 1e30f, 0), with("", 0, 0, 0, 20000)},
         {"ADEN"},
         "TOWNS.DAT: skipped A (longitude), B (zone), record 4 (height)."},
        {{with("OSLO\x07", 95, 0, 0, 0)}, {}, "TOWNS.DAT: skipped OSLO? (latitude)."},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(kAtlasRecordSize, 0);
        bytes[0] = static_cast<std::uint8_t>(c.places.size());
        for (const auto& r : c.places) {
            const auto b = EncodeAtlasRecord(r);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        Atlas back;
        const auto result = ParseAtlasFile(back, bytes);
        EXPECT_TRUE(result.damaged);
        EXPECT_EQ(result.note, c.note);
        ASSERT_EQ(back.placeCount, static_cast<int>(c.kept.size()));
        for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(back.AtlasTable[i + 1].name, c.kept[i]);
        EXPECT_EQ(back.AtlasTable[0].count, back.placeCount);
    }
}

TEST(AtlasFile, ManySkippedPlacesKeepTheNoteOnOneLine) {
    std::vector<std::uint8_t> bytes(kAtlasRecordSize, 0);
    const int count = 40;
    bytes[0] = count;
    for (int i = 0; i < count; ++i) {
        AtlasRecord r = Town("BADPLACE" + std::to_string(i));
        r.zone = std::numeric_limits<float>::infinity();
        const auto b = EncodeAtlasRecord(r);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    struct Case { int listed; const char* note; };
    const Case cases[] = {
        {count, "TOWNS.DAT: skipped BADPLACE0 (zone), BADPLACE1 (zone) and 38 more."},
        {count + 5, "TOWNS.DAT is cut short: it lists 45 places, 40 found and loaded. Skipped 40."},
    };
    for (const auto& c : cases) {
        bytes[0] = static_cast<std::uint8_t>(c.listed);
        Atlas back;
        const auto result = ParseAtlasFile(back, bytes);
        EXPECT_TRUE(result.damaged);
        EXPECT_EQ(back.placeCount, 0);
        EXPECT_EQ(result.note, c.note);
        EXPECT_LE(result.note.size(), 79u) << result.note;
    }
}

TEST(AtlasSort, CompareNames) {
    struct Case { const char* a; const char* b; int expected; };
    const Case cases[] = {
        {"ROMA", "ROME", 1}, {"ROME", "ROMA", 2}, {"AB", "ABC", 1}, {"ABC", "AB", 1},
        {"A", "A", 1}, {"Z", "A", 2}, {"NEW YORK", "NEWARK", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CompareNames(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(AtlasSort, OrdersNamesAndBreaksPrefixTiesTowardsTheLaterPlace) {
    struct Case { std::vector<std::string> fileOrder, nameOrder; };
    const Case cases[] = {
        {{"ROME", "ROMA"}, {"ROMA", "ROME"}},
        {{"ROMA", "ROME"}, {"ROMA", "ROME"}},
        {{"AB", "ABC"}, {"ABC", "AB"}},
        {{"CAIRO", "ADEN", "BAKU", "DAKAR", "ACCRA"}, {"ACCRA", "ADEN", "BAKU", "CAIRO", "DAKAR"}},
        {{"ONE"}, {"ONE"}},
    };
    for (const auto& c : cases) {
        Atlas atlas;
        FillAtlas(atlas, c.fileOrder);
        SortAtlasIndex(atlas);
        EXPECT_EQ(SortedNames(atlas), c.nameOrder);
        EXPECT_EQ(atlas.AtlasIndex[kMaxPlaces], kMaxPlaces);
    }
}

TEST(AtlasFile, RoundTripKeepsHeaderBytes) {
    Atlas atlas;
    FillAtlas(atlas, {"ADEN", "BAKU"});
    atlas.headerBytes[10] = 0x5A;
    const auto bytes = AtlasFileBytes(atlas);
    ASSERT_EQ(bytes.size(), 3u * kAtlasRecordSize);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[12], 0x5A);
    Atlas back;
    const auto result = ParseAtlasFile(back, bytes);
    EXPECT_FALSE(result.damaged);
    EXPECT_EQ(back.placeCount, 2);
    EXPECT_EQ(back.AtlasTable[2].name, "BAKU");
    EXPECT_EQ(AtlasFileBytes(back), bytes);
}

TEST(AtlasFile, DamagedFilesLoadWhatIsThere) {
    struct Case { int listed; int present; int extraBytes; int loaded; bool damaged; };
    const Case cases[] = {
        {5, 5, 0, 5, false},
        {5, 5, 20, 5, false},     // longer than needed: the count rules
        {5, 7, 0, 5, true},       // whole places beyond the count: kept aside before a save
        {5, 3, 0, 3, true},       // cut short
        {5, 3, 30, 3, true},      // cut inside a record
        {1500, 1200, 0, 1000, true},
        {1500, 20, 0, 20, true},
        {-3, 4, 0, 0, true},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(kAtlasRecordSize, 0);
        for (int i = 1; i <= c.present; ++i) {
            const auto r = EncodeAtlasRecord(Town("T" + std::to_string(i)));
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
        bytes.resize(bytes.size() + static_cast<std::size_t>(c.extraBytes), 0);
        bytes[0] = static_cast<std::uint8_t>(c.listed & 0xFF);
        bytes[1] = static_cast<std::uint8_t>((c.listed >> 8) & 0xFF);
        Atlas back;
        const auto result = ParseAtlasFile(back, bytes);
        EXPECT_EQ(back.placeCount, c.loaded) << c.listed << "/" << c.present;
        EXPECT_EQ(result.damaged, c.damaged) << c.listed << "/" << c.present;
        EXPECT_EQ(result.note.empty(), !c.damaged);
        EXPECT_LE(result.note.size(), 79u) << result.note;
        if (c.loaded > 0) { EXPECT_EQ(back.AtlasTable[c.loaded].name, "T" + std::to_string(c.loaded)); }
    }
    Atlas empty;
    EXPECT_TRUE(ParseAtlasFile(empty, {}).damaged);
    EXPECT_EQ(empty.placeCount, 0);
}

TEST(AtlasLookup, FindPlaceByNameTakesTheLastMatchAndLeavesMissesAlone) {
    test::HeadlessProgram h;
    Atlas atlas;
    FillAtlas(atlas, {"ADEN", "BAKU", "ADEN"});
    atlas.AtlasTable[1].latitude = 12.5f;
    atlas.AtlasTable[3].latitude = 13.0f;
    atlas.AtlasTable[3].zone = 45.0f;
    atlas.AtlasTable[3].height = 6;
    ReplaceAtlas(h.p, atlas);
    h.p.CurrentPlace.latitude = 1000.0L;
    FindPlaceByName(h.p, "aden");
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), 13.0L);
    EXPECT_EQ(h.p.CurrentPlace.zone.Value(), 45.0L);
    EXPECT_EQ(h.p.CurrentPlace.height, 6);
    h.p.CurrentPlace.latitude = 1000.0L;
    FindPlaceByName(h.p, "OSLO");
    EXPECT_EQ(h.p.CurrentPlace.latitude.Value(), 1000.0L);
    EXPECT_EQ(PlaceExists(h.p, "BAKU"), 1);
    EXPECT_EQ(PlaceExists(h.p, "BAK"), 0);
}

TEST(ShippedAtlas, HoldsValidUniquePlacesAndTheDefaultPlace) {
    const auto bytes = ReadWholeFile((test::SourceDataDirectory() / "TOWNS.DAT").string());
    ASSERT_TRUE(bytes.has_value());
    Atlas atlas;
    ASSERT_FALSE(ParseAtlasFile(atlas, *bytes).damaged);
    EXPECT_EQ(bytes->size(), static_cast<std::size_t>(atlas.placeCount + 1) * kAtlasRecordSize);
    EXPECT_GE(atlas.placeCount, 300);
    EXPECT_LT(atlas.placeCount, kMaxPlaces);  // room to add places
    std::set<std::string> names;
    for (int i = 1; i <= atlas.placeCount; ++i) {
        const AtlasRecord& r = atlas.AtlasTable[i];
        for (const std::string* s : {&r.name, &r.country}) {
            ASSERT_FALSE(s->empty());
            EXPECT_NE(s->front(), ' ');
            EXPECT_NE(s->back(), ' ');
            EXPECT_EQ(s->find("  "), std::string::npos) << *s;
            for (char c : *s) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << *s;
        }
        EXPECT_TRUE(names.insert(r.name).second) << "duplicate " << r.name;
        EXPECT_LE(std::fabs(r.latitude), 90.0f);
        EXPECT_LE(std::fabs(r.longitude), 180.0f);
        EXPECT_LE(std::fabs(r.zone), 13.0f * 15.0f);
        EXPECT_GE(r.height, 0);
        EXPECT_LE(r.summerTime, 1);
    }
    struct Expected { const char* name; float lat, lon, zoneHours; };
    const Expected expected[] = {
        {"MAKKAH", 21.4225f, 39.8262f, 3}, {"MADINAH", 24.47f, 39.61f, 3}, {"CAIRO", 30.06f, 31.25f, 2},
        {"ISTANBUL", 41.01f, 28.95f, 3},   {"TEHRAN", 35.69f, 51.42f, 3.5f}, {"KARACHI", 24.91f, 67.08f, 5},
        {"LAHORE", 31.55f, 74.34f, 5},      {"DELHI", 28.65f, 77.23f, 5.5f},  {"DHAKA", 23.71f, 90.41f, 6},
        {"JAKARTA", -6.21f, 106.85f, 7},    {"KUALA LUMPUR", 3.14f, 101.69f, 8}, {"RABAT", 34.01f, -6.83f, 1},
        {"DAKAR", 14.69f, -17.44f, 0},      {"CAPE TOWN", -33.93f, 18.42f, 2}, {"LONDON", 51.51f, -0.13f, 0},
        {"NEW YORK", 40.71f, -74.01f, -5},  {"TORONTO", 43.70f, -79.42f, -5}, {"CHICAGO", 41.85f, -87.65f, -6},
        {"SYDNEY", -33.87f, 151.21f, 10},   {"GREENWICH", 51.48f, 0.0f, 0},
    };
    for (const auto& e : expected) {
        int found = 0;
        for (int i = 1; i <= atlas.placeCount; ++i) {
            const AtlasRecord& r = atlas.AtlasTable[i];
            if (r.name != e.name) continue;
            ++found;
            EXPECT_NEAR(r.latitude, e.lat, 0.01f) << e.name;
            EXPECT_NEAR(r.longitude, e.lon, 0.01f) << e.name;
            EXPECT_EQ(r.zone, e.zoneHours * 15.0f) << e.name;
        }
        EXPECT_EQ(found, 1) << e.name;
    }
    for (int i = 1; i <= atlas.placeCount; ++i) {
        const AtlasRecord& r = atlas.AtlasTable[i];
        if (r.name != "MAKKAH") continue;
        EXPECT_EQ(r.country, "SAUDI ARABIA");
        EXPECT_EQ(r.latitude, 21.4225f);
        EXPECT_EQ(r.longitude, 39.8262f);
        EXPECT_EQ(r.height, 277);
        EXPECT_EQ(r.summerTime, 0);
    }
}

}  // namespace
}  // namespace hilalix
