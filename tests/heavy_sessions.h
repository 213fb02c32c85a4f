// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Small session files that cost the program the most to open: each as far
// as the format allows, or past it. The window suite opens each and checks
// that it finishes with the lesson whole; bench/session_bench times the
// same files.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

#include "SessionFile.h"
#include "trace_record.h"

namespace heavy {

// A session of record, in manual mode, the markers where the record leads.
inline QByteArray SessionOf(const orvendel::TraceRecord& record, Lesson::Views views = {}) {
    LessonData s;
    LessonData::Course& c = s.course;
    c.trace = record;
    record.EndState(c.model, c.day);
    c.earthMarker = {c.model.EarthMarker().Left, c.model.EarthMarker().Top};
    c.marsMarker = {c.model.MarsMarker().Left, c.model.MarsMarker().Top};
    s.animating = false;
    s.continuousTrace = true;
    s.views = views;
    return WriteSession(s);
}

// A fresh lesson's session whose trace holds these entries instead, written
// without spaces: as much as the largest file holds.
inline QByteArray WithEntries(const QJsonArray& entries, Lesson::Views views = {}) {
    orvendel::TraceRecord empty;
    QJsonObject o = QJsonDocument::fromJson(SessionOf(empty, views)).object();
    QJsonObject trace = o["trace"].toObject();
    trace["entries"] = entries;
    o["trace"] = trace;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

struct File {
    std::string name;
    QByteArray bytes;
    bool opens;  // a good session; else refused with its reason
};

inline std::vector<File> Files() {
    std::vector<File> files;
    {  // the continuous trace from day 0 to the farthest day: one run, some 800 bytes
        orvendel::TraceRecord r;
        r.Start({}, 0);
        for (std::int64_t day = 0; day < orvendel::kLastRecordedDay; ++day) r.Advanced(1, true);
        files.push_back({"TracedToTheLastDay", SessionOf(r), true});
    }
    {  // the most points by hand, a day apart, numbered
        orvendel::TraceRecord r;
        r.Start({}, 0);
        orvendel::OrbitModel m;
        for (std::int64_t day = 1; day <= orvendel::kMostPointsByHand; ++day) {
            m.AdvanceDays(1);
            r.Advanced(1, false);
            r.MarkedByHand(day, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker()));
        }
        files.push_back({"MostPointsNumbered", SessionOf(r, Lesson::View::NumberedPoints), true});
    }
    // As many of the entries as the largest file holds.
    const auto filling = [](const QJsonArray& entries, Lesson::Views views = {}) {
        const qsizetype one = WithEntries(entries, views).size(), each = WithEntries(entries + entries, views).size() - one;
        QJsonArray all;
        for (qsizetype n = (kSessionMaxBytes - one) / each + 1; n > 0; --n)
            for (const QJsonValue& e : entries) all.append(e);
        return WithEntries(all, views);
    };
    // Points all on day 0, numbered: 4 MB, 149,092 points.
    files.push_back({"PointsFillingTheLargestFile",
                     filling(QJsonArray{QJsonObject{{"point", QJsonArray{32, -104}}, {"day", 0}}}, Lesson::View::NumberedPoints),
                     false});
    // The farthest day, back to day 0, and again.
    files.push_back({"TheLastDayAgainAndAgain",
                     filling(QJsonArray{QJsonObject{{"days", 30}, {"times", qint64{orvendel::kLastRecordedDay / 30}}},
                                        QJsonObject{{"backToDay0", true}}}),
                     false});
    return files;
}

}  // namespace heavy
