// Program-wide state of the shell: the ESC flag, menu memory, the fixed texts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hilalix {

struct ShellState {
    std::int16_t AbortFlag = 0;
    std::int16_t mainMenuItem = 1;   // remembered main-menu item, 1..11
    std::int16_t highlight = 1;      // bar position while a menu is open
    std::int16_t subMenuChoice = 0;  // last choice returned by a sub-menu

    // One-line texts of the menu headers and the graphics screens (at most 60
    // characters). The credit line must fit the 25 characters the scan header
    // leaves for it.
    std::string VersionText = "Version 6.0";
    std::string NoticeLine = "  (C) The Hilalix authors, free software (GPL)";
    std::string ScreenCreditLine = "Hilalix 6.0 (C) GNU GPL";

    // DEFAULTS.HX as last read, or the settings record this program had in
    // force at its last save (empty: none), so that a save can tell whether
    // another program has saved since and which fields were changed here.
    std::vector<std::uint8_t> settingsFileBytes;
};

}  // namespace hilalix
