// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The constellations behind Mars: the IAU boundaries and the names, read
// from the program's resources, and how they are drawn on the path chart.
#pragma once

#include <QString>

#include "constellations.h"
#include "real_period.h"

class LabelPlacer;
class QPainter;
struct SkyPathLayout;

struct SkyAtlas {
    orvendel::real::Boundaries boundaries;
};

SkyAtlas LoadSkyAtlas();

// The constellation planet is in at jdTt; nullptr without boundaries.
const orvendel::real::Constellation* ConstellationOf(const SkyAtlas& atlas, orvendel::real::Planet planet, double jdTt);
QString ConstellationName(const orvendel::real::Constellation& c, bool english);

// The boundary lines inside the chart, as the sky stood at jdTt.
void PaintAtlasLines(QPainter& p, const SkyPathLayout& layout, const SkyAtlas& atlas, double jdTt);
// Each constellation's name inside its part of the chart, where labels
// leave room, never cut by the chart's edge.
struct PlacedLabel;
std::vector<PlacedLabel> PaintAtlasNames(QPainter& p, const SkyPathLayout& layout, const SkyAtlas& atlas, double jdTt,
                                         bool english, LabelPlacer& labels);
