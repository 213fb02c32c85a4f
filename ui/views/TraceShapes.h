// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The marks of the trace drawn as the shapes they are, re-created from the
// trace's record, for a device that keeps shapes (a PDF, an SVG, paper):
// sharp at any zoom, where the screen keeps their pixels.
#pragma once

#include <QPointF>

#include "trace_record.h"

class QPainter;

// origin: where offset (0, 0) falls in the painter's coordinates.
void PaintTraceShapes(QPainter& p, const orvendel::TraceRecord& trace, QPointF origin);
