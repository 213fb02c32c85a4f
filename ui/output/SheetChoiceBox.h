// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Which worksheet to print or export, as a row set in the print, preview
// and PDF dialogs: the pupil's sheet or the answer key, and its positions,
// the points placed by hand (when there are some) or every so many days.
#pragma once

#include <QWidget>

#include "Worksheet.h"

class QComboBox;
class QSpinBox;

class SheetChoiceBox : public QWidget {
    Q_OBJECT

public:
    // placed: how many points are placed by hand; with none, the even steps.
    SheetChoiceBox(const SheetChoice& choice, std::int64_t placed, QWidget* parent);
    const SheetChoice& choice() const { return choice_; }

    QComboBox* kindBox() const { return kind_; }
    QComboBox* sourceBox() const { return source_; }
    QSpinBox* stepBox() const { return step_; }

signals:
    void changed(const SheetChoice& choice);

private:
    void read();

    SheetChoice choice_;
    QComboBox* kind_;
    QComboBox* source_;
    QSpinBox* step_;
};
