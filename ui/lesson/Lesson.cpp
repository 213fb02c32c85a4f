// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Lesson.h"

Lesson::Lesson(const orvendel::OrbitModel& model, const std::int64_t& day, const orvendel::TraceRecord& trace,
               const std::vector<orvendel::Prediction>& predictions, QObject* parent)
    : QObject(parent), model_(model), day_(day), trace_(trace), predictions_(predictions) {
    setObjectName(QStringLiteral("Lesson"));
}

void Lesson::publish(const Shown& shown, Pace pace) {
    shown_ = shown;
    emit changed(pace);
}
