#!/usr/bin/env python3
"""Builds data/worldmap.dat, the coastlines of the world map, from Natural Earth.

Input: the Natural Earth 1:50m land polygons as TopoJSON (world-atlas
packaging, file world-atlas-land-50m.topojson.json in the folder given on the
command line). Every arc of the land object is one stretch of coastline, so
the arcs are written as polylines as they are; no polygon needs assembling.

Output format (text, lines of at most 255 characters):
  "*"                       ends a polyline, the next point starts a new one
  "x<lon>y<lat>x<lon>y<lat>" points in decimal degrees, east and north positive

Processing:
  * the artificial edges that close the land polygons along (or jump across)
    the antimeridian and around the South Pole are cut out (they are not coastline);
  * each polyline is thinned with Douglas-Peucker at TOLERANCE degrees, well
    below one pixel of a 1024 x 768 map (0.35 degrees of longitude per pixel);
  * islands smaller than MIN_EXTENT degrees in both directions are dropped:
    on the largest screen they would be a single dot.

Usage: convert_worldmap.py SOURCE_DIR OUTPUT_FILE [TOLERANCE]
"""
import json
import math
import sys

TOLERANCE = 0.06        # degrees
MIN_EXTENT = 0.15       # degrees
POINTS_PER_LINE = 12    # x-123.45y-67.89 is at most 15 characters
EDGE = 0.01             # how close to +-180 counts as "on the antimeridian" (the grid step is 0.0036)


def decode_arcs(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def artificial(a, b):
    """An edge that only closes a polygon: along or across the antimeridian, or near the pole."""
    on_meridian = abs(abs(a[0]) - 180) < EDGE and abs(abs(b[0]) - 180) < EDGE
    across = abs(a[0] - b[0]) > 180
    at_pole = a[1] < -84.9 and b[1] < -84.9
    return on_meridian or across or at_pole


def split_at_artificial_edges(points):
    pieces, current = [], [points[0]]
    for a, b in zip(points, points[1:]):
        if artificial(a, b):
            if len(current) > 1:
                pieces.append(current)
            current = [b]
        else:
            current.append(b)
    if len(current) > 1:
        pieces.append(current)
    return pieces


def distance_to_segment(p, a, b):
    ax, ay = a
    bx, by = b
    px, py = p
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return math.hypot(px - ax, py - ay)
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def simplify(points, tolerance):
    """Douglas-Peucker, iterative (arcs hold thousands of points)."""
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, index = 0.0, -1
        for i in range(first + 1, last):
            d = distance_to_segment(points[i], points[first], points[last])
            if d > worst:
                worst, index = d, i
        if worst > tolerance:
            keep[index] = True
            stack.append((first, index))
            stack.append((index, last))
    return [p for p, k in zip(points, keep) if k]


def number(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    source = argv[1].rstrip("/") + "/world-atlas-land-50m.topojson.json"
    tolerance = float(argv[3]) if len(argv) > 3 else TOLERANCE
    with open(source, encoding="utf-8") as f:
        topo = json.load(f)

    polylines = []
    for arc in decode_arcs(topo):
        for piece in split_at_artificial_edges(arc):
            lons = [p[0] for p in piece]
            lats = [p[1] for p in piece]
            if max(lons) - min(lons) < MIN_EXTENT and max(lats) - min(lats) < MIN_EXTENT:
                continue
            polylines.append(simplify(piece, tolerance))

    lines = []
    total = 0
    for poly in polylines:
        lines.append("*")
        for i in range(0, len(poly), POINTS_PER_LINE):
            chunk = poly[i:i + POINTS_PER_LINE]
            lines.append("".join(f"x{number(x)}y{number(y)}" for x, y in chunk))
        total += len(poly)
    assert all(len(line) <= 255 for line in lines)
    with open(argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{len(polylines)} polylines, {total} points, tolerance {tolerance} deg")


if __name__ == "__main__":
    main(sys.argv)
