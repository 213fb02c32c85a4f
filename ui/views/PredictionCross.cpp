// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PredictionCross.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "AreaGeometry.h"

namespace {

// The prediction's own blue, and its ring's radius, as the views draw it.
const QColor kCross(0, 90, 210);
constexpr double kRing = 5, kArmFrom = 7, kArm = 14;
// The farthest the cross goes from Earth, each way: the area's view.
constexpr int kReach = 268;

}  // namespace

PredictionCross::PredictionCross(const Lesson& lesson, QObject* parent) : QObject(parent), lesson_(lesson) {
    connect(&lesson_, &Lesson::changed, this, [this](Lesson::Parts parts) { follow(parts); });
}

bool PredictionCross::available() const {
    return lesson_.shows(Lesson::View::Predictions) && lesson_.marsWaiting() && !lesson_.animating();
}

orvendel::GeoOffset PredictionCross::startAt() const {
    const std::vector<orvendel::TraceMark> hand = lesson_.trace().HandMarks();
    const auto next = static_cast<std::int64_t>(hand.size()) + 1;
    if (const orvendel::Prediction* p = orvendel::PendingPrediction(lesson_.predictions(), next, lesson_.day()))
        return p->offset;
    if (!hand.empty()) return hand.back().offset;
    return lesson_.offset();
}

void PredictionCross::move(int dx, int dy) {
    if (!available()) return;
    const orvendel::GeoOffset from = at();
    at_ = orvendel::GeoOffset{std::clamp(from.dx + dx, -kReach, kReach), std::clamp(from.dy + dy, -kReach, kReach)};
    emit changed();
}

std::optional<orvendel::GeoOffset> PredictionCross::take() {
    const std::optional<orvendel::GeoOffset> at = at_;
    hide();
    return at;
}

void PredictionCross::hide() {
    if (!at_) return;
    at_.reset();
    emit changed();
}

void PredictionCross::follow(Lesson::Parts parts) {
    if (!at_) return;
    // Recorded (by a press too), or no longer asked for.
    if (parts.testFlag(Lesson::Part::Predictions) || !available()) hide();
}

void PaintPredictionCross(QPainter& p, QPointF centre, double scale) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // A white edge under the blue, so that it shows over the marks and the axes.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3.5}, std::pair{kCross, 1.5}}) {
        p.setPen(QPen(colour, width * scale, Qt::SolidLine, Qt::FlatCap));
        for (const QPointF u : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            p.drawLine(centre + u * kArmFrom * scale, centre + u * kArm * scale);
        p.drawEllipse(centre, kRing * scale, kRing * scale);
    }
    p.restore();
}

QRectF PredictionCrossArea(QPointF centre, double scale) {
    const double r = (kArm + 3) * scale;
    return QRectF(centre - QPointF(r, r), centre + QPointF(r, r));
}
