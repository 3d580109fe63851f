// The printer as a raw byte stream with a ready query.
#pragma once
#include <cstdint>

namespace hilalix {

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual bool Ready() = 0;
    virtual bool Write(std::uint8_t byte) = 0;  // false on a write error
    virtual bool EndJob() = 0;  // ends one print job; false when it could not be delivered
};

}  // namespace hilalix
