#!/usr/bin/env python3
"""Writes STARDATA.DAT from the Yale Bright Star Catalogue (BSC5, bsc5.dat).

Usage: make_stardata.py PATH/TO/bsc5.dat OUTPUT/STARDATA.DAT

STARDATA.DAT is a headerless file of 9-byte records, one per star with a V magnitude,
in catalogue (HR) order, positions for the equinox J2000.0:
  0 RA hours   1 RA minutes   2 RA whole seconds
  3 Dec sign ('-' south, blank north)   4 Dec degrees   5 Dec minutes
  6 marker (always a blank here)        7-8 magnitude x 100, signed 16-bit little-endian
The catalogue's tenths of a second of RA are rounded to whole seconds and its seconds of
declination to whole minutes, each carried upwards (60 s into the minutes, 24 h to 0 h,
60' into the degrees); a star just south of the equator keeps its '-' at 0 deg 0'.
Proper motion is left out. The run is deterministic.
"""
import struct
import sys

RECORD = struct.Struct("<BBBcBBch")


def columns(line, first, last):
    """The text of 1-based inclusive columns first..last (blank past the line end)."""
    return line[first - 1:last].ljust(last - first + 1)


def star_record(line):
    """The record of one catalogue line, or None when it has no position or magnitude."""
    ra_h, ra_m, ra_s = columns(line, 76, 77), columns(line, 78, 79), columns(line, 80, 83)
    sign, de_d, de_m, de_s = (columns(line, 84, 84), columns(line, 85, 86),
                              columns(line, 87, 88), columns(line, 89, 90))
    vmag = columns(line, 103, 107)
    if not ra_h.strip() or not de_d.strip() or not vmag.strip():
        return None
    hours, minutes = int(ra_h), int(ra_m)
    seconds = int(float(ra_s) + 0.5)  # halves upwards, as catalogues round
    if seconds == 60:
        seconds, minutes = 0, minutes + 1
    if minutes == 60:
        minutes, hours = 0, hours + 1
    hours %= 24
    degrees = int(de_d)
    arcmin = int(de_m) + (1 if int(de_s) >= 30 else 0)
    if arcmin == 60:
        arcmin, degrees = 0, degrees + 1
    if degrees > 90 or (degrees == 90 and arcmin > 0):
        raise ValueError(f"declination beyond the pole: {line[:14]!r}")
    if sign not in "+-":
        raise ValueError(f"declination sign {sign!r}: {line[:14]!r}")
    magnitude = round(float(vmag) * 100)
    return RECORD.pack(hours, minutes, seconds, b"-" if sign == "-" else b" ",
                       degrees, arcmin, b" ", magnitude)


def convert(text):
    records = [r for r in (star_record(line) for line in text.splitlines() if line.strip()) if r]
    return b"".join(records), len(records)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="ascii") as f:
        data, count = convert(f.read())
    with open(sys.argv[2], "wb") as f:
        f.write(data)
    print(f"{sys.argv[2]}: {count} stars, {len(data)} bytes")


if __name__ == "__main__":
    main()
