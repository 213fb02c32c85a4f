// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "GifPalette.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// Leaves the 256th index free, so a palette holds at most 255 colours and every index fits in a
// byte.
constexpr std::size_t kMaxColours = 255;
// How much each channel weighs in the distance between two colours: the
// eye tells greens apart best and blues least.
constexpr std::array<std::int64_t, 3> kWeight{2, 4, 3};

std::array<int, 3> Channels(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// Weighted squared distance with no square root, since only comparisons are needed; the largest
// value is 9·255², which fits easily.
std::int64_t Distance(QRgb a, QRgb b) {
    const auto x = Channels(a), y = Channels(b);
    std::int64_t d = 0;
    for (int k = 0; k < 3; ++k) d += kWeight[k] * (x[k] - y[k]) * (x[k] - y[k]);
    return d;
}

struct Counted {
    QRgb rgb;
    std::uint64_t count;
};

// A box of the colour space: colours[begin, end) of the histogram.
struct Box {
    std::size_t begin, end;
    double error;  // the weighted squared distance of its colours to their mean
    int channel;   // the channel along which they spread most
};

// Returns n times the weighted variance per channel, as Σw·c² − (Σw·c)²/n, summed into error. A
// box always holds at least one colour, so n is positive. A box of one colour has error 0.
Box Measure(const std::vector<Counted>& colours, std::size_t begin, std::size_t end) {
    double n = 0;
    std::array<double, 3> sum{}, squares{};
    for (std::size_t i = begin; i < end; ++i) {
        const auto c = Channels(colours[i].rgb);
        const double w = static_cast<double>(colours[i].count);
        n += w;
        for (int k = 0; k < 3; ++k) {
            sum[k] += w * c[k];
            squares[k] += w * c[k] * c[k];
        }
    }
    Box box{begin, end, 0, 0};
    double widest = -1;
    for (int k = 0; k < 3; ++k) {
        const double spread = static_cast<double>(kWeight[k]) * (squares[k] - sum[k] * sum[k] / n);
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.channel = k;
        }
    }
    return box;
}

}  // namespace

GifPalette GifPalette::Of(const std::vector<QImage>& samples) {
    std::unordered_map<QRgb, std::uint64_t> histogram;
    for (const QImage& sample : samples) {
        const QImage picture = sample.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            // Counted a run at a time: most of a row is one colour.
            for (int x = 0; x < picture.width();) {
                // Alpha is masked off, so one colour at different opacities is counted once.
                const QRgb c = row[x] & RGB_MASK;
                int run = 1;
                while (x + run < picture.width() && (row[x + run] & RGB_MASK) == c) ++run;
                histogram[c] += static_cast<std::uint64_t>(run);
                x += run;
            }
        }
    }
    std::vector<Counted> colours;
    colours.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram) colours.push_back({rgb, count});
    // The most frequent first, then by value: the same pictures, the same palette.
    const auto commonest = [](const Counted& a, const Counted& b) {
        return a.count != b.count ? a.count > b.count : a.rgb < b.rgb;
    };
    // The map's iteration order varies, so the tie-break on rgb is what makes the palette
    // repeatable.
    std::sort(colours.begin(), colours.end(), commonest);

    GifPalette palette;
    if (colours.size() <= kMaxColours) {
        // Kept colours are stored opaque, with alpha 0xff.
        for (const Counted& c : colours) palette.colours_.push_back(c.rgb | 0xff000000u);
        return palette;
    }
    // Boxes are disjoint, contiguous ranges of colours, so sorting one box's range below never
    // reorders another box.
    std::vector<Box> boxes{Measure(colours, 0, colours.size())};
    while (boxes.size() < kMaxColours) {
        const auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.error < b.error;
        });
        // The histogram's colours are distinct, so zero error means a single colour; no box can be
        // split further.
        if (worst->error <= 0) break;  // every box is one colour
        const Box box = *worst;
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [k = box.channel](const Counted& a, const Counted& b) {
            const int ca = Channels(a.rgb)[k], cb = Channels(b.rgb)[k];
            return ca != cb ? ca < cb : a.rgb < b.rgb;
        });
        // Cut where half the box's pixels lie on either side, leaving each side one colour at least.
        std::uint64_t total = 0;
        for (auto i = first; i != last; ++i) total += i->count;
        std::uint64_t below = 0;
        std::size_t cut = box.begin;
        while (cut + 1 < box.end && 2 * (below + colours[cut].count) <= total) below += colours[cut++].count;
        // With counts 8, 1, 1, the first colour alone is over half, so the loop never moves. The
        // cut is forced past it so that both halves are non-empty.
        if (cut == box.begin) cut = box.begin + 1;
        *worst = Measure(colours, box.begin, cut);
        boxes.push_back(Measure(colours, cut, box.end));
    }
    for (const Box& box : boxes) {
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        // Each box's range was re-sorted by channel, so min_element under commonest is what finds
        // its most frequent colour.
        palette.colours_.push_back(std::min_element(first, last, commonest)->rgb | 0xff000000u);
    }
    return palette;
}

std::uint8_t GifPalette::nearest(QRgb c) const {
    std::size_t best = 0;
    std::int64_t bestDistance = Distance(c, colours_[0]);
    // Stops early on an exact match (distance 0).
    for (std::size_t i = 1; i < colours_.size() && bestDistance > 0; ++i) {
        const std::int64_t d = Distance(c, colours_[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

std::uint8_t GifPalette::indexOf(QRgb c) const {
    // An empty palette maps every colour to 0, and nearest is never called on it.
    if (colours_.empty()) return 0;
    if (cacheKeys_.empty()) {
        cacheKeys_.assign(kCacheSize, 0);
        cacheIndex_.assign(kCacheSize, 0);
    }
    // Setting the top byte makes every key non-zero, which lets 0 mark a free slot.
    const std::uint32_t key = c | 0xff000000u;
    // Multiplicative hash; the shift and mask take bits 16 to 31 of the 32-bit product as a slot
    // in 0..65535.
    std::size_t slot = (key * 2654435761u) >> 16 & (kCacheSize - 1);
    while (cacheKeys_[slot] != 0) {
        if (cacheKeys_[slot] == key) return cacheIndex_[slot];
        slot = (slot + 1) & (kCacheSize - 1);
    }
    const std::uint8_t index = nearest(c);
    // Clears before more than 49152 of the 65536 slots are used, so a probe always reaches a free
    // slot. The slot is recomputed because the old one came from probing the cleared table.
    if (4 * (cached_ + 1) > 3 * kCacheSize) {
        std::fill(cacheKeys_.begin(), cacheKeys_.end(), 0);
        cached_ = 0;
        slot = (key * 2654435761u) >> 16 & (kCacheSize - 1);
    }
    cacheKeys_[slot] = key;
    cacheIndex_[slot] = index;
    ++cached_;
    return index;
}

void GifPalette::map(const QImage& picture, int firstRow, int lastRow, std::uint8_t* out, std::ptrdiff_t stride) const {
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::uint8_t* to = out + (y - firstRow) * stride;
        // The complement always differs from row[0], so the first pixel is always looked up.
        QRgb last = ~row[0];
        std::uint8_t index = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] != last) {
                last = row[x];
                index = indexOf(last);
            }
            to[x] = index;
        }
    }
}
