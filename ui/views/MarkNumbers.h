// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The numbers of the points placed by hand, written beside their marks, so
// a worksheet can ask how many days lie between point 4 and point 9. On
// screen a layer over the geocentric view shows them when the user asks;
// pictures, files and paper always carry them, through the same routine.
#pragma once

#include <QWidget>
#include <vector>

#include "trace_record.h"

// Writes each mark's number beside it; origin: where offset (0, 0) falls in
// the painter's coordinates.
void PaintMarkNumbers(QPainter& p, const std::vector<orvendel::TraceMark>& marks, QPointF origin);

class MarkNumbersLayer : public QWidget {
    Q_OBJECT

public:
    explicit MarkNumbersLayer(QWidget* parent);
    // origin: the geocentric origin in this layer's coordinates.
    void setMarks(std::vector<orvendel::TraceMark> marks, QPointF origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<orvendel::TraceMark> marks_;
    QPointF origin_;
};
