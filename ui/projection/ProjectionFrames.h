// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The projection's picture of the lesson day after day, for an animation's
// pictures: a painter that holds a copy of the lesson's values (its model,
// day and views, never the window's state), runs its own model from the
// first day on, and paints both views as the projection draws them, at
// any size. The trace forms afresh from the first day: a cross every day
// (the continuous trace) or a point every few days, as placed by hand.
// It touches no widget, so an export's thread can run it.
#pragma once

#include <QSize>
#include <cstdint>
#include <functional>

class Lesson;
class QPainter;

using ProjectionFramePainter = std::function<void(QPainter& p, QSize size, std::int64_t day)>;

// The painter of the days from fromDay on; pointStep > 0: a point every
// pointStep days from fromDay's, else a cross every day after it. A day
// before the last one painted starts the lesson again from fromDay.
ProjectionFramePainter ProjectionFrames(const Lesson& lesson, std::int64_t fromDay, int pointStep);
