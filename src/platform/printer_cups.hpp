// Printer target cups:QUEUE: each job goes to "lp -d QUEUE -o raw" through a
// pipe; ready when "lpstat -p QUEUE" reports the queue enabled. Both programs
// are started with fork/exec, never through a shell, so a queue name can never
// run a command.
#pragma once
#include <string>
#include <sys/types.h>

#include "platform/printer_port.hpp"
#include "platform/printer_stream.hpp"

namespace hilalix {

// A CUPS queue name: printable, no blank, '/', '#' or '\\', not starting with '-'.
bool IsValidQueueName(const std::string& queue);

class CupsPrinter : public PrinterPort {
public:
    // lp and lpstat are looked up on PATH unless given; tests pass stand-ins.
    explicit CupsPrinter(std::string queue, std::string lp = "lp", std::string lpstat = "lpstat")
        : queue_(std::move(queue)), lp_(std::move(lp)), lpstat_(std::move(lpstat)) {}
    ~CupsPrinter() override { EndJob(); }
    bool Ready() override;
    bool Write(std::uint8_t byte) override;
    bool EndJob() override;
    std::string Describe() const override { return "CUPS queue " + queue_; }
    std::string NotReadyReason() const override { return reason_; }

private:
    bool StartJob();
    std::string queue_, lp_, lpstat_, reason_;
    FdByteStream stream_;
    pid_t job_ = -1;
};

}  // namespace hilalix
