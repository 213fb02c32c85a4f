// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A pane of the windows of this room: it paints what its routine draws,
// given the view's rectangle, so that the routine that paints the screen
// is the one that paints a file or a projection.
#pragma once

#include <QWidget>
#include <functional>

class PictureView : public QWidget {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter& p, const QRectF& area)>;
    // name and description: what a screen reader says of it.
    PictureView(const QString& name, const QString& description, QSize minimum, QWidget* parent = nullptr);
    void setPaint(Paint paint);
    // What the view shows, into area of any painter.
    void paintInto(QPainter& p, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};
