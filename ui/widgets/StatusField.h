// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// One field of the status bar: a line of text at a width fixed from the
// longest text it will hold. A new text repaints the field and nothing else:
// no layout of the bar, which a label would ask for at every change, and
// the animation changes the day at every tick.
#pragma once

#include <QString>
#include <QWidget>

class StatusField : public QWidget {
    Q_OBJECT

public:
    // longest: the widest text the field is made to hold. A field that may
    // shrink takes what room is left and shortens its text with an ellipsis.
    enum class Width { Fixed, MayShrink };
    StatusField(const QString& longest, QWidget* parent, Width width = Width::Fixed);

    const QString& text() const { return text_; }
    // Now: the new text is painted at once. Later: it is kept, and painted
    // at the next paint that is asked for (a text set now, or the window's
    // own), for a figure that changes more often than it can be read.
    enum class Paint { Now, Later };
    void setText(const QString& text, Paint paint = Paint::Now);
    // The text the screen shows, or is about to at the coming paint.
    const QString& shownText() const { return shown_; }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QString shown_;
    QSize size_;
    Width width_;
};
