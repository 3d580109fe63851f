#include "common/files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "support/full_disk.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::vector<std::string> Entries(const fs::path& dir = ".") {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned Mode(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A directory opens as a stream but fails at the first read: no file, never an exception.
TEST(ReadWholeFile, ADirectoryOrAMissingFileIsNoFile) {
    test::ScratchDirectory dir;
    fs::create_directory("DEFAULTS.HX");
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("/"), std::nullopt);
    EXPECT_EQ(ReadWholeFile("MISSING.DAT"), std::nullopt);
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNothingElse) {
    test::ScratchDirectory dir;
    ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("first")));
    ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("second, longer")));
    ASSERT_TRUE(WriteFileAtomically("OUT.DAT", {}));
    EXPECT_EQ(ReadWholeFile("OUT.DAT"), std::vector<std::uint8_t>{});
    fs::create_directory("sub");
    ASSERT_TRUE(WriteFileAtomically("sub/IN.DAT", Bytes("x")));  // the temporary file lies beside the target
    EXPECT_EQ(Entries(), (std::vector<std::string>{"OUT.DAT", "sub"}));
    EXPECT_EQ(Entries("sub"), std::vector<std::string>{"IN.DAT"});
}

// A device or a pipe is written, never replaced by a file; a link keeps
// pointing at the file, which gets the new bytes.
TEST(WriteFileAtomically, LinksDevicesAndPipesStayWhatTheyAre) {
    test::ScratchDirectory dir;
    ASSERT_TRUE(WriteFileAtomically("REAL.DAT", Bytes("old")));
    std::filesystem::create_symlink("REAL.DAT", "LINK.DAT");
    ASSERT_TRUE(WriteFileAtomically("LINK.DAT", Bytes("new")));
    EXPECT_TRUE(std::filesystem::is_symlink("LINK.DAT"));
    EXPECT_EQ(ReadWholeFile("REAL.DAT"), Bytes("new"));

    ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
    std::vector<std::uint8_t> received;
    std::thread reader([&] { received = ReadWholeFile("PIPE").value_or(std::vector<std::uint8_t>{}); });
    EXPECT_TRUE(WriteFileAtomically("PIPE", Bytes("through the pipe")));
    reader.join();
    EXPECT_EQ(received, Bytes("through the pipe"));
    struct stat st {};
    ASSERT_EQ(::stat("PIPE", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    EXPECT_TRUE(WriteFileAtomically("/dev/null", Bytes("gone")));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
    test::ScratchDirectory dir;
    for (unsigned mode : {0600u, 0640u, 0755u}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("old")));
        chmod("OUT.DAT", mode);
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("new")));
        EXPECT_EQ(Mode("OUT.DAT"), mode);
        fs::remove("OUT.DAT");
    }
    const mode_t mask = umask(027);
    ASSERT_TRUE(WriteFileAtomically("NEW.DAT", Bytes("new")));
    umask(mask);
    EXPECT_EQ(Mode("NEW.DAT"), 0640u);  // a new file: 0644 less the umask
}

TEST(WriteFileAtomically, FailureLeavesTheOldFileUntouched) {
    struct Case {
        const char* name;
        std::string target;
    };
    const Case cases[] = {{"full disk", "OUT.DAT"}, {"a directory in the way", "BUSY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDirectory dir;
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("old contents")));
        fs::create_directory("BUSY");
        bool ok = true;
        if (c.target == "OUT.DAT") {
            test::FullDisk full;
            ok = WriteFileAtomically(c.target, Bytes("new contents"));
        } else {
            ok = WriteFileAtomically(c.target, Bytes("new contents"));
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(ReadWholeFile("OUT.DAT"), Bytes("old contents"));
        EXPECT_TRUE(fs::is_directory("BUSY"));
        EXPECT_EQ(Entries(), (std::vector<std::string>{"BUSY", "OUT.DAT"}));
    }
}

TEST(WriteFileAtomically, ReadOnlyDirectoryRefusesTheWrite) {
    test::ScratchDirectory dir;
    fs::create_directory("ro");
    ASSERT_TRUE(WriteFileAtomically("ro/OUT.DAT", Bytes("old")));
    chmod("ro", 0555);
    if (WriteFileAtomically("ro/PROBE", {})) {
        chmod("ro", 0755);
        GTEST_SKIP() << "this user may write into a read-only directory";
    }
    EXPECT_FALSE(WriteFileAtomically("ro/OUT.DAT", Bytes("new")));
    chmod("ro", 0755);
    EXPECT_EQ(ReadWholeFile("ro/OUT.DAT"), Bytes("old"));
    EXPECT_EQ(Entries("ro"), std::vector<std::string>{"OUT.DAT"});
}

TEST(WriteFileAtomically, WritersAtTheSameTimeNeverShareATemporaryFile) {
    test::ScratchDirectory dir;
    constexpr int kWriters = 8, kWrites = 40;
    std::vector<std::vector<std::uint8_t>> contents;
    for (int w = 0; w < kWriters; ++w) contents.push_back(std::vector<std::uint8_t>(4096 + w, static_cast<std::uint8_t>('a' + w)));
    std::vector<int> failures(kWriters, 0);
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < kWrites; ++i)
                if (!WriteFileAtomically("SHARED.DAT", contents[static_cast<std::size_t>(w)])) ++failures[static_cast<std::size_t>(w)];
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
    const auto last = ReadWholeFile("SHARED.DAT");
    ASSERT_TRUE(last);
    EXPECT_NE(std::find(contents.begin(), contents.end(), *last), contents.end());  // one writer's whole file
    EXPECT_EQ(Entries(), std::vector<std::string>{"SHARED.DAT"});
}

}  // namespace
}  // namespace hilalix
