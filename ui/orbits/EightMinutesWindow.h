// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Les huit minutes de Kepler": the circle with an equant, Kepler's ellipse
// and the plain circle against Mars' real longitude, seen from the Sun over
// a Mars year of Tycho's time, and seen from Earth over the twenty years of
// his observations (1580-1600), with the band of their precision.
#pragma once

#include <QPointer>
#include <QWidget>

#include "EightMinutesPaint.h"
#include "PictureView.h"

class QDialog;
class QTabWidget;

class EightMinutesWindow : public QWidget {
    Q_OBJECT

public:
    explicit EightMinutesWindow(QWidget* parent);
    // 0: seen from the Sun, over a Mars year; 1: seen from Earth, 1580-1600
    // (computed the first time it is shown).
    void showTab(int tab);
    // What each tab shows, and its view.
    const EightMinutesPicture& heliocentric() const { return year_; }
    const EightMinutesPicture& geocentric() const { return years_; }
    PictureView* view(int tab) const { return tab == 0 ? sun_ : earth_; }

private:
    void fillGeocentric();

    QTabWidget* tabs_;
    EightMinutesPicture year_, years_;
    PictureView* sun_;
    PictureView* earth_;
    QPointer<QDialog> helpPage_;
};
