/*
 * Checks which pixels a star symbol sets for a given magnitude and marker. The returned list is
 * turned into a set of offsets from the centre, so its order does not matter, and is compared with
 * shapes built from a dot, a plus, a block and spikes. A second test starts from hundredths of a
 * magnitude and compares pixel counts alone.
 */
#include "sky/star_symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace hilalix {
namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels PixelsOf(const StarSymbol& s) {
    Pixels p;
    for (int i = 0; i < s.count; ++i) p.insert({s.pixels[i].dx, s.pixels[i].dy});
    // The set drops repeats, so a list of 17 entries with one offset twice would give 16 here and
    // fail.
    EXPECT_EQ(p.size(), s.count) << "a pixel set twice";
    return p;
}

const Pixels kDot = {{0, 0}};
const Pixels kPlus = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
const Pixels kBlock = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
// The spikes start two pixels out and share no offset with the other shapes: block and spikes make
// 9 + 8 = 17 pixels.
const Pixels kSpikes = {{2, 0}, {-2, 0}, {3, 0}, {-3, 0}, {0, 2}, {0, -2}, {0, 3}, {0, -3}};

Pixels With(Pixels a, const Pixels& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(StarSymbol, GradedByMagnitude) {
    struct Case {
        long double magnitude;
        char marker;
        Pixels expected;
    };
    const Case cases[] = {
        {7.0L, ' ', kDot},
        {4.0L, ' ', kDot},  // exactly 4 is a single pixel
        {3.99L, ' ', kPlus},
        {2.0L, ' ', kPlus},
        {1.99L, ' ', kBlock},
        {1.0L, ' ', kBlock},
        {0.99L, ' ', With(kBlock, kSpikes)},
        {-1.46L, ' ', With(kBlock, kSpikes)},
        {5.0L, '-', With(kDot, kSpikes)},  // the marker asks for spikes at any magnitude
        {3.0L, '-', With(kPlus, kSpikes)},
        {1.5L, '+', kBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "magnitude " << static_cast<double>(c.magnitude) << " marker '"
                                        << c.marker << "'");
        EXPECT_EQ(PixelsOf(StarSymbolPixels(c.magnitude, c.marker)), c.expected);
    }
}

TEST(StarSymbol, CatalogueHundredths) {
    // As the charts decode them: hundredths / 100.
    EXPECT_EQ(StarSymbolPixels(400 / 100.0L, ' ').count, 1);
    EXPECT_EQ(StarSymbolPixels(399 / 100.0L, ' ').count, 5);
    EXPECT_EQ(StarSymbolPixels(100 / 100.0L, ' ').count, 9);
    EXPECT_EQ(StarSymbolPixels(99 / 100.0L, ' ').count, 17);
}

}  // namespace
}  // namespace hilalix
