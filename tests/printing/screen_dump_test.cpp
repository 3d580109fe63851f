// ESC/P and PCL screen dumps, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printing/screen_dump.hpp"

namespace hilalix {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture with one colour byte per pixel, stored row by row from the top. Raster hands out a
// pointer into pixels, so the Screen must outlive the raster made from it. Set does not check its
// coordinates.
struct Screen {
    int width, height;
    std::vector<std::uint8_t> pixels;
    Screen(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
    void Set(int x, int y, std::uint8_t c) { pixels[static_cast<std::size_t>(y) * width + x] = c; }
    void Fill(std::uint8_t c) { std::fill(pixels.begin(), pixels.end(), c); }
    DumpRaster Raster() const { return {pixels.data(), width, height}; }
};

Bytes Esc(const std::string& s) {
    // The vector starts out as all ESC bytes and the text is copied over everything but the first:
    // "E" gives 1B 45.
    Bytes b(1 + s.size(), 0x1B);
    std::copy(s.begin(), s.end(), b.begin() + 1);
    return b;
}

// Reads a stream of bytes in order, failing the test on the first mismatch.
class Reader {
public:
    // Keeps a reference, so the stream must live as long as the reader.
    explicit Reader(const Bytes& b) : b_(b) {}
    bool Expect(const Bytes& want) {
        // The length is tested first, so the comparison cannot run past the end. On a mismatch the
        // position stays where it is.
        if (pos_ + want.size() > b_.size() || !std::equal(want.begin(), want.end(), b_.begin() + pos_)) {
            ADD_FAILURE() << "stream differs at byte " << pos_;
            return false;
        }
        pos_ += want.size();
        return true;
    }
    Bytes Take(std::size_t n) {
        if (pos_ + n > b_.size()) {
            ADD_FAILURE() << "stream too short at byte " << pos_;
            // A short stream gives what is left, so the caller gets fewer bytes than it asked for
            // along with the failure.
            n = b_.size() - pos_;
        }
        Bytes out(b_.begin() + pos_, b_.begin() + pos_ + n);
        pos_ += n;
        return out;
    }
    // Text up to (not including) the terminator byte, which is consumed.
    std::string Until(char terminator) {
        std::string s;
        while (pos_ < b_.size() && b_[pos_] != static_cast<std::uint8_t>(terminator)) s += static_cast<char>(b_[pos_++]);
        ++pos_;
        return s;
    }
    bool AtEnd() const { return pos_ == b_.size(); }

private:
    const Bytes& b_;
    std::size_t pos_ = 0;
};

// The bands of an ESC/P dump: the data bytes of each band.
std::vector<Bytes> EscPBands(const Bytes& stream, int density, int columns) {
    Reader r(stream);
    std::vector<Bytes> bands;
    r.Expect({0x1B, 0x41, 0x07});
    // A complete dump ends with a form feed, which must be the last byte. Anything else has to
    // open another band.
    while (!r.AtEnd()) {
        Bytes head = r.Take(1);
        if (head[0] == 0x0C) {
            EXPECT_TRUE(r.AtEnd());
            break;
        }
        EXPECT_EQ(head[0], 0x1B);
        // The column count goes low byte first: 640 is 0x80 0x02, and 479 is 0xDF 0x01.
        r.Expect({0x2A, static_cast<std::uint8_t>(density), static_cast<std::uint8_t>(columns % 256),
                  static_cast<std::uint8_t>(columns / 256)});
        bands.push_back(r.Take(static_cast<std::size_t>(columns)));
        r.Expect({0x0D, 0x0A});
    }
    return bands;
}

TEST(EscPDump, Portrait640x480Sends60BandsOf640ColumnsAtDoubleDensity) {
    Screen s(640, 480);
    s.Set(5, 8 * 3 + 2, 9);    // band 3, bit 5
    s.Set(639, 479, 15);       // last band, last column, bit 0
    s.Set(100, 0, 1);          // band 0, bit 7
    CollectedDump out;
    EXPECT_EQ(DumpScreenEscP(s.Raster(), 1, 0, out), DumpOutcome::Completed);
    // Three opening bytes, 60 bands of 5 header, 640 data and 2 line-end bytes, and the form feed:
    // 38824 in all.
    EXPECT_EQ(out.bytes.size(), 3u + 60 * (5 + 640 + 2) + 1);
    EXPECT_EQ(out.bytes.back(), 0x0C);
    const auto bands = EscPBands(out.bytes, 1, 640);
    ASSERT_EQ(bands.size(), 60u);
    // The top row of a band is the highest bit. Row 26 is row 2 of band 3, so its bit is 0x80 >> 2
    // = 0x20.
    EXPECT_EQ(bands[3][5], 0x20);
    EXPECT_EQ(bands[59][639], 0x01);
    EXPECT_EQ(bands[0][100], 0x80);
    int lit = 0;
    for (const auto& b : bands)
        for (auto v : b) lit += __builtin_popcount(v);
    // Exactly as many bits as pixels were set, so no dot is doubled or printed elsewhere.
    EXPECT_EQ(lit, 3);
}

TEST(EscPDump, Landscape640x480Sends80BandsOf479ColumnsTurnedClockwise) {
    Screen s(640, 480);
    s.Set(8 * 2 + 3, 100, 4);  // band 2, column 478 - 100, bit 3
    s.Set(0, 0, 4);            // band 0, last column, bit 7
    s.Set(7, 479, 4);          // the last line is not printed
    CollectedDump out;
    EXPECT_EQ(DumpScreenEscP(s.Raster(), 0, 1, out), DumpOutcome::Completed);
    const auto bands = EscPBands(out.bytes, 0, 479);
    ASSERT_EQ(bands.size(), 80u);
    // Across the paper the picture runs from the bottom up, so y = 100 lands in column 378. x = 19
    // is offset 3 in band 2, and 0x80 >> 3 = 0x10.
    EXPECT_EQ(bands[2][478 - 100], 0x10);
    EXPECT_EQ(bands[0][478], 0x80);
    int lit = 0;
    for (const auto& b : bands)
        for (auto v : b) lit += __builtin_popcount(v);
    // Three pixels were set but two are printed: the one at y = 479 falls outside the 479 columns.
    EXPECT_EQ(lit, 2);
    EXPECT_EQ(out.bytes.back(), 0x0C);
}

TEST(EscPDump, A350LineScreenLeavesTheDotsBelowItBlank) {
    Screen s(640, 350);
    s.Fill(2);
    CollectedDump out;
    DumpScreenEscP(s.Raster(), 1, 0, out);
    const auto bands = EscPBands(out.bytes, 1, 640);
    // 350 / 8 is 43.75, so a partly filled 44th band is needed. Its six real rows give the high
    // six bits, and the two rows past the screen stay 0.
    ASSERT_EQ(bands.size(), 44u);
    for (auto v : bands[42]) EXPECT_EQ(v, 0xFF);
    for (auto v : bands[43]) EXPECT_EQ(v, 0xFC);  // rows 344..349 of 344..351
}

struct PclRow {
    // The positions stay as text, so the tests compare the digits sent and not a rounded number.
    std::string x, y;
    Bytes data;
};

// Parses a complete PCL dump; checks the fixed start and closing sequences.
std::vector<PclRow> PclRows(const Bytes& stream, const std::string& resolution, int bytesPerRow) {
    Bytes start, closing{0x0C};
    for (const std::string& e : std::vector<std::string>{"E", "&l1H", "&l0O", "*p0X", "*p0Y", "*t" + resolution}) {
        const Bytes b = Esc(e);
        start.insert(start.end(), b.begin(), b.end());
    }
    for (const char* e : {"&l0", "(8U", "(sp10h12vsb3T", "&l1H"}) {
        const Bytes b = Esc(e);
        closing.insert(closing.end(), b.begin(), b.end());
    }
    // Cuts off the closing sequence so that the loop below sees only rows. The stream must be at
    // least as long as that sequence, so this suits complete dumps and not aborted ones.
    const Bytes body(stream.begin(), stream.end() - static_cast<std::ptrdiff_t>(closing.size()));
    EXPECT_TRUE(std::equal(closing.begin(), closing.end(), stream.end() - static_cast<std::ptrdiff_t>(closing.size())));
    Reader r(body);
    r.Expect(start);
    std::vector<PclRow> rows;
    // Each pass must use up one whole row. A row that does not begin as expected ends the loop,
    // with the failure already recorded by the reader.
    while (!r.AtEnd() && r.Expect(Esc("&a"))) {
        PclRow row;
        row.x = r.Until('h');
        row.y = r.Until('V');
        r.Expect(Esc("*r1A"));
        r.Expect(Esc("*b" + std::to_string(bytesPerRow) + "W"));
        row.data = r.Take(static_cast<std::size_t>(bytesPerRow));
        r.Expect(Esc("*rB"));
        rows.push_back(row);
    }
    return rows;
}

// One decimal is the form in which the dump writes its positions, so the expected value is rounded
// the same way.
std::string OneDecimal(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

TEST(PclDump, PortraitAndLandscapeRowsAndTheirSpacing) {
    struct Case {
        int width, height, orientation;
        double aspect;
        std::string resolution;
        int rows, bytesPerRow;
        std::string x, y0, y1, y2;
    };
    // Portrait sends one row per screen line, landscape one per screen column. Eight dots fit in a
    // byte, rounded up: 350 lines need 44 bytes. With aspect 0.775 portrait rows are 7.2 / 0.775 =
    // 9.29 apart, so 500.0 is followed by 509.3 and 518.6.
    const Case cases[] = {
        {640, 480, 0, 1.0, "100R", 480, 80, "690.0", "500.0", "507.2", "514.4"},
        {640, 480, 1, 1.0, "75R", 640, 60, "750.0", "750.0", "759.6", "769.2"},
        {640, 350, 0, 0.775, "100R", 350, 80, "690.0", "500.0", "509.3", "518.6"},
        {640, 350, 1, 0.775, "75R", 640, 44, "750.0", "750.0", "757.4", "764.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + "/" + std::to_string(c.orientation));
        Screen s(c.width, c.height);
        CollectedDump out;
        EXPECT_EQ(DumpScreenPcl(s.Raster(), c.aspect, c.orientation, out), DumpOutcome::Completed);
        const auto rows = PclRows(out.bytes, c.resolution, c.bytesPerRow);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
        EXPECT_EQ(rows[0].x, c.x);
        EXPECT_EQ(rows[0].y, c.y0);
        EXPECT_EQ(rows[1].y, c.y1);
        EXPECT_EQ(rows[2].y, c.y2);
        const double advance = c.orientation == 0 ? 7.2 / c.aspect : 9.6 * c.aspect;
        const double start = c.orientation == 0 ? 500.0 : 750.0;
        // The last row shows whether rounding errors add up. At 480 rows it must be at 500 + 7.2 *
        // 479 = 3948.8; steps rounded before adding would drift in the cases with aspect 0.775.
        EXPECT_EQ(rows.back().y, OneDecimal(start + advance * (c.rows - 1)));
        for (const auto& row : rows) EXPECT_EQ(row.x, c.x);
    }
}

TEST(PclDump, BitsFollowTheScreenInBothOrientations) {
    Screen s(640, 350);
    // x = 57 is byte 7, offset 1, hence 0x80 >> 1 = 0x40 in the portrait check.
    s.Set(8 * 7 + 1, 20, 3);   // portrait: row 20, byte 7, bit 6
    // Landscape rows start at the right edge of the screen and go left, while y runs along the
    // row. y = 37 is byte 4, offset 5, hence 0x04.
    s.Set(639, 8 * 4 + 5, 8);  // landscape: first row (x = 639), byte 4, bit 2
    s.Set(0, 349, 15);         // landscape: last row (x = 0), last byte, bit 2 (y 349 of 344..351)
    CollectedDump portrait, landscape;
    DumpScreenPcl(s.Raster(), 1.0, 0, portrait);
    DumpScreenPcl(s.Raster(), 1.0, 1, landscape);
    const auto p = PclRows(portrait.bytes, "100R", 80);
    const auto l = PclRows(landscape.bytes, "75R", 44);
    ASSERT_EQ(p.size(), 350u);
    ASSERT_EQ(l.size(), 640u);
    EXPECT_EQ(p[20].data[7], 0x40);
    EXPECT_EQ(p[349].data[0], 0x80);
    EXPECT_EQ(l[0].data[4], 0x04);
    EXPECT_EQ(l[639].data[43], 0x04);

    Screen full(640, 350);
    full.Fill(1);
    CollectedDump f;
    DumpScreenPcl(full.Raster(), 1.0, 1, f);
    for (const auto& row : PclRows(f.bytes, "75R", 44)) EXPECT_EQ(row.data.back(), 0xFC);
}

TEST(ScreenDump, EveryColourButZeroPrints) {
    Screen s(16, 8);
    // Each column of the top line has its own number as its colour, so column 0 must be blank and
    // columns 1 to 15 must each give the top bit.
    for (int x = 0; x < 16; ++x) s.Set(x, 0, static_cast<std::uint8_t>(x));
    CollectedDump out;
    DumpScreenEscP(s.Raster(), 1, 0, out);
    const auto bands = EscPBands(out.bytes, 1, 16);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0][0], 0x00);
    for (int x = 1; x < 16; ++x) EXPECT_EQ(bands[0][x], 0x80) << x;
}

TEST(ScreenDump, EscapeStopsAtOnceWithNothingAfterTheLastDataByte) {
    struct Case {
        bool pcl;
        int orientation;
        long polls;          // data bytes sent before ESC is seen
        std::size_t header;  // bytes before the first data byte
        std::size_t perRow;  // bytes a complete row adds (data included)
        std::size_t dataPerRow;
    };
    // 29 bytes of set-up and 26 at the head of a row, so the first PCL data byte follows 55
    // others.
    const std::size_t pclStart = 2 + 5 + 5 + 5 + 5 + 7;                  // ESC E ... ESC *t100R
    const std::size_t pclRowHead = 15 + 5 + 6;                           // ESC&a690.0h500.0V ESC*r1A ESC*b80W
    // After 1000 polls one band of 640 is complete and 360 bytes of the next are out: 8 + 647 +
    // 360 = 1015 bytes. After exactly 479 in landscape the next band's header has already gone, so
    // the total is 8 + 486 = 494.
    const Case cases[] = {
        {false, 0, 0, 3 + 5, 5 + 640 + 2, 640},
        {false, 0, 1000, 3 + 5, 5 + 640 + 2, 640},
        {false, 1, 479, 3 + 5, 5 + 479 + 2, 479},  // a whole band, then ESC before the next one's data
        {true, 0, 0, pclStart + pclRowHead, pclRowHead + 80 + 4, 80},
        {true, 0, 100, pclStart + pclRowHead, pclRowHead + 80 + 4, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.polls);
        Screen s(640, 480);
        // A full screen makes every data byte 0xFF, which tells data from command bytes at the end
        // of the stream.
        s.Fill(7);
        CollectedDump out(c.polls);
        const DumpOutcome outcome =
            c.pcl ? DumpScreenPcl(s.Raster(), 1.0, c.orientation, out) : DumpScreenEscP(s.Raster(), 1, c.orientation, out);
        EXPECT_EQ(outcome, DumpOutcome::Aborted);
        // Whole rows count with their heads and line ends, a started row only with its data; its
        // head is already covered by header.
        const std::size_t rows = static_cast<std::size_t>(c.polls) / c.dataPerRow;
        const std::size_t inRow = static_cast<std::size_t>(c.polls) % c.dataPerRow;
        EXPECT_EQ(out.bytes.size(), c.header + rows * c.perRow + inRow);
        if (c.polls > 0 && inRow > 0) {
            EXPECT_EQ(out.bytes.back(), 0xFF);  // the last byte is data
        }
        // No form feed follows an abort, so the stop itself does not eject the page.
        EXPECT_NE(out.bytes.back(), 0x0C);
    }
}

// An output that refuses every byte after the first n.
class FailingOutput : public DumpOutput {
public:
    explicit FailingOutput(std::size_t n) : n_(n) {}
    // Never asks to stop, so a refused byte is the only thing that can end a dump early.
    bool KeepGoing() override { return true; }
    bool Send(std::uint8_t) override {
        ++calls;
        // The count goes up before the comparison, so n calls succeed and call n + 1 is the first
        // refused.
        return calls <= n_;
    }
    std::size_t calls = 0;

private:
    std::size_t n_;
};

TEST(ScreenDump, AWriteErrorEndsTheDumpAndIsReported) {
    Screen s(640, 480);
    // The limits fall in different places: the very first byte, inside the opening sequence,
    // inside the first band's data, and far into the dump. For PCL, 4000 falls in the head of a
    // row: 29 + 36 * 110 = 3989.
    for (std::size_t n : {0u, 2u, 500u, 4000u}) {
        FailingOutput esc(n), pcl(n);
        EXPECT_EQ(DumpScreenEscP(s.Raster(), 1, 0, esc), DumpOutcome::WriteFailed);
        EXPECT_EQ(DumpScreenPcl(s.Raster(), 1.0, 0, pcl), DumpOutcome::WriteFailed);
        EXPECT_EQ(esc.calls, n + 1);  // nothing is sent after the refused byte
        EXPECT_EQ(pcl.calls, n + 1);
    }
}

}  // namespace
}  // namespace hilalix
