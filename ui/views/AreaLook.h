// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What the described area shows that the lesson does not say: its colour,
// where its shapes stand and how they are filled, its captions as the
// window lays them out in the user's language and face, where the readout
// stands and what it says before any distance. The window gives it once,
// and again when its captions change (another language, another face).
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

struct AreaLook {
    QColor background{240, 240, 240};
    QColor text{0, 0, 0};
    // A circle in the largest square its rectangle holds.
    struct Shape {
        QRect rect;
        QColor brush;
        bool clear = false;
    };
    std::vector<Shape> orbits;     // under the planets: Mars' orbit, then Earth's
    std::vector<Shape> over;       // over them: the Sun, Earth at the geocentric origin, the legend
    QColor earth{128, 128, 255}, mars{255, 0, 0};
    QRect earthMarker{296, 296, 9, 9}, marsMarker{328, 192, 9, 9};  // their sizes; the lesson says where
    // A caption: its background over its rectangle, its text as a label sets it.
    struct Caption {
        QRect rect;
        QString text;
        QFont font;
        int flags = 0;  // alignment and direction
    };
    std::vector<Caption> captions;
    // The readout: where it stands, as its text last set it, and its words.
    Caption readout;
    QString firstReadout;  // before any distance: the window's first caption
    QString readoutUnit;   // " millions de km", in the user's language
    // Where the area's controls paint themselves over the drawing.
    QRegion underControls;
    // The axes that travel with Earth: from Earth's marker's top-left to theirs.
    QPoint axesBoxOffset{-68, -60};
    QSize axesBoxSize{145, 129};
};
