#include "magnetic/magnetic_model.hpp"
#include "summary_support.hpp"

#include "summary/ui/summary_draw.hpp"
#include "time/local_time.hpp"

namespace hilalix::test {

void SetPlace(Program& p, const TestPlace& place) {
    p.CurrentPlace.name = place.name;
    p.CurrentPlace.country = "";
    p.CurrentPlace.latitude = place.latitude;
    p.CurrentPlace.longitude = place.longitude;
    p.CurrentPlace.zone = place.zoneHours * 15.0L;
    p.CurrentPlace.height = static_cast<std::int16_t>(place.height);
    p.CurrentPlace.summerTime = place.summerTime ? 1 : 0;
}

SummaryPage OpenSummaryAt(Program& p, const TestPlace& place, int year, int month, int day, int hour,
                          int minute, int second) {
    SetPlace(p, place);
    p.time.CurrentDateTime = DateTime{static_cast<std::int16_t>(year),   static_cast<std::int16_t>(month),
                                      static_cast<std::int16_t>(day),    static_cast<std::int16_t>(hour),
                                      static_cast<std::int16_t>(minute), static_cast<std::int16_t>(second)};
    ConvertEnteredTime(p);
    InitMagneticModel(p);
    return RecomputeSummary(p);
}

void DrawSummary(Program& p, const SummaryPage& page) {
    DrawSummaryFrame(p, page.frame);
    DrawSummaryBand(p, page);
}

std::string ScreenText(const HeadlessProgram& h, int row, int column, int length) {
    return h.screen.RowText(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

}  // namespace hilalix::test
