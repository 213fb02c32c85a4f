// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The 88 constellations as the IAU bounds them: Roman's table of strips of
// right ascension and declination of B1875.0, which constellation a point of
// the sky lies in, the lines between them for drawing, and the constellation
// Mars is in on a date.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"

namespace orvendel::real {

struct Constellation {
    std::string abbreviation, latin, french, english;
};

// One row of Roman's table: the sky from raFrom (included) to raTo (left
// out), north of decFrom (included), belongs to the constellation, but for
// what a row before it claims.
struct BoundaryStrip {
    double raFrom, raTo, decFrom;  // B1875.0, degrees
    std::size_t constellation;     // in Boundaries::Constellations()
};

// A line between two constellations: B1875.0 points at most half a degree
// apart along a meridian or a parallel, to be drawn as a polyline once
// carried to the ecliptic. A parallel that runs across 0h goes on from
// just under 360 degrees of right ascension to 0.
using BoundaryLine = std::vector<Equatorial>;

class Boundaries {
public:
    Boundaries();
    // Strips in any order; they are kept in Roman's, by decreasing decFrom.
    Boundaries(std::vector<Constellation> constellations, std::vector<BoundaryStrip> strips);

    const std::vector<Constellation>& Constellations() const { return constellations_; }
    const std::vector<BoundaryStrip>& Strips() const { return strips_; }
    // Every edge between two neighbouring cells of the table's grid that lie
    // in different constellations, runs along one meridian or parallel made
    // one line; built at the first call, then kept.
    const std::vector<BoundaryLine>& Lines() const;

private:
    struct LazyLines;
    std::vector<Constellation> constellations_;
    std::vector<BoundaryStrip> strips_;
    std::shared_ptr<LazyLines> lines_;
};

// The names file's lines (abbreviation, Latin, French, English), "#" lines
// and bad lines skipped, the first of an abbreviation kept.
std::vector<Constellation> ParseConstellations(std::string_view csv);

// Roman's table (lower and upper right ascension in hours, lower declination
// in degrees, abbreviation), "#" lines and bad lines skipped. A strip whose
// abbreviation the names lack gets a constellation of that abbreviation
// alone, named by it.
Boundaries ParseBoundaries(std::string_view csv, std::vector<Constellation> constellations);

// Roman's rule: the first strip, by decreasing lower declination, with
// dec >= its lower declination and its lower right ascension <= ra < its
// upper one. Any ra is taken modulo 360; nullptr for a dec off the sphere.
const Constellation* ConstellationAt(const Boundaries& boundaries, double raB1875Deg, double decB1875Deg);

// The constellation planet is seen in from Earth at jdTt, from its
// astrometric place (AstrometricB1875); the ephemeris must answer (see
// Unavailable()).
const Constellation* ConstellationOf(const Boundaries& boundaries, Planet planet, double jdTt);
inline const Constellation* ConstellationOfMars(const Boundaries& boundaries, double jdTt) {
    return ConstellationOf(boundaries, Planet::Mars, jdTt);
}

}  // namespace orvendel::real
