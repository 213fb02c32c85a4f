// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int kSmallestPixels = 7;

// The caption's width against its room, at the widget's font.
bool Fits(const QWidget* w, const QFont& f) {
    const QFontMetrics fm(f);
    if (auto* l = qobject_cast<const QLabel*>(w))
        return fm.horizontalAdvance(l->text()) <= l->width() && fm.height() <= l->height() + 1;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return fm.horizontalAdvance(b->text()) + 8 + (qobject_cast<const QCheckBox*>(w) ? 20 : 0) <= b->width();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return fm.horizontalAdvance(g->title()) <= g->width() - 16;
    return true;
}

}  // namespace

bool CaptionFits(const QWidget* w) { return Fits(w, w->font()); }

void FitCaptions(QWidget* area, const QList<QWidget*>& sizedToText) {
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (sizedToText.contains(w) || Fits(w, w->font())) continue;
        QFont f = w->font();
        int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        while (pixels > kSmallestPixels && !Fits(w, f)) f.setPixelSize(--pixels);
        w->setFont(f);
    }
}
