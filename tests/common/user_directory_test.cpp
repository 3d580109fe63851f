/*
 * Tests how the program picks the directory it works in. UserDataDirectory turns two environment
 * values into a path, and ChooseWorkingDirectory either stays where it is or creates and returns
 * that kind of directory. Its result has three forms: both strings empty means stay, a directory
 * means move there, and an error means neither is possible.
 */
#include "common/user_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

TEST(UserDataDirectory, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute first value wins and only gets the program's name added. Otherwise the home
    // directory is used with .local/share, and if that is not absolute either, the result is
    // empty. A null pointer stands for an unset variable.
    const Case cases[] = {
        {"/data/u", "/home/u", "/data/u/hilalix"},
        {nullptr, "/home/u", "/home/u/.local/share/hilalix"},
        {"", "/home/u", "/home/u/.local/share/hilalix"},
        {"relative/dir", "/home/u", "/home/u/.local/share/hilalix"},  // a relative value is ignored
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataDirectory(c.xdg, c.home), c.expected) << (c.xdg ? c.xdg : "(unset)");
}

TEST(ChooseWorkingDirectory, AWritableCurrentDirectoryIsKept) {
    test::ScratchDirectory dir;
    const WorkingDirectoryChoice choice = ChooseWorkingDirectory(true, (dir.Path() / "user").string());
    EXPECT_TRUE(choice.directory.empty());
    EXPECT_TRUE(choice.error.empty());
    // Staying put must not create the user directory as a side effect.
    EXPECT_FALSE(fs::exists(dir.Path() / "user"));
}

TEST(ChooseWorkingDirectory, OtherwiseTheUserDirectoryIsMadeWithItsParents) {
    test::ScratchDirectory dir;
    // Neither share nor hilalix exists yet, so both levels have to be made.
    const std::string user = (dir.Path() / "share" / "hilalix").string();
    const WorkingDirectoryChoice choice = ChooseWorkingDirectory(false, user);
    EXPECT_EQ(choice.directory, user);
    EXPECT_TRUE(choice.error.empty());
    EXPECT_TRUE(fs::is_directory(user));
    EXPECT_TRUE(DirectoryWritable(user));
    // A second start finds it in place.
    EXPECT_EQ(ChooseWorkingDirectory(false, user).directory, user);
}

TEST(ChooseWorkingDirectory, SaysWhyNoDirectoryCanBeUsed) {
    test::ScratchDirectory dir;
    std::ofstream("FILE") << "x";
    EXPECT_FALSE(ChooseWorkingDirectory(false, "").error.empty());
    // FILE is a regular file, so no directory can be made below it; the message has to name the
    // path that failed.
    const WorkingDirectoryChoice blocked = ChooseWorkingDirectory(false, (dir.Path() / "FILE" / "hilalix").string());
    EXPECT_TRUE(blocked.directory.empty());
    EXPECT_NE(blocked.error.find("FILE"), std::string::npos);
}

}  // namespace
}  // namespace hilalix
