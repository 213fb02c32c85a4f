// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Holds a picture and paints it at its natural size at the top-left corner;
// draws nothing while it holds none, so what lies below shows through.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    bool hasPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);
    void clearPicture();

    // Controls that lie over this one and paint themselves opaquely on top:
    // the picture is never painted under them, so that a snapshot that took
    // their pixels does not show through their translucent edges.
    void setCoveredBy(QList<QWidget*> controls) { coveredBy_ = std::move(controls); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QList<QWidget*> coveredBy_;
};
