// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The IAU constellations: the shipped tables, Roman's rule on points of
// B1875.0, the boundary lines against it, the frame change to B1875.0 and
// back, and the constellation of Mars on real dates against PyEphem.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "constellations.h"
#include "ephemeris.h"

namespace {

using namespace orvendel::real;

std::string ReadSkyFile(const char* name) {
    std::ifstream in(std::string(ORVENDEL_SKY_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Boundaries& Sky() {
    static const Boundaries sky = ParseBoundaries(ReadSkyFile("constellation_boundaries.csv"),
                                                  ParseConstellations(ReadSkyFile("constellation_names.csv")));
    return sky;
}

std::string At(const Boundaries& b, double ra, double dec) {
    const Constellation* c = ConstellationAt(b, ra, dec);
    return c ? c->abbreviation : "(none)";
}

double Tt(int y, int m, int d, int hour = 0, int minute = 0) {
    const TtOrError t = TtFromUtc({y, m, d, hour, minute, 0});
    EXPECT_TRUE(t.ok()) << t.error;
    return t.jd;
}

// Degrees between two directions.
double Separation(double lon1, double lat1, double lon2, double lat2) {
    const double r = M_PI / 180;
    const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                     std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon1 - lon2) * r);
    return std::acos(std::min(1.0, c)) / r;
}

// Roman's table has 357 strips of 88 constellations (Serpens' two parts are
// one); every abbreviation has its names, so none is left named by its
// abbreviation alone.
TEST(Constellations, TheShippedTablesNameEveryStrip) {
    EXPECT_EQ(Sky().Strips().size(), 357u);
    ASSERT_EQ(Sky().Constellations().size(), 88u);
    for (const Constellation& c : Sky().Constellations()) {
        SCOPED_TRACE(c.abbreviation);
        EXPECT_NE(c.french, c.abbreviation);
        EXPECT_FALSE(c.french.empty());
        EXPECT_FALSE(c.english.empty());
    }
    const Constellation* cap = ConstellationAt(Sky(), 301, -26.9);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->latin, "Capricornus");
    EXPECT_EQ(cap->french, "Capricorne");
    EXPECT_EQ(cap->english, "Capricorn");
}

// Comments, short lines, words where numbers go, strips off the sphere or
// running backwards are skipped; a strip of an unnamed abbreviation still
// counts, named by its abbreviation; strips given out of order are looked up
// in Roman's, by decreasing lower declination.
TEST(Constellations, ReadingSkipsCommentsAndBadLines) {
    const Boundaries b = ParseBoundaries(
        "# ra_from,ra_to,dec_from,abbreviation\n"
        "0,24,-90,Bbb\r\n"
        "0,24,0,Aaa\n"
        "0,12\n"
        "x,24,10,Ccc\n"
        "12,25,10,Ccc\n"
        "12,6,10,Ccc\n"
        "0,24,91,Ccc\n"
        "6,12,45,Zzz\n",
        ParseConstellations("# abbreviation,Latin,French,English\n"
                            "Aaa,Alpha,Alpha fr,Alpha en\n"
                            "Bbb,Beta,Beta fr\n"
                            "Aaa,Again,Encore,Again\n"));
    EXPECT_EQ(b.Strips().size(), 3u);
    const struct {
        const char* name;
        double ra, dec;
        const char* expected;
    } cases[] = {
        {"north of 45, inside Zzz's hours", 90, 60, "Zzz"},
        {"north of 45, outside them", 200, 60, "Aaa"},
        {"between 0 and 45", 90, 20, "Aaa"},
        {"south of 0", 90, -20, "Bbb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(At(b, c.ra, c.dec), c.expected);
    }
    const Constellation* a = ConstellationAt(b, 0, 10);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->latin, "Alpha");  // the first line of an abbreviation
    const Constellation* z = ConstellationAt(b, 90, 60);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->french, "Zzz");  // and Bbb's short line named nothing
}

TEST(Constellations, RomansRuleOnPointsOfB1875) {
    const struct {
        const char* name;
        double ra, dec;  // B1875.0, degrees
        const char* expected;
    } cases[] = {
        // The first and the last strip of Roman's table: 0h-24h north of +88
        // is Ursa Minor, 0h-24h north of -90 Octans.
        {"north celestial pole", 0, 90, "UMi"},
        {"south celestial pole", 0, -90, "Oct"},
        {"near the south pole", 0, -89, "Oct"},
        // A strip's lower right ascension and declination are in it, its
        // upper right ascension is not: 8h-14.5h north of +86.5 is UMi, and
        // just south of it at 8h the strip 7.9667h-9.1667h north of +73.5,
        // Cam; 7.8833h-8h north of +28 is Gem, and at 8h the strip 7.925h-9.25h
        // north of +7, Cnc; 20h-21.3333h north of -28 is Cap, and south of
        // it 19.1667h-20.3333h north of -45.5, Sgr. Where not on an edge,
        // PyEphem 4.1.4 agrees: ephem.constellation((ra, dec), epoch=B1875.0).
        {"lower corner, UMi", 120, 86.5, "UMi"},
        {"just south of it, Cam", 120, 86.4999, "Cam"},
        {"just west of 8h, Gem", 119.99, 28.2, "Gem"},
        {"upper right ascension 8h, Cnc", 120, 28.2, "Cnc"},
        {"lower corner, Cap", 300, -28, "Cap"},
        {"just south of it, Sgr", 300, -28.0001, "Sgr"},
        {"Sgr side of 20h", 299.99, -26.6, "Sgr"},
        {"Cap side of 20h", 300.01, -26.6, "Cap"},
        // Well inside, PyEphem as above.
        {"Orion", 83, 7, "Ori"},
        {"Sextans", 152, -2, "Sex"},
        {"Cetus", 10, 0.5, "Cet"},
        // Any right ascension, taken modulo 360, Pisces east of 0h at +10 and
        // Pegasus west of it (PyEphem as above); no constellation off the sphere.
        {"ra 0, Psc", 0, 10, "Psc"},
        {"ra 360 is 0h", 360, 10, "Psc"},
        {"ra a hair under 0h", -1e-20, 10, "Peg"},
        {"ra -60 is 20h", -60, -26.6, "Cap"},
        {"ra 443 is Orion's", 443, 7, "Ori"},
        {"dec beyond the pole", 0, 90.5, "(none)"},
        {"dec not a number", 0, std::nan(""), "(none)"},
        {"ra not a number", std::nan(""), 0, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(At(Sky(), c.ra, c.dec), c.expected);
    }
}

// Every stretch of every line has different constellations just either side
// of its middle, and its points are close enough to be drawn as a polyline.
TEST(Constellations, LinesSeparateDifferentConstellations) {
    const std::vector<BoundaryLine>& lines = Sky().Lines();
    ASSERT_FALSE(lines.empty());
    const double e = 1e-4;  // degrees, well under the table's finest step (0.0001h is 0.0015 degree)
    double sagittariusCapricornus = 0;  // degrees of line
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(lines[i].size(), 2u);
        for (std::size_t k = 0; k + 1 < lines[i].size(); ++k) {
            const Equatorial a = lines[i][k], b = lines[i][k + 1];
            const double dRa = std::remainder(b.ra - a.ra, 360.0), dDec = b.dec - a.dec;
            ASSERT_TRUE(dRa == 0 || dDec == 0) << "along a meridian or a parallel";
            ASSERT_LE(std::abs(dRa) + std::abs(dDec), 0.5 + 1e-9);
            const double ra = a.ra + dRa / 2, dec = a.dec + dDec / 2;
            const std::string one = dRa == 0 ? At(Sky(), ra - e, dec) : At(Sky(), ra, dec - e);
            const std::string other = dRa == 0 ? At(Sky(), ra + e, dec) : At(Sky(), ra, dec + e);
            ASSERT_NE(one, other) << "at " << ra << " " << dec;
            if (dRa == 0 && a.ra == 300 && dec > -28 && dec < -25.5) sagittariusCapricornus += std::abs(dDec);
        }
    }
    // And a boundary Mars crossed in 2018 is among them: 20h from -28 to -25.5.
    EXPECT_NEAR(sagittariusCapricornus, 2.5, 1e-9);
}

// From the ecliptic of date to B1875.0 and back lands where it started, at
// the ecliptic's poles and across 0 degrees too.
TEST(Constellations, B1875AndBackAgain) {
    const struct {
        const char* name;
        double lon, lat, jdTt;
    } cases[] = {
        {"equinox, 2000", 0, 0, 2451545.0},
        {"just under 360, 1900", 359.9999, -6.4, 2415020.5},
        {"north ecliptic pole, 2100", 123, 90, 2488069.5},
        {"near the south ecliptic pole, 2018", 300, -89.99, 2458350.5},
        {"B1875.0 itself", 250, 5, kB1875},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Equatorial e = B1875FromEclipticOfDate(c.lon, c.lat, c.jdTt);
        EXPECT_GE(e.ra, 0);
        EXPECT_LT(e.ra, 360);
        const Ecliptic back = EclipticOfDateFromB1875(e, c.jdTt);
        EXPECT_LT(Separation(back.longitude, back.latitude, c.lon, c.lat), 1e-9);
        EXPECT_NEAR(back.latitude, c.lat, 1e-9);
    }
}

class MarsConstellation : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    }
};

// The constellation and B1875.0 place of Mars at 00:00 UTC, from PyEphem
// 4.1.4 (Debian's python3-ephem, its own boundary table):
//   m = ephem.Mars('2018/8/20'); ephem.constellation(m)
//   ephem.Equatorial(m, epoch=ephem.Date(2405889.258550475 - 2415020))
// PyEphem's place is astrometric, as the program's: within 0.001 degree.
TEST_F(MarsConstellation, AgreesWithPyEphem) {
    const struct {
        const char* name;
        int y, m, d;
        const char* abbreviation;
        double ra, dec;
    } cases[] = {
        // At -6.4 degrees of latitude, while the ecliptic at Mars' longitude
        // is in Sagittarius from 14 August to 10 September: Capricornus, but
        // for a week either side of the station of 28 August when Mars turns
        // back over 20h into Sagittarius (PyEphem: 24 August 08h to
        // 1 September 11h UTC).
        {"2018-08-14, Capricornus off the ecliptic", 2018, 8, 14, "Cap", 301.3465, -26.9128},
        {"2018-08-20, Capricornus off the ecliptic", 2018, 8, 20, "Cap", 300.3869, -26.8864},
        {"2018-08-28, back over into Sagittarius", 2018, 8, 28, "Sgr", 299.8809, -26.6015},
        {"2018-09-10, Capricornus off the ecliptic", 2018, 9, 10, "Cap", 301.0160, -25.6347},
        // Out of the zodiac: Cetus, Mars' only one from 1900 to 2100
        // (PyEphem day by day): 9-27 July 2020, 27 July-29 September 1988.
        {"2020-07-18, Cetus", 2020, 7, 18, "Cet", 9.9837, 0.4474},
        {"1988-08-28, Cetus", 1988, 8, 28, "Cet", 11.1308, -0.9549},
        // Plain ones: the oppositions of 2020 and 2025, the ends of the range.
        {"2020-10-13, Pisces", 2020, 10, 13, "Psc", 19.0238, 4.7401},
        {"2025-01-16, Gemini", 2025, 1, 16, "Gem", 116.8752, 25.4982},
        {"1900-01-01, Sagittarius", 1900, 1, 1, "Sgr", 284.7883, -23.6860},
        {"2100-12-31, Ophiuchus", 2100, 12, 31, "Oph", 248.4941, -22.0952},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = Tt(c.y, c.m, c.d);
        const Constellation* found = ConstellationOfMars(Sky(), t);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->abbreviation, c.abbreviation);
        const Equatorial e = AstrometricB1875(Planet::Mars, t);
        EXPECT_LT(Separation(e.ra, e.dec, c.ra, c.dec), 0.001);
    }
}

// Mars crossed back from Sagittarius into Capricornus on 1 September 2018
// between 10:19 and 10:34 UT (PyEphem 4.1.4 and the almanac, from the
// astrometric place): the apparent place, 20" off by the aberration, has
// it in Capricornus half an hour early. The boundary is drawn for mean
// places, so the astrometric one decides.
TEST_F(MarsConstellation, TheMeanPlaceDecidesAtABoundary) {
    const struct {
        const char* name;
        int hour, minute;
        const char* abbreviation;
    } cases[] = {
        {"09:30 UT, still in Sagittarius", 9, 30, "Sgr"},
        {"10:00 UT, still in Sagittarius", 10, 0, "Sgr"},
        {"11:00 UT, in Capricornus", 11, 0, "Cap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Constellation* found = ConstellationOfMars(Sky(), Tt(2018, 9, 1, c.hour, c.minute));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->abbreviation, c.abbreviation);
    }
}

}  // namespace
