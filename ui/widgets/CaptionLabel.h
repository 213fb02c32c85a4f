// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A caption of the area: a label that keeps its text, face, place and
// name for a screen reader, and draws nothing itself. The area's canvas
// draws it with the rest of the area, in the same list as the files and
// the paper draw it.
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    // The caption's rectangle and flags, as a label draws its text there.
    int drawFlags() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
