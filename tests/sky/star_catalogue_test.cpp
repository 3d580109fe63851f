#include "sky/star_catalogue.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sky/sky_test_files.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

std::vector<std::uint8_t> Records(const std::vector<StarRecord>& records) {
    std::vector<std::uint8_t> bytes(records.size() * kStarRecordSize);
    for (std::size_t i = 0; i < records.size(); ++i) EncodeStarRecord(records[i], bytes.data() + i * kStarRecordSize);
    return bytes;
}

TEST(StarRecord, DecodesTheNineBytes) {
    // Sirius: 06h45m09s, -16 43', V -1.46.
    const std::uint8_t bytes[9] = {6, 45, 9, '-', 16, 43, ' ', 0x6E, 0xFF};
    const StarRecord r = DecodeStarRecord(bytes);
    EXPECT_EQ(r.magnitudeHundredths, -146);
    EXPECT_EQ(r.marker, ' ');
    EXPECT_NEAR(StarRightAscensionHours(r), 6.0L + 45.0L / 60 + 9.0L / 3600, 1e-15L);
    EXPECT_NEAR(StarDeclinationDegrees(r), -(16.0L + 43.0L / 60), 1e-15L);
    EXPECT_EQ(StarMagnitude(r), -1.46L);
    std::uint8_t again[9];
    EncodeStarRecord(r, again);
    EXPECT_EQ(0, std::memcmp(bytes, again, 9));
}

TEST(StarRecord, SignByteAndRanges) {
    struct Case {
        const char* name;
        StarRecord r;
        bool valid;
        long double dec;
    };
    const Case cases[] = {
        {"north, plus sign", {0, 0, 0, '+', 10, 30, ' ', 500}, true, 10.5L},
        {"north, any byte but '-'", {0, 0, 0, 'S', 10, 30, ' ', 500}, true, 10.5L},
        {"south just below the equator", {0, 0, 0, '-', 0, 30, ' ', 500}, true, -0.5L},
        {"north pole", {0, 0, 0, ' ', 90, 0, ' ', 200}, true, 90.0L},
        {"last second of the day", {23, 59, 59, ' ', 0, 0, '-', 700}, true, 0.0L},
        {"hour 24", {24, 0, 0, ' ', 0, 0, ' ', 500}, false, 0},
        {"minute 60", {1, 60, 0, ' ', 0, 0, ' ', 500}, false, 0},
        {"second 60", {1, 0, 60, ' ', 0, 0, ' ', 500}, false, 0},
        {"beyond the pole", {1, 0, 0, ' ', 90, 1, ' ', 500}, false, 0},
        {"degree 91", {1, 0, 0, '-', 91, 0, ' ', 500}, false, 0},
        {"dec minute 60", {1, 0, 0, ' ', 10, 60, ' ', 500}, false, 0},
        {"magnitude 30.01", {1, 0, 0, ' ', 10, 0, ' ', 3001}, false, 0},
        {"magnitude -30.01", {1, 0, 0, ' ', 10, 0, ' ', -3001}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsValidStarRecord(c.r), c.valid);
        if (c.valid) {
            EXPECT_NEAR(StarDeclinationDegrees(c.r), c.dec, 1e-15L);
        }
    }
}

TEST(StarCatalogue, KeepsValidRecordsInFileOrder) {
    const std::vector<StarRecord> stars = {{1, 2, 3, ' ', 4, 5, ' ', 100}, {6, 7, 8, '-', 9, 10, '-', -50}};
    const StarCatalogueLoad load = ParseStarCatalogue(Records(stars));
    EXPECT_EQ(load.status, SkyFileStatus::Loaded);
    EXPECT_EQ(load.message, "");
    ASSERT_EQ(load.catalogue.stars.size(), 2u);
    EXPECT_EQ(load.catalogue.stars[1].raMinutes, 7);
    EXPECT_EQ(load.catalogue.stars[1].marker, '-');
    EXPECT_EQ(load.catalogue.stars[1].magnitudeHundredths, -50);
}

TEST(StarCatalogue, DamagedRecordsAndAPartRecordAreLeftOut) {
    std::vector<std::uint8_t> bytes =
        Records({{1, 2, 3, ' ', 4, 5, ' ', 100}, {99, 2, 3, ' ', 4, 5, ' ', 100}, {2, 2, 3, ' ', 4, 5, ' ', 100}});
    bytes.push_back(7);  // a partial record: the file was cut short
    const StarCatalogueLoad load = ParseStarCatalogue(bytes);
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    ASSERT_EQ(load.catalogue.stars.size(), 2u);
    EXPECT_EQ(load.catalogue.stars[1].raHours, 2);
    EXPECT_EQ(load.message, "STARDATA.DAT: 2 damaged records left out (the first at record 2)");
}

TEST(StarCatalogue, EmptyAndMissingFiles) {
    test::ScratchDirectory scratch;
    const StarCatalogueLoad missing = LoadStarCatalogue("STARDATA.DAT");
    EXPECT_EQ(missing.status, SkyFileStatus::Missing);
    EXPECT_EQ(missing.message, "The STARDATA.DAT file is missing from directory");
    EXPECT_EQ(LoadStarCatalogue("").status, SkyFileStatus::Missing);

    test::WriteBytes("STARDATA.DAT", "");
    const StarCatalogueLoad empty = LoadStarCatalogue("STARDATA.DAT");
    EXPECT_EQ(empty.status, SkyFileStatus::Loaded);
    EXPECT_TRUE(empty.catalogue.stars.empty());
}

TEST(StarCatalogue, AnOversizedFileIsReadOnlyToTheLimit) {
    test::ScratchDirectory scratch;
    const std::vector<std::uint8_t> one = Records({{1, 2, 3, ' ', 4, 5, ' ', 100}});
    std::string bytes;
    while (bytes.size() <= kStarDataMaxBytes) bytes.append(one.begin(), one.end());
    test::WriteBytes("STARDATA.DAT", bytes);
    const StarCatalogueLoad load = LoadStarCatalogue("STARDATA.DAT");
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    EXPECT_EQ(load.catalogue.stars.size(), kStarDataMaxBytes / kStarRecordSize);
    EXPECT_EQ(load.message, "STARDATA.DAT: the file is too long, its end is left out");
}

TEST(StarCatalogue, ShippedFile) {
    const StarCatalogueLoad load = LoadStarCatalogue(test::ShippedDataFile(kStarDataFileName));
    ASSERT_EQ(load.status, SkyFileStatus::Loaded) << load.message;
    ASSERT_EQ(load.catalogue.stars.size(), 9096u);
    // HR 2491 Sirius (06 45 08.9, -16 42 58, V -1.46), the brightest record
    // (six objects before it have no position and are not in the file).
    const StarRecord& sirius = load.catalogue.stars[2484];
    EXPECT_EQ(sirius.raHours, 6);
    EXPECT_EQ(sirius.raMinutes, 45);
    EXPECT_EQ(sirius.raSeconds, 9);
    EXPECT_EQ(sirius.decSign, '-');
    EXPECT_EQ(sirius.decDegrees, 16);
    EXPECT_EQ(sirius.decMinutes, 43);
    EXPECT_EQ(sirius.magnitudeHundredths, -146);
    int brighterThan1 = 0;
    for (const StarRecord& s : load.catalogue.stars) {
        if (s.magnitudeHundredths < 100) ++brighterThan1;
    }
    // The stars a magnitude limit of 1 draws: Sirius, Canopus, Arcturus, ...
    EXPECT_GT(brighterThan1, 10);
    EXPECT_LT(brighterThan1, 20);
}

}  // namespace
}  // namespace hilalix
