// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "constellations.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "catalogue_lines.h"

namespace orvendel::real {

struct Boundaries::LazyLines {
    std::once_flag once;
    std::vector<BoundaryLine> lines;
};

Boundaries::Boundaries() : lines_(std::make_shared<LazyLines>()) {}

Boundaries::Boundaries(std::vector<Constellation> constellations, std::vector<BoundaryStrip> strips)
    : constellations_(std::move(constellations)), strips_(std::move(strips)), lines_(std::make_shared<LazyLines>()) {
    std::erase_if(strips_, [&](const BoundaryStrip& s) { return s.constellation >= constellations_.size(); });
    std::stable_sort(strips_.begin(), strips_.end(),
                     [](const BoundaryStrip& a, const BoundaryStrip& b) { return a.decFrom > b.decFrom; });
}

namespace {

constexpr double kStep = 0.5;  // degrees, at most, between the points of a line
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

std::vector<double> Distinct(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// from to to, both included, in steps of at most kStep.
std::vector<double> Steps(double from, double to) {
    const int n = std::max(1, static_cast<int>(std::ceil((to - from) / kStep)));
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(from + (to - from) * i / n);
    v.push_back(to);
    return v;
}

BoundaryLine Meridian(double ra, double decFrom, double decTo) {
    BoundaryLine line;
    for (double dec : Steps(decFrom, decTo)) line.push_back({ra, dec});
    return line;
}

BoundaryLine Parallel(double dec, double raFrom, double raTo) {
    BoundaryLine line;
    for (double ra : Steps(raFrom, raTo)) line.push_back({ra < 360 ? ra : ra - 360, dec});
    return line;
}

// The table cut along every right ascension and declination it names makes
// a grid whose cells each lie in one constellation; a boundary runs wherever
// two neighbouring cells differ.
std::vector<BoundaryLine> BuildLines(const std::vector<BoundaryStrip>& strips) {
    std::vector<double> ras{0, 360}, decs{-90, 90};
    for (const BoundaryStrip& s : strips) {
        ras.push_back(s.raFrom);
        ras.push_back(s.raTo);
        decs.push_back(s.decFrom);
    }
    ras = Distinct(std::move(ras));
    decs = Distinct(std::move(decs));
    const std::size_t columns = ras.size() - 1, rows = decs.size() - 1;
    std::vector<std::size_t> cells(columns * rows, kNone);
    const auto cell = [&](std::size_t c, std::size_t r) -> std::size_t& { return cells[c * rows + r]; };
    for (std::size_t c = 0; c < columns; ++c) {
        const double ra = (ras[c] + ras[c + 1]) / 2;
        // Going south, the strips that claim a cell are those that claimed the
        // one above it and more, so the first of them never comes earlier: one
        // walk down the table serves the whole column.
        std::size_t k = 0;
        for (std::size_t r = rows; r-- > 0;) {
            const double dec = (decs[r] + decs[r + 1]) / 2;
            while (k < strips.size() && !(strips[k].decFrom <= dec && strips[k].raFrom <= ra && ra < strips[k].raTo))
                ++k;
            if (k < strips.size()) cell(c, r) = strips[k].constellation;
        }
    }

    std::vector<BoundaryLine> lines;
    // On each meridian of the grid, between the column before it (across 0h
    // for the first) and the column after.
    for (std::size_t c = 0; c < columns; ++c) {
        const std::size_t before = (c + columns - 1) % columns;
        for (std::size_t r = 0; r < rows;) {
            std::size_t end = r;
            while (end < rows && cell(before, end) != cell(c, end)) ++end;
            if (end > r) lines.push_back(Meridian(ras[c], decs[r], decs[end]));
            r = std::max(end, r + 1);
        }
    }
    // On each parallel of the grid but the poles, between the row south of it
    // and the row north.
    for (std::size_t r = 1; r < rows; ++r) {
        std::vector<std::pair<std::size_t, std::size_t>> runs;  // columns [first, second)
        for (std::size_t c = 0; c < columns;) {
            std::size_t end = c;
            while (end < columns && cell(end, r - 1) != cell(end, r)) ++end;
            if (end > c) runs.emplace_back(c, end);
            c = std::max(end, c + 1);
        }
        // A run up to 24h and one from 0h make one line.
        const bool across = runs.size() > 1 && runs.front().first == 0 && runs.back().second == columns;
        for (std::size_t i = across ? 1 : 0; i < runs.size(); ++i) {
            BoundaryLine line = Parallel(decs[r], ras[runs[i].first], ras[runs[i].second]);
            if (across && i + 1 == runs.size()) {
                line.pop_back();
                const BoundaryLine after = Parallel(decs[r], 0, ras[runs.front().second]);
                line.insert(line.end(), after.begin(), after.end());
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace

const std::vector<BoundaryLine>& Boundaries::Lines() const {
    std::call_once(lines_->once, [this] { lines_->lines = BuildLines(strips_); });
    return lines_->lines;
}

std::vector<Constellation> ParseConstellations(std::string_view csv) {
    std::vector<Constellation> all;
    ForEachLine(csv, [&](const std::vector<std::string_view>& f) {
        if (f.size() < 4 || f[0].empty() ||
            std::any_of(all.begin(), all.end(), [&](const Constellation& c) { return c.abbreviation == f[0]; }))
            return;
        all.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3])});
    });
    return all;
}

Boundaries ParseBoundaries(std::string_view csv, std::vector<Constellation> constellations) {
    std::vector<BoundaryStrip> strips;
    ForEachLine(csv, [&](const std::vector<std::string_view>& f) {
        double from, to, dec;
        if (f.size() < 4 || f[3].empty() || !Number(f[0], from) || !Number(f[1], to) || !Number(f[2], dec) ||
            !(0 <= from && from < to && to <= 24 && -90 <= dec && dec <= 90))
            return;
        const std::string abbreviation(f[3]);
        auto named = std::find_if(constellations.begin(), constellations.end(),
                                  [&](const Constellation& c) { return c.abbreviation == abbreviation; });
        if (named == constellations.end()) {
            constellations.push_back({abbreviation, abbreviation, abbreviation, abbreviation});
            named = constellations.end() - 1;
        }
        strips.push_back({from * 15, to * 15, dec, static_cast<std::size_t>(named - constellations.begin())});
    });
    return Boundaries(std::move(constellations), std::move(strips));
}

const Constellation* ConstellationAt(const Boundaries& boundaries, double ra, double dec) {
    if (!(dec >= -90 && dec <= 90) || !std::isfinite(ra)) return nullptr;
    ra = std::fmod(ra, 360.0);
    if (ra < 0) ra += 360;
    if (ra >= 360) ra = std::nextafter(360.0, 0.0);  // a hair west of 0h, rounded up to 360
    for (const BoundaryStrip& s : boundaries.Strips())
        if (dec >= s.decFrom && s.raFrom <= ra && ra < s.raTo) return &boundaries.Constellations()[s.constellation];
    return nullptr;
}

const Constellation* ConstellationOf(const Boundaries& boundaries, Planet planet, double jdTt) {
    const Equatorial b1875 = AstrometricB1875(planet, jdTt);
    return ConstellationAt(boundaries, b1875.ra, b1875.dec);
}

}  // namespace orvendel::real
