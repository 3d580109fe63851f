#include "crescent/ui/criterion_name_writers.hpp"

#include "crescent/criterion_names.hpp"
#include "platform/graphics.hpp"
#include "platform/text_screen.hpp"
#include "state/program.hpp"

namespace hilalix {

void CriterionShortName(Program& p, std::uint8_t criterion) {
    const auto text = CriterionShortNameText(criterion, p.settings.yallopTime);
    if (!text.empty()) p.dev.screen->Write(text);
}

void CriterionLongName(Program& p, std::uint8_t criterion) {
    const auto text = CriterionLongNameText(criterion, p.settings.yallopTime);
    if (!text.empty()) p.dev.graphics->OutText(text);
}

void CriterionMenuLine(Program& p, std::uint8_t criterion) {
    const auto text = CriterionMenuLineText(criterion);
    if (!text.empty()) p.dev.screen->WriteLn(text);
}

}  // namespace hilalix
