// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Mars seen from Earth as the sum of two turning vectors: Mars round the
// Sun (150 px, 687 days) and the Sun round Earth (100 px, a year, opposite
// to Earth's own vector from the Sun). Added one way round, the sum is the
// epicycle of the systems that put Earth at the centre: a deferent of
// 150 px round Earth carries the epicycle's centre, and the epicycle's
// radius of 100 px stays parallel to the direction Earth -> Sun. Added the
// other way round, it is the system where the Sun goes round Earth and
// Mars round the Sun. Either way the tip is exactly where the heliocentric
// model puts Mars as seen from Earth. Pixels, y growing downwards, as the
// markers are placed.
#pragma once

#include "orbit_model.h"

namespace orvendel {

struct PixelVector {
    double x = 0, y = 0;
    friend PixelVector operator+(PixelVector a, PixelVector b) { return {a.x + b.x, a.y + b.y}; }
    friend PixelVector operator-(PixelVector a, PixelVector b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(PixelVector, PixelVector) = default;
};

struct WorldSystems {
    PixelVector sun;          // the Sun from Earth: the radius of its circle round Earth
    PixelVector marsFromSun;  // Mars from the Sun: the radius of Mars' orbit
    // The epicycle's centre from Earth, on the deferent: Mars' vector from
    // the Sun, carried to Earth.
    PixelVector EpicycleCentre() const { return marsFromSun; }
    // Mars from Earth, the tip of both sums.
    PixelVector Mars() const { return sun + marsFromSun; }
    friend bool operator==(const WorldSystems&, const WorldSystems&) = default;
};

// The two vectors of the model's state, from its angles (exact, before the
// markers' rounding to pixels).
WorldSystems WorldSystemsOf(const OrbitModel& model);

}  // namespace orvendel
