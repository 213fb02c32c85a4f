// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Every naked-eye planet's cycle side by side: in the circular model, its
// synodic period, retrograde span and the arc it goes back; and what the
// paragraph under the table says of them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;

QStringList PlanetCyclesHeader();
// A row a planet, in the order of kNakedEyePlanets, as shown.
std::vector<QStringList> PlanetCyclesRows();
void FillPlanetCycles(QTableWidget& table);
QString PlanetCyclesExplanation();
