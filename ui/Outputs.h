// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The files and the page a class can use: a picture of a view (PNG as the
// screen shows it, PDF and SVG drawn as shapes that stay sharp), the printed
// worksheet, and the points as CSV. Each is written whole or not at all: a
// failure leaves any earlier file of that name as it was and no partial file.
#pragma once

#include <QRectF>
#include <QString>

class QPainter;
class TForm1;

enum class PictureArea { GeoView, WholeArea, LongitudePlot };
enum class PictureFormat { Png, Pdf, Svg };

// The format a file name asks for by its suffix; PNG when it names none.
PictureFormat FormatOfPath(const QString& path);
QString SuffixOf(PictureFormat format);

// Each returns an empty text once the file is written, else the reason
// the system gave.
QString SavePicture(const TForm1& form, PictureArea area, PictureFormat format, const QString& path);
QString ExportWorksheetPdf(const TForm1& form, const QString& path);
QString ExportPointsCsv(const TForm1& form, const QString& path);

// One A4 page, portrait, on page (in the painter's coordinates): a title,
// the date and the day reached, both views side by side at one scale, the
// legend, the placed points, and the longitude plot when its window is open.
void PaintWorksheet(QPainter& p, const QRectF& page, const TForm1& form);

// Lets the window's trace layer draw its marks as shapes on a vector
// device, re-created from the window's record of the trace.
void DrawMarksAsShapes(const TForm1& form);
