// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a window need not have before it first shows (its icon, a measure
// no one sees yet), run once it has shown its first frame: its first
// expose paints it at once, and what waits runs at the next turn of the
// event loop, after that paint has gone to the display.
#pragma once

#include <functional>

class QWidget;

// window: shown already, or about to be. Runs then at once (at the next
// turn of the event loop) if window has shown a frame already; never if
// window goes first.
void AfterFirstFrame(QWidget* window, std::function<void()> then);
