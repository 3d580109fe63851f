// The manual page is made from the program's own help: every command the
// program lists, and every option each command's help names, is on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/command_output.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;

std::string Roff(std::string s) {
    std::string out;
    for (char c : s) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST(ManualPage, NamesEveryCommandAndOptionOfTheHelp) {
    test::ScratchDirectory dir;
    const fs::path source = test::SourceDataDirectory().parent_path();
    const std::string program = HILALIX_BINARY;
    const std::string make = "sh '" + (source / "packaging" / "make_manpage.sh").string() + "' '" + program + "' '" +
                             (source / "packaging" / "hilalix.1.in").string() + "' hilalix.1 9.9";
    ASSERT_EQ(std::system(make.c_str()), 0);
    std::stringstream page;
    page << std::ifstream("hilalix.1").rdbuf();
    const std::string man = page.str();
    EXPECT_NE(man.find(".TH HILALIX 1"), std::string::npos);
    EXPECT_NE(man.find("hilalix 9.9"), std::string::npos);
    EXPECT_TRUE(fs::exists("hilalix.1.gz"));
    EXPECT_NE(man.find("HILALIX_PRINTER"), std::string::npos);
    EXPECT_NE(man.find(".SH EXIT STATUS"), std::string::npos);

    const std::string help = test::CommandOutput("'" + program + "' --help");
    const std::size_t list = help.find("commands:\n");
    ASSERT_NE(list, std::string::npos);
    std::istringstream lines(help.substr(list));
    const std::regex commandLine("^  ([a-z]+)  .*");
    const std::regex optionName("^  (--[a-z-]+)");
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, commandLine)) continue;
        ++commands;
        const std::string name = m[1];
        EXPECT_NE(man.find(".SS \"hilalix " + Roff(name) + "\""), std::string::npos) << name;
        std::istringstream options(test::CommandOutput("'" + program + "' " + name + " --help"));
        for (std::string option; std::getline(options, option);) {
            std::smatch o;
            if (std::regex_search(option, o, optionName)) {
                EXPECT_NE(man.find("\\fB" + Roff(o[1])), std::string::npos) << name << " " << o[1];
            }
        }
    }
    EXPECT_GT(commands, 0);  // the list was found and read
}

}  // namespace
}  // namespace hilalix
