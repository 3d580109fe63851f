// A printer that keeps every byte, for tests: readiness and a write error
// after a given number of bytes can be chosen.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/printer_port.hpp"

namespace hilalix {

class MemoryPrinter : public PrinterPort {
public:
    bool Ready() override { return ready; }
    bool Write(std::uint8_t byte) override {
        if (failAfter >= 0 && static_cast<long>(bytes.size()) >= failAfter) return false;
        bytes.push_back(byte);
        return true;
    }
    bool EndJob() override {
        jobEnds.push_back(bytes.size());
        return true;
    }
    std::string Describe() const override { return "memory"; }
    std::string NotReadyReason() const override { return "switched off"; }

    bool ready = true;
    long failAfter = -1;               // Write fails once this many bytes were taken; < 0 never
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> jobEnds;  // byte count at each EndJob
};

}  // namespace hilalix
