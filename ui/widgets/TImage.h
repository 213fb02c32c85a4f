// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Holds the picture the geocentric view keeps, and takes every press over
// its area. The area's canvas draws the picture at its natural size at the
// top-left corner, with the rest of the area; this widget draws nothing.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    bool hasPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void clearPicture();

private:
    QImage picture_;
};
