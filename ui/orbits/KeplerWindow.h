// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Orbites réelles (Kepler)": Earth and Mars on Kepler's ellipses on real
// dates. Three tabs: the two orbits to scale with perihelion and aphelion
// on the date of an opposition; the loops of two oppositions side by side
// at one scale (2018 and 2027 at first: the nearest and one of the
// farthest of their decade); and the span of every retrograde of 1900-2100
// against Mars' distance at opposition, Kepler's model beside the real sky.
#pragma once

#include <QWidget>
#include <vector>

#include "KeplerPaint.h"
#include "PictureView.h"

class QComboBox;
class QTabWidget;

class KeplerWindow : public QWidget {
    Q_OBJECT

public:
    explicit KeplerWindow(QWidget* parent);

    // The model's oppositions of 1900-2100, the lists' entries.
    const std::vector<orvendel::real::Apparition>& oppositions() const { return oppositions_; }
    // The first: the orbits' date and the left loop; the second: the right loop.
    void setOppositions(int first, int second);
    int first() const { return first_; }
    int second() const { return second_; }
    // The tabs: the spans' are computed the first time it is shown (the
    // real sky's, most of a second).
    enum class Tab { Orbits, Loops, Spans };
    void showTab(Tab tab);
    const SpansPicture& spans() const { return spans_; }
    PictureView* view(Tab tab) const;
    // The two loops side by side, at one scale so that their sizes compare.
    static void PaintLoops(QPainter& p, const QRectF& area, const KeplerLoopPicture& left, const KeplerLoopPicture& right);

private:
    void fillSpans();

    std::vector<orvendel::real::Apparition> oppositions_;
    int first_ = 0, second_ = 0;
    KeplerOrbitsPicture orbitsPicture_;
    KeplerLoopPicture left_, right_;
    SpansPicture spans_;
    QComboBox* firstChoice_;
    QComboBox* secondChoice_;
    QTabWidget* tabs_;
    PictureView* orbits_;
    PictureView* loops_;
    PictureView* spansView_;
};
