// Two programs working on the same TOWNS.DAT and TOWNZONE.TXT:
// what one saved is never lost to the other's save, a pair of files from
// different saves is told at load, and the zone names of places that did
// not load are kept.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "atlas/atlas.hpp"
#include "atlas/atlas_file.hpp"
#include "atlas_test_support.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

namespace fs = std::filesystem;
using test::HeadlessProgram;
using test::ScratchDirectory;
using test::TestTown;

void Add(Program& p, const std::string& name, const std::string& zoneName = {}) {
    Atlas atlas = LoadedAtlas(p);
    AtlasRecord r = TestTown(name);
    r.zoneName = zoneName;
    atlas.AtlasTable[++atlas.placeCount] = r;
    ReplaceAtlas(p, std::move(atlas));
}

void Remove(Program& p, const std::string& name) {
    Atlas atlas = LoadedAtlas(p);
    for (int i = 1; i <= atlas.placeCount; ++i)
        if (atlas.AtlasTable[i].name == name) {
            for (int k = i; k < atlas.placeCount; ++k) atlas.AtlasTable[k] = atlas.AtlasTable[k + 1];
            --atlas.placeCount;
            break;
        }
    ReplaceAtlas(p, std::move(atlas));
}

std::vector<std::string> NamesOnDisk() {
    HeadlessProgram h;
    LoadAtlasFile(h.p);
    const Atlas& atlas = LoadedAtlas(h.p);
    std::vector<std::string> names;
    for (int i = 1; i <= atlas.placeCount; ++i) names.push_back(atlas.AtlasTable[i].name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ConcurrentSaves, EachProgramsChangesSurviveTheOthersSave) {
    struct Case {
        const char* what;
        void (*first)(Program&);
        void (*second)(Program&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"two additions", [](Program& p) { Add(p, "NORTH"); }, [](Program& p) { Add(p, "SOUTH"); },
         {"AA", "BB", "CC", "NORTH", "SOUTH"}},
        {"a deletion and an addition", [](Program& p) { Remove(p, "BB"); }, [](Program& p) { Add(p, "SOUTH"); },
         {"AA", "CC", "SOUTH"}},
        {"the same addition", [](Program& p) { Add(p, "SAME"); }, [](Program& p) { Add(p, "SAME"); },
         {"AA", "BB", "CC", "SAME"}},
        {"the same deletion", [](Program& p) { Remove(p, "AA"); }, [](Program& p) { Remove(p, "AA"); }, {"BB", "CC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        test::WriteAtlas({"AA", "BB", "CC"});
        HeadlessProgram one, two;
        LoadAtlasFile(one.p);
        LoadAtlasFile(two.p);
        c.first(one.p);
        ASSERT_TRUE(SaveAtlasFile(one.p).ok);
        c.second(two.p);
        const AtlasFileSave second = SaveAtlasFile(two.p);
        ASSERT_TRUE(second.ok) << second.note;
        EXPECT_TRUE(second.merged);
        EXPECT_EQ(NamesOnDisk(), c.expected);
        std::vector<std::string> shown;  // the second program now works on the merged atlas
        for (int i = 1; i <= LoadedAtlas(two.p).placeCount; ++i) shown.push_back(LoadedAtlas(two.p).AtlasTable[i].name);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.expected);
    }
}

// Processes adding towns at the same moment, each a load, an addition and a
// save, in rounds: not one addition is lost.
TEST(ConcurrentSaves, ProcessesSavingAtOnceLoseNoAddition) {
    ScratchDirectory dir;
    test::WriteAtlas({"AA"});
    constexpr int kProcesses = 4, kRounds = 10;
    std::vector<pid_t> children;
    for (int w = 0; w < kProcesses; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int r = 0; r < kRounds; ++r) {
                HeadlessProgram h;
                LoadAtlasFile(h.p);
                Add(h.p, std::string("T") + static_cast<char>('A' + w) + static_cast<char>('A' + r));
                if (!SaveAtlasFile(h.p).ok) ++failures;
            }
            ::_exit(failures);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(NamesOnDisk().size(), 1u + kProcesses * kRounds);
}

TEST(ConcurrentSaves, APairFromDifferentSavesIsToldAndTheZoneNamesKeptAside) {
    ScratchDirectory dir;
    {
        HeadlessProgram h;
        test::WriteAtlas({"AA"});
        LoadAtlasFile(h.p);
        Add(h.p, "BB", "Europe/Paris");
        ASSERT_TRUE(SaveAtlasFile(h.p).ok);
    }
    const auto zoneNames = ReadWholeFile("TOWNZONE.TXT");
    // TOWNS.DAT of another save, as when a save is cut short between the two.
    test::WriteAtlas({"AA", "BB", "CC"});
    ASSERT_TRUE(WriteFileAtomically("TOWNZONE.TXT", *zoneNames));
    HeadlessProgram h;
    const AtlasFileLoad load = LoadAtlasFile(h.p);
    EXPECT_EQ(load.zoneNamesNote, "TOWNZONE.TXT was written with another TOWNS.DAT: kept aside at the next save.");
    EXPECT_EQ(LoadedAtlas(h.p).AtlasTable[2].zoneName, "Europe/Paris");  // names still go by town
    const AtlasFileSave saved = SaveAtlasFile(h.p);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.zoneNamesKeptAs, "TOWNZONE.TXT.bad");
    EXPECT_EQ(ReadWholeFile("TOWNZONE.TXT.bad"), zoneNames);
    HeadlessProgram again;
    EXPECT_EQ(LoadAtlasFile(again.p).zoneNamesNote, "");  // the pair written together matches
}

// A TOWNS.DAT cut short loads only some places; the first save must not
// cut TOWNZONE.TXT down to them without a copy.
TEST(ConcurrentSaves, ZoneNamesOfPlacesThatDidNotLoadAreKeptAside) {
    ScratchDirectory dir;
    test::WriteAtlas(test::NumberedNames(50));
    const auto zoneNames = ReadWholeFile("TOWNZONE.TXT");
    auto bytes = *ReadWholeFile("TOWNS.DAT");
    bytes.resize(bytes.size() - 20 * kAtlasRecordSize);
    ASSERT_TRUE(WriteFileAtomically("TOWNS.DAT", bytes));
    HeadlessProgram h;
    EXPECT_EQ(LoadAtlasFile(h.p).status, AtlasLoadStatus::Damaged);
    Add(h.p, "NEW");
    const AtlasFileSave saved = SaveAtlasFile(h.p);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.zoneNamesKeptAs, "TOWNZONE.TXT.bad");
    EXPECT_EQ(ReadWholeFile("TOWNZONE.TXT.bad"), zoneNames);
}

}  // namespace
}  // namespace hilalix
