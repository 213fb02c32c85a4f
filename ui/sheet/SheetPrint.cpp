// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetPrint.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

QSizeF PaperPoints(const QPagedPaintDevice& device) {
    return device.pageLayout().fullRect(QPageLayout::Point).size();
}

void ScaleToPoints(QPainter& p, const QPagedPaintDevice& device) {
    // Points are 1/72 inch, so each axis scales by dots per inch over 72; at 300 dpi one point
    // becomes 300/72 ≈ 4.17 device pixels.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
}

bool PaintSheetPages(QPainter& p, QPagedPaintDevice& device, const std::vector<SheetPage>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) return false;
        // Each page starts from the painter's unscaled state; without the save and restore around
        // it, the scale would compound, so page two would be drawn at the square of it.
        p.save();
        ScaleToPoints(p, device);
        // White paper, whatever the device starts a page with.
        p.fillRect(QRectF(QPointF(), PaperPoints(device)), Qt::white);
        PaintSheetPage(p, pages[i]);
        p.restore();
    }
    return true;
}
