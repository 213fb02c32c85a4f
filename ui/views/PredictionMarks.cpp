// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PredictionMarks.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "PixelFont.h"

// Draws the class's predictions over the geocentric view: a blue ring at each predicted place, a
// dashed line from each checked prediction to the point actually placed, a ring for the prediction
// still waiting, number labels beside them and a tally of the checks at the bottom left.
// PredictionSceneOf gathers what one picture needs from the lesson into a PredictionScene,
// checking the predictions against the hand marks. PaintPredictions draws that scene.
// PredictionsArea returns the rectangle it may cover, built from the same label and tally boxes so
// that the two agree. PredictionsLayer keeps the last scene and reports whether a new one differs.
struct PredictionMarksText {
    Q_DECLARE_TR_FUNCTIONS(PredictionMarks)
};

namespace {

const QColor kPrediction(0, 90, 210);
constexpr double kRing = 5;

// Scales an offset from Earth by zoom about the origin: offset (10, -4) at zoom 2 from origin
// (300, 200) lands at (320, 192).
QPointF At(const PredictionScene& s, orvendel::GeoOffset o) { return s.origin + QPointF(o.dx, o.dy) * s.zoom; }

// Writes v with fixed decimals and swaps in the lesson's separator: 3.14159 with 1 decimal and ","
// gives "3,1".
QString Decimal(double v, int decimals, const QString& point) {
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), point);
}

// A label's box beside its circle, on the side away from its cross (up
// and to the right while there is none), so that it covers no mark, and
// inside the view.
QRectF LabelBox(QPointF at, QPointF cross, double width, double height, const QRectF& view) {
    QPointF away = at - cross;
    const double length = std::hypot(away.x(), away.y());
    // A circle under a pixel from its cross, such as the waiting prediction, whose cross is its
    // own place, takes the unit vector up and to the right; y grows downward on screen.
    away = length < 1 ? QPointF(M_SQRT1_2, -M_SQRT1_2) : away / length;
    const QPointF anchor = at + away * (kRing + 4);
    // Facing right, the box starts at the anchor; facing left, it ends there. Either way it is
    // centred on the anchor's height.
    QRectF box(QPointF(away.x() >= 0 ? anchor.x() : anchor.x() - width, anchor.y() - height / 2), QSizeF(width, height));
    // Kept 2 px inside the view, vertically and then horizontally, so it may end up over its own
    // circle near an edge.
    box.moveTop(std::clamp(box.top(), view.top() + 2, view.bottom() - 2 - height));
    box.moveLeft(std::clamp(box.left(), view.left() + 2, view.right() - 2 - width));
    return box;
}

// Each prediction's number, and for the latest checked how far off it was.
struct Label {
    // Points into the scene's checks or its pending prediction, so a Label is only valid while
    // that scene lives and is not moved.
    const orvendel::Prediction* prediction;
    // The placed point for a check, and the prediction's own place for the waiting one.
    QPointF cross;
    QString text;
    bool older = false;  // a check before the latest: its number only
};
// Only the latest check and the prediction waiting are named: near a
// station the points stand a few pixels apart, and the points' own numbers
// say which is which.
std::vector<Label> LabelsOf(const PredictionScene& s) {
    std::vector<Label> labels;
    // Older checks get their number only when the viewport asks for each one. The loop stops
    // before the last check, which is labelled with its error below.
    if (s.numberEach)
        for (std::size_t i = 0; i + 1 < s.checks.size(); ++i) {
            const orvendel::PredictionCheck& c = s.checks[i];
            labels.push_back({&c.prediction, At(s, c.placed), QStringLiteral("%1?").arg(c.prediction.number), true});
        }
    if (!s.checks.empty()) {
        const orvendel::PredictionCheck& c = s.checks.back();
        labels.push_back({&c.prediction, At(s, c.placed),
                          PredictionMarksText::tr("%1? : %2").arg(c.prediction.number).arg(PredictionErrorText(c, s.decimalPoint))});
    }
    // The waiting prediction has no cross apart from its own place, so LabelBox sets its label up
    // and to the right.
    if (s.pending) labels.push_back({&*s.pending, At(s, s.pending->offset), QStringLiteral("%1?").arg(s.pending->number)});
    return labels;
}

QRectF BoxOf(const PredictionScene& s, const Label& l, const QFontMetricsF& fm) {
    return LabelBox(At(s, l.prediction->offset), l.cross, fm.horizontalAdvance(l.text) + 6, fm.height() + 2, s.view);
}

QStringList TallyLines(const orvendel::PredictionTally& t, const QString& point) {
    return {PredictionMarksText::tr("Prévisions vérifiées : %1").arg(t.checked),
            PredictionMarksText::tr("écart moyen : %1 millions de km, %2°")
                .arg(Decimal(t.meanErrorMillionKm, 0, point), Decimal(t.meanErrorDegrees, 1, point)),
            PredictionMarksText::tr("prévu en avant quand Mars reculait : %1").arg(t.forwardWhileBack)};
}

// The tally at the view's bottom left, above the axes' note when it is shown.
QRectF TallyBox(const PredictionScene& s, const QStringList& lines, const QFontMetricsF& fm) {
    double width = 0;
    for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
    // The lines and the last one's descent, so that none is cut at any size.
    const double height = std::ceil(static_cast<double>(lines.size()) * fm.lineSpacing() + fm.descent()) + 8;
    // Leaves room for the axes' note below: three text heights and 10 px.
    const double bottom = s.view.bottom() - 4 - (s.belowTaken ? 3 * fm.height() + 10 : 0);
    return QRectF(s.view.left() + 4, bottom - height, width + 8, height);
}

}  // namespace

PredictionScene PredictionSceneOf(const Lesson& lesson, QPointF origin, const QRectF& view, double zoom) {
    PredictionScene s;
    s.origin = origin;
    s.view = view;
    s.zoom = zoom;
    s.decimalPoint = QString::fromStdString(lesson.decimalSeparator());
    s.belowTaken = lesson.shows(Lesson::View::GeoAxesNames);
    const std::vector<orvendel::TraceMark> hand = lesson.trace().HandMarksWithAngles();
    s.checks = orvendel::CheckPredictions(lesson.predictions(), hand);
    // The waiting prediction is the one for the next hand point (hand marks + 1) on the current
    // day, and is sought only while Mars waits.
    if (lesson.marsWaiting())
        if (const orvendel::Prediction* p = orvendel::PendingPrediction(
                lesson.predictions(), static_cast<std::int64_t>(hand.size()) + 1, lesson.day()))
            s.pending = *p;
    return s;
}

PredictionScene PredictionSceneOf(const Lesson& lesson, const AreaViewport& v) {
    QRectF view = v.geoShown;
    // With the line of sight shown, the view stops 2 px above its band's name, so no label or
    // tally covers it.
    if (lesson.shows(Lesson::View::LineOfSight)) view.setBottom(std::min(view.bottom(), v.geoBand.name.top() - 2));
    PredictionScene s = PredictionSceneOf(lesson, v.earth, view, v.zoom);
    // Lets the viewport scale the default size for its display.
    s.textPixels = v.textPixels(s.textPixels);
    s.numberEach = v.numberEachPrediction;
    return s;
}

QString PredictionErrorText(const orvendel::PredictionCheck& c, const QString& point) {
    return PredictionMarksText::tr("%1 millions de km, %2°")
        .arg(Decimal(c.errorMillionKm, 0, point), Decimal(c.errorDegrees, 1, point));
}

void PaintPredictions(QPainter& p, const PredictionScene& s) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(s.view, Qt::IntersectClip);
    p.setFont(PixelFont(s.textPixels));
    const QFontMetricsF fm(p.font());
    const QColor ground(255, 255, 255, 220), text = kPrediction.darker(130);
    p.setBrush(Qt::NoBrush);
    // Each check gets a dashed line from the predicted place to where the point was placed, and a
    // solid ring at the prediction.
    for (const orvendel::PredictionCheck& c : s.checks) {
        p.setPen(QPen(kPrediction, 1, Qt::DashLine));
        p.drawLine(At(s, c.prediction.offset), At(s, c.placed));
        p.setPen(QPen(kPrediction, 1.5));
        p.drawEllipse(At(s, c.prediction.offset), kRing, kRing);
    }
    p.setPen(QPen(kPrediction, 1.5));
    if (s.pending) p.drawEllipse(At(s, s.pending->offset), kRing, kRing);
    // The latest check's and the waiting one's first; an older one's number
    // only where it covers none already written.
    std::vector<Label> labels = LabelsOf(s);
    // Keeps their order but puts the latest check and the waiting prediction first. They are
    // always written, even over each other; older numbers yield.
    std::stable_partition(labels.begin(), labels.end(), [&](const Label& l) { return !l.older; });
    std::vector<QRectF> written;
    for (const Label& l : labels) {
        const QRectF box = BoxOf(s, l, fm);
        if (l.older && std::any_of(written.begin(), written.end(), [&](const QRectF& w) { return w.intersects(box); })) continue;
        written.push_back(box);
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawRect(box);
        p.setPen(text);
        p.drawText(box, Qt::AlignCenter, l.text);
    }
    if (!s.checks.empty()) {
        const QStringList lines = TallyLines(orvendel::TallyOf(s.checks), s.decimalPoint);
        const QRectF box = TallyBox(s, lines, fm);
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawRect(box);
        p.setPen(text);
        p.drawText(box.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop, lines.join(QLatin1Char('\n')));
    }
    p.restore();
}

QRectF PredictionsArea(const PredictionScene& s) {
    const QFontMetricsF fm(PixelFont(s.textPixels));
    QRectF r;
    for (const orvendel::PredictionCheck& c : s.checks) {
        const QPointF at = At(s, c.prediction.offset);
        // The check's line box is padded by 2 px, and its ring by 2 px beyond the radius, to hold
        // the pen's width.
        r |= QRectF(at, At(s, c.placed)).normalized().adjusted(-2, -2, 2, 2) |
             QRectF(at - QPointF(kRing + 2, kRing + 2), at + QPointF(kRing + 2, kRing + 2));
    }
    for (const Label& l : LabelsOf(s)) {
        const QPointF at = At(s, l.prediction->offset);
        r |= QRectF(at - QPointF(kRing + 2, kRing + 2), at + QPointF(kRing + 2, kRing + 2)) | BoxOf(s, l, fm);
    }
    if (!s.checks.empty()) r |= TallyBox(s, TallyLines(orvendel::TallyOf(s.checks), s.decimalPoint), fm);
    // Cut to the view, as the painting is clipped to it.
    return r & s.view;
}

bool PredictionsLayer::setScene(PredictionScene scene) {
    const auto sameCheck = [](const orvendel::PredictionCheck& a, const orvendel::PredictionCheck& b) {
        return a.prediction == b.prediction && a.placed.dx == b.placed.dx && a.placed.dy == b.placed.dy;
    };
    // Checks must match in count and, one by one, in prediction and placed offset.
    const bool same = scene.pending == scene_.pending && scene.origin == scene_.origin && scene.zoom == scene_.zoom &&
                      scene.view == scene_.view && scene.decimalPoint == scene_.decimalPoint &&
                      scene.belowTaken == scene_.belowTaken &&
                      std::equal(scene.checks.begin(), scene.checks.end(), scene_.checks.begin(), scene_.checks.end(), sameCheck);
    // The scene is kept even when nothing changed; only the return value tells the caller whether
    // to repaint.
    scene_ = std::move(scene);
    // A tick changes none of them: only an edit does.
    return !same;
}
