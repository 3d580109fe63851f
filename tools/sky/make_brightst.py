#!/usr/bin/env python3
"""Writes BRIGHTST.DAT from the IAU Catalog of Star Names (IAU-CSN.txt).

Usage: make_brightst.py PATH/TO/IAU-CSN.txt OUTPUT/BRIGHTST.DAT [MAGNITUDE_LIMIT]

BRIGHTST.DAT is text with LF line ends. A line starting with '*' is a comment; every
other line is one named star, J2000.0:
    name,visual magnitude,right ascension in decimal hours,declination in decimal degrees,
each field ended by a comma. Only stars at or brighter than the magnitude limit (default
3.5: every star of the IAU list that bright, which takes in all the classical navigation
stars) are written, sorted by name. The run is deterministic.
"""
import sys

DEFAULT_LIMIT = 3.5

HEADER = [
    "* BRIGHTST.DAT - named bright stars, equinox J2000.0",
    "* Star names: IAU Working Group on Star Names, IAU Catalog of Star Names",
    "* (2022-04-04), Creative Commons Attribution 4.0.",
    "* One star a line: name,visual magnitude,RA (decimal hours),Dec (decimal degrees),",
    "* Lines starting with '*' are comments.",
]


def read_catalogue(text):
    """(name, magnitude, RA hours, Dec degrees) of every row that has a magnitude."""
    stars = []
    for line in text.splitlines():
        # '#' lines are the preamble; one preamble line starts with '$' by mistake.
        if not line.strip() or line[0] in "#$":
            continue
        name = line[:18].strip()
        tokens = line.split()
        if tokens[-1] == "*":  # the Notes column
            tokens = tokens[:-1]
        dec, ra, mag = tokens[-2], tokens[-3], tokens[-7]
        if mag == "_":
            continue
        if not name or "," in name or name.startswith("*"):
            raise ValueError(f"name not usable in the file: {name!r}")
        stars.append((name, float(mag), float(ra) / 15.0, float(dec)))
    return stars


def convert(text, limit):
    stars = sorted((s for s in read_catalogue(text) if s[1] <= limit), key=lambda s: s[0])
    lines = HEADER + [f"* {len(stars)} stars of magnitude {limit:.1f} or brighter."]
    lines += [f"{name},{mag:.2f},{ra:.6f},{dec:.6f}," for name, mag, ra, dec in stars]
    return "\n".join(lines) + "\n", len(stars)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    limit = float(sys.argv[3]) if len(sys.argv) == 4 else DEFAULT_LIMIT
    with open(sys.argv[1], encoding="utf-8") as f:
        text, count = convert(f.read(), limit)
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{sys.argv[2]}: {count} stars")


if __name__ == "__main__":
    main()
