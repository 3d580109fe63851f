// Saving when the disk is full or a directory stands where the file should
// be: the program says so and the old file (or the directory) is left as it
// was; no temporary file is left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/ui/atlas_screens.hpp"
#include "common/files.hpp"
#include "platform/graphics.hpp"
#include "scan/scan_file.hpp"
#include "scan/ui/map_draw.hpp"
#include "shell/ui/settings_file.hpp"
#include "support/full_disk.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

enum class Fault { FullDisk, DirectoryInTheWay };

struct Save {
    const char* file;
    const char* message;
    std::function<void(test::HeadlessProgram&)> run;
};

void SaveTheSettings(test::HeadlessProgram& h) {
    h.keys.Type("Y");
    SaveSettings(h.p);
}

void SaveTheAtlas(test::HeadlessProgram& h) {
    Atlas atlas;
    atlas.placeCount = 1;
    atlas.AtlasTable[1] = GreenwichRecord();
    ReplaceAtlas(h.p, atlas);
    SaveAtlas(h.p);
}

void StartTheScanFile(test::HeadlessProgram& h) {
    h.graphics.InitGraph(GraphDriver::Vga, GraphMode::VgaHi);
    ScanFileWriter writer;
    OpenScanFile(h.p, writer);
    ScanRecord r;
    r.latitude = 10;
    r.longitude = -60;
    r.verdict = 1;
    r.ageHours = 20.0L;
    writer.Append(r);
}

bool NoTemporaryLeft() {
    for (const auto& e : fs::directory_iterator("."))
        if (e.path().filename().string().find(".tmp") != std::string::npos) return false;
    return true;
}

TEST(WriteFaults, EverySaveSaysSoAndKeepsTheOldFile) {
    const Save saves[] = {
        {"DEFAULTS.HX", "Unable to write to disk", SaveTheSettings},
        {"TOWNS.DAT", "Unable to write data to disk", SaveTheAtlas},
    };
    for (const Save& save : saves) {
        for (Fault fault : {Fault::FullDisk, Fault::DirectoryInTheWay}) {
            SCOPED_TRACE(std::string(save.file) + (fault == Fault::FullDisk ? ", full disk" : ", directory"));
            test::ScratchDirectory dir;
            test::HeadlessProgram h;
            const std::vector<std::uint8_t> old = {1, 2, 3, 4, 5};
            if (fault == Fault::DirectoryInTheWay) {
                fs::create_directory(save.file);
                save.run(h);
                EXPECT_TRUE(fs::is_directory(save.file));
            } else {
                ASSERT_TRUE(WriteFileAtomically(save.file, old));
                {
                    test::FullDisk full;
                    save.run(h);
                }
                EXPECT_EQ(ReadWholeFile(save.file), old);
            }
            EXPECT_TRUE(h.ScreenContains(save.message));
            EXPECT_TRUE(NoTemporaryLeft());
        }
    }
}

// scan.dat is rewritten by every scan; a fault leaves either no file or whole
// records, and the map says "Disk write error" when it cannot be made.
TEST(WriteFaults, ScanFileKeepsWholeRecordsOrSaysItCannotBeWritten) {
    {
        test::ScratchDirectory dir;
        test::HeadlessProgram h;
        fs::create_directory(kScanFileName);
        StartTheScanFile(h);
        EXPECT_EQ(h.p.scan.scanFileCreated, 0);
        EXPECT_TRUE(fs::is_directory(kScanFileName));
    }
    {
        test::ScratchDirectory dir;
        test::HeadlessProgram h;
        {
            test::FullDisk full;
            StartTheScanFile(h);
        }
        std::error_code ec;
        const auto size = fs::file_size(kScanFileName, ec);
        EXPECT_TRUE(ec || size % kScanRecordSize == 0);
    }
}

// The program itself under a file-size limit, as `ulimit -f` sets it: the
// write of DEFAULTS.HX fails (EFBIG) into the "Unable to write" path instead
// of the signal ending the program half way through; and a temporary file
// left by a save that a kill cut short is removed at the start.
TEST(WriteFaults, AFileSizeLimitIsAFailedWriteAndStaleTemporariesGo) {
    test::ScratchDirectory dir;
    fs::copy_file(test::SourceDataDirectory() / "TOWNS.DAT", "TOWNS.DAT");
    fs::copy_file(test::SourceDataDirectory() / "TOWNZONE.TXT", "TOWNZONE.TXT");
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = "TOWNS.DAT.tmp." + std::to_string(gone) + ".00112233445566aa";
    { std::ofstream(stale) << "half a save"; }

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &none);
        ::execl(HILALIX_BINARY, HILALIX_BINARY, "--ui", "headless", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_FALSE(fs::exists("DEFAULTS.HX"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(NoTemporaryLeft());
}

}  // namespace
}  // namespace hilalix
