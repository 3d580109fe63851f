// The dialogue for the latitude, longitude, zone, height and summer-time flag
// of a place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "atlas/atlas_record.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"
#include "tui/program_console.hpp"
#include "tui/proposal_box.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {

struct AngleQuestion {
    const char* prompt;
    const char* currentText;
    const char* acceptText;
    const char* unknownText;  // the box when there is no proposal ENTER could accept
    const char* typeText;
    const char* hemispherePrompt;
    char positive, negative;
    const char* degreesPrompt;
    int maxDegrees;
};

constexpr AngleQuestion kLatitude{"LATITUDE OF TOWN ?  ", "Current Latitude = ",
                                  "Press ENTER x3 to accept or type in new latitude", "Latitude not known yet",
                                  "Type in [N]orth or [S]outh, degrees and minutes",
                                  "       [N]orth or [S]outh : ", 'N', 'S', "            Degrees (0-90): ", 90};
constexpr AngleQuestion kLongitude{"LONGITUDE OF TOWN ? ", "Current Longitude = ",
                                   "Press ENTER x3 to accept or type in new longitude", "Longitude not known yet",
                                   "Type in [E]ast or [W]est, degrees and minutes",
                                   "          [E]ast or [W]est: ", 'E', 'W', "           Degrees (0-180): ", 180};

// A proposal that ENTER accepts at all three questions: a hemisphere letter
// of the question, degrees within its range and minutes within 0..59 (none
// at the range's end, where the minutes are not asked).
bool Acceptable(const AngleQuestion& q, int degrees, int minutes, char letter) {
    if (letter != q.positive && letter != q.negative) return false;
    if (degrees < 0 || degrees > q.maxDegrees || minutes < 0 || minutes > 59) return false;
    return degrees < q.maxDegrees || minutes == 0;
}

// Asks hemisphere, degrees and minutes; returns the signed angle in degrees.
// Without an acceptable proposal the box asks for the angle and ENTER is
// refused at each question.
long double AskAngle(Program& p, const AngleQuestion& q, int degrees, int minutes, char letter) {
    TextScreen& s = *p.dev.screen;
    s.Write(q.prompt);
    const int answerColumn = s.WhereX(), answerRow = s.WhereY();
    if (Acceptable(q, degrees, minutes, letter)) {
        const long double proposal = degrees + minutes / 60.0L;
        ShowProposalBox(ConsoleOf(p), std::string(q.currentText) + AngleText(proposal, letter, letter), q.acceptText);
    } else {
        ShowProposalBox(ConsoleOf(p), q.unknownText, q.typeText);
        letter = 'X';
        degrees = q.maxDegrees + 1;
        minutes = 60;
    }
    s.WriteLn();
    s.Write(q.hemispherePrompt);
    const char hemisphere = ReadChoice(ConsoleOf(p), q.positive, q.negative, letter);
    if (p.shell.AbortFlag) return 0;
    s.Write(q.degreesPrompt);
    const int d = ReadInteger(ConsoleOf(p), 0, q.maxDegrees, degrees, 2 + (q.maxDegrees > 99 ? 1 : 0));
    if (p.shell.AbortFlag) return 0;
    s.WriteLn();
    int m = 0;
    if (d < q.maxDegrees) {
        s.Write("            Minutes (0-59): ");
        m = ReadInteger(ConsoleOf(p), 0, 59, minutes, 2);
        if (p.shell.AbortFlag) return 0;
        s.WriteLn();
    }
    const long double angle = d + m / 60.0L;
    const long double signedAngle = hemisphere == q.negative ? -angle : angle;
    // The answer beside the question, in the form of the box.
    const int column = s.WhereX(), row = s.WhereY();
    s.GotoXY(answerColumn, answerRow);
    s.Write(AngleText(signedAngle, q.positive, q.negative));
    s.GotoXY(column, row);
    return signedAngle;
}

// |v| that cannot overflow: a proposal of INT_MIN (from a damaged number) has no negation.
int Magnitude(int v) { return v < 0 ? -std::max(v, -std::numeric_limits<int>::max()) : v; }

std::string Fixed(long double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
    return buffer;
}

}  // namespace

void EnterPlaceCoordinates(Program& p, int latitudeDegrees, int latitudeMinutes, int longitudeDegrees,
                           int longitudeMinutes, int zoneDegrees, int zoneMinutes, int height, int summerTime,
                           char latitudeLetter, char longitudeLetter, char zoneLetter, const std::string& zoneName) {
    TextScreen& s = *p.dev.screen;
    const long double latitude = AskAngle(p, kLatitude, Magnitude(latitudeDegrees), Magnitude(latitudeMinutes),
                                          latitudeLetter);
    if (p.shell.AbortFlag) return;
    const long double longitude = AskAngle(p, kLongitude, Magnitude(longitudeDegrees),
                                           Magnitude(longitudeMinutes), longitudeLetter);
    if (p.shell.AbortFlag) return;

    // ENTER keeps the zone the box shows; the suggestion from the longitude
    // is what the box shows for a new place, and for a zone that cannot be
    // typed.
    const long double suggestion = std::nearbyint(longitude / 15.0L);
    long double proposal = (Magnitude(zoneDegrees) + Magnitude(zoneMinutes) / 60.0L) / 15.0L;
    if (zoneLetter == 'W') proposal = -proposal;
    if (zoneDegrees == 181 || !(proposal >= kAtlasMinTypedZoneHours && proposal <= kAtlasMaxTypedZoneHours)) {
        proposal = suggestion;
    }
    ShowProposalBox(ConsoleOf(p), "Current Time Zone = " + Fixed(proposal, 2), "Press ENTER to accept or type in new Time Zone");
    s.Write("TIME ZONE OF TOWN (" + Fixed(kAtlasMinTypedZoneHours, 1) + " - " + Fixed(kAtlasMaxTypedZoneHours, 1) +
            ") ? (SUGGEST: " + std::to_string(static_cast<int>(suggestion)) + "):  ");
    const long double zoneHours = ReadRealFixed(ConsoleOf(p), kAtlasMinTypedZoneHours, kAtlasMaxTypedZoneHours, proposal, 6, 2);
    if (p.shell.AbortFlag) return;
    s.WriteLn();

    ShowProposalBox(ConsoleOf(p), "Current Height above Sea Level (m) = " + std::to_string(height),
                    "Press ENTER to accept or type in new height");
    s.Write("HEIGHT ABOVE SEA LEVEL IN METRES  (0-9999) ? ");
    const int metres = ReadInteger(ConsoleOf(p), 0, 9999, height, 4);
    if (p.shell.AbortFlag) return;
    s.WriteLn();

    s.Write("IS THIS TOWN INFLUENCED BY SUMMER TIME (Y/N) ? ");
    std::string zoneNameAnswer = zoneName;
    const char answer = AskSummerTimeAndZoneName(p, summerTime, zoneNameAnswer);
    if (p.shell.AbortFlag) return;

    Place& place = p.CurrentPlace;
    place.latitude = latitude;
    place.longitude = longitude;
    place.zone = zoneHours * 15.0L;
    place.height = static_cast<std::int16_t>(metres);
    place.summerTime = answer == 'Y' ? 1 : 0;
    place.zoneName = zoneNameAnswer;
    s.ClrScr();
    s.GotoXY(1, 8);
}

}  // namespace hilalix
