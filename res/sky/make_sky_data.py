#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
"""Writes the real sky's data files, once, from catalogues Debian packages:

  stars.csv   the stars to magnitude 4.5 within 20 degrees of the ecliptic,
              from the Swiss Ephemeris' fixed-star file sefstars.txt
              (package swe-basic-data), converted from ICRS right ascension
              and declination to J2000 ecliptic longitude and latitude;
  constellation_boundaries.csv
              the IAU constellation boundaries as Roman (1987) tabulated
              them, in right ascension and declination of B1875.0, from
              the copy astropy keeps (package python3-astropy).

The third file, constellation_names.csv, is written by hand; this script
only checks that it names every constellation of the boundaries.

Run it with Debian's python3 after `apt-get install swe-basic-data python3-astropy`:
  /usr/bin/python3 res/sky/make_sky_data.py res/sky
"""
import math
import re
import sys


SEFSTARS = "/usr/share/libswe/ephe/sefstars.txt"
OBLIQUITY_J2000 = math.radians(23.4392911)
# Roman's table (CDS catalogue VI/42) as astropy ships it.
ROMAN87 = "/usr/lib/python3/dist-packages/astropy/coordinates/data/constellation_data_roman87.dat"

def ecliptic(ra, dec):
    """J2000 ecliptic longitude and latitude, degrees, of an ICRS position (radians)."""
    e = OBLIQUITY_J2000
    lat = math.asin(math.sin(dec) * math.cos(e) - math.cos(dec) * math.sin(e) * math.sin(ra))
    lon = math.atan2(math.sin(ra) * math.cos(e) + math.tan(dec) * math.sin(e), math.cos(ra))
    return math.degrees(lon) % 360.0, math.degrees(lat)


def stars():
    seen, rows = set(), []
    for line in open(SEFSTARS, encoding="latin-1"):
        if line.startswith("#") or line.count(",") < 14:
            continue
        f = [x.strip() for x in line.split(",")]
        name, designation, frame = f[0], f[1], f[2]
        # Stars only, by their Bayer or Flamsteed name ("alTau", "omePsc"), not
        # the file's reference points and galaxies.
        if frame != "ICRS" or designation in seen or not re.fullmatch(r"[a-z0-9]+[A-Z][a-z]{2}", designation):
            continue
        try:
            ra = math.radians(15 * (float(f[3]) + float(f[4]) / 60 + float(f[5]) / 3600))
            sign = -1 if f[6].startswith("-") else 1
            dec = math.radians(sign * (abs(float(f[6])) + float(f[7]) / 60 + float(f[8]) / 3600))
            mag = float(f[13])
        except ValueError:
            continue
        lon, lat = ecliptic(ra, dec)
        if mag <= 4.5 and abs(lat) <= 20:
            seen.add(designation)
            rows.append((lon, lat, mag, designation, name))
    return sorted(rows)


def boundaries():
    """Roman's strips in the table's order (decreasing lower declination):
    lower and upper right ascension (hours), lower declination (degrees),
    abbreviation, B1875.0, the numbers as published."""
    rows = []
    for line in open(ROMAN87, encoding="ascii"):
        f = line.split()
        if not line.startswith("#") and len(f) == 4:
            rows.append(f)
    return rows


def names(out):
    """The abbreviations of the hand-written names file."""
    rows = [l.split(",") for l in open(out + "/constellation_names.csv", encoding="utf-8") if not l.startswith("#")]
    return {r[0] for r in rows if len(r) == 4}


def main(out):
    header = "# SPDX-License-Identifier: CC0-1.0\n# Written by make_sky_data.py from sefstars.txt (Swiss Ephemeris, package swe-basic-data).\n"
    with open(out + "/stars.csv", "w", encoding="utf-8") as f:
        f.write(header + "# longitude,latitude (J2000 ecliptic, degrees),magnitude,designation,name\n")
        for lon, lat, mag, designation, name in stars():
            f.write(f"{lon:.3f},{lat:.3f},{mag:.2f},{designation},{name}\n")
    strips = boundaries()
    unnamed = {r[3] for r in strips} - names(out)
    if unnamed:
        sys.exit("constellation_names.csv does not name " + " ".join(sorted(unnamed)))
    with open(out + "/constellation_boundaries.csv", "w", encoding="utf-8") as f:
        f.write("# SPDX-License-Identifier: BSD-3-Clause\n# SPDX-FileCopyrightText: 2011-2017 Astropy Developers\n")
        f.write("# Written by make_sky_data.py from constellation_data_roman87.dat (astropy, package python3-astropy),\n")
        f.write("# Roman's table of the IAU boundaries (Roman 1987, PASP 99, 695; CDS catalogue VI/42).\n")
        f.write("# ra_from,ra_to (hours),dec_from (degrees),abbreviation: B1875.0, by decreasing dec_from\n")
        for row in strips:
            f.write(",".join(row) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
