// Delays, the tone and the system date and time.
#pragma once
#include <cstdint>

#include "common/date_time.hpp"

namespace hilalix {

class Clock {
public:
    virtual ~Clock() = default;
    virtual void Delay(int milliseconds) = 0;  // shows the screen first, then waits
    virtual void Sound(int hertz) = 0;         // starts a tone
    virtual void NoSound() = 0;
    virtual DateTime SystemDateTime() = 0;     // local civil date and time, hundredths dropped
    virtual std::uint64_t Milliseconds() = 0;  // monotonic time since start
};

// The computer's local civil date and time now (seconds, no hundredths).
DateTime LocalSystemDateTime();

}  // namespace hilalix
