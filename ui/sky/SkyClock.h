// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's clock: TT instants as dates and times of the user's time
// zone, with the zone named and its offset on that date, and the same
// instant in the civil time of the zero meridian (UTC, or UT where UTC
// does not hold) on request.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A TT instant as a date and time in the user's time zone.
QDateTime RealLocalTime(double jdTt);
// The local date at a TT instant.
QDate RealLocalDate(double jdTt);
// Noon of a local date, in TT: the hour the real sky samples each day at.
double LocalNoonTt(const QDate& date);

// "heure de Paris" from the zone's name, or "UTC" when the zone is UTC.
QString ZoneName();
// The zone's offset from the zero meridian's time at that instant, named
// as the universal time is: "UTC+2", "UTC+5:30", "TU+0:09:21" (Paris mean
// time, before 1911), "TU+2" where TU is only forecast.
QString ZoneOffset(double jdTt);

// A date in the user's language in a format starting with the day ("d MMM",
// "d MMMM yyyy"): French writes the first of a month "1er avril".
QString DayText(const QDate& date, const QString& format);

// "16 janvier 2025, 3 h 39", to the nearest minute, local.
QString LocalDateTimeText(double jdTt);
// "3 h 39"; local unless universal, then in the zero meridian's time.
QString ClockText(double jdTt, bool universal = false);
// "16 janvier 2025, 3 h 39 (heure de Paris, UTC+1)", and when universal is
// asked for "… ; 2 h 39 UTC" (or "TU", "TU (prévision)").
QString ZonedDateTimeText(double jdTt, bool universal);
