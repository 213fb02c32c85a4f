// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A page of a worksheet as what is drawn on it, in points (1/72 inch) from
// its top-left corner: texts in their boxes, lines, circles, frames and the
// longitude plot. The layout places every text where no ink lies, by the
// same test that the suites use; one routine paints the page on any
// device, the printer, its preview or a PDF, at the paper's own size.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "LongitudePlot.h"

class QPainter;

struct SheetItem {
    enum class Kind { Text, Line, Polyline, Circle, Rect, Plot };
    Kind kind = Kind::Line;
    QPolygonF points;  // a line's two ends, a polyline's points
    QRectF box;        // a text's, a circle's bounding square, a rectangle, the plot
    QString text;
    QFont font;
    int flags = 0;     // a text's alignment and wrapping
    QPen pen = Qt::NoPen;
    QBrush brush = Qt::NoBrush;
    // Texts may lie on it: a table's cells, a frame round a drawing.
    bool background = false;
    // A highlight under a drawing: no text lies on it, a label's leader may cross it.
    bool underlay = false;
    LongitudePlotData plot;
};

struct SheetPage {
    std::vector<SheetItem> items;
};

// Whether the item's ink reaches into box.
bool InkMeets(const SheetItem& item, const QRectF& box);
// Whether box is clear of every item of page but those that are background.
bool ClearOfInk(const SheetPage& page, const QRectF& box);

// The page, its coordinates in points from the painter's origin.
void PaintSheetPage(QPainter& p, const SheetPage& page);
