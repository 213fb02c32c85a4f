// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A circle drawn in the largest square that fits the widget, centred (the
// offset rounded down), with a 1 px black outline and a solid fill or none.
#pragma once

#include <QColor>
#include <QPixmap>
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

signals:
    // Every press, whichever button, the second press of a double click too.
    void mouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The circle's bounding square in widget coordinates.
    QRect circleRect() const;
    void drawCircle(QPainter& p) const;

    QColor brushColor_{Qt::white};
    bool brushClear_ = false;
    QPixmap cache_;  // the circle as last drawn, at the screen's pixel ratio
};
