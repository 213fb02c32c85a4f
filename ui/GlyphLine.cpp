// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "GlyphLine.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Longer texts are left to drawText: the status bar's and the readout's
// are far shorter.
constexpr qsizetype kLongest = 200;
// The width drawText lays a line of unwrapped text out in.
constexpr qreal kLineWidth = 0x01000000;
// A letter that makes the signs beside it Latin text, as the letters of a
// text make its digits and signs.
constexpr QChar kLatinContext = u'x';

bool Placeable(QChar c) {
    if (c.isSurrogate() || c.unicode() < 0x20) return false;
    switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
    }
    switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            break;
        default:
            return false;
    }
    return c.script() == QChar::Script_Common || c.script() == QChar::Script_Latin;
}

// How far a glyph's pixels may reach beyond its outline: a pixel for
// smoothing and one for hinting.
constexpr qreal kInkSpare = 2;

// drawText places a line at a position it first cuts to a 64th of a pixel.
qreal ToFixed(qreal v) { return static_cast<int>(v * 64) / 64.0; }

}  // namespace

// Printable ASCII is placeable throughout, its letters Latin and the rest
// common: that much is told without the Unicode tables.
int GlyphLine::contextOf(const QString& text) {
    int context = Common;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            if ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') context = Latin;
            continue;
        }
        if (!Placeable(c)) return -1;
        if (c.script() == QChar::Script_Latin) context = Latin;
    }
    return context;
}

bool GlyphLine::use(const QFont& font, const QPaintDevice* device) {
    if (device == device_ && font == font_) return usable_;
    font_ = font;
    device_ = device;
    measured_ = false;
    placedContext_ = -1;
    for (auto& g : glyphs_) g.clear();
    for (auto& p : pairs_) p.clear();
    usable_ = font.letterSpacing() == 0 && font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase;
    return usable_;
}

// One line, as drawText lays it out, with its glyphs from one face at one
// baseline.
bool GlyphLine::shape(const QString& text, Probe& probe) {
    QTextLayout layout(text, font_, device_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(kLineWidth);
    line.setPosition(QPointF(0, 0));
    const bool oneLine = !layout.createLine().isValid();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (!oneLine || runs.size() != 1) return false;
    const QGlyphRun& run = runs.front();
    if (!measured_) {
        raw_ = run.rawFont();
        ascent_ = line.ascent();
        descent_ = line.descent();
        measured_ = raw_.isValid();
    }
    if (!measured_ || !(run.rawFont() == raw_) || line.ascent() != ascent_ || line.descent() != descent_) return false;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.size() != text.size() || positions.size() != text.size()) return false;
    for (const QPointF& at : positions)
        if (at.y() != ascent_) return false;
    probe.glyphs.assign(glyphs.begin(), glyphs.end());
    probe.positions.assign(positions.begin(), positions.end());
    probe.width = line.horizontalAdvance();
    return true;
}

const GlyphLine::Glyph& GlyphLine::glyph(int context, QChar c) {
    auto at = glyphs_[context].constFind(c.unicode());
    if (at != glyphs_[context].constEnd()) return *at;
    Glyph g;
    Probe probe;
    const QString text = context == Latin ? QString(kLatinContext) + c : QString(c);
    const qsizetype last = text.size() - 1;
    if (shape(text, probe) && (last > 0 || probe.positions[0].x() == 0)) {
        g.ok = true;
        g.index = probe.glyphs[last];
        g.lastAdvance = probe.width - probe.positions[last].x();
        const QRectF ink = raw_.boundingRect(g.index);
        g.inkLeft = ink.left();
        g.inkRight = ink.right();
    }
    return *glyphs_[context].insert(c.unicode(), g);
}

qreal GlyphLine::pairAdvance(int context, QChar a, QChar b) {
    const quint32 key = (quint32(a.unicode()) << 16) | b.unicode();
    auto at = pairs_[context].constFind(key);
    if (at != pairs_[context].constEnd()) return *at;
    qreal advance = std::numeric_limits<qreal>::quiet_NaN();
    // Copies: looking b up may grow the table that holds a.
    const Glyph ga = glyph(context, a);
    const Glyph gb = glyph(context, b);
    Probe probe;
    const QString pair = QString(a) + b;
    const QString text = context == Latin ? kLatinContext + pair : pair;
    const qsizetype first = text.size() - 2;
    if (ga.ok && gb.ok && shape(text, probe) && probe.glyphs[first] == ga.index && probe.glyphs[first + 1] == gb.index)
        advance = probe.positions[first + 1].x() - probe.positions[first].x();
    return *pairs_[context].insert(key, advance);
}

// A text that begins as the last one placed keeps the places of the
// glyphs they share: a day or a count of days changes in its last digits.
bool GlyphLine::place(int context, const QString& text) {
    const auto n = static_cast<std::size_t>(text.size());
    std::size_t from = 0;
    if (context == placedContext_) {
        const auto shared = static_cast<std::size_t>(std::min(placed_.size(), text.size()));
        while (from < shared && placed_[from] == text[from]) ++from;
        if (from == n && n == static_cast<std::size_t>(placed_.size())) return true;
        if (from > 0) --from;  // its advance depends on the glyph after it
    }
    placed_ = text;
    placedContext_ = -1;
    indexes_.resize(n);
    places_.resize(n);
    inks_.resize(n);
    qreal x = from > 0 ? places_[from].x() : 0;
    for (std::size_t i = from; i < n; ++i) {
        const Glyph g = glyph(context, text[i]);
        if (!g.ok) return false;
        indexes_[i] = g.index;
        places_[i] = QPointF(x, 0);
        inks_[i] = {g.inkLeft, g.inkRight};
        if (i + 1 == n) {
            width_ = x + g.lastAdvance;
            break;
        }
        const qreal advance = pairAdvance(context, text[i], text[i + 1]);
        if (std::isnan(advance)) return false;
        x += advance;
    }
    placedContext_ = context;
    return true;
}

qreal GlyphLine::sameLeftOf(const QFont& font, const QPaintDevice* device, const QString& before,
                            const QString& after) {
    qsizetype shared = 0;
    while (shared < std::min(before.size(), after.size()) && before[shared] == after[shared]) ++shared;
    constexpr qreal kNowhere = -std::numeric_limits<qreal>::infinity();
    if (shared == 0 || before.size() > kLongest || after.size() > kLongest) return kNowhere;
    const int context = contextOf(before);
    if (context < 0 || context != contextOf(after) || !use(font, device)) return kNowhere;
    qreal left = std::numeric_limits<qreal>::infinity();
    for (const QString* text : {&before, &after}) {
        if (!place(context, *text)) return kNowhere;
        for (qsizetype i = shared; i < text->size(); ++i)
            left = std::min(left, places_[static_cast<std::size_t>(i)].x() + inks_[static_cast<std::size_t>(i)].first);
    }
    return left - kInkSpare;
}

qreal GlyphLine::advance(const QFont& font, const QPaintDevice* device, const QString& text) {
    if (text.isEmpty()) return 0;
    if (text.size() > kLongest) return -1;
    const int context = contextOf(text);
    if (context < 0 || !use(font, device) || !place(context, text)) return -1;
    return width_;
}

bool GlyphLine::draw(QPainter& p, const QRect& rect, const QString& text) {
    if (text.isEmpty() || text.size() > kLongest || p.layoutDirection() == Qt::RightToLeft ||
        p.worldTransform().type() != QTransform::TxNone)
        return false;
    const int context = contextOf(text);
    if (context < 0 || !use(p.font(), p.device()) || !place(context, text)) return false;
    // drawText's one line: its top at the rectangle's middle less half the
    // line's height, cut to a 64th of a pixel, and its baseline an ascent
    // below that.
    const QRectF r(rect);
    const qreal height = ascent_ + descent_;
    const QRectF bounds(r.x(), r.y() + (r.height() - height) / 2, width_, height);
    const QPointF origin(r.x(), ToFixed(bounds.y()) + ascent_);
    // A paint of part of a widget draws only the glyphs whose ink may reach
    // into it, in their order: within the part, the same pixels.
    qreal from = -std::numeric_limits<qreal>::infinity(), to = -from;
    if (const QPaintEngine* engine = p.paintEngine(); engine && !engine->systemClip().isEmpty()) {
        const QRectF reach = p.deviceTransform().inverted().mapRect(QRectF(engine->systemClip().boundingRect()));
        from = reach.left() - origin.x() - kInkSpare;
        to = reach.right() + 1 - origin.x() + kInkSpare;
    }
    drawnIndexes_.clear();
    drawnAt_.clear();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i].x() + inks_[i].second < from || places_[i].x() + inks_[i].first > to) continue;
        drawnIndexes_.push_back(indexes_[i]);
        drawnAt_.push_back(places_[i] + origin);
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setRawData(drawnIndexes_.data(), drawnAt_.data(), static_cast<int>(drawnIndexes_.size()));
    // drawText clips to its rectangle a line that does not fit in it, and
    // only then: the ink of a line that fits may reach beyond.
    const bool clip = !r.contains(bounds);
    if (clip) {
        p.save();
        p.setClipRect(rect, Qt::IntersectClip);
    }
    p.drawGlyphRun(QPointF(0, 0), run);
    if (clip) p.restore();
    return true;
}
