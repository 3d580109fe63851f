#include "printing/screen_dump.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace hilalix {

namespace {

constexpr std::uint8_t kEsc = 0x1B;

// Bytes of one dump, stopping for good at the first refusal.
class Stream {
public:
    explicit Stream(DumpOutput& out) : out_(out) {}
    bool Raw(std::uint8_t b) {
        if (outcome_ == DumpOutcome::Completed && !out_.Send(b)) outcome_ = DumpOutcome::WriteFailed;
        return outcome_ == DumpOutcome::Completed;
    }
    bool Raw(std::string_view s) {
        for (char c : s)
            if (!Raw(static_cast<std::uint8_t>(c))) return false;
        return true;
    }
    bool Escape(std::string_view s) { return Raw(kEsc) && Raw(s); }
    // A data byte: the keyboard poll comes first.
    bool Data(std::uint8_t b) {
        if (outcome_ != DumpOutcome::Completed) return false;
        if (!out_.KeepGoing()) {
            outcome_ = DumpOutcome::Aborted;
            return false;
        }
        return Raw(b);
    }
    DumpOutcome Outcome() const { return outcome_; }

private:
    DumpOutput& out_;
    DumpOutcome outcome_ = DumpOutcome::Completed;
};

std::string Decimal1(long double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1Lf", v);
    return buf;
}

}  // namespace

DumpOutcome DumpScreenEscP(const DumpRaster& s, int density, int orientation, DumpOutput& out) {
    Stream st(out);
    const auto d = static_cast<std::uint8_t>(density);
    auto bandHeader = [&](int n) {
        return st.Raw(kEsc) && st.Raw('*') && st.Raw(d) && st.Raw(static_cast<std::uint8_t>(n % 256)) &&
               st.Raw(static_cast<std::uint8_t>(n / 256));
    };
    if (!(st.Raw(kEsc) && st.Raw('A') && st.Raw(7))) return st.Outcome();
    if (orientation == 0) {
        const int n = s.MaxX() + 1;
        for (int b = 0; b <= s.MaxY() / 8; ++b) {
            if (!bandHeader(n)) return st.Outcome();
            for (int x = 0; x <= s.MaxX(); ++x) {
                std::uint8_t byte = 0;
                for (int j = 0; j < 8; ++j)
                    if (s.Dot(x, 8 * b + j)) byte |= static_cast<std::uint8_t>(0x80 >> j);
                if (!st.Data(byte)) return st.Outcome();
            }
            if (!(st.Raw(0x0D) && st.Raw(0x0A))) return st.Outcome();
        }
    } else {
        const int n = s.MaxY();
        for (int x0 = 0; x0 < s.MaxX() - 1; x0 += 8) {
            if (!bandHeader(n)) return st.Outcome();
            for (int y = s.MaxY() - 1; y >= 0; --y) {
                std::uint8_t byte = 0;
                for (int j = 0; j < 8; ++j)
                    if (s.Dot(x0 + j, y)) byte |= static_cast<std::uint8_t>(0x80 >> j);
                if (!st.Data(byte)) return st.Outcome();
            }
            if (!(st.Raw(0x0D) && st.Raw(0x0A))) return st.Outcome();
        }
    }
    st.Raw(0x0C);
    return st.Outcome();
}

DumpOutcome DumpScreenPcl(const DumpRaster& s, long double aspect, int orientation, DumpOutput& out) {
    Stream st(out);
    const int w1 = s.MaxX() + 1, h1 = s.MaxY() + 1;
    const bool portrait = orientation == 0;
    const long double x = portrait ? 690.0L : 750.0L;
    long double y = portrait ? 500.0L : 750.0L;
    const long double advance = portrait ? 7.2L / aspect : 9.6L * aspect;
    const int k = portrait ? w1 / 8 : (h1 + 4) / 8;
    const int rows = portrait ? h1 : w1;

    if (!(st.Escape("E") && st.Escape("&l1H") && st.Escape("&l0O") && st.Escape("*p0X") && st.Escape("*p0Y") &&
          st.Escape(portrait ? "*t100R" : "*t75R")))
        return st.Outcome();
    const std::string xText = Decimal1(x);
    const std::string count = std::to_string(k);
    for (int r = 0; r < rows; ++r) {
        if (!st.Escape("&a" + xText + "h" + Decimal1(y) + "V")) return st.Outcome();
        y += advance;
        if (!(st.Escape("*r1A") && st.Escape("*b" + count + "W"))) return st.Outcome();
        const int column = s.MaxX() - r;  // landscape: screen columns from the right
        for (int i = 0; i < k; ++i) {
            std::uint8_t byte = 0;
            for (int j = 0; j < 8; ++j) {
                const bool dot = portrait ? s.Dot(8 * i + j, r) : s.Dot(column, 8 * i + j);
                if (dot) byte |= static_cast<std::uint8_t>(0x80 >> j);
            }
            if (!st.Data(byte)) return st.Outcome();
        }
        if (!st.Escape("*rB")) return st.Outcome();
    }
    // "&l0" has no terminating letter; it is sent unchanged (printers skip the
    // incomplete command).
    (void)(st.Raw(0x0C) && st.Escape("&l0") && st.Escape("(8U") && st.Escape("(sp10h12vsb3T") &&
           st.Escape("&l1H"));
    return st.Outcome();
}

}  // namespace hilalix
