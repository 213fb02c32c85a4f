// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The line of sight from Earth towards Mars over one of the two views, and
// the fixed star Mars is seen against. Fixed stars are so far away that
// every line of sight of one direction meets the same star: the star is
// given by the direction alone. So the layer draws
// - a band of very far stars round a centre, not to scale, named so; the
//   same stars, at the same angles, in both views;
// - the line from Earth to just past Mars, with an arrowhead;
// - the seen star: marked on the band at the direction's angle from the
//   band's centre, at the end of a dashed line parallel to the line of
//   sight.
// It is one of the area's layers: when the sight moves, only strips along
// its old and new lines change, and the region they cover is kept from one
// day to the next rather than worked out twice.
#pragma once

#include <QCoreApplication>
#include <QLineF>
#include <QPixmap>
#include <QRegion>
#include <vector>

class QPainter;

class SightLayer {
    Q_DECLARE_TR_FUNCTIONS(SightLayer)

public:
    static inline const QColor kLineColour{0, 140, 70};
    // How far the line runs on past Mars, to its arrowhead's tip.
    static constexpr double kPastMars = 14;

    // One star of the band: its angle (screen degrees, clockwise), where it
    // lies across the band (0 inner edge, 1 outer) and its radius in pixels.
    struct Star {
        double angleDeg, across, radius;
    };
    // The band's stars, the same on every run and in both views.
    static const std::vector<Star>& Stars();

    // The band round centre, between the two radii, and where its name is
    // written, in the painter's coordinates.
    struct Band {
        QPointF centre;
        double inner = 0, outer = 0;
        QRectF name;
    };
    void setBand(const Band& band);
    const Band& band() const { return band_; }
    // What the band covers, its name included.
    QRect bandBounds() const;

    // What is seen, in the painter's coordinates: from earth, Mars at
    // distance marsDistance in the direction directionDeg (screen degrees,
    // clockwise); the dashed line to the seen star starts at dashFrom. A
    // sight with no distance draws nothing.
    struct Sight {
        QPointF earth;
        double marsDistance = 0;
        double directionDeg = 0;
        QPointF dashFrom;
    };
    // Returns the pixels whose drawing changed: the old and new strips.
    QRegion setSight(const Sight& sight);
    const Sight& sight() const { return sight_; }
    // What the sight covers now.
    const QRegion& sightArea() const { return area_; }

    // The band's stars and name, and the sight, in the painter's
    // coordinates; unit: the length there of one of the area's pixels, for
    // the strokes, the marks, the text and the line's run past Mars.
    static void PaintBand(QPainter& p, const Band& band, double unit = 1);
    static void PaintSight(QPainter& p, const Band& band, const Sight& sight, double unit = 1);
    // The parts of the painter's coordinates that PaintSight may cover.
    static QRegion AreaOf(const Band& band, const Sight& sight, double unit = 1);

    // From Earth to the arrowhead's tip, just past Mars.
    QLineF line() const;
    // Where the seen star is marked, in the middle of the band.
    QPointF seenStar() const;

    // The band, from a picture of it kept at the device's pixel ratio, and
    // the sight; clip: the part of the painter to draw.
    void paint(QPainter& p, const QRegion& clip) const;

private:
    Band band_;
    Sight sight_;
    QRegion area_;
    mutable QPixmap bandPicture_;
};
