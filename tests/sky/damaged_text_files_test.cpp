// The shipped text files with bytes changed, cut and doubled at random
// (a fixed seed): the readers keep what they can read, within its ranges,
// and never stop.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "sky/bright_stars.hpp"
#include "sky/constellations.hpp"
#include "sky/sky_test_files.hpp"
#include "sky/star_catalogue.hpp"

namespace hilalix {
namespace {

std::string ReadShipped(std::string_view name) {
    std::ifstream in(test::ShippedDataFile(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Damage(std::string text, std::mt19937& rng) {
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255), kind(0, 3);
    const char specials[] = {',', 'x', 'X', 'y', '*', '#', '-', '.', 'e', '\n', '\r', ' ', '\0', '9'};
    for (int n = 0; n < 40; ++n) {
        const std::size_t i = at(rng);
        switch (kind(rng)) {
        case 0: text[i] = static_cast<char>(byte(rng)); break;
        case 1: text[i] = specials[static_cast<std::size_t>(byte(rng)) % sizeof specials]; break;
        case 2: text.erase(i, 1); break;
        default: text.insert(i, text.substr(i, 20)); break;
        }
        at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1);
    }
    return text;
}

bool Finite(long double a, long double b) { return std::isfinite(a) && std::isfinite(b); }

TEST(DamagedTextFiles, ReadersKeepOnlyValidEntries) {
    const std::string bright = ReadShipped(kBrightStarFileName);
    const std::string figures = ReadShipped(kConstellationFileName);
    std::mt19937 rng(20240310);
    for (int round = 0; round < 200; ++round) {
        const BrightStarLoad b = ParseBrightStars(Damage(bright, rng));
        for (const BrightStar& s : b.list.stars) {
            ASSERT_FALSE(s.name.empty());
            ASSERT_TRUE(Finite(s.rightAscension, s.declination) && std::isfinite(s.magnitude));
            ASSERT_LE(std::fabs(s.declination), 90.0L);
            ASSERT_LE(std::fabs(s.rightAscension), 24.0L);
        }
        EXPECT_LE(b.list.stars.size(), 183u + 40u);  // each change adds at most one line
        const ConstellationLoad c = ParseConstellations(Damage(figures, rng));
        for (const ConstellationFigure& f : c.data.figures) {
            ASSERT_FALSE(f.points.empty());
            for (const ConstellationPoint& pt : f.points) {
                ASSERT_TRUE(Finite(pt.rightAscension, pt.declination));
                ASSERT_LE(std::fabs(pt.declination), 90.0L);
                ASSERT_GE(pt.rightAscension, kFigureRightAscensionMin);
                ASSERT_LE(pt.rightAscension, kFigureRightAscensionMax);
            }
        }
        for (const ConstellationName& n : c.data.names) ASSERT_EQ(n.abbreviation.size(), 3u);
    }
}

TEST(DamagedTextFiles, StarCatalogueFromArbitraryBytes) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(9 * 5000 + 4);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(rng));
    const StarCatalogueLoad load = ParseStarCatalogue(bytes);
    EXPECT_EQ(load.status, SkyFileStatus::Damaged);
    for (const StarRecord& r : load.catalogue.stars) ASSERT_TRUE(IsValidStarRecord(r));
    EXPECT_LT(load.catalogue.stars.size(), 5000u);
}

}  // namespace
}  // namespace hilalix
