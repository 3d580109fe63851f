#!/usr/bin/env python3
"""Writes moonface.dat from the IAU/USGS gazetteer's list of named lunar craters.

Usage: convert_moonface.py PATH/TO/moon_craters_usgs.csv OUTPUT/moonface.dat
           [--max-longitude DEG] [--min-diameter KM]

The program reads moonface.dat in fixed columns (counted from 1), one crater a line:
   4-27  name (24 characters, blank padded)
  32-36  latitude, degrees       39  "N" or "S"
  44-48  longitude, degrees      51  "E" or "W"
  56-61  diameter, kilometres
Other columns are blank.

Which craters: the near side and the limb (|longitude| <= 100 degrees; the libration
never shows more), and at least 10 km across (smaller ones are under a pixel on the
close-up, whose Moon is some 320 pixels wide). Names are the IAU names folded to ASCII
with their dots, hyphens and apostrophes kept; a Latin-alphabet alias in parentheses,
as in "Bellinsgauzen (Bellingshausen)", is dropped, so every name fits its 24 columns.
The output is sorted by name, with LF line ends, and the same input gives the same file.
"""
import argparse
import csv
import re
import sys
import unicodedata

NAME_COLUMNS = (4, 27)
LATITUDE_COLUMNS = (32, 36)
LATITUDE_LETTER = 39
LONGITUDE_COLUMNS = (44, 48)
LONGITUDE_LETTER = 51
DIAMETER_COLUMNS = (56, 61)
LINE_LENGTH = 61


def ascii_name(name):
    """The IAU name in ASCII, without an alias in parentheses."""
    name = re.sub(r"\s*\([^)]*\)\s*$", "", name)
    folded = unicodedata.normalize("NFKD", name)
    folded = "".join(c for c in folded if not unicodedata.combining(c))
    folded = folded.encode("ascii", "ignore").decode("ascii")
    folded = " ".join(folded.split())
    if not re.fullmatch(r"[A-Za-z0-9 .'\-]+", folded):
        raise ValueError(f"unexpected characters in crater name {name!r}")
    width = NAME_COLUMNS[1] - NAME_COLUMNS[0] + 1
    if len(folded) > width:
        raise ValueError(f"crater name {folded!r} is longer than {width} characters")
    return folded


def number_text(value, columns):
    """A non-negative number right-aligned in its columns with as many decimals as fit (at most 2)."""
    width = columns[1] - columns[0] + 1
    for decimals in (2, 1, 0):
        text = f"{value:.{decimals}f}"
        if len(text) <= width:
            return text.rjust(width)
    raise ValueError(f"{value} does not fit in columns {columns[0]}-{columns[1]}")


def put(line, first, text):
    """line with text written from column first (1-based)."""
    line = line.ljust(first - 1 + len(text))
    return line[:first - 1] + text + line[first - 1 + len(text):]


def crater_line(name, latitude, longitude, diameter):
    line = " " * LINE_LENGTH
    line = put(line, NAME_COLUMNS[0], name.ljust(NAME_COLUMNS[1] - NAME_COLUMNS[0] + 1))
    line = put(line, LATITUDE_COLUMNS[0], number_text(abs(latitude), LATITUDE_COLUMNS))
    line = put(line, LATITUDE_LETTER, "S" if latitude < 0 else "N")
    line = put(line, LONGITUDE_COLUMNS[0], number_text(abs(longitude), LONGITUDE_COLUMNS))
    line = put(line, LONGITUDE_LETTER, "W" if longitude < 0 else "E")
    line = put(line, DIAMETER_COLUMNS[0], number_text(diameter, DIAMETER_COLUMNS))
    assert len(line) == LINE_LENGTH
    return line


def convert(rows, max_longitude, min_diameter):
    craters = []
    for row in rows:
        if row["type"] != "Crater, craters":
            continue
        latitude = float(row["center_lat"])
        east = float(row["center_lon"])  # 0..360 east
        longitude = east - 360.0 if east > 180.0 else east
        diameter = float(row["diameter"])
        if abs(longitude) > max_longitude or diameter < min_diameter:
            continue
        if not (-90.0 <= latitude <= 90.0) or not (0.0 <= diameter < 3000.0):
            raise ValueError(f"value out of range in row {row!r}")
        craters.append((ascii_name(row["name"]), latitude, longitude, diameter))
    craters.sort(key=lambda c: (c[0].lower(), c[0]))
    names = [c[0] for c in craters]
    if len(set(names)) != len(names):
        raise ValueError("two craters have the same name")
    return [crater_line(*c) for c in craters]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--max-longitude", type=float, default=100.0)
    parser.add_argument("--min-diameter", type=float, default=10.0)
    args = parser.parse_args()
    with open(args.source, newline="", encoding="utf-8") as f:
        lines = convert(csv.DictReader(f), args.max_longitude, args.min_diameter)
    with open(args.output, "w", newline="\n", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")
    big = sum(1 for line in lines if float(line[55:61]) > 200.0)
    print(f"{args.output}: {len(lines)} craters, {big} of them over 200 km", file=sys.stderr)


if __name__ == "__main__":
    main()
