// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The distance readout: a label whose text is a number, then a unit that
// never changes (" millions de km"). A label lays out and draws its whole
// text at every change, and the readout changes at every tick. This one
// draws the unit once into a picture on the label's background, for each
// fraction of a pixel it can start at, then, for each reading, lays out and
// draws its few digits only and copies the unit beside them: the pixels the
// label would paint, for a fraction of the work. It does so only where
// that holds, where the face sets the unit the same after any digit; any
// other text, face or scale is painted by the label itself. It adds no
// signal or property: to the rest of the program it is a QLabel.
#pragma once

#include <QHash>
#include <QLabel>
#include <QPixmap>

class ReadoutLabel : public QLabel {
public:
    using QLabel::QLabel;

    void setUnit(const QString& unit);
    // Whether the last paint copied the unit's picture (for the tests).
    bool paintedInPieces() const { return inPieces_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the face sets the unit after any digit as it sets it alone.
    bool unitStandsAlone() const;
    // The unit as the label draws it from offset (under a pixel) onwards.
    const QPixmap& unitPicture(qreal offset);

    QString unit_;
    QHash<int, QPixmap> pictures_;  // by offset, in 64ths of a pixel
    QFont pictureFont_;
    QColor pictureBackground_, pictureText_;
    QSize pictureSize_;
    qreal pictureRatio_ = 0;
    mutable QFont checkedFont_;
    mutable bool standsAlone_ = false;
    bool inPieces_ = false;
};
