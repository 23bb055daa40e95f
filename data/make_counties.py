#!/usr/bin/env python3
"""Writes counties.tsv: the county tables of the sixteen rated states.

Names and codes come from the Census county list (2010 vintage). Region flags,
county yields and high-coverage flags are the sample values listed
below; every other yield and flag is 0 until the complete rating data
is supplied.

    python3 data/make_counties.py [census-county-fips-2010.tsv] > data/counties.tsv

Without an argument it reads sources/census-county-fips-2010.tsv next to this script.
"""

import sys
from pathlib import Path

DEFAULT_CENSUS = Path(__file__).resolve().parent / "sources" / "census-county-fips-2010.tsv"

# (state_fips, expected county count, codes carry the state prefix)
STATES = [
    (5, 75, True),
    (8, 63, True),
    (16, 44, True),
    (17, 102, False),
    (18, 92, True),
    (19, 99, False),
    (20, 105, True),
    (21, 120, True),
    (26, 83, False),
    (27, 87, False),
    (29, 115, True),
    (38, 53, False),
    (39, 88, False),
    (40, 77, True),
    (46, 66, False),
    (47, 95, True),
]

# Broomfield (8014) was created after the tables were drawn up.
LEFT_OUT = {(8, 14)}

# Counties listed after the state's last county in code order.
LISTED_LAST = {29: [186, 510]}

# Display names that differ from the Census name without " County":
# (state, county) -> (Census name, display name).
SPELLINGS = {
    (17, 37): ("DeKalb", "DeKalb"),
    (17, 39): ("De Witt", "DeWitt"),
    (17, 43): ("DuPage", "DuPage"),
    (17, 85): ("Jo Daviess", "JoDaviess"),
    (17, 99): ("LaSalle", "LaSalle"),
    (17, 161): ("Rock Island", "RockIsland"),
    (17, 163): ("St. Clair", "St.Clair"),
    (18, 33): ("DeKalb", "De Kalb"),
    (18, 91): ("LaPorte", "La Porte"),
    (27, 73): ("Lac qui Parle", "Lac Qui Parle"),
    (29, 510): ("St. Louis city", "St. Louis City"),
    (39, 161): ("Van Wert", "VanWert"),
}

MN_SOUTHERN = {
    11: "Big Stone", 13: "Blue Earth", 15: "Brown", 19: "Carver", 23: "Chippewa", 33: "Cottonwood",
    37: "Dakota", 39: "Dodge", 41: "Douglas", 43: "Faribault", 45: "Fillmore", 47: "Freeborn",
    49: "Goodhue", 51: "Grant", 53: "Hennepin", 55: "Houston", 63: "Jackson", 67: "Kandiyohi",
    73: "Lac Qui Parle", 79: "Le Sueur", 81: "Lincoln", 83: "Lyon", 85: "McLeod", 91: "Martin",
    93: "Meeker", 99: "Mower", 101: "Murray", 103: "Nicollet", 105: "Nobles", 109: "Olmsted",
    117: "Pipestone", 121: "Pope", 127: "Redwood", 129: "Renville", 131: "Rice", 133: "Rock",
    139: "Scott", 143: "Sibley", 145: "Stearns", 147: "Steele", 149: "Stevens", 151: "Swift",
    155: "Traverse", 157: "Wabasha", 161: "Waseca", 165: "Watonwan", 169: "Winona", 171: "Wright",
    173: "Yellow Medicine",
}
SD_EASTERN = {
    9: "Bon Homme", 11: "Brookings", 27: "Clay", 29: "Codington", 35: "Davison", 39: "Deuel",
    51: "Grant", 57: "Hamlin", 61: "Hanson", 67: "Hutchinson", 77: "Kingsbury", 79: "Lake",
    83: "Lincoln", 87: "McCook", 97: "Miner", 99: "Minnehaha", 101: "Moody", 111: "Sanborn",
    125: "Turner", 127: "Union", 135: "Yankton",
}
REGION_COUNTS = {27: 49, 46: 21}

# Known county yields, crop order Corn, Soybeans, Spring Wheat, Canola,
# Sunflower, Barley, Winter Wheat; keyed by (state, county number).
YIELDS = {
    (17, 1): ("Adams", [116, 37, 0, 0, 0, 0, 0]),
    (17, 3): ("Alexander", [90, 29, 0, 0, 0, 0, 0]),
    (27, 5): ("Becker", [90, 25, 37, 0, 0, 0, 0]),
    (38, 3): ("Barnes", [74, 26, 49, 800, 1270, 49, 0]),
    (46, 7): ("Bennett", [109, 0, 26.5, 0, 0, 0, 26.5]),
    (16, 5): ("Bannock", [0, 0, 73, 1065, 0, 74, 73]),
    (16, 47): ("Gooding", [0, 0, 0, 12395, 0, 0, 0]),
}

# Known high-coverage flags by crop number (1 Corn, 2 Soybeans, 3 Spring Wheat,
# 6 Barley); keyed by (state, county number).
HIGH_COVERAGE = {
    (8, 1): ("Adams", {1: 1, 6: 1, 3: 1}),
    (8, 3): ("Alamosa", {1: 0, 6: 1, 3: 1}),
    (27, 1): ("Aitkin", {1: 0, 2: 0, 6: 1, 3: 1}),
    (27, 3): ("Anoka", {1: 1, 2: 0, 6: 0, 3: 1}),
    (38, 3): ("Barnes", {1: 0, 2: 1, 6: 1, 3: 1}),
    (40, 3): ("Alfalfa", {3: 1}),
    (40, 1): ("Adair", {3: 0}),
}

MAX_NAME = 17


def fail(message):
    sys.exit(f"make_counties.py: {message}")


def read_census(path):
    counties = {}
    with open(path, encoding="ascii") as census:
        header = census.readline().rstrip("\n").split("\t")
        if header[:4] != ["state_abbreviation", "state_fips", "county_code", "county_name"]:
            fail(f"{path}: unexpected header {header}")
        for line in census:
            fields = line.rstrip("\n").split("\t")
            state, county, name = int(fields[1]), int(fields[2]), fields[3]
            counties.setdefault(state, []).append((county, name))
    return counties


def display_name(state, county, census_name):
    if census_name.endswith(" County"):
        name = census_name[: -len(" County")]
    elif census_name.endswith(" city"):
        name = census_name
    else:
        fail(f"{state}/{county}: no rule for the name {census_name!r}")
    if (state, county) in SPELLINGS:
        expected, name_shown = SPELLINGS[(state, county)]
        if name != expected:
            fail(f"{state}/{county}: Census name {name!r}, expected {expected!r}")
        name = name_shown
    elif name.endswith(" city"):
        fail(f"{state}/{county}: independent city {census_name!r} has no display name")
    if len(name) > MAX_NAME:
        fail(f"{state}/{county}: {name!r} is longer than {MAX_NAME} characters")
    return name


def check_named(table, state, names, what):
    for county, listed in table.items():
        if names.get(county) != listed:
            fail(f"{what}: {state}/{county} is {names.get(county)!r}, listed as {listed!r}")


def main():
    census_path = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_CENSUS
    census = read_census(census_path)
    out = sys.stdout
    out.write("# County tables of the sixteen rated states; written by make_counties.py, see README.md.\n")
    out.write("# state\tcounty\tname\tcorn\tsoybeans\tspring_wheat\tcanola\tsunflower\tbarley\twinter_wheat"
              "\tregion\thc_corn\thc_soybeans\thc_spring_wheat\thc_canola\thc_sunflower\thc_barley"
              "\thc_winter_wheat\n")
    used_yields, used_flags = set(), set()
    for state, count, prefixed in STATES:
        rows = [(c, n) for c, n in sorted(census[state]) if (state, c) not in LEFT_OUT]
        last = LISTED_LAST.get(state, [])
        rows = [r for r in rows if r[0] not in last] + [r for r in rows if r[0] in last]
        if len(rows) != count:
            fail(f"state {state}: {len(rows)} counties, the state table has {count}")
        names = {c: display_name(state, c, n) for c, n in rows}
        if state == 27:
            check_named(MN_SOUTHERN, state, names, "Minnesota southern counties")
        if state == 46:
            check_named(SD_EASTERN, state, names, "South Dakota eastern counties")
        region_set = MN_SOUTHERN if state == 27 else SD_EASTERN if state == 46 else {}
        if state in REGION_COUNTS and len(region_set) != REGION_COUNTS[state]:
            fail(f"state {state}: {len(region_set)} region-1 counties, expected {REGION_COUNTS[state]}")
        for county, _ in rows:
            name = names[county]
            yields = [0] * 7
            if (state, county) in YIELDS:
                listed, yields = YIELDS[(state, county)]
                check_named({county: listed}, state, names, "yields")
                used_yields.add((state, county))
            flags = [0] * 7
            if (state, county) in HIGH_COVERAGE:
                listed, by_crop = HIGH_COVERAGE[(state, county)]
                check_named({county: listed}, state, names, "high-coverage flags")
                for crop, flag in by_crop.items():
                    flags[crop - 1] = flag
                used_flags.add((state, county))
            region = 1 if county in region_set else 0
            code = state * 1000 + county if prefixed else county
            fields = [state, code, name] + [f"{y:g}" for y in yields] + [region] + flags
            out.write("\t".join(str(f) for f in fields) + "\n")
    if used_yields != set(YIELDS) or used_flags != set(HIGH_COVERAGE):
        fail("a sample county is missing from the Census list")


if __name__ == "__main__":
    main()
