// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SkyClock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <cstdlib>

#include "Translations.h"
#include "ephemeris.h"
#include "real_period.h"

namespace {

using namespace orvendel::real;

// Gives these free functions tr() under the SkyClock translation context.
struct SkyClockText {
    Q_DECLARE_TR_FUNCTIONS(SkyClock)
};

// Half a minute in days. It is added before a time is shown so that dropping the seconds rounds to
// the nearest minute: 3:39:40 becomes 3:40:10, shown as "3 h 40".
constexpr double kHalfMinute = 30.0 / 86400;

QDateTime UniversalTime(double jdTt) {
    // TT is converted to Unix seconds, then rounded to whole milliseconds.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(UnixSecondsOfTt(jdTt) * 1000.0)), QTimeZone::utc());
}

QString ScaleText(double jdTt) {
    switch (ScaleAt(jdTt)) {
        case TimeScale::Ut: return SkyClockText::tr("TU");
        case TimeScale::Utc: return SkyClockText::tr("UTC");
        case TimeScale::UtForecast: return SkyClockText::tr("TU (prévision)");
    }
    // Reached only for a scale value outside the three cases above.
    return {};
}

// The system's clock on universal time: its zone needs no name of its own.
bool ZoneIsUtc() {
    const QByteArray id = QTimeZone::systemTimeZone().id();
    // An empty zone id is taken as universal time too.
    return id.isEmpty() || id == "UTC" || id == "Etc/UTC" || id == "Z";
}

}  // namespace

QDateTime RealLocalTime(double jdTt) { return UniversalTime(jdTt).toLocalTime(); }

QDate RealLocalDate(double jdTt) { return RealLocalTime(jdTt).date(); }

// Local noon in the system zone, converted to UTC and then to TT. The UTC seconds are passed
// whole.
double LocalNoonTt(const QDate& date) {
    const QDateTime u = QDateTime(date, QTime(12, 0), QTimeZone::systemTimeZone()).toUTC();
    return TtFromUtc({u.date().year(), u.date().month(), u.date().day(), u.time().hour(), u.time().minute(),
                      static_cast<double>(u.time().second())})
        .jd;
}

QString ZoneName() {
    if (ZoneIsUtc()) return SkyClockText::tr("UTC");
    QString id = QString::fromUtf8(QTimeZone::systemTimeZone().id());
    // "Europe/Paris" names Paris; "America/Argentina/Buenos_Aires", Buenos Aires.
    id = id.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
    return SkyClockText::tr("heure de %1").arg(id);
}

QString ZoneOffset(double jdTt) {
    const int offset = RealLocalTime(jdTt).offsetFromUtc();
    // For example, 19800 s gives h = 5, m = 30, s = 0, so "UTC+5:30". 561 s gives h = 0, m = 9, s
    // = 21, so "TU+0:09:21".
    const int a = std::abs(offset), h = a / 3600, m = a / 60 % 60, s = a % 60;
    // Counted from the universal time the clock gives: UTC where it holds,
    // else TU, before 1960 and where TU is only forecast.
    QString text = ScaleAt(jdTt) == TimeScale::Utc ? SkyClockText::tr("UTC") : SkyClockText::tr("TU");
    // A zero offset gives the scale name alone, with no "+0".
    if (offset == 0) return text;
    text += offset < 0 ? QStringLiteral("−") : QStringLiteral("+");
    text += QString::number(h);
    if (m || s) text += QStringLiteral(":%1").arg(m, 2, 10, QLatin1Char('0'));
    if (s) text += QStringLiteral(":%1").arg(s, 2, 10, QLatin1Char('0'));
    return text;
}

QString DayText(const QDate& date, const QString& format) {
    const QLocale locale = UiLocale();
    QString text = locale.toString(date, format);
    // Only a format starting "d " begins with the day number. Day 1 is a single character, so
    // inserting at index 1 turns "1 avril" into "1er avril".
    if (locale.language() == QLocale::French && date.day() == 1 && format.startsWith(QLatin1String("d ")))
        text.insert(1, QStringLiteral("er"));
    return text;
}

QString ClockText(double jdTt, bool universal) {
    const QDateTime t = universal ? UniversalTime(jdTt + kHalfMinute) : RealLocalTime(jdTt + kHalfMinute);
    return SkyClockText::tr("%1 h %2").arg(t.time().hour()).arg(t.time().minute(), 2, 10, QLatin1Char('0'));
}

QString LocalDateTimeText(double jdTt) {
    const QDateTime t = RealLocalTime(jdTt + kHalfMinute);
    // The date and the clock both round by the same half minute, so at 23:59:45 both move on to
    // the next day's "0 h 00".
    return SkyClockText::tr("%1, %2")
        .arg(DayText(t.date(), QStringLiteral("d MMMM yyyy")), ClockText(jdTt));
}

QString ZonedDateTimeText(double jdTt, bool universal) {
    // A clock on universal time says its scale alone: "(UTC)", not "(UTC, UTC)".
    QString text = ZoneIsUtc() ? SkyClockText::tr("%1 (%2)").arg(LocalDateTimeText(jdTt), ZoneOffset(jdTt))
                               : SkyClockText::tr("%1 (%2, %3)").arg(LocalDateTimeText(jdTt), ZoneName(), ZoneOffset(jdTt));
    // The universal time is added after the local text; its scale is named on the instant's own
    // terms (UTC, TU or forecast TU).
    if (universal) {
        const QDateTime local = RealLocalTime(jdTt + kHalfMinute), u = UniversalTime(jdTt + kHalfMinute);
        // The date too when the zero meridian is on another day.
        const QString when = u.date() == local.date() ? ClockText(jdTt, true)
                                                       : SkyClockText::tr("%1, %2").arg(
                                                             DayText(u.date(), QStringLiteral("d MMMM")),
                                                             ClockText(jdTt, true));
        text += SkyClockText::tr(" ; %1 %2").arg(when, ScaleText(jdTt));
    }
    return text;
}
