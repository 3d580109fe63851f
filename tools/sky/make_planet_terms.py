#!/usr/bin/env python3
"""Writes the C++ coefficient tables of the planetary series from a plain-text table file.

Usage: make_planet_terms.py PATH/TO/series.txt OUTPUT/planet_series_terms.inc

The table file holds the low-precision analytical series of the Sun and the planets
(Montenbruck & Pfleger, Astronomy on the Personal Computer) one record a line:
  MEMBER member own-planet a b             the member's own mean anomaly (revolutions)
  ANOM member planet a b                   another anomaly of that member's routine
  GROUP member group disturber n nell i1min i1max imin imax phase
  TERM member group i1 i it dlc dls drc drs dbc dbs
  DIRECT member argument it dlc dls drc drs dbc dbs
  LONGPER member a b amp
  DLPOLY member c0 c1 c2
  CLOSE member L0 c1 c2 R0 R1 R2 Runit B0 B1 B2
Every group's term count and count of elliptic terms is checked against its header,
every term with it > 0 against the term before it, and every multiple against the
table ranges of the evaluator (own -12..19, disturbers -12..+19). The numbers are
written with the decimals they have in the table. The run is deterministic.
"""
import re
import sys

PLANETS = ["MERCURY", "VENUS", "EARTH", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO"]
LUNAR = {"D": "MOON_D", "A": "MOON_A", "U": "MOON_U"}
MEMBERS = ["SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO"]
MAX_ANOMALIES = 8
MULTIPLE_MIN, MULTIPLE_MAX = -12, 19


def cname(name):
    """JUPITER_SATURN -> JupiterSaturn."""
    return "".join(part.capitalize() for part in name.split("_"))


def real(text):
    """A C++ long double literal with the decimals of the table."""
    float(text)  # must be a number
    if "." not in text and "e" not in text.lower():
        text += ".0"
    return text + "L"


def read(path):
    members = {}
    for raw in open(path, encoding="ascii"):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        kind, name, rest = line[0], line[1], line[2:]
        if kind == "MEMBER":
            members[name] = {"own": rest[0], "anomalies": [(rest[0], rest[1], rest[2])],
                                       "groups": [], "direct": [], "longper": [], "poly": None,
                                       "close": None}
            continue
        m = members[name]
        if kind == "ANOM":
            m["anomalies"].append((rest[0], rest[1], rest[2]))
        elif kind == "GROUP":
            group, disturber, n, nell, i1min, i1max, imin, imax, phase = rest
            m["groups"].append({"name": group, "disturber": disturber, "n": int(n), "nell": int(nell),
                                "i1": (int(i1min), int(i1max)), "i": (int(imin), int(imax)),
                                "phase": phase, "terms": []})
        elif kind == "TERM":
            group = m["groups"][-1]
            if group["name"] != rest[0]:
                raise ValueError(f"{name}: term of {rest[0]} inside group {group['name']}")
            group["terms"].append((int(rest[1]), int(rest[2]), int(rest[3]), rest[4:10]))
        elif kind == "DIRECT":
            m["direct"].append((rest[0], int(rest[1]), rest[2:8]))
        elif kind == "LONGPER":
            m["longper"].append(rest[0:3])
        elif kind == "DLPOLY":
            m["poly"] = rest[0:3]
        elif kind == "CLOSE":
            m["close"] = rest[0:10]
        else:
            raise ValueError(f"unknown record {kind}")
    if list(members) != MEMBERS:
        raise ValueError(f"members out of order: {list(members)}")
    return members


def anomaly_index(member, symbol):
    """Index in the member's anomaly list of Mk, D, A or U."""
    names = [a[0] for a in member["anomalies"]]
    planet = LUNAR.get(symbol) or PLANETS[int(symbol[1:]) - 1]
    if planet not in names:
        raise ValueError(f"anomaly {symbol} not in member {member['own']}")
    return names.index(planet)


def multiples(member, argument):
    """The multiples of each anomaly in a linear combination such as 2*M5-6*M6+3*M7."""
    out = [0] * MAX_ANOMALIES
    for sign, factor, symbol in re.findall(r"([+-]?)(?:(\d+)\*)?(M\d|[DAU])", argument):
        k = int(factor or 1) * (-1 if sign == "-" else 1)
        out[anomaly_index(member, symbol)] += k
    rebuilt = re.sub(r"[^0-9A-Z*+-]", "", argument)
    if not rebuilt or not re.fullmatch(r"([+-]?(\d+\*)?(M\d|[DAU]))+", rebuilt):
        raise ValueError(f"argument not understood: {argument}")
    return out


def check(name, m):
    for g in m["groups"]:
        terms = g["terms"]
        if len(terms) != g["n"]:
            raise ValueError(f"{name}/{g['name']}: {len(terms)} terms, header says {g['n']}")
        if sum(1 for t in terms if t[1] == 0) != g["nell"]:
            raise ValueError(f"{name}/{g['name']}: elliptic term count differs from the header")
        for k, (i1, i, it, _) in enumerate(terms):
            if it > 0 and (k == 0 or terms[k - 1][2] != it - 1 or terms[k - 1][:2] != (i1, i)):
                raise ValueError(f"{name}/{g['name']}: term {k + 1} does not extend the one before it")
            if not (g["i1"][0] <= i1 <= g["i1"][1] and g["i"][0] <= i <= g["i"][1]):
                raise ValueError(f"{name}/{g['name']}: term {k + 1} outside the group's multiples")
        lo, hi = min(g["i1"][0], g["i"][0]), max(g["i1"][1], g["i"][1])
        if lo < MULTIPLE_MIN or hi > MULTIPLE_MAX:
            raise ValueError(f"{name}/{g['name']}: multiples beyond the evaluator's tables")
    if len(m["anomalies"]) > MAX_ANOMALIES:
        raise ValueError(f"{name}: too many anomalies")
    for k, (_, it, _) in enumerate(m["direct"]):
        if it > 0 and (k == 0 or m["direct"][k - 1][0] != m["direct"][k][0]):
            raise ValueError(f"{name}: direct term {k + 1} does not extend the one before it")


def cpp_multiples(values):
    return "{" + ", ".join(str(v) for v in values) + "}"


def emit_member(name, m):
    c = cname(name)
    out = [f"// {name.capitalize()}"]
    out.append(f"inline constexpr MeanAnomaly k{c}Anomalies[] = {{")
    for planet, a, b in m["anomalies"]:
        out.append(f"    {{{real(a)}, {real(b)}}},  // {planet}")
    out.append("};")
    for g in m["groups"]:
        out.append(f"inline constexpr SeriesTerm k{c}{cname(g['name'])}Terms[] = {{")
        for i1, i, it, co in g["terms"]:
            out.append(f"    {{{i1}, {i}, {it}, " + ", ".join(real(x) for x in co) + "},")
        out.append("};")
    out.append(f"inline constexpr SeriesGroup k{c}Groups[] = {{")
    for g in m["groups"]:
        phase = [0] * MAX_ANOMALIES if g["phase"] == "0" else multiples(m, g["phase"])
        disturber = [a[0] for a in m["anomalies"]].index(g["disturber"])
        out.append(f"    {{{disturber}, {min(g['i'][0], 0)}, {max(g['i'][1], 0)}, {cpp_multiples(phase)}, "
                   f"k{c}{cname(g['name'])}Terms, {g['nell']}}},  // {g['name']}")
    out.append("};")
    if m["direct"]:
        out.append(f"inline constexpr DirectTerm k{c}Direct[] = {{")
        for argument, it, co in m["direct"]:
            out.append(f"    {{{cpp_multiples(multiples(m, argument))}, {it}, " +
                       ", ".join(real(x) for x in co) + f"}},  // {argument}")
        out.append("};")
    if m["longper"]:
        out.append(f"inline constexpr LongPeriodicTerm k{c}LongPeriodic[] = {{")
        for a, b, amp in m["longper"]:
            out.append(f"    {{{real(a)}, {real(b)}, {real(amp)}}},")
        out.append("};")
    own_lo = min([0, -1] + [g["i1"][0] for g in m["groups"]])
    own_hi = max([1] + [g["i1"][1] for g in m["groups"]])
    poly = m["poly"] or ["0", "0", "0"]
    close = m["close"]
    out.append(f"inline constexpr SeriesMember k{c}Member = {{")
    out.append(f"    k{c}Anomalies, {own_lo}, {own_hi}, k{c}Groups,")
    out.append(f"    {f'k{c}Direct' if m['direct'] else '{}'}, "
               f"{f'k{c}LongPeriodic' if m['longper'] else '{}'},")
    out.append("    {" + ", ".join(real(x) for x in poly) + "},")
    out.append("    {" + ", ".join(real(x) for x in close) + "},")
    out.append("};")
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    members = read(sys.argv[1])
    lines = ["// Coefficients of the planetary series (Montenbruck & Pfleger, Astronomy on the",
             "// Personal Computer), generated by tools/sky/make_planet_terms.py from the",
             "// published tables. Do not edit by hand: rerun the converter.",
             "// Included by planet_series.cpp inside namespace hilalix::planet_tables."]
    total = 0
    for name in MEMBERS:
        check(name, members[name])
        total += sum(len(g["terms"]) for g in members[name]["groups"])
        lines.append("")
        lines += emit_member(name, members[name])
    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{sys.argv[2]}: {len(MEMBERS)} members, {total} terms")


if __name__ == "__main__":
    main()
