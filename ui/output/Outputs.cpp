// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Outputs.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#ifndef ORVENDEL_NO_SVG
#include <QSvgGenerator>
#endif
#include <functional>
#include <vector>

#include "AreaGeometry.h"
#include "LongitudePlot.h"
#include "PixelFont.h"
#include "SheetLayout.h"
#include "SheetPrint.h"
#include "Translations.h"
#include "points_csv.h"

// The texts of the files and the page, for the translation files.
struct OutputsText {
    Q_DECLARE_TR_FUNCTIONS(Outputs)
};

// The content is made in memory first, then written to the temporary file
// with no buffer between: each write's failure (a full disk, a quota, a
// file too large) is seen at once, and the temporary file is then thrown
// away, never committed. Buffered, a save file keeps its last 16 KiB until
// commit(), and in Qt 6.4 commit() renames the temporary file over the
// earlier one even when that last write fails: a small file saved on a
// full disk came out empty or cut short and said saved.
QString WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    QByteArray bytes;
    QBuffer memory(&bytes);
    if (!memory.open(QIODevice::WriteOnly) || !write(memory)) {
        file.cancelWriting();
        return OutputsText::tr("écriture impossible");
    }
    memory.close();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why.isEmpty() || why == QStringLiteral("Unknown error") ? OutputsText::tr("écriture impossible") : why;
        }
        done += n;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QRectF DayStampBox(QSize picture) { return QRectF(picture.width() - 206, picture.height() - 24, 200, 20); }

namespace {

QString SheetTitle(const SheetChoice& choice) {
    return choice.kind == SheetKind::Pupil ? OutputsText::tr("Orvendel : la rétrogradation de Mars, fiche élève")
                                           : OutputsText::tr("Orvendel : la rétrogradation de Mars, corrigé");
}

QRect SourceOf(PictureArea area, const Scene& scene) {
    return area == PictureArea::GeoView ? area::GeoViewRect : QRect(QPoint(), scene.areaSize);
}


void PaintDayStamp(QPainter& p, QSize picture, std::int64_t day) {
    p.save();
    p.setFont(PixelFont(14, true));
    p.setPen(QColor(40, 40, 40));
    p.drawText(DayStampBox(picture), Qt::AlignRight | Qt::AlignBottom, OutputsText::tr("Jour %1").arg(day));
    p.restore();
}

QSize SizeOf(PictureArea area, const Scene& scene) {
    return area == PictureArea::LongitudePlot ? kPlotPictureSize : SourceOf(area, scene).size();
}

// The area's layers in source, at the painter's origin, and the day; the
// plot as its window draws it.
void PaintPicture(QPainter& p, PictureArea area, const Scene& scene) {
    if (area == PictureArea::LongitudePlot) {
        PaintLongitudePlot(p, QRectF(QPointF(), kPlotPictureSize), PlotDataOf(scene.lesson));
        return;
    }
    scene.render(p, SourceOf(area, scene));
    PaintDayStamp(p, SizeOf(area, scene), scene.lesson.day());
}

// The geocentric view as the screen shows it, as "Copier" takes it, with
// the day; the two views drawn from the area's layers without the
// controls; the plot as its window draws it.
QImage Screenshot(PictureArea area, const Scene& scene) {
    if (area == PictureArea::GeoView) {
        QImage img = scene.grab(SourceOf(area, scene));
        QPainter p(&img);
        PaintDayStamp(p, SizeOf(area, scene), scene.lesson.day());
        return img;
    }
    const qreal dpr = scene.pixelRatio();
    QImage img((QSizeF(SizeOf(area, scene)) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintPicture(p, area, scene);
    return img;
}

QString Title(PictureArea area) {
    switch (area) {
        case PictureArea::GeoView: return OutputsText::tr("Orvendel : référentiel géocentrique");
        case PictureArea::WholeArea: return OutputsText::tr("Orvendel : référentiels héliocentrique et géocentrique");
        case PictureArea::LongitudePlot: return OutputsText::tr("Orvendel : longitude apparente de Mars");
    }
    return {};
}

}  // namespace

PictureFormat FormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    return PictureFormat::Png;
}

QString SuffixOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Pdf: return QStringLiteral("pdf");
        case PictureFormat::Svg: return QStringLiteral("svg");
        case PictureFormat::Png: break;
    }
    return QStringLiteral("png");
}

namespace {

// A picture made as the screen shows it, encoded in memory first: the PNG
// writer, failing half-way on a full disk, would leave its buffers behind.
QString WritePng(const QImage& image, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return OutputsText::tr("l'image n'a pas pu être encodée");
    return WriteWhole(path, [&](QIODevice& out) { return out.write(png) == png.size(); });
}

// A picture drawn as shapes that stay sharp: a PDF page of one point a
// pixel, or an SVG of the picture's size.
QString WriteShapes(PictureFormat format, const QString& path, QSize size, const QString& title,
                    const std::function<void(QPainter&)>& paint) {
#ifdef ORVENDEL_NO_SVG
    // Built without Qt SVG (the Windows program): said before any file is made.
    if (format == PictureFormat::Svg) return OutputsText::tr("ce programme enregistre les images en PNG ou en PDF, pas en SVG");
#endif
    return WriteWhole(path, [&](QIODevice& out) {
        if (format == PictureFormat::Pdf) {
            QPdfWriter pdf(&out);
            pdf.setTitle(title);
            pdf.setCreator(QStringLiteral("Orvendel"));
            pdf.setResolution(72);
            pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&pdf);
            if (!p.isActive()) return false;
            paint(p);
            return p.end();
        }
#ifdef ORVENDEL_NO_SVG
        return false;
#else
        QSvgGenerator svg;
        svg.setOutputDevice(&out);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(title);
        svg.setDescription(OutputsText::tr("Dessiné par Orvendel"));
        QPainter p(&svg);
        if (!p.isActive()) return false;
        paint(p);
        return p.end();
#endif
    });
}

}  // namespace

QString SavePicture(const Scene& scene, PictureArea area, PictureFormat format, const QString& path) {
    if (format == PictureFormat::Png) return WritePng(Screenshot(area, scene), path);
    return WriteShapes(format, path, SizeOf(area, scene), Title(area), [&](QPainter& p) { PaintPicture(p, area, scene); });
}

QString SaveDrawing(const Drawing& drawing, PictureFormat format, const QString& path) {
    const QRectF whole(QPointF(), QSizeF(drawing.size));
    if (format != PictureFormat::Png)
        return WriteShapes(format, path, drawing.size, drawing.title, [&](QPainter& p) { drawing.paint(p, whole); });
    QImage image((QSizeF(drawing.size) * drawing.pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(drawing.pixelRatio);
    image.fill(Qt::white);
    QPainter p(&image);
    drawing.paint(p, whole);
    p.end();
    return WritePng(image, path);
}

QString ExportWorksheetPdf(const Scene& scene, const SheetChoice& choice, const QString& path) {
    return WriteWhole(path, [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setTitle(SheetTitle(choice));
        pdf.setCreator(QStringLiteral("Orvendel"));
        pdf.setResolution(1200);
        // No margins: the painter starts at the paper's corner, the sheet keeps its own.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(scene.lesson, choice, PaperPoints(pdf)));
        QPainter p(&pdf);
        if (!p.isActive() || !PaintSheetPages(p, pdf, pages)) return false;
        return p.end();
    });
}

void SetUpSheetPrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Orvendel"));
}

void PrintWorksheet(QPrinter& printer, const Scene& scene, const SheetChoice& choice) {
    printer.setFullPage(true);
    printer.setDocName(SheetTitle(choice));
    const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(scene.lesson, choice, PaperPoints(printer)));
    QPainter p(&printer);
    if (p.isActive()) PaintSheetPages(p, printer, pages);
}

// The CSV's words in the program's language.
orvendel::CsvWords CsvWordsHere() {
    const auto u = [](const QString& t) { return t.toStdString(); };
    return {{u(OutputsText::tr("Numéro")), u(OutputsText::tr("Jour")), u(OutputsText::tr("x de la croix (pixels)")),
             u(OutputsText::tr("y de la croix (pixels)")), u(OutputsText::tr("x de Mars (millions de km)")),
             u(OutputsText::tr("y de Mars (millions de km)")), u(OutputsText::tr("Distance affichée par la fenêtre (millions de km)")),
             u(OutputsText::tr("Angle cumulé depuis la direction du jour 0 (°)")), u(OutputsText::tr("Mouvement"))},
            u(OutputsText::tr("rétrograde")),
            u(OutputsText::tr("direct"))};
}

QString ExportPointsCsv(const Scene& scene, const QString& path) {
    const orvendel::CsvWords words = CsvWordsHere();
    return WriteWhole(path, [&](QIODevice& out) {
        bool ok = true;
        orvendel::WritePointsCsv(
            scene.lesson.trace(), scene.lesson.decimalSeparator(),
            [&](std::string_view piece) {
                ok = ok && out.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
            },
            words);
        return ok;
    });
}
