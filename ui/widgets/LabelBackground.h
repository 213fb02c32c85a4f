// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The opaque background of the window's labels, of the window's colour,
// painted by the labels' own paints instead of Qt's automatic fill. Qt
// counts a widget it fills itself among its parent's opaque children, and
// works that region out again over all of them whenever a sibling moves:
// the two markers move at every tick of the animation. Filled here, a label
// looks the same and hides what lies below it all the same; Qt paints what
// lies below it first, which for labels that are painted once costs
// nothing.
#pragma once

#include <QObject>
#include <initializer_list>

class QLabel;
class QRegion;

class LabelBackground : public QObject {
public:
    // Takes the automatic fill of each label over; owned by the first.
    static void Take(std::initializer_list<QLabel*> labels);
    // Paints region of label as Qt's automatic fill paints it.
    static void Fill(QLabel& label, const QRegion& region);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
