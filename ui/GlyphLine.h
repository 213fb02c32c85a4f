// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A line of text drawn from glyphs looked up instead of shaped. A short text
// that changes at every tick (a reading, a day, a count of days) costs
// mostly its shaping and its line layout, and those give the same glyph and
// the same advance for the same characters side by side every time. This
// keeps, for one face:
// - each character's glyph, and its advance at the end of a text;
// - for each pair of characters met side by side, how far the first sets
//   the second, its kerning included;
// each shaped once, from a probe text, the first time it is met. A text is
// then placed by adding those advances up, at the baseline drawText gives a
// line in its rectangle, and drawn as one glyph run: the same glyphs at the
// same places as drawText, so the same pixels.
// Where it cannot vouch for that, it draws nothing and says so, and the
// caller draws the text itself: a character outside the Latin letters and
// the common signs, or that the face lacks (a fallback face would set it),
// a pair that the face joins into one glyph or sets otherwise than alone,
// a face with spacing or capitals of its own, a painter that scales.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;
class QRect;

class GlyphLine {
public:
    // Draws text as p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text)
    // draws it, left to right (its characters have no direction of their
    // own), in the painter's font and pen; false, having
    // drawn nothing, where it cannot.
    bool draw(QPainter& p, const QRect& rect, const QString& text);
    // The text's advance in font on device, as
    // QFontMetricsF::horizontalAdvance gives it; negative where it cannot
    // tell.
    qreal advance(const QFont& font, const QPaintDevice* device, const QString& text);
    // How far from the line's start two texts drawn at one place are drawn
    // alike: left of that, no glyph that differs between them has a pixel.
    // Minus infinity where they differ from the start or cannot be placed.
    qreal sameLeftOf(const QFont& font, const QPaintDevice* device, const QString& before, const QString& after);

private:
    // The texts with a Latin letter are shaped as Latin, the others (digits,
    // signs) as common text, which a face may kern otherwise.
    enum Context { Common, Latin, kContexts };
    struct Glyph {
        bool ok = false;
        quint32 index = 0;
        qreal lastAdvance = 0;  // at the end of a text
        qreal inkLeft = 0, inkRight = 0;  // where its outline starts and ends, from its place
    };
    struct Probe {
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        qreal width = 0;
    };

    // Points the caches at font on device; false if the face cannot be
    // drawn this way.
    bool use(const QFont& font, const QPaintDevice* device);
    // The context text is shaped in, or -1 if a character is not one this
    // can place.
    static int contextOf(const QString& text);
    bool shape(const QString& text, Probe& probe);
    const Glyph& glyph(int context, QChar c);
    // How far the first of the pair sets the second; NaN if the face does
    // not set them as it sets each alone.
    qreal pairAdvance(int context, QChar a, QChar b);
    // The places of text's glyphs from the line's origin into places_;
    // false where a glyph or pair cannot be placed.
    bool place(int context, const QString& text);

    QFont font_;
    const QPaintDevice* device_ = nullptr;
    bool usable_ = false;
    bool measured_ = false;
    QRawFont raw_;
    qreal ascent_ = 0, descent_ = 0;
    QHash<char16_t, Glyph> glyphs_[kContexts];
    QHash<quint32, qreal> pairs_[kContexts];
    std::vector<quint32> indexes_;
    std::vector<QPointF> places_;
    std::vector<std::pair<qreal, qreal>> inks_;  // each glyph's inkLeft and inkRight
    qreal width_ = 0;
    QString placed_;  // the text places_ holds, in placedContext_
    int placedContext_ = -1;
    std::vector<quint32> drawnIndexes_;
    std::vector<QPointF> drawnAt_;
};
