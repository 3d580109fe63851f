// Printer target device:PATH (/dev/lp0, /dev/usb/lp0, or any file or FIFO):
// the device stays open between jobs; readiness comes from the kernel's
// printer status, turned into the PC BIOS status byte (0x90 = ready).
#pragma once
#include <cstdint>
#include <string>

#include "platform/printer_port.hpp"
#include "platform/printer_stream.hpp"

namespace hilalix {

// The BIOS status byte of a parallel port's status register as the lp driver
// reports it: bits 7..3 kept, acknowledge and error lines flipped.
std::uint8_t BiosStatusFromParallel(int lpStatus);
// The same from a USB printer-class port status (paper empty 0x20, selected
// 0x10, not error 0x08; no busy line).
std::uint8_t BiosStatusFromUsb(int usbStatus);
constexpr std::uint8_t kBiosPrinterReady = 0x90;

class DevicePrinter : public PrinterPort {
public:
    explicit DevicePrinter(std::string path) : path_(std::move(path)) {}
    ~DevicePrinter() override;
    bool Ready() override;
    bool Write(std::uint8_t byte) override;
    bool EndJob() override;
    std::string Describe() const override { return "device " + path_; }
    std::string NotReadyReason() const override { return reason_; }

private:
    bool Open();
    std::string path_, reason_;
    FdByteStream stream_;
};

}  // namespace hilalix
