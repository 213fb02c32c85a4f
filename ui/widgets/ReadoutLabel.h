// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The distance readout: a label whose text is a reading, a number of four
// digits at most with its separator, then a unit that never changes
// (" millions de km"). The readout changes at every tick of the animation,
// and a label that fits itself to each new text asks its parent for a new
// layout at each change. This one takes one fixed size, once, for the
// widest reading it can show; its background, of the window's colour,
// covers the room a shorter reading leaves. A longer text (scientific
// notation, a word) makes it fit that text instead.
#pragma once

#include <QFont>

#include "CaptionLabel.h"

class ReadoutLabel : public CaptionLabel {
public:
    using CaptionLabel::CaptionLabel;

    // The readings' decimal separator and unit, as the readout shows them.
    void setReadingForm(const QString& separator, const QString& unit);
    // Shows text; a reading of the usual form keeps the size the readout
    // already has and asks for no layout.
    void showReading(const QString& text);

private:
    bool isUsualReading(const QString& text) const;
    int widestUsualReading() const;

    QString separator_ = QStringLiteral(".");
    QString unit_;
    // The widest usual reading with the margins, at the font it was
    // measured at; none until a usual reading is first shown.
    int usualWidth_ = -1;
    QFont measuredAt_;
};
