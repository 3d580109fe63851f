// The printer of a run from its target text (--printer TARGET or HILALIX_PRINTER):
// "device:PATH", "cups:QUEUE" or "file:PATH"; empty or "none" means no printer.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer_port.hpp"

namespace hilalix {

// nullptr for no printer; also for a target it cannot understand, with the
// reason in *error when error is given.
std::unique_ptr<PrinterPort> MakePrinterPort(std::string_view target, std::string* error = nullptr);

}  // namespace hilalix
