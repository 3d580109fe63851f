// What scripts expect of a command line: "-" for standard output, an
// unknown command refused at once by name, --version and --help on every
// command, the versions in every JSON answer and errors as JSON on request.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli_support.hpp"
#include "shell/command_line.hpp"

namespace hilalix::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The commands the program's own help lists.
std::vector<std::string> ListedCommands() {
    std::string help;
    EXPECT_EQ(RunTool(std::string(HILALIX_BINARY) + " --help", help), 0);
    std::vector<std::string> out;
    std::istringstream in(help.substr(help.find("commands:\n") + 10));
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line[2] != ' ') out.push_back(line.substr(2, line.find(' ', 2) - 2));
    return out;
}

std::string Binary(const std::string& args) {
    return "timeout 20 " + std::string(HILALIX_BINARY) + " " + args + " </dev/null";
}

TEST(CommandLine, TheHelpListsEveryCommandAndOnlyOptionsThatExist) {
    ScratchDirectory dir;
    EXPECT_EQ(ListedCommands(), (std::vector<std::string>{"moon", "visibility", "hijri", "scan", "map", "atlas", "eclipses",
                                                          "phases", "sky", "score", "calendar", "serve"}));
    // Every option of the usage text is one the interactive program accepts.
    const std::string usage = kUsageText;
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const std::string option = usage.substr(at, usage.find_first_of(" ])\n", at) - at);
        if (option == "--version" || option == "--help") continue;
        const CommandLine cl = ParseCommandLine({option, option == "--ui" ? "terminal" : option == "--graphics" ? "sixel" : "1"}, nullptr);
        EXPECT_EQ(cl.error, "") << option;
    }
}

TEST(CommandLine, AnUnknownCommandIsRefusedAtOnceByItsName) {
    ScratchDirectory dir;
    const struct Case {
        const char* args;
        const char* start;  // of the line on standard error
        const char* meant;
    } cases[] = {
        {"eclipse", "hilalix eclipse: unknown command", "eclipses"},
        {"mon --place Makkah", "hilalix mon: unknown command", "moon"},
        {"frobnicate --year 2024", "hilalix frobnicate: unknown command", nullptr},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(RunTool(Binary(c.args), out), 2) << c.args;  // timeout's 124 if the screen started
        EXPECT_EQ(out.rfind(c.start, 0), 0u) << out;
        EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
        if (c.meant) {
            EXPECT_NE(out.find(std::string("did you mean ") + c.meant + "?"), std::string::npos) << out;
        }
    }
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(CommandLine, EveryCommandAnswersVersionAndHelp) {
    ScratchDirectory dir;
    for (const std::string& command : ListedCommands()) {
        if (command == "serve") {  // not a batch answer: the program itself
            std::string out;
            EXPECT_EQ(RunTool(Binary("serve --version"), out), 0);
            EXPECT_EQ(out, "hilalix 6.0\n");
            EXPECT_EQ(RunTool(Binary("serve --help"), out), 0);
            for (const char* option : {"--version", "--errors text|json ", "--port PORT ", "--bind ADDRESS ", "--threads N "})
                EXPECT_NE(out.find(option), std::string::npos) << "serve " << option << "\n" << out;
            EXPECT_EQ(out.find(":{"), std::string::npos) << out;  // a checker's own type text
            EXPECT_EQ(out.find("INT"), std::string::npos) << out;
            EXPECT_EQ(RunTool(Binary("serve --port 99999 --errors json"), out), 2);
            EXPECT_EQ(out.rfind("{", 0), 0u) << out;
            continue;
        }
        const BatchAnswer v = RunCli({command, "--version"});
        EXPECT_EQ(v.status, 0) << command;
        EXPECT_EQ(v.out, "hilalix 6.0\n") << command;
        const BatchAnswer h = RunCli({command, "--help"});
        EXPECT_EQ(h.status, 0) << command;
        for (const char* option : {"--version", "--errors", "--format"})
            EXPECT_NE(h.out.find(option), std::string::npos) << command << " " << option;
    }
}

TEST(CommandLine, EveryJsonAnswerCarriesTheVersions) {
    ScratchDirectory dir;
    fs::copy_file(SourceDataDirectory() / "crescent_sightings.csv", "records.csv");
    const std::vector<std::vector<std::string>> lines = {
        {"moon", "--at", "2024-03-11T19:00"},   {"visibility", "--date", "2024-03-11"},
        {"hijri", "--months", "1"},             {"scan", "--date", "2024-03-10"},
        {"map", "--resolution", "10"},          {"eclipses", "--year", "2024"},
        {"phases"},                             {"sky", "--at", "2024-03-11T19:00"},
        {"score", "--records", "records.csv"}};
    for (const auto& args : lines) {
        const BatchAnswer a = RunCli(args);
        ASSERT_EQ(a.status, 0) << args[0] << ": " << a.err;
        auto it = a.json.begin();
        EXPECT_EQ(it.key(), "command");
        EXPECT_EQ((++it).key(), "hilalix_version");
        EXPECT_EQ(a.json["hilalix_version"], "6.0") << args[0];
        EXPECT_EQ(a.json["schema_version"], 2) << args[0];
    }
}

TEST(CommandLine, ErrorsAsJsonLinesOnRequest) {
    ScratchDirectory dir;
    const struct Case {
        std::vector<std::string> args;
        Json argument;
    } cases[] = {
        {{"moon", "--place", "Atlantis", "--errors", "json"}, "--place Atlantis"},
        {{"visibility", "--errors=json", "--date", "2101-01-01"}, "--date 2101-01-01"},
        {{"moon", "--errors", "json", "--frobnicate"}, nullptr},
        {{"mon", "--errors", "json"}, nullptr},
    };
    for (const Case& c : cases) {
        const BatchAnswer a = RunCli(c.args);
        EXPECT_EQ(a.status, 2);
        EXPECT_EQ(a.out, "");
        ASSERT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
        const Json e = Json::parse(a.err);
        EXPECT_EQ(e["level"], "error");
        EXPECT_EQ(e["command"], c.args[0]);
        EXPECT_EQ(e["argument"], c.argument) << a.err;
        EXPECT_EQ(e["status"], 2);
        EXPECT_FALSE(e["message"].get<std::string>().empty());
    }
    // Without it, the one line of text.
    const BatchAnswer text = RunCli({"moon", "--place", "Atlantis"});
    EXPECT_EQ(text.err.rfind("hilalix moon: --place Atlantis: ", 0), 0u) << text.err;
}

TEST(CommandLine, DashIsStandardOutput) {
    ScratchDirectory dir;
    for (const char* option : {"--geojson", "--svg", "--kml", "--html", "--png"}) {
        const BatchAnswer a = RunCli({"map", "--date", "2024-03-10", "--resolution", "10", option, "-"});
        ASSERT_EQ(a.status, 0) << option << ": " << a.err;
        ASSERT_FALSE(a.out.empty()) << option;
        const std::string name = option;
        if (name == "--geojson") {
            EXPECT_EQ(Json::parse(a.out)["type"], "FeatureCollection");
        } else if (name == "--svg") {
            EXPECT_NE(a.out.find("<svg"), std::string::npos);
        } else if (name == "--png") {
            EXPECT_EQ(a.out.substr(1, 3), "PNG");
        }
    }
    const BatchAnswer scan = RunCli({"scan", "--date", "2024-03-10", "--scan-file", "-"});
    ASSERT_EQ(scan.status, 0) << scan.err;
    EXPECT_EQ(scan.out.size() % 12, 0u);
    EXPECT_GT(scan.out.size(), 0u);
    EXPECT_TRUE(fs::is_empty(dir.Path()));  // no file named "-", no temporary left

    const BatchAnswer two = RunCli({"map", "--resolution", "10", "--svg", "-", "--geojson", "-"});
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.err.find("--geojson -: standard output already carries --svg"), std::string::npos) << two.err;
}

TEST(EclipsesCommand, KindsBesideTheScreensText) {
    ScratchDirectory dir;
    const struct Case {
        const char* year;
        const char* date;
        const char* kind;
        const char* text;
    } cases[] = {
        {"2043", "2043-04-09", "total", "non-central, total or annular"},    // u < 0
        {"2043", "2043-10-03", "annular", "non-central, total or annular"},  // u > 0
        {"2025", "2025-03-14", "total", "umbral, mag 1.175, total"},
        {"2024", "2024-09-18", "partial", "umbral, mag 0.078"},
        {"2024", "2024-03-25", "penumbral", "penumbral, mag 0.949"},
        {"2024", "2024-04-08", "total", "central, total"},
    };
    for (const Case& c : cases) {
        const BatchAnswer a = RunCli({"eclipses", "--year", c.year});
        ASSERT_EQ(a.status, 0) << a.err;
        const Json* found = nullptr;
        for (const Json& e : a.json["eclipses"])
            if (e["tt"].get<std::string>().rfind(c.date, 0) == 0) found = &e;
        ASSERT_NE(found, nullptr) << c.date;
        EXPECT_EQ((*found)["kind"], c.kind) << c.date;
        EXPECT_EQ((*found)["text"], c.text) << c.date;
    }
}

}  // namespace
}  // namespace hilalix::test
