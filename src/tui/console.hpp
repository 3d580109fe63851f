// What the widgets work with: the text screen they draw on, the keyboard they
// read, the clock of their pauses, and what every menu and entry shares with
// the program: whether the monitor is black and white, and the shell's
// state (AbortFlag, which ESC sets; the menu memory; the header texts).
#pragma once

namespace hilalix {

class TextScreen;
class Keyboard;
class Clock;
struct ShellState;

struct Console {
    TextScreen& screen;
    Keyboard& keys;
    Clock& clock;
    bool monochrome;  // settings.monitorType 'B'
    ShellState& shell;
};

}  // namespace hilalix
