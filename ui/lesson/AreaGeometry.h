// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Places in the window's area that several parts of the program share, in
// the area's own pixels.
#pragma once

#include <QPoint>
#include <QRect>

namespace area {

// Where the geocentric axes cross: a mark for offset (dx, dy) goes at
// GeoOrigin + (dx, dy), on the same scale as the heliocentric view.
inline constexpr QPoint GeoOrigin{640, 268};
// The area of the geocentric view that Image1 covers and "Copier" takes.
inline constexpr QRect GeoViewRect{368, 0, 537, 537};
// Where the mark for offset (dx, dy) goes in that view's own pixels, the
// trace layer's.
inline constexpr QPoint GeoMarkInView(int dx, int dy) { return GeoOrigin + QPoint(dx, dy) - GeoViewRect.topLeft(); }
// The heliocentric view on paper: the orbits, the title and the readout,
// without the buttons above them.
inline constexpr QRect HelioPrintRect{0, 44, 368, 426};
// The geocentric view on paper: the view and its title.
inline constexpr QRect GeoPrintRect{368, 0, 537, 592};

}  // namespace area
