// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// How a worksheet's page is filled: shapes first, then every text where it
// meets no ink, each label tried at a few places round its point, nearest
// first, with a thin leader when it had to move off; a label that finds
// no room is left out rather than printed over something. The faces,
// colours and pens the pages share are here too.
#pragma once

#include <QCoreApplication>
#include <optional>

#include "SheetPage.h"
#include "Worksheet.h"

// The sheets' texts, for the translation files.
struct SheetText {
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

namespace sheet {

// The face at a size in points; unhinted, so that a text measures the same
// on the screen, the preview and paper.
QFont Font(int points, bool bold = false);

inline constexpr double kMm = kPointsPerMm;

// On paper, each ink with its caption's colour word.
inline const QColor kEarthFill{128, 128, 255};  // the screen's marker
inline const QColor kEarthInk{0, 60, 190};      // its orbit and labels: blue
inline const QColor kMarsFill{255, 0, 0};       // the screen's marker, never its blink's white
inline const QColor kMarsInk{200, 0, 0};        // its orbit, path and labels: red
inline const QColor kSunFill{255, 230, 0};
inline const QColor kSunInk{200, 140, 0};       // the Sun's path: orange
inline const QColor kRetrograde{255, 190, 140}; // the retrograde stretch: pale orange
inline const QColor kText{0, 0, 0};
inline const QColor kQuiet{90, 90, 90};
inline const QColor kGrid{190, 190, 190};       // page 2's squares: light, on paper as on a photocopy

QPen Pen(const QColor& c, double width, Qt::PenStyle style = Qt::SolidLine);

class PageBuilder {
public:
    // bounds: where the page's ink may go, inside its margins.
    PageBuilder(SheetPage& page, const QRectF& bounds) : page_(page), bounds_(bounds) {}

    const QRectF& bounds() const { return bounds_; }
    SheetPage& page() { return page_; }

    SheetItem& line(QPointF a, QPointF b, const QPen& pen);
    SheetItem& polyline(const QPolygonF& points, const QPen& pen);
    SheetItem& circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush = Qt::NoBrush);
    SheetItem& rect(const QRectF& r, const QPen& pen, const QBrush& brush = Qt::NoBrush);
    // An arrow from a to b, its head at b.
    void arrow(QPointF a, QPointF b, const QPen& pen);

    // A text in box, as it is.
    SheetItem& text(const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                    int flags = Qt::AlignLeft | Qt::AlignVCenter);
    // A paragraph from topLeft, width wide, wrapped; returns its box.
    QRectF paragraph(QPointF topLeft, double width, const QString& text, const QFont& font,
                     const QColor& colour = kText);
    // The size a one-line text takes.
    static QSizeF SizeOf(const QString& text, const QFont& font);

    // A label for the point at anchor (a mark of radius markRadius), tried
    // in the direction preferDeg (screen degrees, clockwise from x) first,
    // then turning either way, at each distance of distances in turn;
    // beyond 3 points off, with a leader. Never nearer one of the other
    // marks of neighbours (of the same radius) than its own, nor within
    // 2 mm of one: where marks crowd, a label does not sit beside a
    // neighbour's, it moves off with its leader. Returns its box, or
    // nothing when it found no room.
    std::optional<QRectF> label(QPointF anchor, double markRadius, const QString& text, const QFont& font,
                                const QColor& colour, double preferDeg, const std::vector<double>& distances,
                                const std::vector<QPointF>& neighbours = {});

private:
    SheetPage& page_;
    QRectF bounds_;
};

// The page's header: the title and, under it, a paragraph; returns where
// what follows starts.
double Header(PageBuilder& b, const QString& title, const QString& lead);
// A bar of 5 cm from left (its left end, on its line), ticked every
// centimetre with the millions of km it stands for at millionKmPerCm, and
// the reminder to print at 100 %; returns its lowest point.
double ScaleBar(PageBuilder& b, QPointF left, const Worksheet& w, double millionKmPerCm);
// A sample of a legend (a disc, a square or a stroke) and its caption; returns the bottom.
double LegendLine(PageBuilder& b, QPointF topLeft, double width, const SheetItem& sample, const QString& caption);

}  // namespace sheet
