// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The placed points as CSV for a spreadsheet, read as the drawing is: one
// row a mark, with
// - its number (points placed by hand only) and day;
// - the cross's place in pixels, and Mars' exact place seen from Earth in
//   millions of km, each as x to the right and y upwards, as the axes are
//   drawn, so that a scatter plot of either pair is the screen's picture;
// - the distance the window's readout shows, from the markers as placed
//   (whole pixels) with its factor 1.025, named so: it differs from the
//   exact distance of the two columns before it;
// - the angle turned through since the direction of day 0, without jumps
//   of 360 degrees, growing with direct motion: the angle of the row's
//   exact x and y, atan2(-y, x), modulo 360 (the planets turn clockwise on
//   the screen);
// - the motion.
// Every number of a column has the same decimals. The header and the
// motion's words in the caller's language, French unless given; where the
// decimal separator is a comma the fields are separated by semicolons, as
// French spreadsheets expect; UTF-8 with a byte-order mark so that
// spreadsheets read the accents; CRLF line ends.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "trace_record.h"

namespace orvendel {

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";
// One pixel of the views, in millions of km (Earth's orbit of 100 px stands
// for 150 million km).
inline constexpr double kMillionKmPerPixel = 1.5;

// The words of the file: the nine columns' names, and the motion's two.
struct CsvWords {
    std::array<std::string, 9> header;
    std::string retrograde, direct;
};
const CsvWords& FrenchCsvWords();

// The header, then one row a mark of record, handed to write a piece at a
// time (a long continuous trace is hundreds of thousands of rows).
void WritePointsCsv(const TraceRecord& record, std::string_view decimalSeparator,
                    const std::function<void(std::string_view)>& write, const CsvWords& words = FrenchCsvWords());

// dayZero: the lesson's model on its day 0; on Kepler's ellipses, the
// places, the angle and the motion are the ellipses' on the mark's date,
// the distance the readout's at their scale.
std::string PointsCsvRow(const TraceMark& mark, std::string_view decimalSeparator, const CsvWords& words = FrenchCsvWords(),
                         const OrbitModel& dayZero = {});

}  // namespace orvendel
