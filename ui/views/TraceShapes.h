// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The marks of the trace drawn as the shapes they are, re-created from the
// trace's record, for a device that keeps shapes (a PDF, an SVG, paper)
// and for the projection: sharp at any zoom, where the window's canvas
// keeps their pixels.
#pragma once

#include <QPointF>
#include <QRectF>

#include "AreaViewport.h"
#include "trace_record.h"

class QPainter;

// Every mark, each place once, where the viewport shows it.
void PaintTraceShapes(QPainter& p, const orvendel::TraceRecord& trace, const AreaViewport& viewport);
// One mark, a red cross of 3 px arms 2 px thick, where the viewport puts
// its offset; and what it covers there, with a pixel's margin.
void PaintTraceMark(QPainter& p, const AreaViewport& viewport, orvendel::GeoOffset offset);
QRectF TraceMarkArea(const AreaViewport& viewport, orvendel::GeoOffset offset);
