// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Captions that never clip: the layout is made for a narrow face, and a
// desktop may give a wider one. A control of fixed size whose caption does
// not fit at its font gets the same face a pixel smaller, step by step,
// until it fits; with the face the layout is made for, nothing changes.
#pragma once

#include <QList>

class QWidget;

// Whether w's caption fits the room w gives it at w's font: a label's whole
// width, a button's less a few pixels of margin (a check box's its box
// too), a group box's title less its frame.
bool CaptionFits(const QWidget* w);

// Fits every fixed-size control among area's children; the labels that fit
// themselves to their text (adjustSize) are left to do so.
void FitCaptions(QWidget* area, const QList<QWidget*>& sizedToText);
