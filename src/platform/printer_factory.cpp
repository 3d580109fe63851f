/*
 * Picks the printer class by the word before the first colon and passes the text after it to the
 * constructor. Nothing is opened or started here, so a missing device or queue shows up later, in
 * Ready or Write.
 */
#include "platform/printer_factory.hpp"

#include "platform/printer_cups.hpp"
#include "platform/printer_device.hpp"
#include "platform/printer_file.hpp"

namespace hilalix {

std::unique_ptr<PrinterPort> MakePrinterPort(std::string_view target, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<PrinterPort> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Cleared first, so a null result with an empty error means no printer was asked for.
    if (error) error->clear();
    if (target.empty() || target == "none") return nullptr;
    const auto colon = target.find(':');
    const std::string_view kind = target.substr(0, colon);
    // Only the first colon splits: file:/tmp/a:b gives the path /tmp/a:b. A bare "file" leaves
    // rest empty and is refused like "file:".
    const std::string rest = colon == std::string_view::npos ? "" : std::string(target.substr(colon + 1));
    if (kind == "device" || kind == "file" || kind == "cups") {
        if (rest.empty()) return fail("printer target \"" + std::string(target) + "\" names nothing after the colon");
        if (kind == "device") return std::make_unique<DevicePrinter>(rest);
        if (kind == "file") return std::make_unique<FilePrinter>(rest);
        if (!IsValidQueueName(rest)) return fail("\"" + rest + "\" is not a valid printer queue name");
        return std::make_unique<CupsPrinter>(rest);
    }
    return fail("unknown printer target \"" + std::string(target) +
                "\" (use device:PATH, cups:QUEUE, file:PATH or none)");
}

}  // namespace hilalix
