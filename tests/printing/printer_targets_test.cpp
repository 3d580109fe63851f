// The printer targets of a run: files, devices, CUPS queues, and the status mapping.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printer_cups.hpp"
#include "platform/printer_device.hpp"
#include "platform/printer_factory.hpp"
#include "platform/printer_file.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

// Reads in binary, so printer bytes come back unchanged. A file that cannot be opened gives an
// empty string, which then fails the caller's comparison.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Send(PrinterPort& port, const std::string& bytes) {
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    for (char c : bytes) ASSERT_TRUE(port.Write(static_cast<std::uint8_t>(c)));
}

TEST(PrinterStatus, ParallelAndUsbStatusMapToTheBiosByte) {
    struct Case {
        bool usb;
        int status;
        std::uint8_t bios;
    };
    // The parallel rows all equal the status XOR 0x48: acknowledge and error are inverted, the
    // rest is kept, as in 0xD8 to 0x90. The USB rows invert only the error bit and add 0x80, as in
    // 0x38 to 0xB0.
    const Case cases[] = {
        {false, 0xD8, 0x90},  // idle: not busy, no acknowledge, selected, no error
        {false, 0x58, 0x10},  // busy
        {false, 0xF8, 0xB0},  // out of paper
        {false, 0xC8, 0x80},  // off line
        {false, 0xD0, 0x98},  // error line active
        {false, 0x98, 0xD0},  // acknowledge pulse
        {true, 0x18, 0x90},   // USB: selected, no error
        {true, 0x38, 0xB0},   // USB: paper empty
        {true, 0x08, 0x80},   // USB: not selected
        {true, 0x10, 0x98},   // USB: error
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.usb ? BiosStatusFromUsb(c.status) : BiosStatusFromParallel(c.status), c.bios) << c.status;
}

TEST(FilePrinter, ReadyWhenTheFileCanBeCreatedAndJobsAppend) {
    // Declared before the printers, so it is destroyed after them.
    test::ScratchDirectory dir;
    FilePrinter printer("out.prn");
    ASSERT_TRUE(printer.Ready());
    Send(printer, "first");
    EXPECT_TRUE(printer.EndJob());
    // The bar is part of the second job's data; the printer itself puts nothing between jobs. A
    // file truncated at each job would hold only "|second".
    Send(printer, "|second");
    EXPECT_TRUE(printer.EndJob());
    EXPECT_EQ(Slurp("out.prn"), "first|second");

    // Missing parent directories are not created, so the printer is not ready and refuses the
    // first byte.
    FilePrinter nowhere("no/such/dir/out.prn");
    EXPECT_FALSE(nowhere.Ready());
    EXPECT_FALSE(nowhere.Write('x'));
}

TEST(DevicePrinter, FilesAndFifosHaveNoStatusAndErrorsAreReported) {
    test::ScratchDirectory dir;
    DevicePrinter missing("/nonexistent/lp0");
    EXPECT_FALSE(missing.Ready());
    EXPECT_EQ(missing.Describe(), "device /nonexistent/lp0");
    EXPECT_EQ(missing.NotReadyReason(), "cannot be opened (No such file or directory)");

    {  // a plain file counts as ready
        // The object is made before the file exists, so Ready has to go by the state of the path
        // when it is called.
        DevicePrinter plain("plain.prn");
        std::ofstream("plain.prn").put('\0');
        EXPECT_TRUE(plain.Ready());
    }

    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    DevicePrinter fifo("fifo");
    EXPECT_FALSE(fifo.Ready());  // nobody reads: not ready, and no hang
    EXPECT_EQ(fifo.NotReadyReason(), "nothing reads from it");
    // O_NONBLOCK lets this open return although no writer is there yet; a plain open for reading
    // would wait for one and hang the test.
    const int reader = ::open("fifo", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(fifo.Ready());
    ::close(reader);  // the reader goes away: writing must fail, not kill the program
    bool ok = true;
    // The failure may show at a Write or, if the bytes are held in a buffer, only at EndJob.
    // Either one is accepted, and EndJob is called only if every Write succeeded.
    for (int i = 0; i < 20000 && ok; ++i) ok = fifo.Write('x');
    ok = ok && fifo.EndJob();
    EXPECT_FALSE(ok);

    // On Linux every write to /dev/full fails for lack of space. The Ready check skips this part
    // where the device does not exist.
    DevicePrinter full("/dev/full");
    if (full.Ready()) {
        for (int i = 0; i < 20000 && full.Write('x'); ++i) {
        }
        // The job must end in failure even if a Write has already reported it.
        EXPECT_FALSE(full.EndJob());
    }
}

// Stand-ins for lp and lpstat that record what they were given.
struct FakeCups {
    test::ScratchDirectory dir;
    std::string lp, lpstat;
    // Both scripts write their arguments one per line; lp also saves its standard input as the job
    // and exits with lpExit. The lpstat body runs last, so it decides that script's exit status,
    // and it can use $2 for the queue name.
    explicit FakeCups(const std::string& lpstatBody, int lpExit = 0) {
        const auto d = dir.Path().string();
        lp = d + "/lp";
        lpstat = d + "/lpstat";
        // The temporary stream is closed at the end of the statement, so the script is complete
        // and no longer open for writing when it is run.
        std::ofstream(lp) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << d << "/lp.args'\ncat > '" << d
                          << "/lp.job'\nexit " << lpExit << "\n";
        std::ofstream(lpstat) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << d << "/lpstat.args'\n" << lpstatBody;
        ::chmod(lp.c_str(), 0700);
        ::chmod(lpstat.c_str(), 0700);
    }
};

TEST(CupsPrinter, ReadinessComesFromLpstat) {
    struct Case {
        const char* body;
        bool ready;
        const char* reason;  // why not, for the print dialog
    };
    const Case cases[] = {
        {"echo \"printer $2 is idle.  enabled since Mon\"\n", true, ""},
        {"echo \"printer $2 disabled since Mon -\"\n", false, "disabled"},
        {"echo 'lpstat: Invalid destination name'; exit 1\n", false, "not known to lpstat"},
    };
    for (const auto& c : cases) {
        FakeCups cups(c.body);
        CupsPrinter printer("Office", cups.lp, cups.lpstat);
        EXPECT_EQ(printer.Ready(), c.ready) << c.body;
        // The reason is only compared for a queue that is not ready.
        if (!c.ready) {
            EXPECT_EQ(printer.NotReadyReason(), c.reason);
        }
        EXPECT_EQ(printer.Describe(), "CUPS queue Office");
        // The option and the queue name must arrive as two separate arguments.
        EXPECT_EQ(Slurp(cups.dir.Path() / "lpstat.args"), "-p\nOffice\n");
    }
    CupsPrinter noLpstat("Office", "lp", "/nonexistent/lpstat");
    EXPECT_FALSE(noLpstat.Ready());
    EXPECT_EQ(noLpstat.NotReadyReason(), "lpstat cannot be run");
}

TEST(CupsPrinter, EachJobGoesRawToLpAndTheQueueNameIsNeverAShellCommand) {
    FakeCups cups("echo enabled\n");
    // A shell would split this at the semicolon, turn ${IFS} into white space and run touch. The
    // two files looked for below would then exist.
    const std::string queue = "Q;touch${IFS}pwned$(touch${IFS}pwned2)";
    CupsPrinter printer(queue, cups.lp, cups.lpstat);
    ASSERT_TRUE(printer.Ready());
    // Holds the bytes a text path would spoil: ESC, NUL, 0xFF and a form feed. The NUL is added as
    // its own string because a literal would end there.
    const std::string job = std::string("\x1B*r1A", 5) + std::string(1, '\0') + "\xFF\x0C";
    Send(printer, job);
    EXPECT_TRUE(printer.EndJob());
    EXPECT_EQ(Slurp(cups.dir.Path() / "lp.job"), job);
    // The whole queue name is on one line, so lp received it as one unchanged argument.
    EXPECT_EQ(Slurp(cups.dir.Path() / "lp.args"), "-d\n" + queue + "\n-o\nraw\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned2"));

    // An lp that exits with 1 still lets every Write succeed; the refusal shows only in EndJob.
    FakeCups failing("echo enabled\n", 1);
    CupsPrinter refused("Office", failing.lp, failing.lpstat);
    Send(refused, "data");
    EXPECT_FALSE(refused.EndJob());
}

TEST(CupsPrinter, QueueNamesThatLookLikeOptionsAreRefused) {
    // A leading dash would be read by lp as an option; spaces, slashes and # are refused anywhere
    // in the name.
    for (const char* name : {"", "-x", "a b", "a/b", "a#b"}) EXPECT_FALSE(IsValidQueueName(name)) << name;
    for (const char* name : {"Office", "HP_LaserJet-4", "q.1"}) EXPECT_TRUE(IsValidQueueName(name)) << name;
}

TEST(MakePrinterPort, TargetsAndMistakes) {
    struct Case {
        const char* target;
        const char* kind;  // "file", "device", "cups" or "" for none
        bool error;
    };
    // No port has two meanings: "" and "none" ask for no printer and give no error, while "lpt1",
    // "file:" and "cups:-d" are mistakes and must fill in the message.
    const Case cases[] = {
        {"", "", false},          {"none", "", false},         {"file:out.prn", "file", false},
        {"device:/dev/lp0", "device", false}, {"cups:Office", "cups", false}, {"cups:-d", "", true},
        {"lpt1", "", true},       {"file:", "", true},         {"printer:x", "", true},
    };
    for (const auto& c : cases) {
        std::string error;
        auto port = MakePrinterPort(c.target, &error);
        // dynamic_cast on a null pointer gives null, so a missing port falls through to the empty
        // kind.
        const std::string kind = dynamic_cast<FilePrinter*>(port.get())     ? "file"
                                 : dynamic_cast<DevicePrinter*>(port.get()) ? "device"
                                 : dynamic_cast<CupsPrinter*>(port.get())   ? "cups"
                                                                            : "";
        EXPECT_EQ(kind, c.kind) << c.target;
        EXPECT_EQ(!error.empty(), c.error) << c.target;
    }
}

}  // namespace
}  // namespace hilalix
