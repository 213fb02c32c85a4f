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
#include "SkyViews.h"
#include "TPaintBox.h"
#include "TraceLayer.h"
#include "Unit1.h"
#include "points_csv.h"
#include "Translations.h"
#include "PixelFont.h"

// The texts of the files and the page, for the translation files.
struct OutputsText {
    // Gives OutputsText a static tr() under the context "Outputs", so these texts are translated
    // without a QObject.
    Q_DECLARE_TR_FUNCTIONS(Outputs)
};

namespace {

// Writes path through a save file: the data goes to a temporary file beside
// it, which replaces the old one only once everything is written.
QString WriteWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // Returns an empty string once the file is in place, else the reason it is not.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // cancelWriting drops the temporary file, so a file already at path stays as it was.
    if (!write(file)) {
        const QString why = file.errorString();
        file.cancelWriting();
        // Empty means success to callers, so a failure with no reason, or only Qt's generic
        // "Unknown error", gets a fixed message instead.
        return why.isEmpty() || why == QStringLiteral("Unknown error") ? OutputsText::tr("écriture impossible") : why;
    }
    // commit can still fail when the temporary file replaces the target; its error is returned
    // then.
    if (!file.commit()) return file.errorString();
    return {};
}

QRect SourceOf(PictureArea area, const TForm1& form) {
    return area == PictureArea::GeoView ? area::GeoViewRect : form.ClientArea()->rect();
}

// The part of the area in source, drawn at the painter's origin, with the
// numbers of the points placed by hand whether or not the screen shows them.
void RenderArea(QPainter& p, const TForm1& form, const QRect& source) {
    // render draws the source region of the client area at the painter's origin, so
    // source.topLeft() lands on (0, 0).
    form.ClientArea()->render(&p, QPoint(), QRegion(source), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Numbers the screen shows were drawn by render; otherwise they are painted here, clipped to
    // the picture, offset by GeoOrigin less source.topLeft() into picture coordinates.
    if (!form.NumbersShown()) {
        p.save();
        p.setClipRect(QRect(QPoint(), source.size()));
        PaintMarkNumbers(p, form.Trace.HandMarks(), QPointF(area::GeoOrigin - source.topLeft()));
        p.restore();
    }
}

QSize PlotSize(const TForm1& form) {
    const LongitudePlotWindow* w = form.Views().plotWindow();
    // With no plot window, the plot is drawn at a fixed 720 by 400.
    return w ? w->view()->size() : QSize(720, 400);
}

QSize SizeOf(PictureArea area, const TForm1& form) {
    return area == PictureArea::LongitudePlot ? PlotSize(form) : SourceOf(area, form).size();
}

void PaintPicture(QPainter& p, PictureArea area, const TForm1& form) {
    if (area == PictureArea::LongitudePlot)
        PaintLongitudePlot(p, QRectF(QPointF(), PlotSize(form)), SkyViews::PlotDataOf(form));
    else
        RenderArea(p, form, SourceOf(area, form));
}

QImage Screenshot(PictureArea area, const TForm1& form) {
    if (area != PictureArea::LongitudePlot)  // what the screen shows, as "Copier" takes it
        return form.ClientArea()->grab(SourceOf(area, form)).toImage();
    // Painted at the screen's pixel ratio: at 2, a 720 by 400 plot gives a 1440 by 800 image in
    // 720 by 400 logical units.
    const qreal dpr = form.devicePixelRatioF();
    QImage img((QSizeF(PlotSize(form)) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    QPainter p(&img);
    PaintPicture(p, area, form);
    return img;
}

QString Title(PictureArea area) {
    switch (area) {
        case PictureArea::GeoView: return OutputsText::tr("Orvendel : référentiel géocentrique");
        case PictureArea::WholeArea: return OutputsText::tr("Orvendel : référentiels héliocentrique et géocentrique");
        case PictureArea::LongitudePlot: return OutputsText::tr("Orvendel : longitude apparente de Mars");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

}  // namespace

// The suffix is compared in lower case: "vue.PDF" is PDF, while "vue.jpg" or no suffix gives PNG.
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

// Returns an empty string on success, else the message for the user; WholeArea and GeoView are
// taken from the widgets, LongitudePlot painted at its own size.
QString SavePicture(const TForm1& form, PictureArea area, PictureFormat format, const QString& path) {
    const QSize size = SizeOf(area, form);
    switch (format) {
        case PictureFormat::Png: {
            // Encoded in memory first: the PNG writer, failing half-way on a
            // full disk, would leave its buffers behind.
            QByteArray png;
            QBuffer buffer(&png);
            if (!buffer.open(QIODevice::WriteOnly) || !Screenshot(area, form).save(&buffer, "PNG"))
                return OutputsText::tr("l'image n'a pas pu être encodée");
            // True only if every byte was written; a short write makes WriteWhole cancel and keep
            // the old file.
            return WriteWhole(path, [&](QIODevice& out) { return out.write(png) == png.size(); });
        }
        case PictureFormat::Pdf:
            return WriteWhole(path, [&](QIODevice& out) {
                // One point a pixel: the page is the picture's size.
                QPdfWriter pdf(&out);
                pdf.setTitle(Title(area));
                pdf.setCreator(QStringLiteral("Orvendel"));
                // At 72 dots an inch a pixel is a point: a 720 by 400 picture gives a 720 by 400
                // point page.
                pdf.setResolution(72);
                pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
                QPainter p(&pdf);
                // A painter that fails to begin returns false, so nothing is committed.
                if (!p.isActive()) return false;
                PaintPicture(p, area, form);
                // end() finishes the PDF; its result decides whether the file is committed.
                return p.end();
            });
        case PictureFormat::Svg:
            return WriteWhole(path, [&](QIODevice& out) {
                QSvgGenerator svg;
                svg.setOutputDevice(&out);
                svg.setSize(size);
                // A view box equal to the size makes one SVG unit one pixel of the picture.
                svg.setViewBox(QRect(QPoint(), size));
                svg.setTitle(Title(area));
                svg.setDescription(OutputsText::tr("Dessiné par Orvendel"));
                QPainter p(&svg);
                if (!p.isActive()) return false;
                PaintPicture(p, area, form);
                return p.end();
            });
    }
    // Reached only for a value outside the three formats.
    return {};
}

QString ExportWorksheetPdf(const TForm1& form, const QString& path) {
    return WriteWhole(path, [&](QIODevice& out) {
        QPdfWriter pdf(&out);
        pdf.setTitle(OutputsText::tr("Orvendel : fiche de travail"));
        pdf.setCreator(QStringLiteral("Orvendel"));
        // A4 at 300 dots an inch, no margins; PaintWorksheet gets the page in device pixels and
        // scales its layout to it.
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&pdf);
        if (!p.isActive()) return false;
        PaintWorksheet(p, QRectF(QPointF(), QSizeF(pdf.width(), pdf.height())), form);
        return p.end();
    });
}

QString ExportPointsCsv(const TForm1& form, const QString& path) {
    return WriteWhole(path, [&](QIODevice& out) {
        bool ok = true;
        orvendel::WritePointsCsv(form.Trace, form.DecimalSeparator(), [&](std::string_view piece) {
            // After one short write ok stays false, and the && skips writing the later pieces.
            ok = ok && out.write(piece.data(), static_cast<qint64>(piece.size())) == static_cast<qint64>(piece.size());
        });
        return ok;
    });
}

void PaintWorksheet(QPainter& p, const QRectF& page, const TForm1& form) {
    // Laid out on an A4 page in points (595 x 842), scaled to the page given.
    constexpr double kW = 595.28, kH = 841.89, kMargin = 40;
    p.save();
    p.translate(page.topLeft());
    // The smaller ratio keeps the whole A4 layout on the page: A4 at 300 dpi, 2480 by 3508 pixels,
    // gives s of about 4.17.
    const double s = std::min(page.width() / kW, page.height() / kH);
    p.scale(s, s);
    // White whatever the widgets' background, so the sheet prints as paper.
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
               OutputsText::tr("Orvendel, le %1 : jour %2 atteint").arg(UiLocale().toString(QDate::currentDate(), QLocale::LongFormat)).arg(form.Day));
    y += 22;

    // Both views at one scale, so that circles stay round and the two can be compared.
    const QRect helio = area::HelioPrintRect, geo = area::GeoPrintRect;
    // One scale so both views, side by side with a 10-point gap, fill the 515.28 points between
    // the margins.
    const double scale = (kW - 2 * kMargin - 10) / (helio.width() + geo.width());
    const auto drawView = [&](const QRect& source, double x) {
        p.save();
        p.translate(x, y);
        p.scale(scale, scale);
        // Set after scaling, so the clip is the source's own size and render cannot spill past the
        // view's frame.
        p.setClipRect(QRect(QPoint(), source.size()));
        RenderArea(p, form, source);
        p.restore();
        // The grey frame is drawn after restore, in page points, around the scaled view.
        p.setPen(QColor(160, 160, 160));
        p.drawRect(QRectF(x, y, source.width() * scale, source.height() * scale));
    };
    drawView(helio, kMargin);
    drawView(geo, kMargin + helio.width() * scale + 10);
    // The next block starts 12 points below the taller of the two views.
    y += std::max(helio.height(), geo.height()) * scale + 12;

    p.setPen(Qt::black);
    p.setFont(body);
    const std::vector<orvendel::TraceMark> hand = form.Trace.HandMarks();
    QString legend = OutputsText::tr("À gauche, le Soleil et les orbites de la Terre (bleue) et de Mars (rouge). À droite, la Terre au centre et, "
        "en croix rouges, les positions de Mars vues de la Terre.");
    if (!hand.empty()) {
        QStringList points;
        for (const orvendel::TraceMark& m : hand) points << OutputsText::tr("%1 (jour %2)").arg(m.number).arg(m.day);
        legend += OutputsText::tr(" Points placés : ") + points.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    const QRectF legendBox(kMargin, y, kW - 2 * kMargin, 200);
    // Measures the wrapped height so the plot starts below the text actually drawn, not below the
    // 200-point box.
    const QRectF used = p.boundingRect(legendBox, Qt::TextWordWrap, legend);
    p.drawText(legendBox, Qt::TextWordWrap, legend);
    y += used.height() + 14;

    const LongitudePlotWindow* plot = form.Views().plotWindow();
    if (plot && plot->isVisible()) {
        // Drawn only for a visible plot window, at most 260 points tall, and skipped when 120 or
        // fewer points remain above the bottom margin.
        const double h = std::min(260.0, kH - kMargin - y);
        if (h > 120) PaintLongitudePlot(p, QRectF(kMargin, y, kW - 2 * kMargin, h), SkyViews::PlotDataOf(form));
    }
    p.restore();
}

void DrawMarksAsShapes(const TForm1& form) {
    // The source captures form by reference, so it must not be called once form is gone.
    form.TraceLayer1->setVectorSource([&form](QPainter& p) {
        // One shape a place: a long trace passes many times over the same pixels.
        std::vector<bool> drawn(501 * 501, false);
        const QPointF origin = area::GeoOrigin - area::GeoViewRect.topLeft();
        p.setPen(Qt::NoPen);
        form.Trace.Replay([&](const orvendel::TraceMark& m) {
            // Clamping keeps the cell index inside the table; the cross itself is drawn at the
            // mark's unclamped offset.
            const int dx = std::clamp(m.offset.dx, -250, 250), dy = std::clamp(m.offset.dy, -250, 250);
            auto cell = drawn.begin() + (dy + 250) * 501 + (dx + 250);
            // A mark on a cell already filled draws nothing, so each place gets one cross however
            // often the trace crosses it.
            if (*cell) return true;
            *cell = true;
            p.fillPath(TraceLayer::CrossShape(origin.x() + m.offset.dx, origin.y() + m.offset.dy), QColor(255, 0, 0));
            return true;
        });
    });
}
