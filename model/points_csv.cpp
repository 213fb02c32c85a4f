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

std::string PointsCsvRow(const TraceMark& m, std::string_view decimalSeparator) {
    const char sep = FieldSeparator(decimalSeparator);
    // The readout's own digits, without its unit.
    std::string distance = DistanceText(m.offset, decimalSeparator);
    distance.resize(distance.size() - std::string_view(" millions de km").size());
    std::string row;
    row += std::to_string(m.number);
    row += sep;
    row += std::to_string(m.day);
    row += sep;
    row += std::to_string(m.offset.dx);
    row += sep;
    row += std::to_string(m.offset.dy);
    row += sep;
    row += distance;
    row += sep;
    row += Fixed2(ApparentLongitudeDeg(m.earthAngle, m.marsAngle), decimalSeparator);
    row += sep;
    row += LongitudeRateDegPerDay(m.earthAngle, m.marsAngle) < 0 ? "rétrograde" : "direct";
    row += "\r\n";
    return row;
}

void WritePointsCsv(const TraceRecord& record, std::string_view decimalSeparator,
                    const std::function<void(std::string_view)>& write) {
    const char sep = FieldSeparator(decimalSeparator);
    std::string header(kCsvByteOrderMark);
    for (const char* field : {"Numéro", "Jour", "dx (pixels)", "dy (pixels)", "Distance Terre-Mars (millions de km)",
                              "Longitude apparente (degrés)", "Mouvement"}) {
        if (header.size() > kCsvByteOrderMark.size()) header += sep;
        header += field;
    }
    header += "\r\n";
    write(header);
    std::string chunk;
    record.Replay([&](const TraceMark& m) {
        chunk += PointsCsvRow(m, decimalSeparator);
        if (chunk.size() > 64 * 1024) {
            write(chunk);
            chunk.clear();
        }
        return true;
    });
    if (!chunk.empty()) write(chunk);
}

}  // namespace orvendel
