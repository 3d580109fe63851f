#!/usr/bin/env python3
"""Builds the starter atlas data/TOWNS.DAT from the GeoNames place subset.

Usage: make_towns.py SOURCE_DIR OUTPUT_FILE [--list LISTING]

SOURCE_DIR holds places_geonames_subset.tsv (GeoNames, CC BY 4.0) and
tz_offsets_2025.tsv (standard offsets and summer-time flags from tzdata).
The output is the program's atlas file: 49-byte little-endian records, record
0 carrying the place count, records 1..N the places sorted by name. Beside it
goes TOWNZONE.TXT, each place's IANA time-zone name from the GeoNames row, one
"NAME<TAB>Area/City" line per place in the order of the atlas.

Selection: every capital, every place chosen for crescent sighting or for its
observer community, and the other listed places of at least MIN_POPULATION
inhabitants, minus city districts and suburbs of places already present.
The run is deterministic: the same input gives the same bytes.
"""
import csv
import re
import struct
import sys
from pathlib import Path

MIN_POPULATION = 500_000
MAX_PLACES = 1000
RECORD_SIZE = 49

# Districts, boroughs and suburbs of a larger place already in the atlas, and
# GeoNames rows that are not towns; keyed by (asciiname, country code).
EXCLUDED = {
    ("Santo Domingo Oeste", "DO"), ("City of London", "GB"), ("Camayenne", "GN"),
    ("Kowloon", "HK"), ("Masjid Jamie Baitul Muttaqien", "ID"), ("Raigarh Fort", "IN"),
    ("Kalyan", "IN"), ("Pimpri", "IN"), ("Abu Ghurayb", "IQ"), ("Kahriz", "IR"),
    ("Nerima-ku", "JP"), ("Yono", "JP"), ("Sendai", "JP"), ("Alvaro Obregon", "MX"),
    ("Coyoacan", "MX"), ("Gustavo A. Madero", "MX"), ("Iztapalapa", "MX"), ("Tlalpan", "MX"),
    ("Kampung Baru Subang", "MY"), ("Ebute Ikorodu", "NG"), ("Budta", "PH"), ("Malingao", "PH"),
    ("Makati City", "PH"), ("Pasig City", "PH"), ("Taguig", "PH"), ("Sultanah", "SA"),
    ("Grand Dakar", "SN"), ("Pikine", "SN"), ("Bagcilar", "TR"), ("Bahcelievler", "TR"),
    ("Esenler", "TR"), ("UEskuedar", "TR"), ("Umraniye", "TR"), ("Cankaya", "TR"),
    ("Banqiao", "TW"), ("Borough of Bronx", "US"), ("Borough of Queens", "US"),
    ("Brooklyn", "US"), ("Manhattan", "US"), ("North York", "CA"), ("Abobo", "CI"),
    ("Soweto", "ZA"), ("Tembisa", "ZA"), ("Benoni", "ZA"), ("Jaboatao", "BR"),
}

# Short or English forms of town names (at most 15 letters and blanks). Where
# two places share a name the bigger keeps it and the other gets a suffix.
NAMES = {
    ("Mecca", "SA"): "MAKKAH", ("Medina", "SA"): "MADINAH",
    ("Andorra la Vella", "AD"): "ANDORRA", ("San Miguel de Tucuman", "AR"): "TUCUMAN",
    ("Hamilton", "BM"): "HAMILTON BM", ("Bandar Seri Begawan", "BN"): "B SERI BEGAWAN",
    ("Santa Cruz de la Sierra", "BO"): "SANTA CRUZ", ("Jaboatao dos Guararapes", "BR"): "JABOATAO",
    ("Sao Bernardo do Campo", "BR"): "SAO BERNARDO", ("Sao Jose dos Campos", "BR"): "SAO JOSE CAMPOS",
    ("San Jose", "US"): "SAN JOSE USA", ("Santiago de Cuba", "CU"): "SANTIAGO CUBA",
    ("Flying Fish Cove", "CX"): "FLYINGFISH COVE", ("Frankfurt am Main", "DE"): "FRANKFURT",
    ("Santiago de los Caballeros", "DO"): "STGO CABALLEROS", ("Laayoune / El Aaiun", "EH"): "LAAYOUNE",
    ("Cordoba", "ES"): "CORDOBA SPAIN", ("Valencia", "ES"): "VALENCIA SPAIN",
    ("Palikir - National Government Center", "FM"): "PALIKIR", ("Saint Peter Port", "GG"): "ST PETER PORT",
    ("City of Balikpapan", "ID"): "BALIKPAPAN", ("Bandarlampung", "ID"): "BANDAR LAMPUNG",
    ("Hyderabad", "PK"): "HYDERABAD PK", ("George Town", "KY"): "GEORGE TOWN KY",
    ("Kingston", "NF"): "KINGSTON NF", ("Ciudad Nezahualcoyotl", "MX"): "NEZAHUALCOYOTL",
    ("Naucalpan de Juarez", "MX"): "NAUCALPAN", ("Puebla de Zaragoza", "MX"): "PUEBLA",
    ("Santiago de Queretaro", "MX"): "QUERETARO", ("Nizhniy Novgorod", "RU"): "NIZHNY NOVGOROD",
    ("Saint Petersburg", "RU"): "ST PETERSBURG", ("Rostov-na-Donu", "RU"): "ROSTOV ON DON",
    ("Port-aux-Francais", "TF"): "PT AUX FRANCAIS", ("Charlotte Amalie", "VI"): "C AMALIE",
    ("Ho Chi Minh City", "VN"): "HO CHI MINH", ("Pietermaritzburg", "ZA"): "PIETERMARITZBRG",
    ("New York City", "US"): "NEW YORK", ("Washington, D. C.", "US"): "WASHINGTON DC",
    ("Muenchen", "DE"): "MUNICH", ("Koeln", "DE"): "COLOGNE", ("Goeteborg", "SE"): "GOTHENBURG",
    ("Milano", "IT"): "MILAN", ("Napoli", "IT"): "NAPLES", ("Genova", "IT"): "GENOA",
    ("Sevilla", "ES"): "SEVILLE", ("Suigen", "KR"): "SUWON", ("Rangoon", "MM"): "YANGON",
    ("Mercin", "TR"): "MERSIN", ("Cebu City", "PH"): "CEBU",
}

# Country names from the tzdata list, shortened to at most 15 letters.
COUNTRIES = {
    "Antigua & Barbuda": "ANTIGUA", "Bosnia & Herzegovina": "BOSNIA",
    "Central African Rep.": "CENTRAL AFRICAN", "Christmas Island": "CHRISTMAS IS",
    "Cocos (Keeling) Islands": "COCOS ISLANDS", "Congo (Dem. Rep.)": "DR CONGO",
    "Congo (Rep.)": "CONGO", "Curaçao": "CURACAO", "Côte d'Ivoire": "IVORY COAST",
    "Dominican Republic": "DOMINICAN REP", "Equatorial Guinea": "EQUAT GUINEA",
    "Eswatini (Swaziland)": "ESWATINI", "Falkland Islands": "FALKLAND IS",
    "French Polynesia": "FR POLYNESIA", "French S. Terr.": "FRENCH S TERR",
    "Guinea-Bissau": "GUINEA BISSAU", "Korea (North)": "NORTH KOREA", "Korea (South)": "SOUTH KOREA",
    "Marshall Islands": "MARSHALL IS", "Myanmar (Burma)": "MYANMAR",
    "Northern Mariana Islands": "N MARIANA IS", "Papua New Guinea": "PAPUA N GUINEA",
    "Réunion": "REUNION", "Samoa (American)": "AMERICAN SAMOA", "Samoa (western)": "SAMOA",
    "Sao Tome & Principe": "SAO TOME", "South Georgia & the South Sandwich Islands": "SOUTH GEORGIA",
    "St Kitts & Nevis": "ST KITTS NEVIS", "St Maarten (Dutch)": "SINT MAARTEN",
    "St Martin (French)": "SAINT MARTIN", "St Pierre & Miquelon": "ST PIERRE",
    "Svalbard & Jan Mayen": "SVALBARD", "Trinidad & Tobago": "TRINIDAD",
    "Turks & Caicos Is": "TURKS CAICOS", "United Arab Emirates": "UAE",
    "Virgin Islands (UK)": "BRIT VIRGIN IS", "Virgin Islands (US)": "US VIRGIN IS",
    "Wallis & Futuna": "WALLIS FUTUNA", "Åland Islands": "ALAND ISLANDS",
    "United States": "USA", "": "KOSOVO",
}
UK_PARTS = {"ENG": "ENGLAND", "SCT": "SCOTLAND", "WLS": "WALES", "NIR": "N IRELAND"}

# Zone names of the 2013 GeoNames dump that tzdata has since renamed or merged;
# the old names survive only as backward links, which newer systems may drop.
RENAMED_ZONES = {
    "America/Godthab": "America/Nuuk", "America/Montreal": "America/Toronto",
    "Asia/Chongqing": "Asia/Shanghai", "Asia/Harbin": "Asia/Shanghai", "Asia/Rangoon": "Asia/Yangon",
    "Europe/Kiev": "Europe/Kyiv", "Europe/Zaporozhye": "Europe/Kyiv",
}
ZONE_NAMES_FILE = "TOWNZONE.TXT"
ZONE_NAMES_HEADER = "# IANA time-zone names of the places in TOWNS.DAT, in its order: NAME<TAB>Area/City\n"

# Places not in the GeoNames subset, and exact values the program relies on:
# MAKKAH must match the program's built-in default place.
FIXED = {
    "MAKKAH": dict(country="SAUDI ARABIA", lat=21.4225, lon=39.8262, zone_h=3.0, height=277, summer=0),
}
EXTRA = [
    # The Royal Observatory on the prime meridian.
    dict(name="GREENWICH", country="ENGLAND", lat=51.4778, lon=0.0, zone_h=0.0, height=46, summer=1,
         tz="Europe/London"),
]


def letters_only(text):
    text = text.replace("'", "").replace("`", "")
    text = re.sub(r"[^A-Za-z ]", " ", text)
    return " ".join(text.upper().split())


def town_name(row):
    key = (row["asciiname"], row["country_code"])
    if key in NAMES:
        return NAMES[key]
    name = row["asciiname"]
    if row["country_code"] == "JP":
        name = re.sub(r"-shi$", "", name)
    return letters_only(name)


def country_name(row):
    if row["country_code"] == "GB":
        return UK_PARTS[row["admin1_code"]]
    return letters_only(COUNTRIES.get(row["country_name"], row["country_name"]))


def height_of(row):
    text = row["elevation"] or row["dem"]
    value = int(float(text)) if text else 0
    return min(max(value, 0), 9999)


def short_string(text):
    raw = text.encode("ascii")
    assert 0 < len(raw) <= 15 and re.fullmatch(r"[A-Z]+( [A-Z]+)*", text), text
    return bytes([len(raw)]) + raw.ljust(15, b"\0")


def record(place):
    return (struct.pack("<h", 0) + short_string(place["name"]) + short_string(place["country"]) +
            struct.pack("<Bfffh", place["summer"], place["lat"], place["lon"], place["zone_h"] * 15.0,
                        place["height"]))


def main(argv):
    if len(argv) not in (3, 5) or (len(argv) == 5 and argv[3] != "--list"):
        sys.exit(__doc__)
    source, output = Path(argv[1]), Path(argv[2])
    with open(source / "tz_offsets_2025.tsv", encoding="utf-8") as f:
        zones = {r["timezone"]: r for r in csv.DictReader(f, delimiter="\t")}
    with open(source / "places_geonames_subset.tsv", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))

    places = []
    for row in rows:
        if (row["asciiname"], row["country_code"]) in EXCLUDED:
            continue
        if row["selected_because"] == "population" and int(row["population"]) < MIN_POPULATION:
            continue
        zone = zones[row["timezone"]]
        place = dict(name=town_name(row), country=country_name(row), lat=float(row["latitude"]),
                     lon=float(row["longitude"]), zone_h=float(zone["standard_offset_h"]),
                     height=height_of(row), summer=int(zone["summer_time_2025"]),
                     tz=RENAMED_ZONES.get(row["timezone"], row["timezone"]))
        place.update(FIXED.get(place["name"], {}))
        places.append(place)
    places += EXTRA

    names = [p["name"] for p in places]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        sys.exit("duplicate town names: " + ", ".join(duplicates))
    if len(places) > MAX_PLACES:
        sys.exit(f"{len(places)} places, the atlas holds at most {MAX_PLACES}")
    places.sort(key=lambda p: p["name"])

    header = struct.pack("<h", len(places)).ljust(RECORD_SIZE, b"\0")
    data = header + b"".join(record(p) for p in places)
    assert len(data) == RECORD_SIZE * (len(places) + 1)
    output.write_bytes(data)
    zone_names = ZONE_NAMES_HEADER + "".join(f"{p['name']}\t{p['tz']}\n" for p in places)
    (output.parent / ZONE_NAMES_FILE).write_text(zone_names, encoding="ascii", newline="\n")
    if len(argv) == 5:
        with open(argv[4], "w", encoding="ascii") as f:
            for p in places:
                f.write(f"{p['name']:<15} {p['country']:<15} {p['lat']:9.4f} {p['lon']:9.4f} "
                        f"{p['zone_h']:+6.2f} {p['height']:5d} {p['summer']} {p['tz']}\n")
    print(f"{output}: {len(places)} places, {len(data)} bytes")


if __name__ == "__main__":
    main(sys.argv)
