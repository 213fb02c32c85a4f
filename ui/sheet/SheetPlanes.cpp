// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The two drawings of a worksheet: the positions round the Sun (page 1)
// and the geocentric frame (page 2), at one scale, both as the screen
// shows them: x to the right, y upwards, the planets turning clockwise.
#include <QLineF>
#include <algorithm>
#include <cmath>
#include <functional>

#include "AreaGeometry.h"
#include "SheetBuilder.h"
#include "SheetLayout.h"
#include "SightFan.h"
#include "orbit_model.h"
#include "sheet_positions.h"
#include "sky.h"

namespace sheet {

namespace {

constexpr double kDot = 1.2 * kMm;       // a position's disc, radius
constexpr double kSunDot = 2.4 * kMm;    // the Sun on page 1
constexpr double kSeenDot = 0.8 * kMm;   // Mars seen from Earth: the loop's points stand close
constexpr double kRing = 1.8 * kMm;      // round Mars at opposition
constexpr double kBand = 2.4 * kMm;      // the retrograde stretch's width
const std::vector<double> kNearDistances{1.2, 2.5, 5};
const std::vector<double> kFarDistances{9, 14, 20, 28, 38, 50, 65};
const std::vector<double> kLabelDistances{1.2, 2.5, 5, 9, 14, 20, 28, 40, 55, 75, 100};

// A label for each point, placed in two rounds: first each near its point,
// then, for those that found no room, farther off with a leader; so that
// no point takes the room another needed for a label of its own.
// A label never lies nearer another point of the drawing (of dots) than
// its own, so that where points crowd, it moves off with a leader.
void LabelAll(PageBuilder& b, const std::vector<QPointF>& points, double markRadius, const std::vector<QString>& texts,
              const QFont& font, const QColor& colour, const std::function<double(QPointF)>& preferDeg,
              const std::vector<QPointF>& dots = {}) {
    const std::vector<QPointF>& neighbours = dots.empty() ? points : dots;
    std::vector<bool> done(points.size(), false);
    for (const auto* distances : {&kNearDistances, &kFarDistances})
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!done[i])
                done[i] = b.label(points[i], markRadius, texts[i], font, colour, preferDeg(points[i]), *distances, neighbours)
                              .has_value();
}

// A square mark of half-side half round centre: as dark on a photocopy as a disc, told from one by its shape.
QRectF Square(QPointF centre, double half) { return QRectF(centre - QPointF(half, half), QSizeF(2 * half, 2 * half)); }

QPointF On(QPointF origin, orvendel::PlanePoint p, double s) { return origin + QPointF(p.x * s, p.y * s); }

QString Range(const Worksheet& w, const char* letter) {
    return SheetText::tr("%1%2 à %1%3").arg(QLatin1String(letter)).arg(w.rows.front().number).arg(w.rows.back().number);
}

// Which positions the sheet shows, in a sentence.
QString PositionsLead(const Worksheet& w) {
    const QString days = SheetText::tr("du jour %1 au jour %2").arg(w.rows.front().day).arg(w.rows.back().day);
    if (!w.byHand)
        return SheetText::tr("Positions simultanées de la Terre (%1) et de Mars (%2), tous les %3 jours %4, "
                             "autour de l'opposition du jour %5.")
            .arg(Range(w, "T"), Range(w, "M"))
            .arg(w.step)
            .arg(days)
            .arg(std::llround(w.opposition));
    // The pupil's page speaks to the pupil; the key tells the teacher which points of the lesson these are.
    QString lead = SheetText::tr("Positions simultanées de la Terre (%1) et de Mars (%2), %3.").arg(Range(w, "T"), Range(w, "M"), days);
    if (w.kind == SheetKind::AnswerKey) {
        lead += SheetText::tr(" Ce sont les points placés pendant la séance");
        if (static_cast<std::int64_t>(w.rows.size()) < w.placedCount)
            lead += SheetText::tr(", du %1e au %2e des %3").arg(w.rows.front().placed).arg(w.rows.back().placed).arg(w.placedCount);
        lead += QLatin1Char('.');
    }
    return lead;
}

double OutwardDeg(QPointF from, QPointF p) { return p == from ? 315 : area::ScreenAngleOf(from, p); }

const QColor kFanInk(0, 110, 170), kFanNumber(0, 70, 120), kFanParallel(150, 195, 220), kBandInk(150, 150, 160);
const QColor kArcInk(240, 175, 110), kArcText(160, 70, 0);
// The band of far stars on paper, beyond Mars' orbit.
constexpr double kBandIn = 3.5 * kMm, kBandOut = 5 * kMm;

// The answer key's lines of sight: from each Tk through Mk, a little on;
// its parallel from the Sun to the star Mars was seen against, on a band
// of far stars (not to scale); between the stations, the arc gone back.
// The shapes come before the labels, which keep clear of them; the
// numbers on the band after the points' labels, which need the room
// nearer their points.
FanPicture SightFanShapes(PageBuilder& b, const Worksheet& w, QPointF sun, double marsR, const std::vector<QPointF>& earth,
                          const std::vector<QPointF>& mars) {
    SightLayer::Band band{sun, marsR + kBandIn, marsR + kBandOut, {}};
    const double middle = (band.inner + band.outer) / 2;
    b.circle(sun, band.inner, Pen(kBandInk, 0.3, Qt::DotLine));
    b.circle(sun, band.outer, Pen(kBandInk, 0.3, Qt::DotLine));
    FanPicture fan;
    fan.band = band;
    fan.unit = 0.6;
    fan.outsideOnly = true;
    fan.decimalPoint = QString::fromStdString(w.decimalSeparator);
    const double room = marsR + kLabelRoom;
    fan.bounds = QRectF(sun - QPointF(room, room), QSizeF(2 * room, 2 * room)) & b.bounds();
    const long double first = static_cast<long double>(w.rows.front().day), last = static_cast<long double>(w.rows.back().day);
    if (w.firstStation >= first && w.secondStation <= last) {
        const double from = orvendel::DirectionDeg(orvendel::MarsFromEarthOn(w.firstStation));
        const double to = orvendel::DirectionDeg(orvendel::MarsFromEarthOn(w.secondStation));
        fan.retreat = FanRetreat{w.firstStation, w.secondStation, from, to, w.arcDeg};
        QPolygonF arc;
        for (double a = from; a > from - w.arcDeg; a -= 0.5) arc << area::AtScreenAngle(sun, middle, a);
        arc << area::AtScreenAngle(sun, middle, to);
        QPen shade = Pen(kArcInk, kBandOut - kBandIn + 1.2);
        shade.setCapStyle(Qt::FlatCap);
        b.polyline(arc, shade).underlay = true;
        for (double a : {from, to})
            b.line(area::AtScreenAngle(sun, band.inner - 0.8 * kMm, a), area::AtScreenAngle(sun, band.outer + 0.8 * kMm, a),
                   Pen(kArcText, 0.6));
    }
    // The lines are thin and many: the points' labels may lie over them,
    // as over a grid, rather than go without room.
    for (std::size_t i = 0; i < w.rows.size(); ++i) {
        const SheetRow& row = w.rows[i];
        b.line(sun, area::AtScreenAngle(sun, band.inner, row.directionDeg), Pen(kFanParallel, 0.3)).background = true;
        QLineF sight(earth[i], mars[i]);
        sight.setLength(sight.length() + 3 * kMm);
        b.line(sight.p1(), sight.p2(), Pen(kFanInk, 0.4)).background = true;
        b.circle(area::AtScreenAngle(sun, middle, row.directionDeg), 0.5 * kMm, Pen(kFanInk, 0.2), kFanInk);
        fan.rays.push_back({row.number, earth[i], mars[i], row.directionDeg, 1});
    }
    return fan;
}

// Each number k at its star, clear of every ink on the page.
void SightFanNumbers(PageBuilder& b, FanPicture fan) {
    fan.clear = [&b](const QRectF& box) { return ClearOfInk(b.page(), box); };
    const QFont numberFont = Font(8, true), arcFont = Font(8, true);
    const FanTexts texts = PlaceFanTexts(fan, numberFont, arcFont);
    for (const FanText& t : texts.numbers) b.text(t.box, t.text, numberFont, kFanNumber, Qt::AlignCenter);
    if (texts.retreat) b.text(texts.retreat->box, texts.retreat->text, arcFont, kArcText, Qt::AlignCenter);
}

}  // namespace

void PositionsPage(PageBuilder& b, const Worksheet& w) {
    const QRectF r = b.bounds();
    const bool pupil = w.kind == SheetKind::Pupil;
    double y = Header(b, pupil ? SheetText::tr("La rétrogradation de Mars : fiche élève") : SheetText::tr("La rétrogradation de Mars : corrigé"),
                      PositionsLead(w));
    if (pupil) {
        const QFont body = Font(10);
        const QString who = SheetText::tr("Nom : ………………………………   Classe : ……………   Date : ……………");
        b.text(QRectF(QPointF(r.left(), y - 2 * kMm), PageBuilder::SizeOf(who, body)), who, body, kText);
        y += PageBuilder::SizeOf(who, body).height() + 2 * kMm;
    }
    const double s = w.pointsPerPixel();
    const double earthR = static_cast<double>(orvendel::EarthOrbitRadius) * s, marsR = static_cast<double>(orvendel::MarsOrbitRadius) * s;
    const QPointF sun(r.center().x(), y + kLabelRoom + marsR);

    // Told apart on a photocopy too: Earth's orbit a full line, Mars' dashed.
    b.circle(sun, earthR, Pen(kEarthInk, 0.8));
    b.circle(sun, marsR, Pen(kMarsInk, 0.8, Qt::DashLine));
    // The axes, from the Sun towards the far stars: x to the right, y upwards.
    const double axis = earthR * 0.55;
    b.arrow(sun, sun + QPointF(axis, 0), Pen(kText, 0.7));
    b.arrow(sun, sun - QPointF(0, axis), Pen(kText, 0.7));
    b.circle(sun, kSunDot, Pen(kText, 0.5), kSunFill);
    std::vector<QPointF> earth, mars;
    for (const SheetRow& row : w.rows) {
        earth.push_back(On(sun, row.earth, s));
        mars.push_back(On(sun, row.mars, s));
    }
    const bool fan = !pupil && w.sightFan && !w.rows.empty();
    FanPicture fanPicture;
    if (fan) fanPicture = SightFanShapes(b, w, sun, marsR, earth, mars);
    // Earth's positions discs, Mars' squares.
    for (const QPointF& p : earth) b.circle(p, kDot, Pen(kText, 0.35), kEarthFill);
    for (const QPointF& p : mars) b.rect(Square(p, kDot), Pen(kText, 0.35), kMarsFill);

    const QFont axisFont = Font(10, true), labelFont = Font(8, true);
    b.label(sun + QPointF(axis, 0), 1, QStringLiteral("x"), axisFont, kText, 270, kLabelDistances);
    b.label(sun - QPointF(0, axis), 1, QStringLiteral("y"), axisFont, kText, 0, kLabelDistances);
    b.label(sun, kSunDot, SheetText::tr("Soleil"), Font(9), kText, 135, kLabelDistances);
    std::vector<QString> ms, ts;
    for (const SheetRow& row : w.rows) {
        ms.push_back(QStringLiteral("M%1").arg(row.number));
        ts.push_back(QStringLiteral("T%1").arg(row.number));
    }
    const auto outward = [sun](QPointF p) { return OutwardDeg(sun, p); };
    std::vector<QPointF> all = mars;
    all.insert(all.end(), earth.begin(), earth.end());
    LabelAll(b, mars, kDot, ms, labelFont, kMarsInk, outward, all);
    LabelAll(b, earth, kDot, ts, labelFont, kEarthInk, outward, all);
    if (fan) SightFanNumbers(b, fanPicture);

    y = sun.y() + marsR + kLabelRoom + 2 * kMm;
    SheetItem disc;
    disc.kind = SheetItem::Kind::Circle;
    disc.pen = Pen(kText, 0.35);
    disc.box = QRectF(0, 0, 2 * kDot, 2 * kDot);
    disc.brush = kEarthFill;
    const QString every = w.byHand ? SheetText::tr("aux jours choisis") : SheetText::tr("tous les %1 jours").arg(w.step);
    y = LegendLine(b, {r.left(), y}, r.width(), disc,
                   SheetText::tr("%1 (ronds) : la Terre, %2, sur son orbite (cercle bleu en trait plein)").arg(Range(w, "T"), every)) + 1;
    SheetItem square = disc;
    square.kind = SheetItem::Kind::Rect;
    square.box = Square({}, kDot);
    square.brush = kMarsFill;
    y = LegendLine(b, {r.left(), y}, r.width(), square,
                   SheetText::tr("%1 (carrés) : Mars aux mêmes jours, sur son orbite (cercle rouge en tirets)").arg(Range(w, "M"))) + 1;
    disc.brush = kSunFill;
    y = LegendLine(b, {r.left(), y}, r.width(), disc,
                   SheetText::tr("le Soleil, au centre ; x et y : les axes du référentiel héliocentrique, dirigés vers des "
                                 "étoiles lointaines. Comme à l'écran, les planètes tournent ici dans le sens des aiguilles "
                                 "d'une montre."));
    if (fan) {
        SheetItem stroke;
        stroke.pen = Pen(kFanInk, 0.5);
        y = LegendLine(b, {r.left(), y + 1}, r.width(), stroke,
                       SheetText::tr("les lignes de visée TkMk ; l'étoile très lointaine sur laquelle on voit Mars est au bout de "
                                     "la parallèle menée du Soleil, sur la bande d'étoiles (pas à l'échelle), numérotée k. "
                                     "Entre les deux stations, les numéros reculent : l'arc orange est l'arc parcouru en arrière."));
    }
    y += 4 * kMm;
    ScaleBar(b, {r.left(), y + 2 * kMm}, w, w.millionKmPerCm);
}

namespace {

// The grid's step on page 2, in millions of km: the smallest of these a
// centimetre apart or more.
double GridStep(double millionKmPerCm) {
    for (double t : {5.0, 10.0, 20.0, 25.0, 50.0, 100.0})
        if (t / millionKmPerCm >= 0.99) return t;
    return 100;
}

// How far from from a ray towards direction d reaches inside r.
double Reach(QPointF from, QPointF d, const QRectF& r) {
    double t = 1e9;
    if (d.x() > 0) t = std::min(t, (r.right() - from.x()) / d.x());
    if (d.x() < 0) t = std::min(t, (r.left() - from.x()) / d.x());
    if (d.y() > 0) t = std::min(t, (r.bottom() - from.y()) / d.y());
    if (d.y() < 0) t = std::min(t, (r.top() - from.y()) / d.y());
    return std::max(0.0, t);
}

}  // namespace

void FramePage(PageBuilder& b, const Worksheet& w) {
    const QRectF r = b.bounds();
    const bool pupil = w.kind == SheetKind::Pupil;
    const QString scale = w.scaleNumber(w.geoMillionKmPerCm);
    QString lead = pupil
        ? SheetText::tr("Construisez ici les positions de Mars vues de la Terre. Pour chaque position k : sur la page 1, "
                        "mesurez en centimètres de combien Mk est à droite de Tk (x) et au-dessus de Tk (y), en négatif "
                        "vers la gauche ou vers le bas ; multipliez par %1 pour les avoir en millions de km (tableau de la "
                        "page 3) ; placez le point k sur le quadrillage, gradué en millions de km. Joignez ensuite 1, 2, 3… "
                        "dans l'ordre : c'est la trajectoire de Mars vue de la Terre.")
              .arg(w.number(w.millionKmPerCm, 0))
        : SheetText::tr("Corrigé : les positions de Mars vues de la Terre (x et y en millions de km), jointes dans l'ordre.");
    lead += QLatin1Char(' ') + (w.earthInFrame ? SheetText::tr("La Terre est en O.")
                                               : SheetText::tr("La Terre est hors du cadre, dans la direction de la flèche."));
    lead += QLatin1Char(' ') + SheetText::tr("Échelle de cette page : 1 cm pour %1 millions de km, plus grande que celle de la "
                                             "page 1, pour que la trajectoire se lise.")
                                   .arg(scale);
    double y = Header(b, SheetText::tr("Référentiel géocentrique : Mars vu de la Terre"), lead);
    const double s = w.geoPointsPerPixel();
    const QRectF box = GeoFrameOf(w.rows, s, w.earthInFrame);
    // In the middle of the page, room left on its left for the y values.
    const QRectF frame(QPointF(r.center().x() - box.width() / 2 + kFrameScaleRoom / 2, y + 5 * kMm), box.size());
    const QPointF o = frame.topLeft() - box.topLeft();  // Earth
    const double cmPerMillionKm = kPointsPerCm / w.geoMillionKmPerCm;
    // The grid, every step millions of km from Earth, its values left of and under the frame.
    const double step = GridStep(w.geoMillionKmPerCm);
    const int every = step * cmPerMillionKm >= 1.2 * kPointsPerCm ? 1 : 2;
    const QFont small = Font(7);
    struct Value {
        QRectF box;
        QString text;
    };
    std::vector<Value> values;
    for (int k = static_cast<int>(std::ceil((frame.left() - o.x()) / (step * cmPerMillionKm)));
         o.x() + k * step * cmPerMillionKm <= frame.right(); ++k) {
        const double x = o.x() + k * step * cmPerMillionKm;
        b.line({x, frame.top()}, {x, frame.bottom()}, Pen(kGrid, 0.3)).background = true;
        if (k % every) continue;
        const QString v = w.number(k * step, 0);
        const QSizeF sz = PageBuilder::SizeOf(v, small);
        values.push_back({QRectF(QPointF(x - sz.width() / 2, frame.bottom() + 1), sz), v});
    }
    for (int k = static_cast<int>(std::ceil((o.y() - frame.bottom()) / (step * cmPerMillionKm)));
         o.y() - k * step * cmPerMillionKm >= frame.top(); ++k) {
        const double yy = o.y() - k * step * cmPerMillionKm;  // y upwards
        b.line({frame.left(), yy}, {frame.right(), yy}, Pen(kGrid, 0.3)).background = true;
        if (k % every) continue;
        const QString v = w.number(k * step, 0);
        const QSizeF sz = PageBuilder::SizeOf(v, small);
        values.push_back({QRectF(QPointF(frame.left() - 1 - sz.width(), yy - sz.height() / 2), sz), v});
    }
    b.rect(frame, Pen(kText, 0.8));
    for (const Value& v : values)
        if (b.bounds().contains(v.box)) b.text(v.box, v.text, small, kText, Qt::AlignCenter);
    const QFont body = Font(9);
    const QString xs = SheetText::tr("x (millions de km)"), ys = SheetText::tr("y (millions de km)");
    const QSizeF xsz = PageBuilder::SizeOf(xs, body), ysz = PageBuilder::SizeOf(ys, body);
    b.text(QRectF(QPointF(frame.right() - xsz.width(), frame.bottom() + 1 + PageBuilder::SizeOf(QStringLiteral("0"), small).height()), xsz),
           xs, body, kText);
    b.text(QRectF(QPointF(frame.left(), frame.top() - ysz.height() - 1), ysz), ys, body, kText);
    // The axes through Earth, where they cross the frame.
    const QPen axisPen = Pen(kText, 0.6);
    if (o.y() > frame.top() && o.y() < frame.bottom()) b.arrow({frame.left() + kMm, o.y()}, {frame.right() - kMm, o.y()}, axisPen);
    if (o.x() > frame.left() && o.x() < frame.right()) b.arrow({o.x(), frame.bottom() - kMm}, {o.x(), frame.top() + kMm}, axisPen);

    std::vector<QPointF> mars, suns;
    for (const SheetRow& row : w.rows) mars.push_back(On(o, row.seen, s));
    const long double first = static_cast<long double>(w.rows.front().day), last = static_cast<long double>(w.rows.back().day);
    const bool opposition = w.opposition >= first && w.opposition <= last;
    const long double from = std::max(first, w.firstStation), to = std::min(last, w.secondStation);
    const double sunR = static_cast<double>(orvendel::EarthOrbitRadius) * s;
    // The Sun's path round Earth, where the frame holds it whole.
    const bool sunShown = w.earthInFrame && frame.contains(QRectF(o - QPointF(sunR, sunR), QSizeF(2 * sunR, 2 * sunR)));
    if (sunShown)
        for (const SheetRow& row : w.rows) suns.push_back(On(o, {-row.earth.x, -row.earth.y}, s));
    QPolygonF stretch;
    if (!pupil) {
        if (sunShown) b.circle(o, sunR, Pen(kSunInk, 0.7, Qt::DashLine));
        // The retrograde stretch, under the path, as the continuous model runs it.
        if (to > from) {
            for (long double t = from; t < to; t += 0.5L) stretch << On(o, orvendel::MarsFromEarthOn(t), s);
            stretch << On(o, orvendel::MarsFromEarthOn(to), s);
            QPen band = Pen(kRetrograde, kBand);
            band.setCapStyle(Qt::RoundCap);
            band.setJoinStyle(Qt::RoundJoin);
            b.polyline(stretch, band).underlay = true;
        }
        b.polyline(QPolygonF(QList<QPointF>(mars.begin(), mars.end())), Pen(kMarsInk, 0.6));
        if (opposition) {
            // Sun, Earth and Mars aligned: from Mars through Earth, towards the Sun, as far as the frame.
            const QPointF m = On(o, orvendel::MarsFromEarthOn(w.opposition), s);
            const QPointF toSun = o - m;
            const QPointF end = w.earthInFrame ? o + toSun * Reach(o, toSun, frame.adjusted(kMm, kMm, -kMm, -kMm))
                                               : m + toSun * Reach(m, toSun, frame.adjusted(kMm, kMm, -kMm, -kMm));
            b.line(m, end, Pen(kQuiet, 0.5, Qt::DotLine));
            b.circle(m, kRing, Pen(kText, 0.7));
        }
        for (const QPointF& p : suns) b.circle(p, 0.9 * kMm, Pen(kText, 0.3), kSunFill);
        for (const QPointF& p : mars) b.rect(Square(p, kSeenDot), Pen(kText, 0.3), kMarsFill);
    }
    if (w.earthInFrame) {
        b.circle(o, 1.5 * kMm, Pen(kText, 0.4), kEarthFill);
    } else {
        // Earth off the frame: an arrow inside it, pointing at Earth.
        const QPointF c = frame.center(), d = (o - c) / QLineF(c, o).length();
        const QPointF tip = c + d * (Reach(c, d, frame) - 3 * kMm);
        b.arrow(tip - d * 14 * kMm, tip, Pen(kEarthInk, 0.9));
        b.label(tip - d * 7 * kMm, 0.5, SheetText::tr("vers la Terre"), body, kEarthInk, area::ScreenAngleOf({}, d) + 90,
                kLabelDistances);
    }

    const QFont axisFont = Font(10, true);
    if (o.y() > frame.top() && o.y() < frame.bottom())
        b.label({frame.right() - kMm, o.y()}, 1, QStringLiteral("x"), axisFont, kText, 250, kLabelDistances);
    if (o.x() > frame.left() && o.x() < frame.right())
        b.label({o.x(), frame.top() + kMm}, 1, QStringLiteral("y"), axisFont, kText, 20, kLabelDistances);
    if (w.earthInFrame) b.label(o, 1.5 * kMm, SheetText::tr("O : la Terre"), body, kEarthInk, 135, kLabelDistances);
    if (!pupil) {
        QPointF centre;
        for (const QPointF& p : mars) centre += p;
        centre /= static_cast<qreal>(mars.size());
        std::vector<QString> numbers;
        for (const SheetRow& row : w.rows) numbers.push_back(QString::number(row.number));
        LabelAll(b, mars, kSeenDot, numbers, Font(7, true), kMarsInk, [centre](QPointF p) { return OutwardDeg(centre, p); });
        if (sunShown) LabelAll(b, suns, 0.9 * kMm, numbers, Font(7), kSunInk.darker(130), [o](QPointF p) { return OutwardDeg(o, p); });
        if (opposition) {
            const QPointF m = On(o, orvendel::MarsFromEarthOn(w.opposition), s);
            b.label(m, kRing, SheetText::tr("opposition (jour %1)").arg(std::llround(w.opposition)), body, kText,
                    OutwardDeg(o, m) + 90, kLabelDistances);
        }
        if (!stretch.isEmpty()) {
            const QPointF mid = stretch[stretch.size() / 2];
            b.label(mid, 1.6 * kMm, SheetText::tr("rétrogradation"), body, kText, OutwardDeg(o, mid) + 180, kLabelDistances);
        }
        if (sunShown)
            b.label(o + QPointF(0, sunR), 0.5, SheetText::tr("trajectoire du Soleil"), body, kSunInk.darker(140), 90, kLabelDistances);
    }

    y = frame.bottom() + kFrameScaleRoom;
    if (!pupil) {
        SheetItem sample;
        sample.kind = SheetItem::Kind::Rect;
        sample.pen = Pen(kText, 0.35);
        sample.box = Square({}, kSeenDot);
        sample.brush = kMarsFill;
        const QString path = SheetText::tr("%1 : Mars vu de la Terre, chaque position un carré avec son numéro k, jointes dans "
                                           "l'ordre (trait plein rouge)").arg(Range(w, "M"));
        y = LegendLine(b, {r.left(), y}, r.width(), sample,
                       sunShown ? SheetText::tr("%1 ; ronds jaunes : le Soleil vu de la Terre aux mêmes jours, sur sa "
                                                "trajectoire (cercle orange en tirets)").arg(path)
                                : path) + 1;
        SheetItem band;
        band.pen = Pen(kRetrograde, kBand);
        const QString when = to > from ? SheetText::tr("la rétrogradation, du jour %1 au jour %2 (large bande claire)")
                                             .arg(std::llround(w.firstStation)).arg(std::llround(w.secondStation))
                                       : SheetText::tr("aucune de ces positions n'est dans une rétrogradation (la plus proche : "
                                                       "du jour %1 au jour %2)").arg(std::llround(w.firstStation)).arg(std::llround(w.secondStation));
        y = LegendLine(b, {r.left(), y}, r.width(), band, when) + 1;
        if (opposition) {
            SheetItem ring;
            ring.kind = SheetItem::Kind::Circle;
            ring.pen = Pen(kText, 0.7);
            ring.box = QRectF(0, 0, 2 * kRing, 2 * kRing);
            y = LegendLine(b, {r.left(), y}, r.width(), ring,
                           SheetText::tr("l'opposition : Mars au plus près de la Terre, le Soleil à l'opposé, sur la ligne "
                                         "pointillée qui part de Mars et passe par la Terre")) + 1;
        }
        y += 2 * kMm;
    }
    ScaleBar(b, {r.left(), y + 3 * kMm}, w, w.geoMillionKmPerCm);
}

}  // namespace sheet
