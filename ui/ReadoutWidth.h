// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The distance readout changes at every tick of the animation. A label
// fitted to each new text lays it out twice, once to measure it and once to
// paint it, and asks its parent for a new layout. The readout is therefore
// given one fixed size, once, for the widest reading it can show at the
// model's distances: a number of four digits at most with its separator,
// then the unit. It fills its background with the window's colour, so the
// room a shorter reading leaves shows nothing. A longer text (a reading in
// scientific notation, or a word) makes it fit that text instead.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

class ReadoutWidth {
public:
    // The readings' decimal separator and unit, as the readout shows them.
    void setReading(const QString& separator, const QString& unit);
    // Sets the readout's text and size; a reading of the usual form
    // keeps the size it already has and asks for no layout.
    void show(QLabel* readout, const QString& text);

private:
    bool isUsualReading(const QString& text) const;
    int widestUsual(const QLabel* readout) const;

    QString separator_ = QStringLiteral(".");
    QString unit_;
    // The widest usual reading at the font it was measured at, with the
    // label's margins; none until a usual reading is first shown.
    int usualWidth_ = -1;
    QFont measuredAt_;
};
