// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SkyViews.h"

#include <QAction>
#include <QGroupBox>
#include <QTimer>

#include "AreaGeometry.h"
#include "LongitudePlot.h"
#include "RealSkyWindow.h"
#include "SightLayer.h"
#include "TPaintBox.h"
#include "TShape.h"
#include "Unit1.h"

namespace {

// The Sun's centre, which both orbits share, and the geocentric origin, in
// client pixels (a marker at (200, 200) has its centre pixel at (204, 204)).
constexpr QPointF kSun{204.5, 204.5};
constexpr QPointF kGeoOrigin = area::GeoOrigin;
constexpr QRect kHelioLayer{40, 40, 328, 328};
constexpr QRect kGeoLayer = area::GeoViewRect;

QPointF CentreOf(const QWidget* marker) { return QPointF(marker->pos()) + QPointF(4.5, 4.5); }

}  // namespace

SkyViews::SkyViews(TForm1& form) : QObject(&form), form_(form) {
    QWidget* area = form.ClientArea();
    helio_ = new SightLayer(area);
    helio_->setObjectName(QStringLiteral("HelioSight"));
    helio_->setGeometry(kHelioLayer);
    helio_->setStarBand(kSun - QPointF(kHelioLayer.topLeft()), kStarsInner, kStarsOuter);
    helio_->stackUnder(form.Shape1);  // over the orbits, under the planets and the Sun
    helio_->hide();
    geo_ = new SightLayer(area);
    geo_->setObjectName(QStringLiteral("GeoSight"));
    geo_->setGeometry(kGeoLayer);
    geo_->stackUnder(form.GroupBox1);  // over the marks
    geo_->hide();
    helio_->setAccessibleName(tr("Ligne de visée, vue héliocentrique"));
    helio_->setAccessibleDescription(tr("De la Terre à Mars et jusqu'aux étoiles lointaines"));
    geo_->setAccessibleName(tr("Ligne de visée, vue géocentrique"));
    geo_->setAccessibleDescription(tr("De la Terre vers Mars"));
}

void SkyViews::setLineOfSight(bool on) {
    lineOfSight_ = on;
    helio_->setVisible(on);
    geo_->setVisible(on);
    refresh();
}

void SkyViews::setPlotShown(bool on) {
    if (on && !plot_) {
        plot_ = new LongitudePlotWindow(&form_);
        plot_->addActions(form_.actions());  // every key works from the plot too
        connect(plot_, &LongitudePlotWindow::closed, this, &SkyViews::plotClosed);
    }
    if (!plot_) return;
    plot_->setVisible(on);
    if (on) {
        plot_->raise();
        refresh();
    }
}

void SkyViews::setRealSkyShown(bool on) {
    if (on && !realSky_) {
        realSky_ = new RealSkyWindow(&form_);
        realSky_->addActions(form_.actions());
        connect(realSky_, &RealSkyWindow::closed, this, &SkyViews::realSkyClosed);
    }
    if (!realSky_) return;
    realSky_->setVisible(on);
    if (on) realSky_->raise();
}

LongitudePlotData SkyViews::PlotDataOf(const TForm1& form) {
    LongitudePlotData d{form.Day, {}};
    for (const orvendel::TraceMark& m : form.Trace.HandMarks()) d.points.push_back(m.day);
    return d;
}

void SkyViews::refresh() {
    if (lineOfSight_) {
        const QPointF earth = CentreOf(form_.Shape1), mars = CentreOf(form_.Shape2);
        const QPointF end = ExitPoint(earth, mars, kSun, kStarsOuter);
        helio_->setLine(QLineF(earth, end).translated(-QPointF(kHelioLayer.topLeft())));
        // The same direction from the geocentric origin, through Mars' place there.
        const QPointF offset = mars - earth;
        const QPointF reach = ExitPoint(kGeoOrigin, kGeoOrigin + offset, kGeoOrigin, kGeoReach);
        geo_->setLine(QLineF(kGeoOrigin, reach).translated(-QPointF(kGeoLayer.topLeft())));
    }
    if (plot_ && plot_->isVisible()) {
        const LongitudePlotData& shown = plot_->view()->data();
        LongitudePlotData now = PlotDataOf(form_);
        if (shown.day != now.day || shown.points != now.points || !plotted_) {
            // By hand, each step shows at once; the animation's days at the plot's pace.
            plot_->view()->setData(std::move(now), !plotted_ || !form_.Animating());
            plotted_ = true;
        }
    }
}
