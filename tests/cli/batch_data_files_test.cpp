// Files the batch commands read that are not what they seem: each is
// refused at once, exit status 2, naming the argument, and nothing is read
// past the limit of its format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "atlas/atlas_record.hpp"
#include "cli_support.hpp"
#include "common/files.hpp"

namespace hilalix::test {
namespace {

namespace fs = std::filesystem;

void WriteZeros(const std::string& path, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, '\0');
}

TEST(BatchDataFiles, WhatIsNotADataFileIsRefusedNamingTheArgument) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--settings", "folder"}, "--settings folder is a directory"},
        {{"--atlas", "folder"}, "--atlas folder is a directory"},
        {{"--settings", "/proc/self/mem"}, "--settings /proc/self/mem cannot be read (Input/output error)"},
        {{"--atlas", "/dev/zero"}, "--atlas /dev/zero is not a regular file"},
        {{"--atlas", "zero-link"}, "--atlas zero-link is not a regular file"},
        {{"--settings", "pipe"}, "--settings pipe is not a regular file"},  // no writer: would block for ever
        {{"--atlas", "pipe"}, "--atlas pipe is not a regular file"},
        {{"--settings", "big"}, "--settings big is larger than 4096 bytes"},
        {{"--atlas", "big"}, "--atlas big is larger than 49049 bytes"},
        {{"--records", "folder"}, "--records folder is a directory"},
        {{"--records", "pipe"}, "--records pipe is not a regular file"},
        {{"--records", "zero-link"}, "--records zero-link is not a regular file"},
        {{"--places", "pipe"}, "--places pipe: is not a regular file"},
        {{"--places", "folder"}, "--places folder: is a directory"},
        {{"--overrides", "pipe"}, "pipe: cannot be read: is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ScratchDirectory dir;
        fs::create_directory("folder");
        fs::create_symlink("/dev/zero", "zero-link");
        ASSERT_EQ(::mkfifo("pipe", 0600), 0);
        WriteZeros("big", kAtlasFileLimit + 1);
        std::vector<std::string> args{"eclipses", "--year", "2024"};
        if (c.args[0] == "--records") args = {"score"};
        if (c.args[0] == "--places") args = {"visibility", "--date", "2024-03-10"};
        if (c.args[0] == "--overrides") args = {"calendar", "--year-ah", "1446", "--ics", "x.ics"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BatchAnswer a = RunCli(args);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        EXPECT_NE(a.err.find(c.message), std::string::npos) << a.err;
        EXPECT_EQ(a.err.rfind("hilalix " + args[0] + ": ", 0), 0u) << a.err;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
    }
}

// DEFAULTS.HX of the current directory that cannot be read is passed over
// with a warning, as a damaged one is; the answer still comes.
TEST(BatchDataFiles, AnUnreadableDefaultsFileHereGivesTheDefaultsAndAWarning) {
    ScratchDirectory dir;
    fs::create_symlink("/proc/self/mem", "DEFAULTS.HX");
    const BatchAnswer a = RunCli({"eclipses", "--year", "2024"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.err, "hilalix eclipses: DEFAULTS.HX cannot be read (Input/output error): the defaults are used\n");
    EXPECT_TRUE(fs::is_symlink("DEFAULTS.HX"));
}

}  // namespace
}  // namespace hilalix::test
