// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Every naked-eye planet's cycle side by side: in the circular model, its
// synodic period, retrograde span and the arc it goes back; and what the
// paragraph under the table says of them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "real_period.h"

class QTableWidget;

QStringList PlanetCyclesHeader();
// A row a planet, in the order of kNakedEyePlanets, as shown: the model's
// columns, then the real sky's over 2000-2050 when real is given (a row of
// figures a planet), "…" while they are being found.
std::vector<QStringList> PlanetCyclesRows(const std::vector<orvendel::real::RetrogradeStats>* real = nullptr);
// The table shows a column a planet and a row a figure, its name first.
void FillPlanetCycles(QTableWidget& table, const std::vector<orvendel::real::RetrogradeStats>* real = nullptr);
// The real sky's figures of every planet, 2000-2050; empty without the
// ephemeris. About 0.4 s.
std::vector<orvendel::real::RetrogradeStats> RealRetrogrades();
QString PlanetCyclesExplanation();
