// The printer as a raw byte stream with a ready query.
#pragma once
#include <cstdint>
#include <string>

namespace hilalix {

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual bool Ready() = 0;
    virtual bool Write(std::uint8_t byte) = 0;  // false on a write error
    virtual bool EndJob() = 0;  // ends one print job; false when it could not be delivered
    // The target in words for the user: "device /dev/lp0", "CUPS queue laser".
    virtual std::string Describe() const { return "the printer"; }
    // Why the last Ready() was false, in a few words ("disabled").
    virtual std::string NotReadyReason() const { return "not ready"; }
};

}  // namespace hilalix
