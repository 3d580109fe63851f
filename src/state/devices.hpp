// The devices a screen draws on and reads from. Core computation never
// touches these; a copy of Program made for a worker thread carries them
// along but must not use them.
#pragma once

namespace hilalix {

class TextScreen;
class Keyboard;
class Clock;
class Graphics;
class PrinterPort;

struct Devices {
    TextScreen* screen = nullptr;
    Keyboard* keys = nullptr;
    Clock* clock = nullptr;
    Graphics* graphics = nullptr;
    PrinterPort* printer = nullptr;
};

}  // namespace hilalix
