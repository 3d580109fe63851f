// Printer target file:PATH: each job is appended to the file. Ready when the
// file can be opened for writing (it is created if missing).
#pragma once
#include <string>

#include "platform/printer_port.hpp"
#include "platform/printer_stream.hpp"

namespace hilalix {

class FilePrinter : public PrinterPort {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    ~FilePrinter() override { EndJob(); }
    bool Ready() override;
    bool Write(std::uint8_t byte) override;
    bool EndJob() override;
    std::string Describe() const override { return "file " + path_; }
    std::string NotReadyReason() const override { return reason_; }

private:
    bool Open();
    std::string path_, reason_;
    FdByteStream stream_;
};

}  // namespace hilalix
