// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The colours of an animated GIF: at most 255 (the 256th is left for the
// pixels a picture leaves as the one before showed them), taken from a few
// pictures of the animation. The pictures are drawn with few colours, the
// smoothed edges between them adding shades: when they hold no more than
// 255 colours each is kept exactly; otherwise they are cut into 255 boxes
// of similar colours, each split where it holds most error, and each box
// keeps its most frequent colour, so that the drawing's own colours (the
// white ground, Mars' red, Earth's blue, the black of the lines) stay
// exact and only shades of the edges move to the nearest colour kept.
// No dithering: flat colours keep the file small and the lines clean.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

class GifPalette {
public:
    // The colours of samples (opaque pictures; alpha is ignored).
    static GifPalette Of(const std::vector<QImage>& samples);

    // The colours kept, at most 255; empty for a palette made of nothing.
    const std::vector<QRgb>& colours() const { return colours_; }
    bool empty() const { return colours_.empty(); }

    // The index of the colour kept nearest to c.
    std::uint8_t indexOf(QRgb c) const;
    // The rows firstRow to lastRow of picture (Format_RGB32, its whole
    // width) as indices, into out, firstRow's, and a row every stride bytes.
    void map(const QImage& picture, int firstRow, int lastRow, std::uint8_t* out, std::ptrdiff_t stride) const;

private:
    std::vector<QRgb> colours_;
    std::uint8_t nearest(QRgb c) const;
    // Colours already looked up and their index, open addressing on the
    // colour: most pictures have a few thousand, looked up once each.
    // Bounded: emptied when three quarters full. A palette is used by one
    // thread at a time; a copy takes the colours found so far with it.
    static constexpr std::size_t kCacheSize = 1 << 16;
    mutable std::vector<std::uint32_t> cacheKeys_;  // the colour with its top byte set; 0 for a free slot
    mutable std::vector<std::uint8_t> cacheIndex_;
    mutable std::size_t cached_ = 0;
};
