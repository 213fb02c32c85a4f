// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SessionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The views by their names in the file: the format's own words, which
// stay when the program's names change.
const struct {
    // The flag that a name in "views" adds to the lesson's views on reading, and that WriteSession
    // tests to decide whether to write the name.
    LessonView view;
    const char* name;
} kViewNames[] = {
    {LessonView::EarthAxes, "EarthAxes"},     {LessonView::LineOfSight, "LineOfSight"},
    {LessonView::LongitudePlot, "LongitudePlot"}, {LessonView::NumberedPoints, "NumberedPoints"},
    {LessonView::RealSky, "RealSky"},         {LessonView::SunFromEarth, "SunFromEarth"},
    {LessonView::MarsNow, "MarsNow"},         {LessonView::GeoAxesNames, "GeoAxesNames"},
    {LessonView::Epicycle, "Epicycle"},       {LessonView::Tycho, "Tycho"},
    {LessonView::Predictions, "Predictions"},   {LessonView::SightFan, "SightFan"},
    {LessonView::WindowSizedArea, "WindowSizedArea"},
};

// Qt writes a double in the fewest digits that read back as the same
// double, and reads it back correctly rounded: the angles come back bit
// for bit (the tests check it over many values).
QJsonObject Angles(const orvendel::OrbitModel& m) { return {{"earth", m.EarthAngle}, {"mars", m.MarsAngle}}; }
// Every pair is written as a two-number array, which is the only shape Reader::pair accepts back.
QJsonArray Pair(int x, int y) { return {x, y}; }

// Each prediction becomes {"point", "day", "at"}; ReadBody reads them back in the same order and
// needs the point numbers to rise strictly.
QJsonArray Predictions(const std::vector<orvendel::Prediction>& list) {
    QJsonArray a;
    for (const orvendel::Prediction& p : list)
        a.append(QJsonObject{{"point", qint64{p.number}}, {"day", qint64{p.day}}, {"at", Pair(p.offset.dx, p.offset.dy)}});
    return a;
}

// Encodes a record entry in one of three shapes chosen by its step, and ReadEntry tells them apart
// by their keys: a negative step is a return to day 0; step 0 is a point placed by hand, with its
// day kept in count; a positive step is a run, where "days" is the step and "times" is the count.
QJsonValue Entry(const orvendel::TraceEntry& e) {
    // Nothing else is kept for a return, and ReadEntry rebuilds it as {-1, 0, false, {}}.
    if (e.step < 0) return QJsonObject{{"backToDay0", true}};
    if (e.step == 0) return QJsonObject{{"point", Pair(e.offset.dx, e.offset.dy)}, {"day", qint64{e.count}}};
    QJsonObject run{{"days", e.step}, {"times", qint64{e.count}}};
    // "traced" is written only when true, and ReadEntry takes its absence as false.
    if (e.marked) run.insert("traced", true);
    return run;
}

// Reads the values of a session, keeping the first fault: each read gives a
// harmless value once a fault is found, so the reading can go on to its end
// and say only the first reason.
class Reader {
public:
    // A fault has been found once error holds a reason; every reason is a non-empty translated
    // text.
    bool failed() const { return !error.isEmpty(); }
    // Only the first call sets the reason; later faults, which often follow from the first one,
    // are dropped.
    void fail(const QString& why) {
        if (error.isEmpty()) error = why;
    }

    // A missing name is reported here, so the typed readers below test isUndefined and do not add
    // a second, type-based complaint for the same absent field.
    QJsonValue field(const QJsonObject& o, const QString& name) {
        const QJsonValue v = o.value(name);
        if (v.isUndefined()) fail(QCoreApplication::translate("SessionFile", "il y manque « %1 »").arg(name));
        return v;
    }
    // A value of the wrong type gives an empty object, so reads inside it fall back to harmless
    // defaults.
    QJsonObject object(const QJsonObject& o, const QString& name) {
        const QJsonValue v = field(o, name);
        if (!v.isUndefined() && !v.isObject()) fail(QCoreApplication::translate("SessionFile", "« %1 » n'est pas un objet").arg(name));
        return v.toObject();
    }
    QJsonArray array(const QJsonObject& o, const QString& name) {
        const QJsonValue v = field(o, name);
        if (!v.isUndefined() && !v.isArray()) fail(QCoreApplication::translate("SessionFile", "« %1 » n'est pas une liste").arg(name));
        return v.toArray();
    }
    bool flag(const QJsonObject& o, const QString& name) {
        const QJsonValue v = field(o, name);
        if (!v.isUndefined() && !v.isBool()) fail(QCoreApplication::translate("SessionFile", "« %1 » n'est ni true ni false").arg(name));
        return v.toBool();
    }
    // Accepts only a JSON number with no fractional part that lies within [low, high]; every other
    // case gives low. For example, 2.5 gives floor 2 ≠ 2.5, so it is "pas un nombre entier".
    std::int64_t integer(const QJsonValue& v, const QString& name, std::int64_t low, std::int64_t high) {
        // An absent value has already been reported by field(), so it only gives low here.
        if (v.isUndefined()) return low;
        const double d = v.toDouble();
        if (!v.isDouble() || d != std::floor(d)) {
            fail(QCoreApplication::translate("SessionFile", "« %1 » n'est pas un nombre entier").arg(name));
            return low;
        }
        // The bounds are compared as doubles before any cast, so a value such as 1e30 is refused
        // instead of being converted.
        if (d < static_cast<double>(low) || d > static_cast<double>(high)) {
            // Seventeen significant digits show the refused value as it was read, without rounding
            // it to a neighbour that would fall in range.
            fail(QCoreApplication::translate("SessionFile", "« %1 » vaut %2, hors des valeurs permises (de %3 à %4)").arg(name).arg(d, 0, 'g', 17).arg(low).arg(high));
            return low;
        }
        return static_cast<std::int64_t>(d);
    }
    std::int64_t integer(const QJsonObject& o, const QString& name, std::int64_t low, std::int64_t high) {
        return integer(field(o, name), name, low, high);
    }
    double real(const QJsonObject& o, const QString& name) {
        const QJsonValue v = field(o, name);
        if (!v.isUndefined() && !v.isDouble()) fail(QCoreApplication::translate("SessionFile", "« %1 » n'est pas un nombre").arg(name));
        return v.toDouble();
    }
    // Reads an object of two numbers, "earth" and "mars", into the model's two angles.
    orvendel::OrbitModel angles(const QJsonObject& o, const QString& name) {
        const QJsonObject a = object(o, name);
        return {real(a, "earth"), real(a, "mars")};
    }
    // Accepts only an array of exactly two whole numbers within ±limit. For example, [3] fails on
    // its size, and [0, 5000] with limit 1000 fails on its range. An absent value gives (0, 0)
    // without a second fault.
    QPoint pair(const QJsonValue& v, const QString& name, int limit) {
        if (!v.isArray() || v.toArray().size() != 2) {
            if (!v.isUndefined()) fail(QCoreApplication::translate("SessionFile", "« %1 » n'est pas une paire de nombres [x, y]").arg(name));
            return {};
        }
        const QJsonArray a = v.toArray();
        return {static_cast<int>(integer(a[0], name, -limit, limit)), static_cast<int>(integer(a[1], name, -limit, limit))};
    }

    // Empty while every read has succeeded; otherwise the first reason found, which ReadSession
    // returns.
    QString error;
};

// The shape is chosen by its key, in this order: "backToDay0", then "point", and otherwise a run.
// So {"days": 5, "times": 3} becomes step 5 repeated three times.
orvendel::TraceEntry ReadEntry(Reader& r, const QJsonValue& v) {
    const QString name = QStringLiteral("trace.entries");
    if (!v.isObject()) {
        r.fail(QCoreApplication::translate("SessionFile", "une entrée de « %1 » n'est pas un objet").arg(name));
        return {};
    }
    const QJsonObject e = v.toObject();
    if (e.contains("backToDay0")) {
        // A return must be exactly {"backToDay0": true}; any other value or any extra key is
        // refused.
        if (e.value("backToDay0") != QJsonValue(true) || e.size() != 1)
            r.fail(QCoreApplication::translate("SessionFile", "une entrée « backToDay0 » de « %1 » n'est pas de la forme {\"backToDay0\": true}").arg(name));
        return {-1, 0, false, {}};
    }
    if (e.contains("point")) {
        const QPoint p = r.pair(e.value("point"), QStringLiteral("point"), orvendel::kFarthestOffset);
        // A hand mark is step 0, with its day kept as count and marked set to true, matching what
        // Entry writes.
        return {0, r.integer(e, "day", 0, orvendel::kLastRecordedDay), true, {p.x(), p.y()}};
    }
    // The step is bounded by kLongestStep before it is narrowed to 32 bits.
    const auto step = static_cast<std::int32_t>(r.integer(e, "days", 1, orvendel::kLongestStep));
    const std::int64_t count = r.integer(e, "times", 1, orvendel::kLastRecordedDay);
    bool traced = false;
    // "traced" is optional, but when it is present it must be a boolean.
    if (e.contains("traced")) traced = r.flag(e, "traced");
    return {step, count, traced, {}};
}

// Turns a fault from the record's Restore into its French reason; None gives an empty text, and
// ReadBody calls this only for the other faults.
QString FaultText(orvendel::RecordFault fault) {
    using F = orvendel::RecordFault;
    switch (fault) {
        case F::None: break;
        case F::StartDay: return QCoreApplication::translate("SessionFile", "le jour où le tracé commence est hors des jours permis");
        case F::StartAngles: return QCoreApplication::translate("SessionFile", "les angles du début du tracé ne sont pas ceux de son jour");
        case F::Step: return QCoreApplication::translate("SessionFile", "une avance du tracé n'est pas de 1 à 30 jours");
        case F::Count: return QCoreApplication::translate("SessionFile", "une avance du tracé n'a pas de nombre de pas permis");
        case F::Marked: return QCoreApplication::translate("SessionFile", "une avance tracée n'est pas d'un jour par pas");
        case F::MarkDay: return QCoreApplication::translate("SessionFile", "un point du tracé n'est pas daté du jour où le modèle se trouvait");
        case F::Offset: return QCoreApplication::translate("SessionFile", "un point du tracé est plus loin de la Terre que l'orbite de Mars ne le permet");
        case F::TooFar: return QCoreApplication::translate("SessionFile", "le tracé va au-delà du jour %1").arg(orvendel::kLastRecordedDay);
        case F::TooLong:
            return QCoreApplication::translate("SessionFile", "le tracé fait parcourir au modèle plus de %1 jours en tout").arg(orvendel::kLastRecordedDay);
        case F::TooManyPoints:
            return QCoreApplication::translate("SessionFile", "le tracé a plus de %1 points placés à la main").arg(orvendel::kMostPointsByHand);
    }
    return {};
}

// The model's marker place as a QPoint, so it can be compared with the markers read from the file.
QPoint Place(orvendel::MarkerPos p) { return {p.Left, p.Top}; }

// The orbits of a model read from its angles: the ellipses' dates set
// from the lesson's day 0 and the day, as the model reached them.
orvendel::OrbitModel OnOrbits(orvendel::OrbitModel m, std::optional<double> keplerStart, std::int64_t day) {
    // Without a Kepler start, the model is on the circles, and its dates stay as the angles left
    // them.
    if (keplerStart) {
        m.KeplerStart = *keplerStart;
        // For example, a start of 2400000.5 and day 10 give a KeplerDate of 2400010.5.
        m.KeplerDate = *keplerStart + static_cast<double>(day);
    }
    return m;
}

// The reading goes in this order: "kepler", then the trace's start and entries, then the lesson's
// fields, and only once all of them have the right types and ranges does it restore the record.
// Then the record's end must match the day, the angles and the markers written, and the
// predictions are checked against the record's hand marks.
void ReadBody(Reader& r, const QJsonObject& o, LessonData& s) {
    // A file without the field is on the circles.
    std::optional<double> keplerStart;
    // A Julian date ending in .5 falls at a midnight, because Julian days begin at noon.
    if (o.contains("kepler")) {
        const double start = r.real(o, "kepler");
        if (!r.failed() &&
            !(start >= orvendel::KeplerFirstStart && start <= orvendel::KeplerLastStart && start - std::floor(start) == 0.5))
            r.fail(
                QCoreApplication::translate("SessionFile", "« kepler » n'est pas la date julienne d'un minuit de 1600 à 2200"));
        // It is kept even when refused; the read fails all the same, so it is never used.
        keplerStart = start;
    }
    const QJsonObject trace = r.object(o, "trace");
    const std::int64_t startDay = r.integer(trace, "startDay", 0, orvendel::kLastRecordedDay);
    // The start state gets the ellipses' dates for its own startDay, so that Restore replays from
    // the right date.
    const orvendel::OrbitModel start = OnOrbits(r.angles(trace, "start"), keplerStart, startDay);
    const QJsonArray list = r.array(trace, "entries");
    std::vector<orvendel::TraceEntry> entries;
    // The size reserved is bounded by the number of array items, which the file's size limit keeps
    // small.
    entries.reserve(static_cast<std::size_t>(list.size()));
    for (const QJsonValue& e : list) {
        entries.push_back(ReadEntry(r, e));
        // Stops at the first bad entry, without reading the rest of a long list.
        if (r.failed()) return;
    }
    s.course.day = r.integer(o, "day", 0, orvendel::kLastRecordedDay);
    s.course.model = OnOrbits(r.angles(o, "model"), keplerStart, s.course.day);
    const QJsonObject markers = r.object(o, "markers");
    // Marker coordinates are bounded to ±1000 on each axis.
    s.course.earthMarker = r.pair(r.field(markers, "earth"), QStringLiteral("markers.earth"), 1000);
    s.course.marsMarker = r.pair(r.field(markers, "mars"), QStringLiteral("markers.mars"), 1000);
    const QJsonValue mode = r.field(o, "mode");
    // The test is skipped once a fault is known, so a missing "mode" keeps its own reason.
    if (!r.failed() && mode != QJsonValue("animation") && mode != QJsonValue("manuel"))
        r.fail(QCoreApplication::translate("SessionFile", "« mode » n'est ni \"animation\" ni \"manuel\""));
    s.animating = mode == QJsonValue("animation");
    s.continuousTrace = r.flag(o, "continuousTrace");
    s.stopAtStations = r.flag(o, "stopAtStations");
    s.speed = static_cast<int>(r.integer(o, "speed", 0, kSpeeds - 1));
    s.step = static_cast<int>(r.integer(o, "step", 1, orvendel::kLongestStep));
    s.course.marsWaiting = r.flag(o, "marsWaiting");
    // A non-string value, or a name not in kViewNames, fails; a repeated name only sets its flag
    // again.
    for (const QJsonValue& v : r.array(o, "views")) {
        bool known = false;
        for (const auto& [view, name] : kViewNames) {
            if (v.isString() && v.toString() == QLatin1String(name)) {
                s.views |= view;
                known = true;
            }
        }
        if (!known) r.fail(QCoreApplication::translate("SessionFile", "« views » nomme une vue inconnue : %1").arg(v.toVariant().toString()));
    }
    const QJsonValue readout = r.field(o, "readout");
    // "readout" must be present, since field() reports its absence; null means the lesson has no
    // readout.
    if (!readout.isNull() && !readout.isUndefined()) {
        const QPoint p = r.pair(readout, QStringLiteral("readout"), orvendel::kFarthestOffset);
        s.course.readout = orvendel::GeoOffset{p.x(), p.y()};
    }
    QJsonArray predictions;
    // "predictions" is optional, and a file without it has none.
    if (o.contains("predictions")) predictions = r.array(o, "predictions");
    // Restore and the checks after it run only on values that are all well typed and within their
    // ranges.
    if (r.failed()) return;

    // What the record is worth: its entries' checks need day sums only; the
    // replay that follows is bounded by the days they allow.
    if (const auto fault = s.course.trace.Restore(start, startDay, std::move(entries)); fault != orvendel::RecordFault::None)
        return r.fail(FaultText(fault));
    orvendel::OrbitModel reached;
    std::int64_t day = 0;
    // Fills reached and day with the model state and day that the replayed record ends on.
    s.course.trace.EndState(reached, day);
    if (day != s.course.day) return r.fail(QCoreApplication::translate("SessionFile", "le tracé mène au jour %1, et non au jour %2 enregistré").arg(day).arg(s.course.day));
    // Exact equality is needed here, and it relies on the written doubles reading back bit for
    // bit.
    if (reached.EarthAngle != s.course.model.EarthAngle || reached.MarsAngle != s.course.model.MarsAngle ||
        reached.KeplerDate != s.course.model.KeplerDate)
        return r.fail(QCoreApplication::translate("SessionFile", "le tracé ne mène pas aux angles enregistrés pour le jour %1").arg(s.course.day));
    // The markers must sit at the model's planet places, or, on the circles with both angles at
    // zero, at the fixed start places kEarthStart and kMarsStart.
    const bool atModel = s.course.earthMarker == Place(s.course.model.EarthMarker()) && s.course.marsMarker == Place(s.course.model.MarsMarker());
    const bool atStart = !keplerStart && s.course.model.EarthAngle == 0 && s.course.model.MarsAngle == 0 &&
                         s.course.earthMarker == kEarthStart && s.course.marsMarker == kMarsStart;
    if (!atModel && !atStart) r.fail(QCoreApplication::translate("SessionFile", "« markers » ne sont pas les places des planètes au jour %1").arg(s.course.day));
    // Each for a point placed or the next, in the order of the points.
    const auto lastNumber = static_cast<std::int64_t>(s.course.trace.HandMarks().size()) + 1;
    std::int64_t before = 0;
    // The numbers must rise strictly: after point 2, the lowest allowed is 3, so a second 2 is
    // refused.
    for (const QJsonValue& v : predictions) {
        // A non-object gives an empty object here, and its reads give only harmless values after
        // the fault is reported.
        const QJsonObject p = v.toObject();
        if (!v.isObject()) r.fail(QCoreApplication::translate("SessionFile", "une entrée de « predictions » n'est pas un objet"));
        const std::int64_t number = r.integer(p, "point", before + 1, lastNumber);
        const std::int64_t madeOn = r.integer(p, "day", 0, orvendel::kLastRecordedDay);
        const QPoint at = r.pair(r.field(p, "at"), QStringLiteral("predictions.at"), orvendel::kFarthestPrediction);
        // Stops before storing anything once a prediction is bad.
        if (r.failed()) return;
        s.course.predictions.push_back({number, madeOn, {at.x(), at.y()}});
        before = number;
    }
}

}  // namespace

// Builds one JSON object from the lesson and returns it as indented UTF-8 text. Views are written
// in table order, and "kepler" is added only for a model on the ellipses.
QByteArray WriteSession(const LessonData& s) {
    QJsonArray entries;
    // The record's entries are written as stored, in their own order, which ReadBody's Restore
    // replays.
    for (const orvendel::TraceEntry& e : s.course.trace.EntryList()) entries.append(Entry(e));
    QJsonArray views;
    for (const auto& [view, name] : kViewNames)
        if (s.views.testFlag(view)) views.append(QString::fromLatin1(name));
    const bool kepler = s.course.model.Kepler();
    QJsonObject o{
        {"format", QString::fromLatin1(kSessionFormat)},
        {"version", kSessionVersion},
        {"day", qint64{s.course.day}},
        {"model", Angles(s.course.model)},
        {"markers", QJsonObject{{"earth", Pair(s.course.earthMarker.x(), s.course.earthMarker.y())},
                                {"mars", Pair(s.course.marsMarker.x(), s.course.marsMarker.y())}}},
        {"mode", s.animating ? "animation" : "manuel"},
        {"continuousTrace", s.continuousTrace},
        {"stopAtStations", s.stopAtStations},
        {"speed", s.speed},
        {"step", s.step},
        {"views", views},
        {"marsWaiting", s.course.marsWaiting},
        {"readout", s.course.readout ? QJsonValue(Pair(s.course.readout->dx, s.course.readout->dy)) : QJsonValue(QJsonValue::Null)},
        {"predictions", Predictions(s.course.predictions)},
        {"trace", QJsonObject{{"startDay", qint64{s.course.trace.StartDay()}}, {"start", Angles(s.course.trace.StartState())}, {"entries", entries}}},
    };
    // Its absence is what marks a lesson on the circles when the file is read back.
    if (kepler) o.insert("kepler", s.course.model.KeplerStart);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

// Checks, in order, the size, the JSON text, the format name, the version and then the body; the
// result holds either a lesson or one reason, never both.
SessionRead ReadSession(const QByteArray& bytes) {
    const QString notASession = QCoreApplication::translate("SessionFile", "ce n'est pas une séance d'Orvendel");
    // The size is refused before any parsing, so the work the parser does stays bounded.
    if (bytes.size() > kSessionMaxBytes)
        return {{}, QCoreApplication::translate("SessionFile", "le fichier fait %1 octets, plus que les %2 qu'une séance peut faire").arg(bytes.size()).arg(kSessionMaxBytes)};
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    // Unreadable text is sorted into three cases: it does not name the format, it stops at its end
    // (cut short), or it fails somewhere inside.
    if (parse.error != QJsonParseError::NoError) {
        // Ours, cut short: the text names the format and fails at its end.
        if (!bytes.contains(kSessionFormat)) return {{}, notASession};
        // An error on the last non-blank byte, or past it, is taken as text that was cut off
        // rather than damaged.
        if (parse.offset >= bytes.trimmed().size() - 1) return {{}, QCoreApplication::translate("SessionFile", "le fichier est incomplet : la séance s'y arrête avant sa fin")};
        return {{}, QCoreApplication::translate("SessionFile", "le fichier est abîmé : %1 à l'octet %2").arg(parse.errorString()).arg(parse.offset)};
    }
    // A document that is not an object gives an empty object here; the next line refuses it.
    const QJsonObject o = doc.object();
    if (!doc.isObject() || o.value("format") != QJsonValue(QString::fromLatin1(kSessionFormat))) return {{}, notASession};
    Reader r;
    // The version must be a whole number from 1 up to the largest int.
    const std::int64_t version = r.integer(o, "version", 1, std::numeric_limits<int>::max());
    if (r.failed()) return {{}, r.error};
    // Versions above this program's are refused before the body is read, because their fields may
    // mean other things.
    if (version > kSessionVersion)
        return {{}, QCoreApplication::translate("SessionFile", "la séance vient d'une version plus récente d'Orvendel (format %1 ; celle-ci lit jusqu'au format %2)")
                        .arg(version)
                        .arg(kSessionVersion)};
    // The lesson is filled in place and returned only when ReadBody finds no fault.
    LessonData s;
    ReadBody(r, o, s);
    if (r.failed()) return {{}, r.error};
    return {std::move(s), {}};
}

// Only a regular file is opened: a named pipe would block the window in
// open() until something wrote to it, and a device such as /dev/zero has
// no end. A name the system gave in another encoding than UTF-8 comes here
// with its unreadable bytes replaced, and so names no file.
SessionRead ReadSessionFile(const QString& path) {
    // Everything rejected before open() is rejected from the path's information alone.
    const QFileInfo info(path);
    if (info.isDir()) return {{}, QCoreApplication::translate("SessionFile", "c'est un dossier, et non un fichier")};
    if (info.exists() && !info.isFile())
        return {{}, QCoreApplication::translate("SessionFile", "ce n'est pas un fichier ordinaire, mais un tube ou un périphérique")};
    // The replacement character is refused only when no file has that name.
    if (!info.exists() && path.contains(QChar::ReplacementCharacter))
        return {{}, QCoreApplication::translate("SessionFile", "son nom ne peut pas être lu (il n'est pas écrit en UTF-8) ; renommez le fichier")};
    QFile file(path);
    // Qt's own text explains why the file could not be opened.
    if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
    // A file that gives no size (one of /proc) is read up to just past the limit.
    if (file.size() > kSessionMaxBytes)
        return {{}, QCoreApplication::translate("SessionFile", "le fichier fait %1 octets, plus que les %2 qu'une séance peut faire").arg(file.size()).arg(kSessionMaxBytes)};
    // Reading one byte past the limit means that a file whose size was not known, but which is
    // over the limit, is still refused by ReadSession's size check.
    const QByteArray bytes = file.read(kSessionMaxBytes + 1);
    // A read error returns the device's reason and ignores any partial bytes.
    if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
    return ReadSession(bytes);
}
