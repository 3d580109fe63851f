#!/usr/bin/env python3
"""Writes magmodel.dat from a World Magnetic Model coefficient file (WMM.COF).

Usage: convert_wmm.py PATH/TO/WMM.COF OUTPUT/magmodel.dat

The program reads magmodel.dat in fixed columns (counted from 1):
  first line   5-10 epoch (decimal year); the rest of the line is free text
  other lines  1-3 degree n, 5-6 order m, 9-16 g, 20-26 h, 33-37 g-dot, 43-49 h-dot
               (nT and nT/year, Schmidt semi-normalised); lines starting "9999" are skipped.
The WMM.COF is read by whitespace-separated fields, so the converter does not depend on
the exact widths of the source; a value too wide for its columns stops the conversion.
"""
import os
import sys

# (first column, last column) of each coefficient field, 1-based inclusive.
COLUMNS = [(1, 3), (5, 6), (9, 16), (20, 26), (33, 37), (43, 49)]
MAX_DEGREE = 12


def field_text(value, first, last, integer):
    width = last - first + 1
    text = f"{value:{width}d}" if integer else f"{value:{width}.1f}"
    if len(text) > width:
        raise ValueError(f"value {value} does not fit in columns {first}-{last}")
    return text


def coefficient_line(n, m, g, h, gdot, hdot):
    line = ""
    for (first, last), value, integer in zip(COLUMNS, (n, m, g, h, gdot, hdot),
                                             (True, True, False, False, False, False)):
        line = line.ljust(first - 1) + field_text(value, first, last, integer)
    return line


def convert(cof_text):
    lines = cof_text.splitlines()
    header = lines[0].split()
    epoch = float(header[0])
    rest = "  ".join(header[1:])
    out = ["    " + field_text(epoch, 5, 10, False) + ("        " + rest if rest else "")]
    count = 0
    for raw in lines[1:]:
        if raw.startswith("9999") or not raw.strip():
            continue
        parts = raw.split()
        n, m = int(parts[0]), int(parts[1])
        if not (1 <= n <= MAX_DEGREE and 0 <= m <= n):
            raise ValueError(f"degree/order out of range in line: {raw!r}")
        g, h, gdot, hdot = (float(x) for x in parts[2:6])
        out.append(coefficient_line(n, m, g, h, gdot, hdot))
        count += 1
    out.append("9" * 49)
    return "\n".join(out) + "\n", epoch, count


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="ascii") as f:
        text, epoch, count = convert(f.read())
    temp = sys.argv[2] + ".tmp"
    with open(temp, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    os.replace(temp, sys.argv[2])
    print(f"{sys.argv[2]}: epoch {epoch}, {count} coefficient lines")


if __name__ == "__main__":
    main()
