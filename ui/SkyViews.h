// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The views that explain the loop, over and beside the described area: the
// line of sight in both views (with its band of stars) and the longitude
// plot's window. All are off until the user turns them on; while off they
// draw nothing and cost nothing at a tick.
#pragma once

#include <QObject>
#include <cstdint>
#include <vector>

#include "LongitudePlot.h"

class RealSkyWindow;
class SightLayer;
class TForm1;

class SkyViews : public QObject {
    Q_OBJECT

public:
    // Where the band of stars lies round the Sun's centre, in client pixels:
    // outside Mars' orbit (150 px) and its marker, inside the view's edge.
    static constexpr double kStarsInner = 156, kStarsOuter = 162;
    // How far the geocentric line reaches from the origin: past every mark.
    static constexpr double kGeoReach = 262;

    explicit SkyViews(TForm1& form);

    void setLineOfSight(bool on);
    bool lineOfSight() const { return lineOfSight_; }
    void setPlotShown(bool on);
    LongitudePlotWindow* plotWindow() const { return plot_; }
    void setRealSkyShown(bool on);
    RealSkyWindow* realSkyWindow() const { return realSky_; }

    SightLayer* helioSight() const { return helio_; }
    SightLayer* geoSight() const { return geo_; }

    // Follows the window's state: the day, the markers, the placed points.
    void refresh();

    // What the longitude plot shows of form: its day and the days of the
    // points placed by hand.
    static LongitudePlotData PlotDataOf(const TForm1& form);

signals:
    void plotClosed();
    void realSkyClosed();

private:
    TForm1& form_;
    SightLayer* helio_;
    SightLayer* geo_;
    LongitudePlotWindow* plot_ = nullptr;
    RealSkyWindow* realSky_ = nullptr;
    bool lineOfSight_ = false;
    bool plotted_ = false;
};
