// The one-line key bars at the bottom of the interactive screens, as CP437
// text. Coloured bars are lists of parts; the text bars of the graphics
// screens are drawn by DrawGraphicsKeyBar in light grey.
#pragma once
#include <string>
#include <vector>

#include "platform/colors.hpp"

namespace hilalix {

struct KeyBarPart {
    std::string text;
    int color;
};

namespace key_bar_chars {
inline const std::string kPlusMinus(1, static_cast<char>(241));
// Up, right, down, left.
inline std::string FourArrows() {
    return {static_cast<char>(24), static_cast<char>(26), static_cast<char>(25), static_cast<char>(27)};
}
}  // namespace key_bar_chars

// Moon-data summary pages, text row 24.
inline std::vector<KeyBarPart> SummaryKeyBar() {
    using key_bar_chars::kPlusMinus;
    return {{"ENTER:More ", Green},
            {"[H]elp ", Red},
            {"+/-:" + kPlusMinus + "Month ", Green},
            {"DEL/INS:" + kPlusMinus + "Day ", Red},
            {"END/HOME:" + kPlusMinus + "Hr ", Green},
            {"DN/UP:" + kPlusMinus + "Min ", Red},
            {"SPACE:Menu", Green}};
}

// Local sky; `withArrows` is the variant that offers the view arrows.
inline std::string LocalSkyKeyBar(bool withArrows) {
    std::string s = "Xx/Yy/Zz/Fkey:ZOOM,[D]ef,[V]iew,[C]on[L]abel,[Mm]ore*,Cle[a]n,";
    s += withArrows ? "[P]rn," + key_bar_chars::FourArrows() + "," : std::string("[P]rint,");
    return s + "SP:Menu";
}

inline std::string CloseUpKeyBar() {
    using key_bar_chars::kPlusMinus;
    return "[P]rn,[C]rater[N]ame,[G]rid,[L]imb,DEL/IN:" + kPlusMinus + "Day,END/HOM:" + kPlusMinus +
           "Hr,PG DN/UP:" + kPlusMinus + "Min,SP:Menu";
}

// Eclipses: a rule of 77 characters 196 on row 23, then these parts on row 24.
inline std::string EclipsesKeyBarRule() { return std::string(77, static_cast<char>(196)); }
inline std::vector<KeyBarPart> EclipsesKeyBar() { return {{"ENTER:Another year ", Green}, {" SPACE:Main Menu", Red}}; }

inline std::string LibrationKeyBar() { return "[P]rint, +/-:" + key_bar_chars::kPlusMinus + "Month, SPACE:Menu"; }

inline std::string TrizonalMapKeyBar() { return "[M]ore, [P]rint, [R]ules, SPACE:Menu"; }

}  // namespace hilalix
