// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A widget with no background that leaves its drawing to whoever handles
// its paint signal. Told where that drawing lies, it sends no signal for a
// repaint that does not reach there: what Qt paints below it is all such a
// repaint shows.
#pragma once

#include <QRegion>
#include <QWidget>

class QPainter;

class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Where the paint handler draws; none set, everywhere.
    void setDrawnArea(const QRegion& area) { drawnArea_ = area; }

signals:
    void paint(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion drawnArea_;
};
