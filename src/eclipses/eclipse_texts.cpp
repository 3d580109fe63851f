#include "eclipses/eclipse_texts.hpp"

#include <cstdio>
#include <string_view>

#include "time/calendar.hpp"
#include "time/formatting.hpp"

namespace hilalix {
namespace {

constexpr std::string_view kCentral = " central,";
constexpr std::string_view kNonCentral = " non-central,";

std::string Magnitude(long double m) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3Lf", m);
    return text;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string GreatestEclipseTimeText(long double t) {
    const DegreesMinutesParts hm = SplitDegreesMinutes(CalendarDateFromDayNumber(t).fraction * 24.0L);
    // The leading zero goes by the rounded hour: 9h59m40s is "10:00", not "010:00".
    std::string text = TwoDigits(hm.degrees) + ":" + TwoDigits(hm.minutes);
    if (hm.degrees != 0 || hm.minutes != 0) text += ' ';
    return text;
}

std::string SolarEclipseKindText(const SolarEclipse& e) {
    std::string text(e.central ? kCentral : kNonCentral);
    switch (e.kind) {
        case SolarEclipseKind::Total: return text + " total";
        case SolarEclipseKind::Annular: return text + " annular";
        case SolarEclipseKind::AnnularTotal: return text + " annular-total";
        case SolarEclipseKind::TotalOrAnnular: return text + " total or annular";
        case SolarEclipseKind::Partial: return text + " partial, mag " + Magnitude(e.magnitude);
    }
    return text;
}

std::string LunarEclipseKindText(const LunarEclipse& e) {
    switch (e.kind) {
        case LunarEclipseKind::Umbral: {
            // The whole Moon inside the umbra at greatest eclipse: say so beside the magnitude.
            const std::string total = e.umbralMagnitude >= 1.0L ? ", total" : "";
            return " umbral, mag " + Magnitude(e.umbralMagnitude) + total;
        }
        case LunarEclipseKind::Penumbral: return " penumbral, mag " + Magnitude(e.penumbralMagnitude);
        case LunarEclipseKind::NoEclipse: break;
    }
    return " no eclipse";
}

}  // namespace hilalix
