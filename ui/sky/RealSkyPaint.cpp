// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RealSkyPaint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ClipLine.h"
#include "LabelPlacer.h"
#include "PixelFont.h"
#include "SkyAtlas.h"
#include "SkyClock.h"
#include "Translations.h"

namespace {

using namespace orvendel::real;

// The views' texts, for the translation files.
struct RealSkyText {
    Q_DECLARE_TR_FUNCTIONS(RealSky)
};

QString ShortDate(double jdTt) { return DayText(RealLocalDate(jdTt), QStringLiteral("d MMM")); }

// Which longitude, among lon + 360 k, falls in [low, high]; NaN when none.
double IntoWindow(double lon, double low, double high) {
    const double k = std::ceil((low - lon) / 360.0);
    const double l = lon + 360.0 * k;
    return l <= high ? l : NAN;
}

// A longitude of date, [0, 360), as a chart's mark: "300°".
QString DegreesText(double lon) { return QStringLiteral("%1°").arg(std::lround(std::fmod(std::fmod(lon, 360) + 360, 360)) % 360); }
QString SignedDegreesText(double lat) {
    const long l = std::lround(lat);
    return l == 0 ? QStringLiteral("0°") : QStringLiteral("%1%2°").arg(l > 0 ? QStringLiteral("+") : QStringLiteral("−")).arg(std::abs(l));
}

// The bright stars' names as a class says them; the catalogue's are Latin.
QString StarName(const std::string& catalogue) {
    static const struct {
        const char* catalogue;
        const char* name;
    } names[] = {
        {"Aldebaran", QT_TRANSLATE_NOOP("RealSky", "Aldébaran")}, {"Betelgeuse", QT_TRANSLATE_NOOP("RealSky", "Bételgeuse")},
        {"Pollux", QT_TRANSLATE_NOOP("RealSky", "Pollux")},       {"Regulus", QT_TRANSLATE_NOOP("RealSky", "Régulus")},
        {"Spica", QT_TRANSLATE_NOOP("RealSky", "Spica")},         {"Antares", QT_TRANSLATE_NOOP("RealSky", "Antarès")},
        {"Procyon", QT_TRANSLATE_NOOP("RealSky", "Procyon")},     {"Castor", QT_TRANSLATE_NOOP("RealSky", "Castor")},
    };
    for (const auto& n : names)
        if (catalogue == n.catalogue) return QCoreApplication::translate("RealSky", n.name);
    return QString::fromStdString(catalogue);
}

// Stars brighter than this are named on the chart.
constexpr double kNamedMagnitude = 1.5;

// The line from a mark's edge (radius r) to its label's box, drawn when the
// box is farther than kLabelNear, so that a label put out of a crowd still
// reads as the mark's; whether it was drawn.
bool Leader(QPainter& p, const QRectF& box, QPointF mark, double r, const QColor& colour) {
    const QPointF edge(std::clamp(mark.x(), box.left(), box.right()), std::clamp(mark.y(), box.top(), box.bottom()));
    const QLineF line(mark, edge);
    if (line.length() <= kLabelNear) return false;
    p.save();
    QColor c = colour;
    c.setAlphaF(0.8f);
    p.setPen(QPen(c, 1));
    p.drawLine(mark + (edge - mark) * (r / line.length()), edge);
    p.restore();
    return true;
}

}  // namespace

QRectF SpanLabelBox(const QRectF& shade, double cursorX, const QRectF& plot, double width) {
    constexpr double kClear = 4, kHeight = 14;
    QRectF box(shade.center().x() - width / 2, shade.top() + 2, width, kHeight);
    if (cursorX >= box.left() - kClear && cursorX <= box.right() + kClear) {
        // To the side of the line with more of the shade.
        if (cursorX - shade.left() >= shade.right() - cursorX)
            box.moveRight(cursorX - kClear);
        else
            box.moveLeft(cursorX + kClear);
    }
    box.moveLeft(std::clamp(box.left(), plot.left() + 2, std::max(plot.left() + 2, plot.right() - 2 - width)));
    return box;
}

namespace {

// Marks of a degree axis: every step degrees from low to high.
template <typename Mark>
void EachMark(double low, double high, double step, Mark mark) {
    for (double v = std::ceil(low / step) * step; v <= high + 1e-9; v += step) mark(v);
}

}  // namespace

double ChartLongitudeSpan(Planet planet) {
    switch (planet) {
        case Planet::Mercury: return 60;  // 80 days: up to 52.7 degrees
        case Planet::Venus: return 100;   // 180 days: up to 89.8 degrees
        case Planet::Mars: return kChartLongitudeSpan;
        case Planet::Jupiter: return 20;  // 300 days: up to 13.0 degrees
        case Planet::Saturn: return 12;   // 300 days: up to 7.0 degrees
    }
    return kChartLongitudeSpan;
}

int DaysAround(Planet planet) {
    switch (planet) {
        case Planet::Mercury: return 40;
        case Planet::Venus: return 90;
        case Planet::Mars: return 130;
        case Planet::Jupiter:
        case Planet::Saturn: return 150;
    }
    return 130;
}

std::vector<double> UnwrappedLongitudes(const Period& period) {
    std::vector<double> lon;
    for (const DaySample& d : period.days)
        lon.push_back(lon.empty() ? d.planet.longitude : lon.back() + std::remainder(d.planet.longitude - lon.back(), 360.0));
    return lon;
}

double UnwrappedNear(const Period& period, const std::vector<double>& days, double jdTt, double longitude) {
    if (days.empty()) return longitude;
    const double index = std::round(std::clamp(jdTt - period.days.front().jdTt, 0.0, static_cast<double>(days.size() - 1)));
    const double near = days[static_cast<std::size_t>(index)];
    return near + std::remainder(longitude - near, 360.0);
}

double UnwrappedLongitudeAt(const Period& period, const std::vector<double>& days, double jdTt) {
    return UnwrappedNear(period, days, jdTt, Geocentric(period.planet, jdTt).longitude);
}

SkyPathLayout LayoutSkyPath(const QRectF& area, const RealSkyPicture& pic) {
    SkyPathLayout l;
    // Room on the left for the latitudes, below for the longitudes and the
    // axis' name, above for the title.
    l.plot = area.adjusted(44, 24, -10, -38);
    const Period& period = *pic.period;
    const auto lon = UnwrappedLongitudes(period);
    double lo = 1e9, hi = -1e9, blo = 1e9, bhi = -1e9;
    for (std::size_t i = 0; i < lon.size(); ++i) {
        lo = std::min(lo, lon[i]);
        hi = std::max(hi, lon[i]);
        blo = std::min(blo, period.days[i].planet.latitude);
        bhi = std::max(bhi, period.days[i].planet.latitude);
    }
    double middle = (lo + hi) / 2;
    // A path wider than the chart (a period away from opposition, when Mars
    // moves fast): the chart follows the instant shown, within the path.
    constexpr double kMargin = 2;
    const double span = ChartLongitudeSpan(period.planet);
    if (hi - lo > span - 2 * kMargin) {
        const double at = UnwrappedNear(period, lon, pic.at.jdTt, pic.at.planet.longitude);
        middle = std::clamp(at, lo + span / 2 - kMargin, hi - span / 2 + kMargin);
    }
    l.lowLon = middle - span / 2;
    l.highLon = middle + span / 2;
    const double stretch = std::max(1.0, pic.latitudeStretch);
    const double latSpan = span * l.plot.height() / l.plot.width() / stretch;
    // One scale: the ecliptic across the middle, unless the path would leave
    // the chart (Saturn's narrow chart); stretched: the path's middle.
    const bool eclipticFits = std::max(std::abs(blo), std::abs(bhi)) < latSpan / 2 - 0.5;
    const double latMiddle = stretch == 1.0 && eclipticFits ? 0.0 : (blo + bhi) / 2;
    l.lowLat = latMiddle - latSpan / 2;
    l.highLat = latMiddle + latSpan / 2;
    return l;
}

void PaintSkyAxes(QPainter& p, const QRectF& area, const SkyPathLayout& l, const QString& latitudeTitle) {
    const QColor axis(150, 165, 215), text(200, 210, 240);
    // The axes: longitude below, latitude on the left, in degrees of date.
    p.setPen(QPen(axis, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.plot);
    p.setFont(PixelFont(10));
    // Labels 10 degrees apart on a wide chart, 5 or 2 on a narrow one; a
    // mark between two labels.
    const double span = l.highLon - l.lowLon;
    const double lonStep = span >= 60 ? 10 : span >= 25 ? 5 : 2;
    EachMark(l.lowLon, l.highLon, lonStep / 2, [&](double lon) {
        const double x = l.xOf(lon);
        const bool labelled = std::abs(std::remainder(lon, lonStep)) < 1e-6;
        p.setPen(QPen(axis, 1));
        p.drawLine(QPointF(x, l.plot.bottom()), QPointF(x, l.plot.bottom() + (labelled ? 5 : 3)));
        if (labelled) {
            p.setPen(text);
            p.drawText(QRectF(x - 20, l.plot.bottom() + 5, 40, 13), Qt::AlignCenter, DegreesText(lon));
        }
    });
    const double latRange = l.highLat - l.lowLat;
    // 10 degrees apart only on the tall ranges of a tilt made larger.
    const double latStep = latRange >= 50 ? 10 : latRange >= 12 ? 5 : latRange >= 5 ? 2 : 1;
    EachMark(l.lowLat, l.highLat, latStep / 5, [&](double lat) {
        const double y = l.yOf(lat);
        const bool labelled = std::abs(std::remainder(lat, latStep)) < 1e-6;
        p.setPen(QPen(axis, 1));
        p.drawLine(QPointF(l.plot.left() - (labelled ? 5 : 2), y), QPointF(l.plot.left(), y));
        if (labelled) {
            p.setPen(text);
            p.drawText(QRectF(area.left(), y - 7, l.plot.left() - area.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                       SignedDegreesText(lat));
        }
    });
    p.setPen(text);
    p.drawText(QRectF(l.plot.left(), l.plot.bottom() + 19, l.plot.width(), 14), Qt::AlignCenter,
               RealSkyText::tr("longitude écliptique (°), croissante vers la gauche"));
    p.save();
    p.translate(area.left() + 2, l.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-l.plot.height() / 2, 0, l.plot.height(), 13), Qt::AlignCenter, latitudeTitle);
    p.restore();
}

std::vector<PlacedLabel> PaintSkyPath(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    using namespace real_colours;
    const Period& period = *pic.period;
    std::vector<PlacedLabel> placed;
    if (period.days.empty()) return placed;
    const SkyPathLayout l = LayoutSkyPath(area, pic);
    p.save();
    p.fillRect(area, kNight);
    p.setRenderHint(QPainter::Antialiasing);
    const double midJd = period.days[period.days.size() / 2].jdTt;
    const double stretch = std::max(1.0, pic.latitudeStretch);
    const QColor text(200, 210, 240);

    PaintSkyAxes(p, area, l,
                 stretch == 1.0 ? RealSkyText::tr("latitude (°), même échelle")
                                : RealSkyText::tr("latitude (°), agrandie ×%1").arg(UiLocale().toString(stretch, 'g', 3)));
    p.setFont(PixelFont(11));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               RealSkyText::tr("%1 parmi les étoiles, depuis la Terre").arg(pic.planetName));

    p.setClipRect(l.plot);
    LabelPlacer labels(l.plot);
    // The ecliptic.
    p.setPen(QPen(QColor(90, 110, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(l.plot.left(), l.yOf(0)), QPointF(l.plot.right(), l.yOf(0)));
    // The constellations' boundaries; their names come after the rest.
    if (pic.atlas) PaintAtlasLines(p, l, *pic.atlas, midJd);

    // Mars' path, a dot every 10 days.
    const auto lon = UnwrappedLongitudes(period);
    const auto pathAt = [&](std::size_t i) { return QPointF(l.xOf(lon[i]), l.yOf(period.days[i].planet.latitude)); };
    const std::size_t shown = pic.pathUpTo < 0 ? lon.size() : std::min(lon.size(), static_cast<std::size_t>(pic.pathUpTo) + 1);
    const double shownJd = period.days[shown - 1].jdTt;
    QPainterPath path;
    for (std::size_t i = 0; i < shown; ++i) i == 0 ? path.moveTo(pathAt(i)) : path.lineTo(pathAt(i));
    p.setPen(QPen(kPath, 2));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kPath);
    for (std::size_t i = 0; i < shown; i += 10) p.drawEllipse(pathAt(i), 2.5, 2.5);
    // No label over the path: a day moves Mars at most 9 pixels, less than
    // the narrowest label, so one that would cross the path meets a day.
    for (std::size_t i = 0; i < shown; ++i) labels.take(QRectF(pathAt(i) - QPointF(2, 2), QSizeF(4, 4)));

    // The stars, every one in the chart, sized by brightness.
    struct Named {
        QPointF at;
        double radius;
        QString name;
    };
    std::vector<Named> named;
    if (pic.stars)
        for (const Star& s : *pic.stars) {
            const double slon = IntoWindow(LongitudeOfDate(s.longitude, midJd), l.lowLon, l.highLon);
            if (std::isnan(slon) || s.latitude < l.lowLat || s.latitude > l.highLat) continue;
            const QPointF at(l.xOf(slon), l.yOf(s.latitude));
            const double r = std::max(0.9, 3.4 - 0.65 * s.magnitude);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 240, 255));
            p.drawEllipse(at, r, r);
            labels.take(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
            if (s.magnitude < kNamedMagnitude) named.push_back({at, r, StarName(s.name)});
        }

    // The stations and the opposition, their marks.
    struct Mark {
        QPointF at;
        QString text;
        QColor colour;
    };
    std::vector<Mark> events;
    for (const RealEvent& e : period.events) {
        // The retrograde's middle: an opposition, or an inner planet's inferior conjunction.
        const bool opposition = e.kind == orvendel::SkyEventKind::Opposition || e.kind == orvendel::SkyEventKind::InferiorConjunction;
        if (!opposition && e.kind != orvendel::SkyEventKind::StationRetrograde && e.kind != orvendel::SkyEventKind::StationDirect)
            continue;
        if (e.jdTt > shownJd + 0.5) continue;  // not reached yet
        const Apparent m = Geocentric(period.planet, e.jdTt);
        const QPointF at(l.xOf(UnwrappedNear(period, lon, e.jdTt, m.longitude)), l.yOf(m.latitude));
        const QColor c = opposition ? kOpposition : kStation;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(c);
        p.drawEllipse(at, 5, 5);
        labels.take(QRectF(at.x() - 6, at.y() - 6, 12, 12));
        const QString what = e.kind == orvendel::SkyEventKind::InferiorConjunction ? RealSkyText::tr("conjonction inférieure")
                             : opposition                                              ? RealSkyText::tr("opposition")
                                                                                       : RealSkyText::tr("station");
        events.push_back({at, what + QStringLiteral(" ") +
                                  ShortDate(e.jdTt),
                          c});
    }
    // Mars at the instant shown: a ring, unlike the events' discs.
    const QPointF now(l.xOf(UnwrappedNear(period, lon, pic.at.jdTt, pic.at.planet.longitude)), l.yOf(pic.at.planet.latitude));
    p.setPen(QPen(kCursor, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(now, 9, 9);
    p.setPen(QPen(kCursor, 1.5));
    for (const QPointF d : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        p.drawLine(now + d * 11, now + d * 16);
    labels.take(QRectF(now.x() - 16, now.y() - 16, 32, 32));

    // Where the path leaves the chart and comes back into it (a period
    // from a chosen date, wider than the chart: the chart follows the
    // day shown), a mark on the edge and the date.
    struct Edge {
        QPointF at;
        QString text;
    };
    std::vector<Edge> edges;
    const auto inside = [&](std::size_t i) { return l.plot.contains(pathAt(i)); };
    for (std::size_t i = 1; i < shown; ++i) {
        if (inside(i) == inside(i - 1)) continue;
        const bool leaves = inside(i - 1);
        const QPointF a = pathAt(i - 1), b = pathAt(i);
        const double x = b.x() < l.plot.left() || a.x() < l.plot.left() ? l.plot.left() : l.plot.right();
        const double t = (x - a.x()) / (b.x() - a.x());
        const QPointF at(x, a.y() + (b.y() - a.y()) * t);
        const QString date = ShortDate(period.days[leaves ? i - 1 : i].jdTt);
        edges.push_back({at, leaves ? RealSkyText::tr("sort du cadre le %1").arg(date) : RealSkyText::tr("entre dans le cadre le %1").arg(date)});
        p.setPen(QPen(kPath, 1.5));
        p.setBrush(kPath);
        const double inward = x == l.plot.left() ? 1 : -1;
        // An arrowhead on the edge, pointing out where the path leaves, in where it comes.
        const double tip = leaves ? -inward : inward;
        const QPointF base = at + QPointF(leaves ? 7 * inward : 0, 0);
        p.drawPolygon(QPolygonF{base + QPointF(tip * 7, 0), base + QPointF(0, -4), base + QPointF(0, 4)});
        labels.take(QRectF(at.x() - 8, at.y() - 5, 16, 10));
    }

    // The labels, by priority: the events', where the path leaves the
    // chart, the bright stars', the constellations', then a date every 10
    // days where it has room. Each as near its mark as the others leave
    // room for, within kLabelReach; farther than kLabelNear, with a line
    // back to it.
    const auto mark = [&](const QString& label, const QRectF& r, QPointF at, double radius, const QColor& colour) {
        const bool leader = Leader(p, r, at, radius, colour);
        p.setPen(colour);
        p.drawText(r, Qt::AlignCenter, label);
        placed.push_back({label, r, at, leader});
    };
    p.setFont(PixelFont(11, true));
    for (const Mark& m : events) {
        // Clear of the cursor's ring, taken, when Mars is shown at the event.
        const QRectF r = labels.placeNear(p.font(), m.text, m.at, 7, 4);
        if (!r.isNull()) mark(m.text, r, m.at, 6, m.colour);
    }
    p.setFont(PixelFont(10));
    for (const Edge& e : edges) {
        const QRectF r = labels.placeNear(p.font(), e.text, e.at + QPointF(e.at.x() == l.plot.left() ? 8 : -8, 0), 4, 3);
        if (!r.isNull()) mark(e.text, r, e.at, 0, QColor(255, 205, 160));
    }
    for (const auto& [at, radius, name] : named) {
        const QRectF r = labels.place(p.font(), name, at, radius + 3, {LabelPlacer::Right, LabelPlacer::Left, LabelPlacer::Above, LabelPlacer::Below});
        if (!r.isNull()) mark(name, r, at, radius, text);
    }
    if (pic.atlas)
        for (const PlacedLabel& n : PaintAtlasNames(p, l, *pic.atlas, midJd, pic.englishNames, labels)) placed.push_back(n);
    p.setFont(PixelFont(10));
    for (std::size_t i = 0; i < shown; i += 10) {
        if (!inside(i)) continue;
        const QString date = ShortDate(period.days[i].jdTt);
        const QRectF r = labels.placeNear(p.font(), date, pathAt(i), 4, 3);
        if (!r.isNull()) mark(date, r, pathAt(i), 2.5, QColor(255, 205, 160));
    }
    p.restore();
    return placed;
}

void PaintRealOrbits(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    const Period& period = *pic.period;
    if (period.days.empty()) return;
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(area.width(), area.height() - 20) - 16;
    const QPointF sun = area.center() + QPointF(0, 10);
    // Pixels an astronomical unit: the wider of the two orbits fits.
    double reach = 1.02;
    for (const Heliocentric& h : period.planetOrbit) reach = std::max(reach, std::hypot(h.x, h.y));
    const double scale = side / 2 / (reach * 1.02);
    // x towards the equinox to the right, seen from the ecliptic's north: y up.
    const auto at = [&](const Heliocentric& h) { return sun + QPointF(h.x * scale, -h.y * scale); };
    const auto orbit = [&](const std::vector<Heliocentric>& points) {
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? path.moveTo(at(points[i])) : path.lineTo(at(points[i]));
        path.closeSubpath();
        return path;
    };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(orbit(period.earthOrbit));
    p.drawPath(orbit(period.planetOrbit));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(sun, 7, 7);
    const QPointF earth = at(pic.at.earthFromSun), mars = at(pic.at.planetFromSun);
    // The line of sight, from Earth through Mars on out.
    const QPointF d = mars - earth;
    const double len = std::hypot(d.x(), d.y());
    p.setPen(QPen(QColor(0, 140, 70), 1.5));
    if (len > 0)
        if (const auto sight = ClipLine(QLineF(earth, mars + d / len * side * 0.35), area)) p.drawLine(*sight);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawEllipse(earth, 5, 5);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mars, 5, 5);
    // The title over a patch of the paper, clear of the line of sight.
    p.setPen(Qt::black);
    p.setFont(PixelFont(11));
    const QString title = RealSkyText::tr("Les orbites vues de dessus, à l'échelle");
    const QRectF titleRect = p.boundingRect(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, title);
    p.fillRect(titleRect.adjusted(-2, -1, 2, 1), Qt::white);
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop, title);
    p.restore();
}

void PaintRealLongitude(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    const Period& period = *pic.period;
    if (period.days.empty()) return;
    p.save();
    p.fillRect(area, Qt::white);
    const QRectF r = area.adjusted(44, 24, -10, -26);
    const auto lon = UnwrappedLongitudes(period);
    const auto [lo, hi] = std::minmax_element(lon.begin(), lon.end());
    const double low = *lo - 2, high = *hi + 2;
    const double first = period.days.front().jdTt, last = period.days.back().jdTt;
    const auto x = [&](double jd) { return r.left() + (jd - first) / (last - first) * r.width(); };
    const auto y = [&](double l) { return r.bottom() - (l - low) / (high - low) * r.height(); };
    // The retrograde span, shaded, with its length: centred at its top, or
    // beside the cursor's line where that would cross it.
    double station = 0;
    p.setFont(PixelFont(11));
    const double cx = std::clamp(x(pic.at.jdTt), r.left(), r.right());
    for (const RealEvent& e : period.events) {
        if (e.kind == orvendel::SkyEventKind::StationRetrograde) station = e.jdTt;
        if (e.kind == orvendel::SkyEventKind::StationDirect && station > 0) {
            const QRectF shade(QPointF(x(station), r.top()), QPointF(x(e.jdTt), r.bottom()));
            p.fillRect(shade, QColor(255, 214, 196));
            p.setPen(QColor(170, 60, 20));
            p.drawText(SpanLabelBox(shade, cx, r, QFontMetricsF(p.font()).horizontalAdvance(RealSkyText::tr("%1 jours").arg(std::lround(e.jdTt - station))) + 2),
                       Qt::AlignCenter, RealSkyText::tr("%1 jours").arg(std::lround(e.jdTt - station)));
        }
    }
    p.setPen(Qt::black);
    p.drawRect(r);
    // Marks 10 degrees apart, or more where they would crowd.
    double step = 10;
    for (double s : {1.0, 2.0, 5.0, 10.0, 20.0, 30.0, 45.0, 90.0})
        if ((step = s) * r.height() / (high - low) >= 16) break;
    for (double l = std::ceil(low / step) * step; l <= high; l += step)
        p.drawText(QRectF(area.left(), y(l) - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter, DegreesText(l));
    // A date on the first of each month.
    for (std::size_t i = 0; i < period.days.size(); ++i)
        if (RealLocalDate(period.days[i].jdTt).day() == 1) {
            const double at = x(period.days[i].jdTt);
            p.drawLine(QPointF(at, r.bottom()), QPointF(at, r.bottom() + 3));
            p.drawText(QRectF(at - 30, r.bottom() + 4, 60, 14), Qt::AlignCenter, ShortDate(period.days[i].jdTt));
        }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath curve;
    for (std::size_t i = 0; i < lon.size(); ++i) {
        const QPointF at(x(period.days[i].jdTt), y(lon[i]));
        i == 0 ? curve.moveTo(at) : curve.lineTo(at);
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(curve);
    p.setPen(QPen(QColor(0, 80, 220), 1.5));
    p.drawLine(QPointF(cx, r.top()), QPointF(cx, r.bottom()));
    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, RealSkyText::tr("Longitude écliptique de %1 au fil des jours").arg(pic.planetName));
    p.restore();
}
