// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A circle in the largest square that fits the widget, centred (the offset
// rounded down), with a 1 px black outline and a solid fill or none. The
// widget keeps its place, its colours and its presses; the area's canvas
// draws the circle, through PaintCircle, with the rest of the area.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(bool brushClear READ brushClear WRITE setBrushClear)

public:
    explicit TShape(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& c);
    bool brushClear() const { return brushClear_; }
    void setBrushClear(bool clear);

    // The circle of a shape of rect, as the shape draws it; smoothed on a
    // device other than the screen's, where it stays a circle at any zoom.
    static void PaintCircle(QPainter& p, const QRect& rect, const QColor& brush, bool clear);

signals:
    // Every press, whichever button, the second press of a double click too.
    void mouseDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The circle's bounding square in a shape of size.
    static QRect CircleRect(QSize size);
    static void DrawCircle(QPainter& p, QSize size, const QColor& brush, bool clear);

    QColor brushColor_{Qt::white};
    bool brushClear_ = false;
};
