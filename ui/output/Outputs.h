// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The files and the pages a class can use: a picture of a view (PNG as the
// screen shows it, PDF and SVG drawn as shapes that stay sharp), the
// worksheets (the pupil's and the answer key, printed or as PDF), and the
// points as CSV. Each is written whole or not at all: a
// failure leaves any earlier file of that name as it was and no partial file.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

#include "Lesson.h"
#include "Worksheet.h"

class QIODevice;
class QPainter;
class QPrinter;
class QWidget;

// What the files and the page are made from: the lesson, and the area that
// shows it, drawn from source (in the area's pixels) at the painter's
// origin, Mars in its colour, never in the white of its blink: as shapes
// on a vector device, or grabbed as the screen shows it.
struct Scene {
    const Lesson& lesson;
    QSize areaSize;
    std::function<void(QPainter&, const QRect& source)> render;
    std::function<QImage(const QRect& source)> grab;
    std::function<qreal()> pixelRatio;  // the screen's, for a PNG as sharp as the screen
};

enum class PictureArea { GeoView, WholeArea, LongitudePlot };
enum class PictureFormat { Png, Pdf, Svg };

// The format a file name asks for by its suffix; PNG when it names none.
PictureFormat FormatOfPath(const QString& path);
QString SuffixOf(PictureFormat format);

// Writes path through a save file: write puts the content on the device it
// is given (in memory), which then goes to a temporary file beside path;
// that replaces the old one only once write has said it is done and the
// system has taken every byte. An empty text once done, else the reason.
QString WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// Where a saved picture of the given size says its day, in its bottom
// right corner: a picture says which day it shows, as the screen says it in
// its status bar.
QRectF DayStampBox(QSize picture);

// Each returns an empty text once the file is written, else the reason
// the system gave.
QString SavePicture(const Scene& scene, PictureArea area, PictureFormat format, const QString& path);

// A picture another window draws, at its size on screen.
struct Drawing {
    QString title;  // the file's own title
    QSize size;
    qreal pixelRatio = 1;  // the screen's, for a PNG as sharp as the screen
    std::function<void(QPainter&, const QRectF&)> paint;
};
QString SaveDrawing(const Drawing& drawing, PictureFormat format, const QString& path);
QString ExportWorksheetPdf(const Scene& scene, const SheetChoice& choice, const QString& path);
QString ExportPointsCsv(const Scene& scene, const QString& path);

// The longitude plot's picture, whatever the size of its window, if open.
inline constexpr QSize kPlotPictureSize{720, 400};

// The worksheet on a printer or its preview, each page at the paper's own
// size, laid out for the printer's paper.
void PrintWorksheet(QPrinter& printer, const Scene& scene, const SheetChoice& choice);
// Sets printer up for a worksheet: A4, portrait, drawn from the paper's corner.
void SetUpSheetPrinter(QPrinter& printer);
