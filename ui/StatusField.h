// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// One field of the status bar: a line of text at a width fixed from the
// longest text it will hold. A new text repaints the field and nothing else:
// no layout of the bar, which a label would ask for at every change, and
// the animation changes the day at every tick.
#pragma once

#include <QString>
#include <functional>
#include <QWidget>

#include "GlyphLine.h"

class StatusField : public QWidget {
    Q_OBJECT

public:
    // longest: the widest text the field is made to hold. A field that may
    // shrink takes what room is left and shortens its text with an ellipsis.
    enum class Width { Fixed, MayShrink };
    StatusField(const QString& longest, QWidget* parent, Width width = Width::Fixed);

    // The text, made now if it was set for later.
    const QString& text() const;
    // A new text is painted at once.
    void setText(const QString& text);
    // A text that changes more often than it is painted (a figure of the
    // animation) is made only when it is read or painted, and painted at the
    // next paint that is asked for (a setText, or the window's own).
    void setTextLater(std::function<QString()> make) { make_ = std::move(make); }
    // The text the screen shows, or is about to at the coming paint.
    const QString& shownText() const { return shown_; }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fits(const QString& text) const;

    mutable QString text_;
    mutable std::function<QString()> make_;  // of the text, until it is read
    QString shown_;
    QSize size_;
    Width width_;
    qsizetype longestLength_;  // in characters
    GlyphLine glyphs_;  // the text, looked up glyph by glyph
};
