// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The distance readout: a label whose text is a reading, a number of four
// digits at most with its separator, then a unit that never changes
// (" millions de km"). The readout changes at every tick of the animation,
// and a label would measure, lay out and draw its whole text at each
// change, and ask its parent for a new layout. This one:
// - takes one fixed size, once, for the widest reading it can show. It
//   fills its background with the window's colour, so the room a shorter
//   reading leaves shows nothing. A longer text (scientific notation, a
//   word) makes it fit that text instead.
// - draws the unit once into a picture on its background, for each
//   fraction of a pixel the unit can start at; for each reading it draws
//   the digits only, from glyphs looked up (GlyphLine), and copies the unit
//   beside them. Those are the pixels the label would paint, where the face
//   sets the unit the same after any digit; any other text, face or scale
//   is painted by the label itself.
// - fills its opaque background itself, in that one paint.
// It adds no signal or property: to the rest of the program it is a QLabel.
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPixmap>

#include "GlyphLine.h"

class ReadoutLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The readings' decimal separator and unit, as the readout shows them.
    void setReadingForm(const QString& separator, const QString& unit);
    // Shows text; a reading of the usual form keeps the size the readout
    // already has and asks for no layout.
    void showReading(const QString& text);
    // Whether the last paint copied the unit's picture (for the tests).
    bool paintedInPieces() const { return inPieces_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isUsualReading(const QString& text) const;
    int widestUsualReading() const;
    // Whether the face sets the unit after any digit as it sets it alone.
    bool unitStandsAlone() const;
    // The unit as the label draws it from offset (under a pixel) onwards.
    const QPixmap& unitPicture(qreal offset);

    QString separator_ = QStringLiteral(".");
    QString unit_;
    // The widest usual reading with the margins, at the font it was
    // measured at; none until a usual reading is first shown.
    int usualWidth_ = -1;
    QFont measuredAt_;

    QHash<int, QPixmap> pictures_;  // by offset, in 64ths of a pixel
    QFont pictureFont_;
    QColor pictureBackground_, pictureText_;
    QSize pictureSize_;
    qreal pictureRatio_ = 0;
    mutable bool checked_ = false;  // whether checkedFont_ was checked
    mutable QFont checkedFont_;
    mutable bool standsAlone_ = false;
    bool inPieces_ = false;
    GlyphLine digits_;  // the reading's digits, looked up
};
