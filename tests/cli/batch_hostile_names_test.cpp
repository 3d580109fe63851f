// Names from the atlas are data, not text for the terminal: control
// characters in them reach the text and CSV answers as visible escapes,
// and bytes of the code page the atlas was written in (CP437) decode into
// the JSON instead of breaking it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atlas/atlas_record.hpp"
#include "cli/visible_text.hpp"
#include "cli_support.hpp"
#include "common/files.hpp"

namespace hilalix::test {
namespace {

// An atlas of one place with this name and country.
void WriteOnePlaceAtlas(const std::string& name, const std::string& country) {
    AtlasRecord header;
    header.count = 1;
    AtlasRecord place;
    place.name = name;
    place.country = country;
    place.latitude = 21.4f;
    place.longitude = 39.8f;
    place.zone = 45.0f;
    std::vector<std::uint8_t> bytes;
    for (const AtlasRecord& r : {header, place}) {
        const AtlasRecordBytes b = EncodeAtlasRecord(r);
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    ASSERT_TRUE(WriteFileAtomically("hostile.dat", bytes));
}

bool HasControlCharacter(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
    }
    return false;
}

TEST(VisibleText, ControlCharactersBecomeEscapes) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"MAKKAH", "MAKKAH"},
        {"A\x1b]0;owned\x07Z", "A\\x1b]0;owned\\x07Z"},
        {std::string("NUL\0X", 5), "NUL\\x00X"},
        {"TAB\tLINE\nCR\rDEL\x7f", "TAB\\x09LINE\\x0aCR\\x0dDEL\\x7f"},
        {"CSI \xc2\x9b" "31m", "CSI \\u009b31m"},        // the one-byte CSI of C1, as UTF-8
        {"caf\xc3\xa9 \xe2\x86\x90", "caf\xc3\xa9 \xe2\x86\x90"},  // letters and arrows stay
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleText(c.in), c.out);
}

TEST(BatchHostileNames, EscapesInAtlasNamesNeverReachTheTerminal) {
    ScratchDirectory dir;
    const std::string name = "EVIL\x1b]0;X\x07\x1b[2J";
    WriteOnePlaceAtlas(name, "C\x82TE");  // 0x82 is e with an acute accent in CP437
    for (const char* format : {"text", "csv"}) {
        SCOPED_TRACE(format);
        const BatchAnswer a = RunCli({"moon", "--atlas", "hostile.dat", "--place", name, "--at", "2024-03-11T19:00",
                                      "--format", format});
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_FALSE(HasControlCharacter(a.out));
        EXPECT_NE(a.out.find("EVIL\\x1b]0;X\\x07\\x1b[2J"), std::string::npos);
        EXPECT_NE(a.out.find("C\xc3\xa9TE"), std::string::npos);
    }
    const BatchAnswer json = RunCli({"moon", "--atlas", "hostile.dat", "--place", name, "--at", "2024-03-11T19:00"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto& place = json.json["records"][0]["place"];
    EXPECT_EQ(place["name"], name);  // JSON escapes it as \u001b
    EXPECT_EQ(place["country"], "C\xc3\xa9TE");
    EXPECT_FALSE(HasControlCharacter(json.out));
}

TEST(BatchHostileNames, MessagesQuotingArgumentsShowTheirControlCharacters) {
    ScratchDirectory dir;
    const BatchAnswer a = RunCli({"moon", "--place", "NOWHERE\x1b[2J\x07"});
    EXPECT_EQ(a.status, 2);
    EXPECT_FALSE(HasControlCharacter(a.err)) << a.err;
    EXPECT_NE(a.err.find("NOWHERE\\x1b[2J\\x07"), std::string::npos) << a.err;
}

// Every byte above 127 decodes: the JSON of a name made of all of them is
// valid, where it once ended the command with an error.
TEST(BatchHostileNames, EveryByteOfTheCodePageGivesValidJson) {
    ScratchDirectory dir;
    for (int first = 0x80; first <= 0xFF; first += 15) {
        std::string name;
        for (int b = first; b < first + 15 && b <= 0xFF; ++b) name += static_cast<char>(b);
        SCOPED_TRACE(first);
        WriteOnePlaceAtlas(name, "X");
        const BatchAnswer a = RunCli({"moon", "--atlas", "hostile.dat", "--place", name, "--at", "2024-03-11T19:00"});
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_TRUE(a.json["records"][0]["place"]["name"].is_string());
    }
}

}  // namespace
}  // namespace hilalix::test
