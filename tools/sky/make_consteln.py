#!/usr/bin/env python3
"""Writes consteln.dat from the d3-celestial constellation data.

Usage: make_consteln.py PATH/TO/consteln-folder PATH/TO/bsc5.dat OUTPUT/consteln.dat

Reads constellations.lines.json (one MultiLineString of stick-figure lines per
constellation) and constellations.json (the name positions) of the folder; bsc5.dat
tells which constellation each figure star belongs to.

consteln.dat is text with LF line ends, J2000.0, each line read by its first character:
  ';'        a comment (any line not starting with '*', 'x', 'X' or '#' is ignored)
  '#'        a name position: '#', the three-letter abbreviation, a blank, then
             RA (decimal hours),Dec (decimal degrees)
  '*'        ends a figure; the next point starts a new one with the pen up
  'x' / 'X'  points x<RA hours>y<Dec degrees> with nothing between them, at most
             POINTS_PER_LINE a line; the segments ending at the points of a line
             starting with 'x' are solid, with 'X' dotted
Every polyline of the source becomes one figure, or several where it crosses 0 h: there
it is cut in two, and the segment across 0 h goes with the piece on the 24 h side, its
other end written past 24 h (0.1 h as 24.1 h). So the right ascension of a figure never
jumps by more than 12 h between neighbours, never goes below 0 h, and the equatorial
chart draws each piece on its own side instead of a line across the whole chart.
A segment that reaches a star of another constellation (Alpheratz in the square of
Pegasus, Elnath in Auriga, the stars of Ophiuchus that the Serpent crosses, ...) is
dotted; all others are solid. The run is deterministic.
"""
import json
import math
import os
import sys

POINTS_PER_LINE = 6
MATCH_DEGREES = 0.02  # a figure point this close to a catalogue star is that star

HEADER = [
    "; consteln.dat - constellation figures and name positions, equinox J2000.0",
    "; Constellation figures: d3-celestial data, Copyright (c) 2015 Olaf Frohn,",
    "; BSD-3-Clause licence (see LICENSE-constellations.txt beside this file).",
    "; '#' name position, '*' ends a figure, 'x' solid and 'X' dotted points.",
]


def ra_hours(lon):
    """GeoJSON longitude (RA folded into -180..180 degrees) as RA hours 0..24."""
    return (lon + 360.0 if lon < 0 else lon) / 15.0


def read_bsc_constellations(text):
    """(RA degrees, Dec degrees, constellation) of every catalogue star with a Bayer or
    Flamsteed name, for telling whose star a figure point is."""
    stars = []
    for line in text.splitlines():
        line = line.ljust(110)
        con = line[11:14].strip()
        if not con or not line[75:77].strip():
            continue
        ra = (int(line[75:77]) + int(line[77:79]) / 60 + float(line[79:83]) / 3600) * 15
        dec = int(line[84:86]) + int(line[86:88]) / 60 + int(line[88:90]) / 3600
        stars.append((ra, -dec if line[83] == "-" else dec, con))
    return stars


def owner(stars, ra_deg, dec):
    """The constellation of the catalogue star at the point, or None."""
    best, best_d = None, MATCH_DEGREES
    for sra, sdec, con in stars:
        if abs(sdec - dec) > best_d:
            continue
        dra = (sra - ra_deg + 180.0) % 360.0 - 180.0
        d = math.hypot(dra * math.cos(math.radians(dec)), sdec - dec)
        if d < best_d:
            best, best_d = con, d
    return best


def split_at_zero_hours(ras, decs, dotted):
    """Pieces (points, dotted) of one polyline with RA hours 0..24: cut where a segment
    crosses 0 h, that segment kept on the 24 h side with its other end past 24 h."""
    pieces = []
    points, flags = [(ras[0], decs[0])], [False]
    for i in range(1, len(ras)):
        step = ras[i] - ras[i - 1]
        if abs(step) <= 12.0:
            points.append((ras[i], decs[i]))
            flags.append(dotted[i])
            continue
        if step < 0:  # from the 24 h side down across 0 h
            points.append((ras[i] + 24.0, decs[i]))
            flags.append(dotted[i])
            pieces.append((points, flags))
            points, flags = [(ras[i], decs[i])], [False]
        else:  # from the 0 h side up across 24 h
            pieces.append((points, flags))
            points = [(ras[i - 1] + 24.0, decs[i - 1]), (ras[i], decs[i])]
            flags = [False, dotted[i]]
    pieces.append((points, flags))
    return pieces


def figure_lines(points, dotted):
    """Point lines of one figure. dotted[i] tells the style of the segment that ends at
    point i (i >= 1); the first point, a pen move, goes with the second's style."""
    styles = [dotted[1] if len(points) > 1 else False] + list(dotted[1:])
    lines, i = [], 0
    while i < len(points):
        j = i
        while j < len(points) and j - i < POINTS_PER_LINE and styles[j] == styles[i]:
            j += 1
        text = "".join(f"x{ra:.4f}y{dec:.4f}" for ra, dec in points[i:j])
        lines.append(("X" if styles[i] else "x") + text[1:])
        i = j
    return lines


def convert(lines_json, names_json, stars):
    names = {}
    for f in names_json["features"]:
        lon, lat = f["geometry"]["coordinates"]
        names.setdefault(f["id"], []).append(f"#{f['id']} {ra_hours(lon):.4f},{lat:.4f}")
    out = list(HEADER)
    figures = dotted_segments = 0
    seen = set()
    for f in lines_json["features"]:
        cid = f["id"]
        if len(cid) != 3:
            raise ValueError(f"abbreviation is not three letters: {cid!r}")
        if cid not in seen:  # Serpens comes as two features with one id
            out += names.get(cid, [])
            seen.add(cid)
        for polyline in f["geometry"]["coordinates"]:
            ras = [ra_hours(lon) for lon, _ in polyline]
            decs = [lat for _, lat in polyline]
            foreign = [owner(stars, lon % 360.0, lat) not in (None, cid) for lon, lat in polyline]
            dotted = [False] + [foreign[i - 1] or foreign[i] for i in range(1, len(polyline))]
            dotted_segments += sum(dotted)
            for points, flags in split_at_zero_hours(ras, decs, dotted):
                if len(points) < 2:
                    continue  # a lone pen move left at the end of a cut
                out.append("*")
                out += figure_lines(points, flags)
                figures += 1
    return "\n".join(out) + "\n", len(seen), figures, dotted_segments


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder = sys.argv[1]
    with open(os.path.join(folder, "constellations.lines.json"), encoding="utf-8") as f:
        lines_json = json.load(f)
    with open(os.path.join(folder, "constellations.json"), encoding="utf-8") as f:
        names_json = json.load(f)
    with open(sys.argv[2], encoding="ascii") as f:
        stars = read_bsc_constellations(f.read())
    text, count, figures, dotted = convert(lines_json, names_json, stars)
    with open(sys.argv[3], "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    print(f"{sys.argv[3]}: {count} constellations, {figures} figures, {dotted} dotted segments")


if __name__ == "__main__":
    main()
