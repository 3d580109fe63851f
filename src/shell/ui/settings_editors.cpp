#include "shell/ui/settings_editors.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "crescent/criterion_names.hpp"
#include "crescent/criterion_table.hpp"
#include "crescent/ui/criterion_name_writers.hpp"
#include "platform/clock.hpp"
#include "platform/colors.hpp"
#include "platform/keyboard.hpp"
#include "platform/text_screen.hpp"
#include "shell/settings_ranges.hpp"
#include "shell/ui/settings_file.hpp"
#include "state/program.hpp"
#include "time/calendar.hpp"
#include "tui/program_console.hpp"
#include "tui/toolkit.hpp"

namespace hilalix {
namespace {


// ---- Writing helpers ---------------------------------------------------------

struct Line {
    std::string text;
    int color = White;
};

void Put(TextScreen& s, std::string_view text, int color) {
    s.TextColor(color);
    s.Write(text);
}

void PutLine(TextScreen& s, std::string_view text, int color) {
    s.TextColor(color);
    s.WriteLn(text);
}

// A white label and a yellow value on one line.
void PutEntry(TextScreen& s, std::string_view label, std::string_view value) {
    Put(s, label, White);
    PutLine(s, value, Yellow);
}

std::string Fixed(long double x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, x);
    return buffer;
}

std::string Number(long n) { return std::to_string(n); }

void ClearBlueScreen(Program& p) {
    TextScreen& s = *p.dev.screen;
    s.FullWindow();
    s.TextBackground(Blue);
    s.ClrScr();
}

// Blanks rows top..bottom in blue and puts the cursor at the start of `top`.
void ClearRows(Program& p, int top, int bottom) {
    TextScreen& s = *p.dev.screen;
    s.Window(1, top, TextScreen::kColumns, bottom);
    s.TextBackground(Blue);
    s.ClrScr();
    s.FullWindow();
    s.GotoXY(1, top);
}

// A question block at the cursor: its lines, the current value, an empty
// line and the prompt; the cursor is left where the answer is typed.
void WriteQuestion(Program& p, const std::vector<Line>& lines, bool blankAfterLines, std::string_view currentLabel,
                   std::string_view currentValue, const std::vector<Line>& notes, std::string_view prompt) {
    TextScreen& s = *p.dev.screen;
    for (const Line& line : lines) PutLine(s, line.text, line.color);
    if (blankAfterLines && !lines.empty()) s.WriteLn();
    PutEntry(s, currentLabel, currentValue);
    s.WriteLn();
    if (!notes.empty()) {
        for (const Line& line : notes) PutLine(s, line.text, line.color);
        s.WriteLn();
    }
    Put(s, prompt, White);
}

bool Aborted(const Program& p) { return p.shell.AbortFlag != 0; }

// ---- Summary screens ---------------------------------------------------------

struct PanelGeometry {
    int boxHeight, textBottom, keyLineRow;
};
constexpr PanelGeometry kBasicPanel{18, 20, 17};
constexpr PanelGeometry kAdvancedPanel{20, 22, 19};

// The framed black panel on the blue screen; the text window is its interior.
void DrawSummaryPanel(Program& p, const PanelGeometry& g) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.Window(8, 4, 77, g.textBottom + 2);  // the black shadow right of and below the frame
    s.TextBackground(Black);
    s.ClrScr();
    DrawFrameBox(ConsoleOf(p), 6, 3, 69, g.boxHeight, 'b');
    s.Window(7, 4, 78, g.textBottom);
    s.TextBackground(Black);
    s.GotoXY(1, 2);
}

// On the light-green band of a colour monitor the title is black, which
// white or yellow there would not be legible against; on black and white
// the title keeps its own colour on black.
void PutTitle(Program& p, std::string_view text, int color) {
    TextScreen& s = *p.dev.screen;
    const bool colour = p.settings.monitorType != 'B';
    s.TextBackground(colour ? LightGreen : Black);
    Put(s, text, colour ? Black : color);
    s.TextBackground(Black);
    s.WriteLn();
}

enum class SummaryAnswer { Edit, Done };

// The key line, then SPACE (edit), D (defaults and the save question) or ESC.
SummaryAnswer RunSummaryKeys(Program& p, const PanelGeometry& g, void (*resetDefaults)(Program&)) {
    TextScreen& s = *p.dev.screen;
    s.GotoXY(1, g.keyLineRow);
    Put(s, " Press SPACE to make changes, D for original defaults, ESC to exit", LightRed);
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) continue;
        if (k.code == Key::Escape) {
            p.shell.AbortFlag = 1;
            s.FullWindow();
            return SummaryAnswer::Done;
        }
        if (std::toupper(k.code) == 'D') {
            s.FullWindow();
            resetDefaults(p);
            SaveSettings(p);
            return SummaryAnswer::Done;
        }
        if (k.code == ' ') {
            ClearBlueScreen(p);
            return SummaryAnswer::Edit;
        }
    }
}

std::string_view TimeModeText(std::uint8_t timeMode) {
    return timeMode == 1 ? "Universal Time (UT)" : "Local Civil Time (LT)";
}

std::string_view MapTypeText(std::int16_t mapType) {
    switch (mapType) {
        case 0: return "Full screen flat map";
        case 1: return "Split screen flat map showing criterion detail";
        case 2: return "Split screen spherical map showing criterion detail";
        default: return "";
    }
}

void DrawBasicSummary(Program& p) {
    TextScreen& s = *p.dev.screen;
    const Settings& st = p.settings;
    DrawSummaryPanel(p, kBasicPanel);
    PutTitle(p, "                        BASIC DEFAULT SETTINGS                      ", White);
    s.WriteLn();
    PutEntry(s, " Default City: ", st.defaultPlaceName);
    s.WriteLn();
    PutEntry(s, " Mode of time entry/display: ", TimeModeText(st.timeMode));
    s.WriteLn();
    Put(s, " Summer Time, if present, begins on ", White);
    WriteSummerRule(p, true, White);
    s.WriteLn();
    Put(s, "                          ends on ", White);
    WriteSummerRule(p, false, White);
    s.WriteLn();
    s.WriteLn();
    PutEntry(s, " Monitor Type: ", st.monitorType == 'B' ? "Black & White" : "Colour");
    s.WriteLn();
    PutEntry(s, " Map Type: ", MapTypeText(st.mapType));
}

std::string_view YallopTimeLine(std::uint8_t yallopTime) {
    switch (yallopTime) {
        case 0: return "                        [applied at sunset]";
        case 1: return "                        [applied at best time]";
        case 5: return "                        [applied when sun at -5 deg]";
        default: return "";
    }
}

void DrawAdvancedSummary(Program& p) {
    TextScreen& s = *p.dev.screen;
    const Settings& st = p.settings;
    DrawSummaryPanel(p, kAdvancedPanel);
    PutTitle(p, "                  ADVANCED SETTINGS FOR POWER USERS                 ", Yellow);
    PutTitle(p, "      ONLY MAKE CHANGES IF YOU KNOW EXACTLY WHAT YOU ARE DOING!     ", White);
    s.WriteLn();
    Put(s, " Visibility Criterion: ", White);
    s.TextColor(Yellow);
    CriterionMenuLine(p, st.criterion);
    if (CriterionMenuLineText(st.criterion).empty()) s.WriteLn();  // an unnamed number writes nothing
    const CriterionInfo* criterion = FindCriterion(st.criterion);
    if (criterion && criterion->traits.usesYallopTime && !YallopTimeLine(st.yallopTime).empty())
        PutLine(s, YallopTimeLine(st.yallopTime), Yellow);
    if (criterion && criterion->traits.usesRgoLimits) {
        Put(s, " Min moon altitude at apparent sunset for moon sighting: ", LightGray);
        PutLine(s, Fixed(st.rgoMinMoonAltitude, 1) + " deg", Yellow);
        Put(s, " Max relative azimuth for earliest moon sighting: ", LightGray);
        PutLine(s, Fixed(st.rgoMaxRelativeAzimuth, 3) + " deg", Yellow);
    }
    if (criterion && criterion->traits.usesHumidityAndAid) {
        Put(s, " Relative humidity of the air: ", LightGray);
        PutLine(s, Number(st.relativeHumidity) + " %", Yellow);
        Put(s, " Optical aid: ", LightGray);
        PutLine(s, Number(st.aidMagnification) + " x " + Number(st.aidApertureMm) + " binoculars, " +
                       Number(st.aidTransmission) + " % transmission", Yellow);
    }
    PutEntry(s, " During scan, interval between longitudes:  ", Number(st.scanLongitudeStep) + " deg");
    PutEntry(s, " During scan, interval between latitudes:   ", Number(st.scanLatitudeStep) + " deg");
    PutEntry(s, " During scan, lower limit of latitude:     ", Number(st.scanLatitudeMin) + " deg");
    PutEntry(s, " During scan, upper limit of latitude:      ", Number(st.scanLatitudeMax) + " deg");
    PutEntry(s, " [T]opocentric or [G]eocentric: ", st.topocentric == 1 ? "T" : "G");
    PutEntry(s, " Correction for Refraction : ", st.refraction == 1 ? "Yes" : "No");
    PutEntry(s, " [A]pparent or [G]eometric sunrise/set: ", st.sunsetKind == 'A' ? "A" : "G");
    PutEntry(s, " Atmospheric Temperature: ", Number(st.temperatureC) + " Celsius");
    PutEntry(s, " Atmospheric Pressure: ", Number(st.pressureMb) + " millibars");
}

// ---- Basic question screens --------------------------------------------------

constexpr int kBasicTextRow = 6;
constexpr int kRuleQuestionRow = 10;

bool AskDefaultPlace(Program& p) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.GotoXY(1, kBasicTextRow);
    PutEntry(s, "The current default city is ", p.settings.defaultPlaceName);
    s.WriteLn();
    Put(s, "Press ENTER to accept or type in new place: ", White);
    const std::string name = ReadName(ConsoleOf(p), "", 15);
    if (Aborted(p)) return false;
    if (!name.empty()) p.settings.defaultPlaceName = UpperCaseText(name);
    LoadAtlas(p);
    if (!PlaceExists(p, p.settings.defaultPlaceName)) {
        s.WriteLn();
        PutLine(s, "INFORMATION: This city is not present in atlas database", Yellow);
        p.dev.clock->Delay(4000);
    }
    return true;
}

// Polls keys without echo until one of `answers` (returning its index), ENTER
// (-1) or ESC (-2).
int PollAnswer(Program& p, std::string_view answers) {
    for (;;) {
        const KeyPress k = ReadKeyPress(*p.dev.keys);
        if (k.extended) continue;
        if (k.code == Key::Enter) return -1;
        if (k.code == Key::Escape) return -2;
        if (const auto at = answers.find(static_cast<char>(k.code)); at != std::string_view::npos)
            return static_cast<int>(at);
    }
}

bool AskTimeMode(Program& p) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.GotoXY(1, kBasicTextRow);
    WriteQuestion(p,
                  {{"Which Mode of Time Entry/Display ? "},
                   {""},
                   {"     [1]  Universal Time (UT)"},
                   {"     [2]  Local Civil Time (LT)"}},
                  true, "     The current setting is ", p.settings.timeMode == 1 ? "1" : "2", {},
                  "Press ENTER to accept or type in new default (1 or 2): ");
    const int answer = PollAnswer(p, "12");
    if (answer == -2) return false;
    if (answer >= 0) p.settings.timeMode = answer == 0 ? 1 : 0;
    return true;
}

// The start or the end of summer time: the settings asked and the wording.
struct SummerRuleQuestions {
    SettingField monthField, whichField, weekdayField;
    std::uint8_t& month;
    std::uint8_t& which;
    std::string& weekday;
    bool start;
    const char* heading;
    const char* instruction;
    const char* monthQuestion;
    const char* dayQuestion;
    const char* occurrenceQuestionTail;
    const char* dateQuestion;
};

SummerRuleQuestions StartQuestions(Settings& st) {
    return {SettingField::summerStartMonth,
            SettingField::summerStartWhich,
            SettingField::summerStartWeekday,
            st.summerStartMonth,
            st.summerStartWhich,
            st.summerStartWeekday,
            true,
            "Currently Summer Time, if present, BEGINS on ",
            "Answer the next 3 questions to set new START of Summer Time:",
            "1. In which MONTH do you want Summer Time to begin ?",
            "2. On which DAY do you want Summer Time to begin ? ",
            " of the month do you want Summer Time to begin ?",
            "3. On what DATE do you want Summer Time to begin ? "};
}

SummerRuleQuestions EndQuestions(Settings& st) {
    return {SettingField::summerEndMonth,
            SettingField::summerEndWhich,
            SettingField::summerEndWeekday,
            st.summerEndMonth,
            st.summerEndWhich,
            st.summerEndWeekday,
            false,
            "Currently Summer Time, if present, ENDS on ",
            "Answer the next 3 questions to set new END of Summer Time:",
            "1. In which MONTH do you want Summer Time to end ? ",
            "2. On which DAY do you want Summer Time to end ? ",
            " of the month do you want Summer Time to end ?",
            "3. On what DATE do you want Summer Time to end ? "};
}

bool AskSummerRule(Program& p, const SummerRuleQuestions& q) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.GotoXY(1, kBasicTextRow);
    Put(s, q.heading, LightGray);
    WriteSummerRule(p, q.start, LightGray);
    PutLine(s, ".", LightGray);
    s.WriteLn();
    Put(s, q.instruction, LightRed);

    // 1. The month.
    ClearRows(p, kRuleQuestionRow, 24);
    WriteQuestion(p, {{q.monthQuestion}, {""}}, false, "The current setting is ", Number(q.month), {},
                  "Press ENTER to accept or type in new default (1 - 12): ");
    const SettingRange& months = RangeOf(q.monthField);
    const int month = ReadInteger(ConsoleOf(p), months.MinInt(), months.MaxInt(), q.month, 2);
    if (Aborted(p)) return false;
    q.month = static_cast<std::uint8_t>(month);

    // 2. A weekday, or a specific date.
    ClearRows(p, kRuleQuestionRow, 24);
    std::vector<Line> days = {{q.dayQuestion}, {""}, {"      [0]   Specific date", LightGray}};
    for (int n = 1; n <= 7; ++n) {
        std::string line = "      [" + Number(n) + "]   ";
        line += kWeekdayTexts[static_cast<std::size_t>(n)];
        days.push_back({line, LightGray});
    }
    WriteQuestion(p, days, true, "The current setting is ", q.weekday == "Day" ? "Specific Date" : q.weekday, {},
                  "Press ENTER to accept or type in new default (0 - 7): ");
    const SettingRange& weekdays = RangeOf(q.weekdayField);
    const int day = ReadInteger(ConsoleOf(p), weekdays.MinInt(), weekdays.MaxInt(), WeekdayNumber(q.weekday), 1);
    if (Aborted(p)) return false;
    WeekdayText(day, q.weekday);

    // 3. Which occurrence of the weekday, or the date.
    ClearRows(p, kRuleQuestionRow, 24);
    int which = 0;
    if (q.weekday != "Day") {
        const SettingRange& occurrences = RangeOf(q.whichField);
        if (q.which > occurrences.max) q.which = 0;  // a day of the month means nothing for a weekday rule
        WriteQuestion(p,
                      {{std::string("3. On which ") + q.weekday + q.occurrenceQuestionTail},
                       {""},
                       {"      [0]   last", LightGray},
                       {"      [1]   first", LightGray},
                       {"      [2]   second", LightGray},
                       {"      [3]   third", LightGray},
                       {"      [4]   fourth", LightGray}},
                      true, "The current setting is ", OccurrenceWord(q.which), {},
                      "Press ENTER to accept or type in new default  (0 - 4) : ");
        which = ReadInteger(ConsoleOf(p), occurrences.MinInt(), occurrences.MaxInt(), q.which, 1);
    } else {
        PutLine(s, q.dateQuestion, White);
        s.WriteLn();
        const int length = MonthLength(p, q.month);
        Put(s, "Enter a date  1-" + Number(length) + ":  ", White);
        which = ReadInteger(ConsoleOf(p), 1, length, 1, 2);
    }
    if (Aborted(p)) return false;
    q.which = static_cast<std::uint8_t>(which);
    return true;
}

bool AskMonitor(Program& p) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.GotoXY(1, kBasicTextRow);
    Put(s, "Colour or Black & White Monitor   C/B ? ", White);
    const char answer = ReadChoice(ConsoleOf(p), static_cast<char>(kMonitorTypes[0]), static_cast<char>(kMonitorTypes[1]),
                                   p.settings.monitorType);
    if (Aborted(p)) return false;
    p.settings.monitorType = answer;
    return true;
}

bool AskMapType(Program& p) {
    TextScreen& s = *p.dev.screen;
    ClearBlueScreen(p);
    s.GotoXY(1, kBasicTextRow);
    WriteQuestion(p,
                  {{"For global scan, full screen or split screen display ? "},
                   {""},
                   {"     [1]  Full screen flat map"},
                   {"     [2]  Split screen flat map + criterion detail"},
                   {"     [3]  Split screen spherical map + criterion detail"}},
                  true, "The current setting is ", Number(p.settings.mapType + 1), {},
                  "Press ENTER to accept or type in new default (1-3): ");
    const int answer = PollAnswer(p, "123");
    if (answer == -2) return false;
    if (answer >= 0) p.settings.mapType = static_cast<std::int16_t>(answer);
    return true;
}

// ---- Advanced question screens -----------------------------------------------

constexpr int kAdvancedTextRow = 8;

void StartAdvancedQuestion(Program& p) {
    ClearBlueScreen(p);
    p.dev.screen->GotoXY(1, kAdvancedTextRow);
}

// The criteria with a test, from the table: the first thirteen in a column,
// those after them in a second column beside the lines of 4 and 6 onwards.
std::vector<Line> CriterionQuestionLines() {
    constexpr std::size_t kFirstColumn = 13, kSecondColumnAt = 52;
    constexpr std::size_t kBeside[] = {4, 6, 7, 8, 9, 10, 11, 12};
    std::vector<std::string_view> entries;
    for (const CriterionInfo& c : Criteria())
        if (c.HasTest() && !c.askLine.empty()) entries.push_back(c.askLine);
    std::vector<std::string> column(std::min(entries.size(), kFirstColumn));
    for (std::size_t i = 0; i < column.size(); ++i) column[i] = entries[i];
    for (std::size_t k = 0; kFirstColumn + k < entries.size() && k < std::size(kBeside); ++k) {
        std::string& line = column[std::min(kBeside[k], column.size() - 1)];
        line.resize(std::max(line.size(), kSecondColumnAt), ' ');
        line += entries[kFirstColumn + k];
    }
    std::vector<Line> lines = {{"WHICH NEW MOON VISIBILITY CRITERION DO YOU WANT TO USE ?"}};
    for (std::string& line : column) lines.push_back({std::move(line)});
    return lines;
}

// The numbers the question accepts, as runs: "0-12, 14-18".
std::string CriterionNumbersText() {
    std::string text;
    const auto criteria = Criteria();
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        if (!criteria[i].HasTest()) continue;
        std::size_t last = i;
        while (last + 1 < criteria.size() && criteria[last + 1].HasTest()) ++last;
        if (!text.empty()) text += ", ";
        text += std::to_string(i);
        if (last > i) text += "-" + std::to_string(last);
        i = last;
    }
    return text;
}

bool AskCriterion(Program& p) {
    TextScreen& s = *p.dev.screen;
    StartAdvancedQuestion(p);
    WriteQuestion(p, CriterionQuestionLines(), false, "The current choice is ", Number(p.settings.criterion), {},
                  "Press ENTER to accept or type in new default (" + CriterionNumbersText() + "): ");
    const int answerX = s.WhereX(), answerY = s.WhereY();
    const SettingRange& criteria = RangeOf(SettingField::criterion);
    int criterion = 0;
    do {  // a number between the limits that names no criterion is asked again
        s.GotoXY(answerX, answerY);
        s.Write("  ");
        s.GotoXY(answerX, answerY);
        criterion = ReadInteger(ConsoleOf(p), criteria.MinInt(), criteria.MaxInt(), p.settings.criterion, 2);
        if (Aborted(p)) return false;
    } while (!criteria.Allows(criterion));
    p.settings.criterion = static_cast<std::uint8_t>(criterion);
    return true;
}

bool AskRealSetting(Program& p, std::string_view currentLabel, Real6& value, int decimals, std::string_view prompt,
                    const SettingRange& range, int maxChars) {
    StartAdvancedQuestion(p);
    WriteQuestion(p, {}, false, currentLabel, Fixed(value, decimals), {}, prompt);
    const long double answer = ReadReal(ConsoleOf(p), range.min, range.max, value, maxChars);
    if (Aborted(p)) return false;
    value = answer;
    return true;
}

// The Yallop times 0, 1, 5 are offered as the answers 1, 2, 3.
bool AskYallopTime(Program& p) {
    StartAdvancedQuestion(p);
    int current = 3;  // a time without an answer of its own is offered as the default
    for (std::size_t i = 0; i < kYallopTimes.size(); ++i)
        if (kYallopTimes[i] == p.settings.yallopTime) current = static_cast<int>(i) + 1;
    WriteQuestion(p,
                  {{"When should Yallop's criterion be applied... "},
                   {""},
                   {"    [1] At apparent sunset"},
                   {"    [2] At \"best time\" i.e. sunset + (4/9) * moonset lag"},
                   {"    [3] When geocentric sun altitude is -5 degrees"}},
                  true, "The current setting is ", Number(current), {},
                  "Press ENTER to accept or type in new default (1-3): ");
    const int answer = ReadInteger(ConsoleOf(p), 1, static_cast<int>(kYallopTimes.size()), current, 1);
    if (Aborted(p)) return false;
    p.settings.yallopTime = static_cast<std::uint8_t>(kYallopTimes[static_cast<std::size_t>(answer - 1)]);
    return true;
}

template <typename T>
bool AskIntegerSetting(Program& p, const std::vector<Line>& lines, std::string_view unit,
                       const std::vector<Line>& notes, std::string_view prompt, T& value, SettingField field,
                       int maxChars) {
    StartAdvancedQuestion(p);
    WriteQuestion(p, lines, true, "The current setting is ", Number(value) + std::string(unit), notes, prompt);
    const SettingRange& range = RangeOf(field);
    const int answer = ReadInteger(ConsoleOf(p), range.MinInt(), range.MaxInt(), value, maxChars);
    if (Aborted(p)) return false;
    value = static_cast<T>(answer);
    return true;
}

const std::vector<Line>& ScanAdvice() {
    static const std::vector<Line> advice = {{"Use low values such as 1 deg for fast machines eg Pentium"},
                                             {"Use higher values eg 2-5 for slower machines"},
                                             {"Low values are slower but more accurate"}};
    return advice;
}

// A two-letter question; `current` is the letter of the present setting.
bool AskLetter(Program& p, std::string_view question, std::string_view currentText, std::string_view prompt,
               char letter1, char letter2, char current, char& answer) {
    StartAdvancedQuestion(p);
    WriteQuestion(p, {{std::string(question)}}, true, "The current setting is: ", currentText, {}, prompt);
    answer = ReadChoice(ConsoleOf(p), letter1, letter2, current);
    return !Aborted(p);
}

bool AskAdvancedQuestions(Program& p) {
    Settings& st = p.settings;
    if (!AskCriterion(p)) return false;
    const CriterionInfo* criterion = FindCriterion(st.criterion);
    if (criterion && criterion->traits.usesRgoLimits) {
        if (!AskRealSetting(p, "The current min moon altitude at sunset for moon sighting is ", st.rgoMinMoonAltitude,
                            1, "Press ENTER to accept or type in new default (1-25): ",
                            RangeOf(SettingField::rgoMinMoonAltitude), 10))
            return false;
        if (!AskRealSetting(p, "The current max relative azimuth for earliest moon sighting is ",
                            st.rgoMaxRelativeAzimuth, 3, "Press ENTER to accept or type in new default (0.001-30): ",
                            RangeOf(SettingField::rgoMaxRelativeAzimuth), 8))
            return false;
    }
    if (criterion && criterion->traits.usesYallopTime && !AskYallopTime(p)) return false;
    if (criterion && criterion->traits.usesHumidityAndAid) {
        if (!AskIntegerSetting(p, {{"Relative humidity of the air, for the extinction of Schaefer's model: "}}, " %",
                               {}, "Press ENTER to accept or type in new default (0 to 100): ", st.relativeHumidity,
                               SettingField::relativeHumidity, 3))
            return false;
        if (!AskIntegerSetting(p, {{"Aperture of the binoculars of Schaefer's model, in millimetres: "}}, " mm", {},
                               "Press ENTER to accept or type in new default (10 to 150): ", st.aidApertureMm,
                               SettingField::aidApertureMm, 3))
            return false;
        if (!AskIntegerSetting(p, {{"Magnification of the binoculars: "}}, " x", {},
                               "Press ENTER to accept or type in new default (1 to 30): ", st.aidMagnification,
                               SettingField::aidMagnification, 2))
            return false;
        if (!AskIntegerSetting(p, {{"Light through the binoculars, in per cent: "}}, " %", {},
                               "Press ENTER to accept or type in new default (10 to 100): ", st.aidTransmission,
                               SettingField::aidTransmission, 3))
            return false;
    }

    const char* const kStepPrompt = "Press ENTER to accept or type in new default (1-5): ";
    if (!AskIntegerSetting(p,
                           {{"When scanning globe for first crescent sighting,"},
                            {"what should be the INTERVAL between successive LONGITUDES ?"}},
                           " deg", ScanAdvice(), kStepPrompt, st.scanLongitudeStep,
                           SettingField::scanLongitudeStep, 2))
        return false;
    if (!AskIntegerSetting(p,
                           {{"When scanning globe for first crescent sighting"},
                            {"what should be the INTERVAL between successive LATITUDES ?"}},
                           " deg", ScanAdvice(), kStepPrompt, st.scanLatitudeStep,
                           SettingField::scanLatitudeStep, 2))
        return false;
    if (!AskIntegerSetting(p,
                           {{"When scanning globe for first crescent sighting,"},
                            {"what should be the LOWER limit of LATITUDE ?"}},
                           "", {}, "Press ENTER to accept or type in new default (-90 to -30): ", st.scanLatitudeMin,
                           SettingField::scanLatitudeMin, 3))
        return false;
    if (!AskIntegerSetting(p,
                           {{"When scanning globe for first crescent sighting,"},
                            {"what should be the UPPER limit of LATITUDE ?"}},
                           "", {}, "Press ENTER to accept or type in new default (30 to 90): ", st.scanLatitudeMax,
                           SettingField::scanLatitudeMax, 3))
        return false;

    char letter = 0;
    if (!AskLetter(p, "Topocentric or Geocentric coordinates ? (T/G) ", st.topocentric == 1 ? "T" : "G",
                   "Press ENTER to accept or press T/G ", 'T', 'G', st.topocentric == 1 ? 'T' : 'G', letter))
        return false;
    st.topocentric = letter == 'T' ? 1 : 0;
    if (!AskLetter(p, "Correction for Refraction? ", st.refraction == 1 ? "Yes" : "No",
                   "Press ENTER to accept or press Y/N ", 'Y', 'N', st.refraction == 1 ? 'Y' : 'N', letter))
        return false;
    st.refraction = letter == 'Y' ? 1 : 0;
    const char sunsetLetter = st.sunsetKind == 'A' ? 'A' : 'G';
    if (!AskLetter(p, "[A]pparent or [G]eometric sunrise/set ? (A/G) ", std::string_view(&sunsetLetter, 1),
                   "Press ENTER to accept or press A/G ", 'A', 'G', sunsetLetter, letter))
        return false;
    st.sunsetKind = letter == 'A' ? 'A' : 'T';

    if (!AskIntegerSetting(p, {{"Atmospheric Temperature in Celsius used for calculating refraction: "}}, " C", {},
                           "Press ENTER to accept or type in new default (0 to 50): ", st.temperatureC,
                           SettingField::temperatureC, 2))
        return false;
    return AskIntegerSetting(p, {{"Atmospheric Pressure in millibars used for calculating refraction: "}},
                             " millibars", {}, "Press ENTER to accept or type in new default (500 to 2000): ",
                             st.pressureMb, SettingField::pressureMb, 4);
}

}  // namespace

// ---- Summer-time rule wording ------------------------------------------------

std::string_view OccurrenceWord(int n) noexcept {
    constexpr std::array<std::string_view, 5> kWords = {"last ", "first ", "second ", "third ", "fourth "};
    return n >= 0 && n < 5 ? kWords[static_cast<std::size_t>(n)] : std::string_view{};
}

void WriteOccurrenceWord(Program& p, int n) { p.dev.screen->Write(OccurrenceWord(n)); }

int WeekdayNumber(std::string_view text) noexcept {
    for (std::size_t n = 1; n < kWeekdayTexts.size(); ++n)
        if (text == kWeekdayTexts[n]) return static_cast<int>(n);
    return 0;
}

void WeekdayText(int n, std::string& text) {
    if (n >= 0 && n < static_cast<int>(kWeekdayTexts.size())) text = kWeekdayTexts[static_cast<std::size_t>(n)];
}

void WriteSummerRule(Program& p, bool start, int ofMonthColor) {
    TextScreen& s = *p.dev.screen;
    const Settings& st = p.settings;
    const std::string& weekday = start ? st.summerStartWeekday : st.summerEndWeekday;
    const int which = start ? st.summerStartWhich : st.summerEndWhich;
    const int month = start ? st.summerStartMonth : st.summerEndMonth;
    s.TextColor(Yellow);
    if (weekday != "Day") {
        WriteOccurrenceWord(p, which);
        s.Write(weekday);
    } else {
        s.Write("Day " + Number(which));
    }
    Put(s, " of month ", ofMonthColor);
    Put(s, Number(month), Yellow);
}

// ---- The editors -------------------------------------------------------------

void EditBasicSettings(Program& p) {
    DrawBasicSummary(p);
    if (RunSummaryKeys(p, kBasicPanel, ResetBasicDefaults) == SummaryAnswer::Done) return;
    Settings& st = p.settings;
    if (!AskDefaultPlace(p) || !AskTimeMode(p) || !AskSummerRule(p, StartQuestions(st)) ||
        !AskSummerRule(p, EndQuestions(st)) || !AskMonitor(p) || !AskMapType(p))
        return;
    SaveSettings(p);
}

void EditAdvancedSettings(Program& p) {
    DrawAdvancedSummary(p);
    if (RunSummaryKeys(p, kAdvancedPanel, ResetAdvancedDefaults) == SummaryAnswer::Done) return;
    if (!AskAdvancedQuestions(p)) return;
    SaveSettings(p);
}

}  // namespace hilalix
