// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Exporter l'animation" asks what the animation shows and how: its format,
// its size, its first and last days, its speed in days a second and how
// the trace forms, and says how long it will last and how many pictures
// it holds. The file is asked for after it, in the program's file dialog.
#pragma once

#include <QDialog>

#include "AnimationExport.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class AnimationDialog : public QDialog {
    Q_OBJECT

public:
    AnimationDialog(const AnimationChoice& first, QWidget* parent, const AnimationReach& reach = {});
    AnimationChoice choice() const;

    QComboBox* formatBox() const { return format_; }
    QComboBox* sizeBox() const { return size_; }
    QSpinBox* fromBox() const { return from_; }
    QSpinBox* toBox() const { return to_; }
    QSpinBox* speedBox() const { return speed_; }
    QRadioButton* continuousButton() const { return continuous_; }
    QRadioButton* pointsButton() const { return points_; }
    QSpinBox* stepBox() const { return step_; }
    QLabel* summary() const { return summary_; }
    QPushButton* exportButton() const { return export_; }

private:
    // The duration and the pictures, or why the choice cannot be exported.
    void followChoice();

    QComboBox *format_, *size_;
    QSpinBox *from_, *to_, *speed_, *step_;
    QRadioButton *continuous_, *points_;
    QLabel* summary_;
    QPushButton* export_;
};
