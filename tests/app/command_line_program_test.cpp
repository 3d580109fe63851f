// hilalix-cli, the program for servers and cluster nodes: no window display
// library anywhere among the libraries it loads, and the same answers and
// files as the full program.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "support/command_output.hpp"
#include "support/test_program.hpp"

namespace hilalix {
namespace {

TEST(CommandLineProgram, LoadsNoWindowDisplayLibrary) {
    const std::string libraries = test::CommandOutput("ldd '" HILALIX_CLI_BINARY "'");
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    const std::regex display("libSDL|libX11|libXext|libxcb|libwayland|libGL|libEGL|libdrm|libpulse|libasound");
    EXPECT_FALSE(std::regex_search(libraries, display)) << libraries;
    // The full program does load them: the check can see them.
    EXPECT_TRUE(std::regex_search(test::CommandOutput("ldd '" HILALIX_BINARY "'"), std::regex("libSDL2")));
}

TEST(CommandLineProgram, SameAnswersAndFilesAsTheFullProgram) {
    test::ScratchDirectory dir;
    for (const char* program : {HILALIX_BINARY, HILALIX_CLI_BINARY}) {
        const std::string name = std::string(program) == HILALIX_BINARY ? "full" : "cli";
        const std::string run = "mkdir " + name + " && cd " + name + " && '" + program +
                                "' map --date 2024-03-10 --criterion yallop --resolution 5 --png m.png --geojson m.geojson"
                                " > m.json 2>&1";
        ASSERT_EQ(std::system(run.c_str()), 0) << name;
    }
    EXPECT_EQ(test::CommandOutput("diff -r full cli && echo same"), "same\n");
    EXPECT_NE(test::CommandOutput("cat cli/m.json").find("\"visible_points\": 243"), std::string::npos);
    const std::string help = test::CommandOutput("'" HILALIX_CLI_BINARY "' --help");
    for (const char* command : {"atlas", "map", "serve"}) EXPECT_NE(help.find(std::string("  ") + command + " "), std::string::npos) << command;
    // The terminal front end is there, the window display is not.
    EXPECT_NE(test::CommandOutput("'" HILALIX_CLI_BINARY "' --ui window 2>&1").find("no window display"), std::string::npos);
}

}  // namespace
}  // namespace hilalix
