// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "points_csv.h"

#include <charconv>
#include <cmath>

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

std::string PointsCsvRow(const TraceMark& m, std::string_view decimalSeparator, const CsvWords& words) {
    const char sep = FieldSeparator(decimalSeparator);
    // Mars' place seen from Earth in the model, y downwards as the model has it.
    const long double e = m.earthAngle, a = m.marsAngle;
    const double x = static_cast<double>(MarsOrbitRadius * std::cos(a) - EarthOrbitRadius * std::cos(e));
    const double y = static_cast<double>(MarsOrbitRadius * std::sin(a) - EarthOrbitRadius * std::sin(e));
    // The readout's distance, to the same two decimals in every row.
    const long double pixels = std::sqrt(static_cast<long double>(m.offset.dx) * m.offset.dx +
                                         static_cast<long double>(m.offset.dy) * m.offset.dy);
    const double distance = static_cast<double>(pixels * 1.5L * DistanceFactor);
    std::string row;
    if (m.byHand) row += std::to_string(m.number);
    for (const std::string& field :
         {std::to_string(m.day), std::to_string(m.offset.dx), std::to_string(-m.offset.dy),
          Fixed2(x * kMillionKmPerPixel, decimalSeparator), Fixed2(-y * kMillionKmPerPixel, decimalSeparator),
          Fixed2(distance, decimalSeparator), Fixed2(UnwrappedLongitudeDeg(m.earthAngle, m.marsAngle), decimalSeparator),
          LongitudeRateDegPerDay(m.earthAngle, m.marsAngle) < 0 ? words.retrograde : words.direct}) {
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
    record.Replay([&](const TraceMark& m) {
        chunk += PointsCsvRow(m, decimalSeparator, words);
        if (chunk.size() > 64 * 1024) {
            write(chunk);
            chunk.clear();
        }
        return true;
    });
    if (!chunk.empty()) write(chunk);
}

}  // namespace orvendel
