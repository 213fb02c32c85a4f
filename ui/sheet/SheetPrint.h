// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A worksheet's pages on a device of pages (a printer, its preview, a PDF),
// each at the paper's own size: a centimetre of the sheet is a centimetre
// of paper, whatever the device's resolution.
#pragma once

#include <vector>

#include "SheetPage.h"

class QPagedPaintDevice;
class QPainter;

// The device's paper in points, as the pages are laid out.
QSizeF PaperPoints(const QPagedPaintDevice& device);
// From the paper's top-left corner in points to the device's pixels; the
// painter's origin must be at that corner (a full-page printer, a PDF).
void ScaleToPoints(QPainter& p, const QPagedPaintDevice& device);
// Every page, a new one before each but the first; false when the device
// would not take a page.
bool PaintSheetPages(QPainter& p, QPagedPaintDevice& device, const std::vector<SheetPage>& pages);
