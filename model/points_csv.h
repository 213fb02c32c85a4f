// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The placed points as CSV for a spreadsheet: one row a mark, with its
// number, day, offset in pixels (y downwards, as on screen), the distance
// as the readout shows it, the apparent longitude and the motion. French
// header; where the decimal separator is a comma the fields are separated
// by semicolons, as French spreadsheets expect; UTF-8 with a byte-order
// mark so that spreadsheets read the accents; CRLF line ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "trace_record.h"

namespace orvendel {

inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// The header, then one row a mark of record, handed to write a piece at a
// time (a long continuous trace is hundreds of thousands of rows).
void WritePointsCsv(const TraceRecord& record, std::string_view decimalSeparator,
                    const std::function<void(std::string_view)>& write);

std::string PointsCsvRow(const TraceMark& mark, std::string_view decimalSeparator);

}  // namespace orvendel
