// The Sun's and the Moon's geometric positions over a few days, tabulated
// from the theories every half hour and interpolated with cubic polynomials,
// for the many positions one evening of the global scan asks for. Between
// the nodes the values differ from the theories by about 1e-11 radians (the
// Moon) and less than the Sun theory's own rounding of Kepler's equation
// (1e-10 radians), so the scan uses them only where a margin it checks
// covers the difference (scan/quick_verdict.hpp); everything shown comes
// from the theories directly.
#pragma once
#include <vector>

namespace hilalix {

struct TabulatedSun {
    double longitude = 0;  // radians, geometric, mean equinox of date (not reduced)
    double distance = 0;   // astronomical units
};

struct TabulatedMoon {
    double longitude = 0;  // radians (not reduced)
    double latitude = 0;   // radians
    double parallax = 0;   // equatorial horizontal parallax, radians
};

class PositionTables {
public:
    // Nodes every stepDays from firstDay (a day number, Universal Time) for
    // `days` days; the theories are taken at each node plus deltaTHours.
    PositionTables(long double firstDay, long double days, long double deltaTHours,
                   long double stepDays = 1.0L / 48.0L);
    // Both bodies at the Universal instant dn + hours / 24; false outside the
    // tabulated span (the caller then computes directly).
    bool Covers(long double dn, double hours) const noexcept;
    TabulatedSun Sun(long double dn, double hours) const noexcept;
    TabulatedMoon Moon(long double dn, double hours) const noexcept;

private:
    struct Stencil {
        std::size_t first;  // the first of four nodes
        double w[4];        // Lagrange weights
    };
    double Node(long double dn, double hours) const noexcept;  // in steps from the first node
    Stencil At(long double dn, double hours) const noexcept;

    long double firstDay_, step_;
    std::size_t count_;
    std::vector<double> sunLongitude_, sunDistance_, moonLongitude_, moonLatitude_, moonParallax_;
};

}  // namespace hilalix
