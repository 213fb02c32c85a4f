// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "points_csv.h"

#include <charconv>
#include <cmath>

#include "kepler.h"
#include "readout.h"
#include "sky.h"

namespace orvendel {

namespace {

char FieldSeparator(std::string_view decimalSeparator) { return decimalSeparator == "," ? ';' : ','; }

std::string Fixed2(double v, std::string_view decimalSeparator) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2).ptr;
    std::string s(buf, end);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSeparator);
    return s;
}

}  // namespace

const CsvWords& FrenchCsvWords() {
    static const CsvWords words{{"Numéro", "Jour", "x de la croix (pixels)", "y de la croix (pixels)",
                                 "x de Mars (millions de km)", "y de Mars (millions de km)",
                                 "Distance affichée par la fenêtre (millions de km)", "Angle cumulé depuis la direction du jour 0 (°)",
                                 "Mouvement"},
                                "rétrograde",
                                "direct"};
    return words;
}

std::string PointsCsvRow(const TraceMark& m, std::string_view decimalSeparator, const CsvWords& words,
                         const OrbitModel& dayZero) {
    const char sep = FieldSeparator(decimalSeparator);
    // Mars' place seen from Earth in the model in millions of km, y
    // downwards as the model has it; the angle turned since day 0's
    // direction; the motion.
    double x = 0, y = 0, turned = 0;
    bool back = false;
    const long double pixels = std::sqrt(static_cast<long double>(m.offset.dx) * m.offset.dx +
                                         static_cast<long double>(m.offset.dy) * m.offset.dy);
    double distance = 0;
    if (dayZero.Kepler()) {
        const double jd = dayZero.KeplerStart + static_cast<double>(m.day);
        const kepler::KeplerSky sky(kepler::kLessonTable);
        const Vec3 seen = sky.Mars(jd).position - sky.Earth(jd).position;
        x = seen.x * static_cast<double>(MillionKmPerAu);
        y = seen.y * static_cast<double>(MillionKmPerAu);
        turned = kepler::LessonTurnDeg(dayZero.KeplerStart, jd);
        back = kepler::LessonSightOn(jd).rate < 0;
        distance = static_cast<double>(pixels / KeplerPixelsPerAu * MillionKmPerAu);
    } else {
        const long double e = m.earthAngle, a = m.marsAngle;
        x = static_cast<double>(MarsOrbitRadius * std::cos(a) - EarthOrbitRadius * std::cos(e)) * kMillionKmPerPixel;
        y = static_cast<double>(MarsOrbitRadius * std::sin(a) - EarthOrbitRadius * std::sin(e)) * kMillionKmPerPixel;
        turned = UnwrappedLongitudeDeg(m.earthAngle, m.marsAngle);
        back = LongitudeRateDegPerDay(m.earthAngle, m.marsAngle) < 0;
        // The readout's distance, to the same two decimals in every row.
        distance = static_cast<double>(pixels * 1.5L * DistanceFactor);
    }
    std::string row;
    if (m.byHand) row += std::to_string(m.number);
    for (const std::string& field :
         {std::to_string(m.day), std::to_string(m.offset.dx), std::to_string(-m.offset.dy), Fixed2(x, decimalSeparator),
          Fixed2(-y, decimalSeparator), Fixed2(distance, decimalSeparator), Fixed2(turned, decimalSeparator),
          back ? words.retrograde : words.direct}) {
        row += sep;
        row += field;
    }
    row += "\r\n";
    return row;
}

void WritePointsCsv(const TraceRecord& record, std::string_view decimalSeparator,
                    const std::function<void(std::string_view)>& write, const CsvWords& words) {
    const char sep = FieldSeparator(decimalSeparator);
    std::string header(kCsvByteOrderMark);
    for (const std::string& field : words.header) {
        if (header.size() > kCsvByteOrderMark.size()) header += sep;
        header += field;
    }
    header += "\r\n";
    write(header);
    std::string chunk;
    const OrbitModel zero = record.StartState().DayZero();
    record.Replay([&](const TraceMark& m) {
        chunk += PointsCsvRow(m, decimalSeparator, words, zero);
        if (chunk.size() > 64 * 1024) {
            write(chunk);
            chunk.clear();
        }
        return true;
    });
    if (!chunk.empty()) write(chunk);
}

}  // namespace orvendel
