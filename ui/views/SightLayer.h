// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The line of sight from Earth to Mars, drawn over one of the two views: a
// transparent layer that takes no presses, with an optional band of fixed
// stars (drawn once, kept as a picture) where the line ends. Only the strip
// the line leaves and the one it enters are repainted when it moves.
#pragma once

#include <QLineF>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

class SightLayer : public QWidget {
    Q_OBJECT

public:
    static inline const QColor kLineColour{0, 140, 70};

    explicit SightLayer(QWidget* parent = nullptr);

    // A ring of fixed stars round centre, between the two radii, in this
    // layer's coordinates; the line's end is marked where it lands.
    void setStarBand(QPointF centre, qreal inner, qreal outer);
    // The line, in this layer's coordinates; a null line draws none.
    void setLine(const QLineF& line);
    const QLineF& line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion stripsOf(const QLineF& line) const;
    void drawStars();

    QLineF line_;
    QPointF centre_;
    qreal inner_ = 0, outer_ = 0;
    QPixmap stars_;
};

// Where the line from `from` through `through` leaves the circle of radius
// r round centre (from inside it); `through` itself when they coincide.
QPointF ExitPoint(QPointF from, QPointF through, QPointF centre, qreal r);
