// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The axes the window draws itself: the geocentric view's pair, and the
// small pair that travels with Earth.
#include <QPainter>

#include "AreaScene.h"
#include "Unit1.h"

// The described window's own drawings, as the area's canvas draws them.
void TForm1::FormPaint(QPainter& p) { AreaScene::PaintGeoAxes(p); }

void TForm1::PaintBox1Paint(QPainter& p) { AreaScene::PaintAxesBox(p); }
