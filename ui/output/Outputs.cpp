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
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>
#include <vector>

#include "AreaGeometry.h"
#include "LongitudePlot.h"
#include "MarkNumbers.h"
#include "PixelFont.h"
#include "Translations.h"
#include "points_csv.h"

// The texts of the files and the page, for the translation files.
struct OutputsText {
    Q_DECLARE_TR_FUNCTIONS(Outputs)
};

namespace {

// Writes path through a save file: the data goes to a temporary file beside
// it, which replaces the old one only once everything is written.
QString WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (!write(file)) {
        const QString why = file.errorString();
        file.cancelWriting();
        return why.isEmpty() || why == QStringLiteral("Unknown error") ? OutputsText::tr("écriture impossible") : why;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QRect SourceOf(PictureArea area, const Scene& scene) {
    return area == PictureArea::GeoView ? area::GeoViewRect : scene.area->rect();
}

// The part of the area in source, drawn at the painter's origin, with the
// numbers of the points placed by hand whether or not the screen shows them.
void RenderArea(QPainter& p, const Scene& scene, const QRect& source) {
    scene.area->render(&p, QPoint(), QRegion(source), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!scene.lesson.shows(Lesson::View::NumberedPoints)) {
        p.save();
        p.setClipRect(QRect(QPoint(), source.size()));
        PaintMarkNumbers(p, scene.lesson.trace().HandMarks(), QPointF(area::GeoOrigin - source.topLeft()),
                         QRectF(area::GeoViewRect.translated(-source.topLeft())));
        p.restore();
    }
}

QSize SizeOf(PictureArea area, const Scene& scene) {
    return area == PictureArea::LongitudePlot ? kPlotPictureSize : SourceOf(area, scene).size();
}

void PaintPicture(QPainter& p, PictureArea area, const Scene& scene) {
    if (area == PictureArea::LongitudePlot)
        PaintLongitudePlot(p, QRectF(QPointF(), kPlotPictureSize), PlotDataOf(scene.lesson));
    else
        RenderArea(p, scene, SourceOf(area, scene));
}

QImage Screenshot(PictureArea area, const Scene& scene) {
    if (area != PictureArea::LongitudePlot)  // what the screen shows, as "Copier" takes it
        return scene.area->grab(SourceOf(area, scene)).toImage();
    const qreal dpr = scene.area->devicePixelRatioF();
    QImage img((QSizeF(kPlotPictureSize) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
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

QString SavePicture(const Scene& scene, PictureArea area, PictureFormat format, const QString& path) {
    const QSize size = SizeOf(area, scene);
    switch (format) {
        case PictureFormat::Png: {
            // Encoded in memory first: the PNG writer, failing half-way on a
            // full disk, would leave its buffers behind.
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !Screenshot(area, scene).save(&buffer, "PNG"))
                return OutputsText::tr("l'image n'a pas pu être encodée");
            return WriteWhole(path, [&](QIODevice& out) { return out.write(png) == png.size(); });
        }
        case PictureFormat::Pdf:
            return WriteWhole(path, [&](QIODevice& out) {
                // One point a pixel: the page is the picture's size.
                QPdfWriter pdf(&out);
                pdf.setTitle(Title(area));
                pdf.setCreator(QStringLiteral("Orvendel"));
                pdf.setResolution(72);
                pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
                QPainter p(&pdf);
                if (!p.isActive()) return false;
                PaintPicture(p, area, scene);
                return p.end();
            });
        case PictureFormat::Svg:
            return WriteWhole(path, [&](QIODevice& out) {
                QSvgGenerator svg;
                svg.setOutputDevice(&out);
                svg.setSize(size);
                svg.setViewBox(QRect(QPoint(), size));
                svg.setTitle(Title(area));
                svg.setDescription(OutputsText::tr("Dessiné par Orvendel"));
                QPainter p(&svg);
                if (!p.isActive()) return false;
                PaintPicture(p, area, scene);
                return p.end();
            });
    }
    return {};
}

QString ExportWorksheetPdf(const Scene& scene, const QString& path) {
    return WriteWhole(path, [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setTitle(OutputsText::tr("Orvendel : fiche de travail"));
        pdf.setCreator(QStringLiteral("Orvendel"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        if (!p.isActive()) return false;
        PaintWorksheet(p, QRectF(QPointF(), QSizeF(pdf.width(), pdf.height())), scene);
        return p.end();
    });
}

QString ExportPointsCsv(const Scene& scene, const QString& path) {
    return WriteWhole(path, [&](QIODevice& out) {
        bool ok = true;
        orvendel::WritePointsCsv(scene.lesson.trace(), scene.lesson.decimalSeparator(), [&](std::string_view piece) {
            ok = ok && out.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
        });
        return ok;
    });
}

void PaintWorksheet(QPainter& p, const QRectF& page, const Scene& scene) {
    // Laid out on an A4 page in points (595 x 842), scaled to the page given.
    constexpr double kW = 595.28, kH = 841.89, kMargin = 40;
    p.save();
    p.translate(page.topLeft());
    const double s = std::min(page.width() / kW, page.height() / kH);
    p.scale(s, s);
    p.fillRect(QRectF(0, 0, kW, kH), Qt::white);

    const QFont title = PixelFont(18, true), body = PixelFont(10);
    double y = kMargin;
    p.setPen(Qt::black);
    p.setFont(title);
    p.drawText(QRectF(kMargin, y, kW - 2 * kMargin, 24), Qt::AlignLeft | Qt::AlignVCenter,
               OutputsText::tr("La rétrogradation de Mars"));
    y += 26;
    p.setFont(body);
    p.drawText(QRectF(kMargin, y, kW - 2 * kMargin, 14), Qt::AlignLeft | Qt::AlignVCenter,
               OutputsText::tr("Orvendel, le %1 : jour %2 atteint").arg(UiLocale().toString(QDate::currentDate(), QLocale::LongFormat)).arg(scene.lesson.day()));
    y += 22;

    // Both views at one scale, so that circles stay round and the two can be compared.
    const QRect helio = area::HelioPrintRect, geo = area::GeoPrintRect;
    const double scale = (kW - 2 * kMargin - 10) / (helio.width() + geo.width());
    const auto drawView = [&](const QRect& source, double x) {
        p.save();
        p.translate(x, y);
        p.scale(scale, scale);
        p.setClipRect(QRect(QPoint(), source.size()));
        RenderArea(p, scene, source);
        p.restore();
        p.setPen(QColor(160, 160, 160));
        p.drawRect(QRectF(x, y, source.width() * scale, source.height() * scale));
    };
    drawView(helio, kMargin);
    drawView(geo, kMargin + helio.width() * scale + 10);
    y += std::max(helio.height(), geo.height()) * scale + 12;

    p.setPen(Qt::black);
    p.setFont(body);
    const std::vector<orvendel::TraceMark> hand = scene.lesson.trace().HandMarks();
    QString legend = OutputsText::tr("À gauche, le Soleil et les orbites de la Terre (bleue) et de Mars (rouge). À droite, la Terre au centre et, "
        "en croix rouges, les positions de Mars vues de la Terre.");
    if (!hand.empty()) {
        QStringList points;
        for (const orvendel::TraceMark& m : hand) points << OutputsText::tr("%1 (jour %2)").arg(m.number).arg(m.day);
        legend += OutputsText::tr(" Points placés : ") + points.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    const QRectF legendBox(kMargin, y, kW - 2 * kMargin, 200);
    const QRectF used = p.boundingRect(legendBox, Qt::TextWordWrap, legend);
    p.drawText(legendBox, Qt::TextWordWrap, legend);
    y += used.height() + 14;

    const double h = std::min(260.0, kH - kMargin - y);
    if (h > 120) PaintLongitudePlot(p, QRectF(kMargin, y, kW - 2 * kMargin, h), PlotDataOf(scene.lesson));
    p.restore();
}
