#include "scan/scan_file.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/test_program.hpp"

namespace hilalix {
namespace {

TEST(ScanFile, RecordLayoutIsTwelveLittleEndianBytes) {
    ScanRecord r;
    r.latitude = -12;
    r.longitude = -182;  // a refinement pass can go below -180
    r.verdict = 3;
    r.ageHours = 17.5L;
    const auto b = EncodeScanRecord(r);
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b[0], 0xF4);  // -12
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[2], 0x4A);  // -182 = 0xFF4A
    EXPECT_EQ(b[3], 0xFF);
    EXPECT_EQ(b[4], 3);
    EXPECT_EQ(b[5], 0);
    const Real6Bytes age = EncodeReal6(17.5L);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b[static_cast<std::size_t>(6 + i)], age[static_cast<std::size_t>(i)]);
    EXPECT_EQ(DecodeScanRecord(b.data()), r);
}

TEST(ScanFile, AppendedRecordsReadBackInOrder) {
    test::ScratchDirectory dir;
    const ScanRecord records[] = {{10, -60, 1, 20.25L}, {12, -60, 4, 21.0L}, {10, -58, 2, 19.5L}, {10, -58, 2, 19.5L}};
    {
        ScanFileWriter w;
        ASSERT_TRUE(w.Create(kScanFileName));
        for (const auto& r : records) ASSERT_TRUE(w.Append(r));
        // Readable at any moment while the search is still writing.
        EXPECT_EQ(ReadScanFile(kScanFileName).size(), std::size(records));
    }
    EXPECT_EQ(std::filesystem::file_size(kScanFileName), 12u * std::size(records));
    const auto back = ReadScanFile(kScanFileName);
    ASSERT_EQ(back.size(), std::size(records));
    for (std::size_t i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], records[i]) << i;
}

TEST(ScanFile, CreateTruncatesAndAFragmentIsIgnored) {
    test::ScratchDirectory dir;
    {
        ScanFileWriter w;
        ASSERT_TRUE(w.Create(kScanFileName));
        ASSERT_TRUE(w.Append({1, 2, 1, 10.0L}));
    }
    {
        std::ofstream f(kScanFileName, std::ios::binary | std::ios::app);
        f.write("\x01\x02\x03\x04\x05", 5);  // the tail of a record cut off by a full disk
    }
    EXPECT_EQ(ReadScanFile(kScanFileName).size(), 1u);
    {
        ScanFileWriter w;
        ASSERT_TRUE(w.Create(kScanFileName));  // a scan without visible points
    }
    EXPECT_EQ(std::filesystem::file_size(kScanFileName), 0u);
    EXPECT_TRUE(ReadScanFile(kScanFileName).empty());
}

TEST(ScanFile, FailuresLeaveNothingBehind) {
    test::ScratchDirectory dir;
    ScanFileWriter w;
    EXPECT_FALSE(w.Create("no-such-folder/scan.dat"));
    EXPECT_FALSE(w.Append({1, 2, 1, 10.0L}));
    EXPECT_TRUE(ReadScanFile("missing.dat").empty());
}

// scan.dat is the program's own name: a link there is replaced by the file,
// never written through, and a FIFO fails at once instead of waiting.
TEST(ScanFile, ALinkIsReplacedAndAPipeRefusedWithoutWaiting) {
    test::ScratchDirectory dir;
    { std::ofstream("victim.txt") << "keep"; }
    std::filesystem::create_symlink("victim.txt", kScanFileName);
    ScanFileWriter w;
    ASSERT_TRUE(w.Create(kScanFileName));
    ASSERT_TRUE(w.Append({1, 2, 1, 10.0L}));
    w.Close();
    EXPECT_FALSE(std::filesystem::is_symlink(kScanFileName));
    EXPECT_EQ(std::filesystem::file_size(kScanFileName), kScanRecordSize);
    EXPECT_EQ(std::filesystem::file_size("victim.txt"), 4u);

    std::filesystem::remove(kScanFileName);
    ASSERT_EQ(::mkfifo(kScanFileName, 0600), 0);
    EXPECT_FALSE(w.Create(kScanFileName));
    EXPECT_TRUE(ReadScanFile(kScanFileName).empty());
}

}  // namespace
}  // namespace hilalix
