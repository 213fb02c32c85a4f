// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's catalogue files, a line at a time: fields split at commas,
// "#" lines and empty ones skipped, CRLF or LF line ends.
#pragma once

#include <string_view>
#include <vector>

namespace orvendel::real {

std::vector<std::string_view> Fields(std::string_view line);

// The whole of s is a number.
bool Number(std::string_view s, double& out);

template <typename Row>
void ForEachLine(std::string_view csv, Row row) {
    while (!csv.empty()) {
        const std::size_t end = csv.find('\n');
        std::string_view line = csv.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() != '#') row(Fields(line));
        csv = end == std::string_view::npos ? std::string_view() : csv.substr(end + 1);
    }
}

}  // namespace orvendel::real
