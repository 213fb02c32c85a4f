// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Labels that never touch: each is put at the first of its places that
// stays inside the chart and meets nothing placed or marked before it, or
// left out. Placed in order of priority, the first ones always find room.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <initializer_list>
#include <vector>

class LabelPlacer {
public:
    // Where a label goes beside its point, gap pixels away.
    enum Where { Above, Below, AboveFar, BelowFar, Left, Right, Centred };

    explicit LabelPlacer(const QRectF& bounds) : bounds_(bounds) {}
    // A mark the labels must keep off (a star, an event's disc).
    void take(const QRectF& r) { taken_.push_back(r); }
    // The rectangle text takes in font at the first free place, now taken;
    // a null rectangle when every place touches something or leaves the chart.
    QRectF place(const QFont& font, const QString& text, QPointF at, double gap, std::initializer_list<Where> where);
    // Whether r stays inside, touches no mark taken and stays clear of the
    // labels placed: a wider gap beside them than above or below.
    bool free(const QRectF& r) const;
    // Like place, but searching further out when the near places are taken:
    // above, below, then the sides and the corners, gap then farther. A
    // label away from its point wants a line back to it. rings: how far
    // out to search, 1 to 5.
    QRectF placeNear(const QFont& font, const QString& text, QPointF at, double gap, int rings = 5);
    const std::vector<QRectF>& taken() const { return taken_; }

private:
    QRectF bounds_;
    std::vector<QRectF> taken_;
    std::vector<QRectF> labels_;
};
