#include "common/files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

#include "support/full_disk.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Names are sorted because directory_iterator gives no fixed order, so the tests can compare
// against a literal list. Subdirectories are listed but not entered.
std::vector<std::string> Entries(const fs::path& dir = ".") {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The mask drops the file type bits and keeps the permission, set-id and sticky bits. If stat
// fails, the zeroed structure gives 0.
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
    // ReadWholeFile returns an optional: an empty file must compare equal to an empty vector,
    // which a failed read would not.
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
    std::thread reader([&] {  // a plain stream: data files are never read from a pipe
        std::ifstream in("PIPE", std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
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
    // Each mode starts from a fresh file: the first write creates it, chmod sets the mode, and the
    // second write must carry that mode over. The removal at the end keeps one round's mode out of
    // the next.
    for (unsigned mode : {0600u, 0640u, 0755u}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("old")));
        chmod("OUT.DAT", mode);
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("new")));
        EXPECT_EQ(Mode("OUT.DAT"), mode);
        fs::remove("OUT.DAT");
    }
    // The umask belongs to the whole process, so the old one is put back after the write. Taking
    // 027 from 0644 leaves the group its read bit and others nothing: 0640.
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
    // The second target is an existing directory, which a file cannot replace. Both rounds create
    // OUT.DAT and BUSY, so the same checks serve for either target.
    const Case cases[] = {{"full disk", "OUT.DAT"}, {"a directory in the way", "BUSY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchDirectory dir;
        ASSERT_TRUE(WriteFileAtomically("OUT.DAT", Bytes("old contents")));
        fs::create_directory("BUSY");
        bool ok = true;
        if (c.target == "OUT.DAT") {
            // The full disk lasts only for this block: the old file is written before it and the
            // checks run after it.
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

// Root may write into any directory, so as root the refusal is checked by a
// child process that has become an ordinary user (nobody).
TEST(WriteFileAtomically, ReadOnlyDirectoryRefusesTheWrite) {
    test::ScratchDirectory dir;
    fs::create_directory("ro");
    ASSERT_TRUE(WriteFileAtomically("ro/OUT.DAT", Bytes("old")));
    chmod(".", 0755);
    chmod("ro", 0555);
    chmod("ro/OUT.DAT", 0644);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        if (::access("ro/OUT.DAT", R_OK) != 0) ::_exit(5);  // the user must reach the file to be refused
        if (WriteFileAtomically("ro/PROBE", {})) ::_exit(4);
        ::_exit(WriteFileAtomically("ro/OUT.DAT", Bytes("new")) ? 1 : 0);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    chmod("ro", 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write went through, 3: no ordinary user, 4: the probe went through, 5: the file is out of reach";
    EXPECT_EQ(ReadWholeFile("ro/OUT.DAT"), Bytes("old"));
    EXPECT_EQ(Entries("ro"), std::vector<std::string>{"OUT.DAT"});
}

TEST(WriteFileAtomically, WritersAtTheSameTimeNeverShareATemporaryFile) {
    test::ScratchDirectory dir;
    constexpr int kWriters = 8, kWrites = 40;
    std::vector<std::vector<std::uint8_t>> contents;
    // Writer w has its own length (4096 + w) and its own letter, so a file mixed from two writers
    // matches none of the contents.
    for (int w = 0; w < kWriters; ++w) contents.push_back(std::vector<std::uint8_t>(4096 + w, static_cast<std::uint8_t>('a' + w)));
    // One counter per thread, so the threads need no lock.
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

TEST(FileSet, AllOrNothing) {
    test::ScratchDirectory dir;
    ASSERT_TRUE(WriteFileAtomically("A", Bytes("old a")));
    {
        FileSet set;
        ASSERT_TRUE(set.Stage("A", Bytes("new a")));
        ASSERT_TRUE(set.Stage("B", Bytes("new b")));
        ASSERT_TRUE(set.Stage("/dev/full", Bytes("cannot")));  // fails only when written
        EXPECT_FALSE(set.Commit());
        EXPECT_EQ(set.FailedPath(), "/dev/full");
    }
    EXPECT_EQ(ReadWholeFile("A"), Bytes("old a"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"A"});
    {
        FileSet set;  // never committed: its temporaries go with it
        ASSERT_TRUE(set.Stage("A", Bytes("newer a")));
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"A"});
    FileSet set;
    ASSERT_TRUE(set.Stage("A", Bytes("new a")));
    ASSERT_TRUE(set.StageOwn("B", Bytes("new b")));
    EXPECT_TRUE(set.Commit());
    EXPECT_EQ(ReadWholeFile("A"), Bytes("new a"));
    EXPECT_EQ(ReadWholeFile("B"), Bytes("new b"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A", "B"}));
}

// Names the program chose: whoever can write into the directory must not be
// able to aim the write at another file through a link there.
TEST(WriteOwnFileAtomically, ReplacesALinkItselfAndNeverWritesThroughIt) {
    test::ScratchDirectory dir;
    ASSERT_TRUE(WriteFileAtomically("VICTIM", Bytes("precious")));
    fs::create_symlink("VICTIM", "DEFAULTS.HX");
    fs::create_symlink("NOWHERE", "DANGLING");
    ASSERT_TRUE(WriteOwnFileAtomically("DEFAULTS.HX", Bytes("settings")));
    ASSERT_TRUE(WriteOwnFileAtomically("DANGLING", Bytes("made")));
    EXPECT_EQ(ReadWholeFile("VICTIM"), Bytes("precious"));
    EXPECT_FALSE(fs::is_symlink("DEFAULTS.HX"));
    EXPECT_EQ(ReadWholeFile("DEFAULTS.HX"), Bytes("settings"));
    EXPECT_FALSE(fs::exists("NOWHERE"));
    EXPECT_EQ(ReadWholeFile("DANGLING"), Bytes("made"));

    // A pipe or a directory at the name is not the program's file: refused, left as it is.
    ASSERT_EQ(::mkfifo("PIPE", 0600), 0);
    fs::create_directory("BUSY");
    EXPECT_FALSE(WriteOwnFileAtomically("PIPE", Bytes("x")));
    EXPECT_FALSE(WriteOwnFileAtomically("BUSY", Bytes("x")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"BUSY", "DANGLING", "DEFAULTS.HX", "PIPE", "VICTIM"}));
}

TEST(FreeBackupName, ADanglingLinkIsTaken) {
    test::ScratchDirectory dir;
    fs::create_symlink("/nonexistent/elsewhere", "TOWNS.DAT.bad");
    EXPECT_EQ(FreeBackupName("TOWNS.DAT"), "TOWNS.DAT.bad2");
}

// Whatever stands at a data file's name, the reader answers at once with a
// status, reads no more than the format's limit, and never blocks.
TEST(ReadDataFile, OnlyRegularFilesAreReadAndNeverPastTheLimit) {
    test::ScratchDirectory dir;
    ASSERT_TRUE(WriteFileAtomically("SMALL", Bytes("twelve bytes")));
    ASSERT_TRUE(WriteFileAtomically("LARGE", std::vector<std::uint8_t>(100, 'x')));
    fs::create_directory("DIR");
    ASSERT_EQ(::mkfifo("FIFO", 0600), 0);  // no writer: a blocking open would wait for ever
    fs::create_symlink("/dev/zero", "ZERO");
    fs::create_symlink("SMALL", "LINK");
    ASSERT_TRUE(WriteFileAtomically("LOCKED", Bytes("secret")));
    chmod("LOCKED", 0);
    const bool root = ::access("LOCKED", R_OK) == 0;  // root reads it all the same
    struct Case {
        const char* path;
        FileReadStatus status;
        const char* problem;
        std::size_t size;
    };
    const Case cases[] = {
        {"SMALL", FileReadStatus::Read, "", 12},
        {"LINK", FileReadStatus::Read, "", 12},
        {"LARGE", FileReadStatus::TooLarge, "is larger than 80 bytes", 80},
        {"MISSING", FileReadStatus::Missing, "is not there", 0},
        {"DIR", FileReadStatus::NotAFile, "is a directory", 0},
        {"FIFO", FileReadStatus::NotAFile, "is not a regular file", 0},
        {"ZERO", FileReadStatus::NotAFile, "is not a regular file", 0},
        {"/proc/self/mem", FileReadStatus::Unreadable, "cannot be read (Input/output error)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead r = ReadDataFile(c.path, 80);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.problem, c.problem);
        if (c.size > 0) {
            EXPECT_EQ(r.bytes.size(), c.size);
        }
    }
    // A file of /proc reports no size and is still cut at the limit.
    EXPECT_EQ(ReadDataFile("/proc/self/status", 1 << 20).status, FileReadStatus::Read);
    const FileRead status = ReadDataFile("/proc/self/status", 16);
    EXPECT_EQ(status.status, FileReadStatus::TooLarge);
    EXPECT_EQ(status.bytes.size(), 16u);
    if (!root) {
        const FileRead locked = ReadDataFile("LOCKED", 80);
        EXPECT_EQ(locked.status, FileReadStatus::Unreadable);
        EXPECT_EQ(FileReadMessage("LOCKED", locked), "LOCKED cannot be read (Permission denied)");
    }
    chmod("LOCKED", 0600);
}

// Temporary files of saves that a kill cut short are removed at the next
// start; those of a program still running, and other files, stay.
TEST(RemoveStaleTemporaries, RemovesOnlyTheTemporariesOfProgramsThatAreGone) {
    test::ScratchDirectory dir;
    // A process id that is no longer running: a child that has been reaped.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = "TOWNS.DAT.tmp." + std::to_string(gone) + ".0123456789abcdef";
    const std::string alive = "DEFAULTS.HX.tmp." + std::to_string(::getppid()) + ".0123456789abcdef";
    const std::string self = "TOWNZONE.TXT.tmp." + std::to_string(::getpid()) + ".0123456789abcdef";
    const std::string others[] = {"notes.tmp." + std::to_string(gone) + ".short",
                                  "TOWNS.DAT.tmp." + std::to_string(gone) + ".0123456789ABCDEF", "TOWNS.DAT"};
    for (const std::string& name : {dead, alive, self}) ASSERT_TRUE(WriteFileAtomically(name, Bytes("partial")));
    for (const std::string& name : others) ASSERT_TRUE(WriteFileAtomically(name, Bytes("keep")));
    fs::create_directory("DIR.tmp." + std::to_string(gone) + ".fedcba9876543210");
    EXPECT_EQ(RemoveStaleTemporaries("."), 1);
    EXPECT_FALSE(fs::exists(dead));
    for (const std::string& name : {alive, self}) EXPECT_TRUE(fs::exists(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_EQ(RemoveStaleTemporaries("."), 0);
}

}  // namespace
}  // namespace hilalix
