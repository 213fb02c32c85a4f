// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "OutputCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <utility>

#include "AnimationDialog.h"
#include "SheetDialogs.h"

namespace {

constexpr int kDoneMessageMs = 5000;

// The pictures' names, by their content (PictureArea's order).
const char* const kPictureNames[] = {QT_TRANSLATE_NOOP("OutputCommands", "vue-geocentrique"),
                                     QT_TRANSLATE_NOOP("OutputCommands", "vues-mars"),
                                     QT_TRANSLATE_NOOP("OutputCommands", "longitude-mars")};

const char* const kPictureFilters[] = {QT_TRANSLATE_NOOP("OutputCommands", "Image PNG (*.png)"),
                                      QT_TRANSLATE_NOOP("OutputCommands", "Document PDF (*.pdf)"),
#ifndef ORVENDEL_NO_SVG
                                      QT_TRANSLATE_NOOP("OutputCommands", "Image SVG (*.svg)")
#endif
};
// A picture's formats, in one filter: the name's suffix says which.
#ifdef ORVENDEL_NO_SVG
constexpr char kPictureSuffixes[] = "(*.png *.pdf)";
#else
constexpr char kPictureSuffixes[] = "(*.png *.pdf *.svg)";
#endif

// The animations' filters, in AnimationFormat's order.
const char* const kAnimationFilters[] = {QT_TRANSLATE_NOOP("OutputCommands", "Animation GIF (*.gif)"),
                                        QT_TRANSLATE_NOOP("OutputCommands", "Vidéo MP4 (*.mp4)"),
                                        QT_TRANSLATE_NOOP("OutputCommands", "Vidéo WebM (*.webm)")};

// The suffix a name filter asks for first: "png" for "Image PNG (*.png)"
// and for "Trajet (*.png *.pdf *.svg)".
QString SuffixOfFilter(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) return {};
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ )]")), star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

// Whether filter offers one format only.
bool OneFormat(const QString& filter) { return filter.count(QLatin1String("*.")) == 1; }

// The suggested name with the suffix of filter: the dialog leaves the name
// as it is when the user picks another filter.
QString WithSuffix(const QString& name, const QString& filter) {
    const QString base = QFileInfo(name).completeBaseName();
    return base + QLatin1Char('.') + SuffixOfFilter(filter);
}

// The points placed by hand, which a sheet can be made of.
std::int64_t PlacedPoints(const Lesson& lesson) { return static_cast<std::int64_t>(lesson.trace().HandMarks().size()); }

}  // namespace

QFileDialog& ProcessFileDialog() {
    static QFileDialog* dialog = [] {
        auto* d = new QFileDialog(nullptr);
        d->setObjectName(QStringLiteral("FileDialog"));
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setDirectory(QDir::home());
        // The next dialog of the run opens in the folder the last one chose.
        QObject::connect(d, &QFileDialog::accepted, d, [d] {
            const QStringList chosen = d->selectedFiles();
            if (!chosen.isEmpty()) d->setDirectory(QFileInfo(chosen.first()).absolutePath());
        });
        return d;
    }();
    return *dialog;
}

void SuggestFileName(QFileDialog& d, const QString& name) {
    d.selectFile(name);
#ifdef Q_OS_WIN
    // Windows' own dialog, once it has been shown, is handed a file selected
    // later as its whole path, "C:/Users/…/name.pdf", and refuses it for its
    // slashes when the user presses Enregistrer: it is given the name alone.
    d.selectUrl(QUrl::fromLocalFile(name));
#endif
}

OutputCommands::OutputCommands(Scene scene, QWidget* window, QStatusBar* messages)
    : QObject(window), scene_(std::move(scene)), window_(window), messages_(messages) {}

bool OutputCommands::report(const QString& path, const QString& error, const QString& done, QWidget* window,
                            QStatusBar* messages) {
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    if (error.isEmpty()) {
        messages->showMessage(done.arg(name), kDoneMessageMs);
        return true;
    }
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Orvendel"),
                                tr("Impossible d'enregistrer « %1 » : %2.").arg(path, error), QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("SaveError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

bool OutputCommands::savePicture(PictureArea area, const QString& path) {
    return report(path, SavePicture(scene_, area, FormatOfPath(path), path), tr("Image enregistrée : %1"));
}

bool OutputCommands::exportWorksheet(const QString& path) {
    return report(path, ExportWorksheetPdf(scene_, sheet_, path), tr("Fiche enregistrée : %1"));
}

bool OutputCommands::exportPoints(const QString& path) {
    return report(path, ExportPointsCsv(scene_, path), tr("Points enregistrés : %1"));
}

QString OutputCommands::askPath(const QString& title, const QStringList& filters, const QString& name, QWidget* window) {
    QFileDialog& d = ProcessFileDialog();
    d.setParent(window, Qt::Dialog);
    d.setWindowTitle(title);
    d.setNameFilters(filters);
    d.selectNameFilter(filters.first());
    SuggestFileName(d, WithSuffix(name, filters.first()));
    // Another filter, another suffix for the suggested name.
    const QMetaObject::Connection followFilter = connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString& filter) {
        const QStringList chosen = d.selectedFiles();
        if (!chosen.isEmpty() && OneFormat(filter))
            SuggestFileName(d, WithSuffix(QFileInfo(chosen.first()).fileName(), filter));
    });
    const bool chosen = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
    disconnect(followFilter);
    d.setParent(nullptr, Qt::Dialog);  // kept beyond the window, never destroyed
    if (!chosen) return {};
    QString path = d.selectedFiles().first();
    // The suffix of the chosen filter when the name has none of its own.
    if (QFileInfo(path).suffix().isEmpty()) {
        const QString suffix = SuffixOfFilter(d.selectedNameFilter());
        if (!suffix.isEmpty()) path += QLatin1Char('.') + suffix;
    }
    return path;
}

QString OutputCommands::suggestedName(const char* content) const {
    return tr("%1-jour-%2").arg(tr(content)).arg(scene_.lesson.day());
}

void OutputCommands::askSavePicture(PictureArea area) {
    QStringList filters;
    for (const char* f : kPictureFilters) filters << tr(f);
    const QString path = askPath(tr("Enregistrer l'image"), filters, suggestedName(kPictureNames[static_cast<int>(area)]));
    if (!path.isEmpty()) savePicture(area, path);
}

bool OutputCommands::saveDrawing(const Drawing& drawing, const QString& path, QWidget* window, QStatusBar* messages) {
    return report(path, SaveDrawing(drawing, FormatOfPath(path), path), tr("Image enregistrée : %1"), window, messages);
}

// Which view, by the filter chosen; which format, by the name's suffix.
void OutputCommands::askSaveDrawing(QWidget* window, QStatusBar* messages, const std::vector<DrawingChoice>& choices) {
    if (choices.empty()) return;
    QStringList filters;
    for (const DrawingChoice& c : choices) filters << c.label + QLatin1Char(' ') + QLatin1String(kPictureSuffixes);
    QFileDialog& d = ProcessFileDialog();
    // The name follows the view chosen, with the suffix the name has.
    const QMetaObject::Connection followView = connect(&d, &QFileDialog::filterSelected, &d, [&](const QString& filter) {
        const auto i = filters.indexOf(filter);
        const QStringList chosen = d.selectedFiles();
        const QString suffix = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).suffix();
        if (i >= 0)
            SuggestFileName(d, choices[static_cast<std::size_t>(i)].file + QLatin1Char('.') +
                         (suffix.isEmpty() ? QStringLiteral("png") : suffix));
    });
    const QString path = askPath(tr("Enregistrer l'image"), filters, choices.front().file + QStringLiteral(".png"), window);
    disconnect(followView);
    if (path.isEmpty()) return;
    const auto chosen = std::max<qsizetype>(0, filters.indexOf(d.selectedNameFilter()));
    saveDrawing(choices[static_cast<std::size_t>(chosen)].drawing, path, window, messages);
}

void OutputCommands::askExportWorksheet() {
    SheetChoiceDialog which(tr("Exporter la fiche en PDF"), tr("Exporter…"), sheet_, PlacedPoints(scene_.lesson), window_);
    if (which.exec() != QDialog::Accepted) return;
    sheet_ = which.choice();
    const char* name = sheet_.kind == SheetKind::Pupil ? QT_TR_NOOP("fiche-mars") : QT_TR_NOOP("corrige-mars");
    const QString path = askPath(tr("Exporter en PDF"), {tr("Document PDF (*.pdf)")}, suggestedName(name));
    if (!path.isEmpty()) exportWorksheet(path);
}

void OutputCommands::askExportPoints() {
    const QString path = askPath(tr("Exporter les points"), {tr("Tableau CSV (*.csv)")},
                                 suggestedName(QT_TR_NOOP("points-mars")));
    if (!path.isEmpty()) exportPoints(path);
}

void OutputCommands::askExportAnimation(const AnimationChoice& first, const FramePainterFor& painterFor, QWidget* window,
                                        QStatusBar* messages, const AnimationReach& reach) {
    if (job_) {
        job_->progress()->raise();
        job_->progress()->activateWindow();
        return;
    }
    if (!window) window = window_;
    AnimationDialog dialog(first, window, reach);
    if (dialog.exec() != QDialog::Accepted) return;
    AnimationChoice choice = dialog.choice();
    // The format chosen first in the file dialog; another one chosen there wins.
    QStringList filters{tr(kAnimationFilters[static_cast<int>(choice.format)])};
    for (const char* f : kAnimationFilters)
        if (tr(f) != filters.first()) filters << tr(f);
    const QString name = tr("animation-mars-jours-%1-%2").arg(choice.fromDay).arg(choice.toDay);
    const QString path = askPath(tr("Exporter l'animation"), filters, name, window);
    if (path.isEmpty()) return;
    for (AnimationFormat f : {AnimationFormat::Gif, AnimationFormat::Mp4, AnimationFormat::WebM})
        if (QFileInfo(path).suffix().compare(SuffixOf(f), Qt::CaseInsensitive) == 0) choice.format = f;
    exportAnimation(choice, painterFor(choice), path, window, messages);
}

AnimationExportJob* OutputCommands::exportAnimation(const AnimationChoice& choice, FramePainter painter, const QString& path,
                                                    QWidget* window, QStatusBar* messages) {
    if (job_) return nullptr;
    QPointer<QWidget> over = window ? window : window_;
    QPointer<QStatusBar> said = messages ? messages : messages_;
    job_ = new AnimationExportJob(path, choice, std::move(painter), over);
    connect(job_, &AnimationExportJob::finished, this, [this, over, said](const QString& written, const AnimationOutcome& outcome) {
        job_->deleteLater();
        job_ = nullptr;
        // The other window closed meanwhile: the main window says it.
        QWidget* w = over ? over.data() : window_;
        QStatusBar* m = said ? said.data() : messages_;
        if (outcome.status == AnimationOutcome::Status::Cancelled)
            m->showMessage(tr("Exportation de l'animation annulée : aucun fichier écrit"), kDoneMessageMs);
        else
            report(written, outcome.error, tr("Animation enregistrée : %1"), w, m);
    });
    return job_;
}

void OutputCommands::print() {
    SheetChoiceDialog which(tr("Imprimer la fiche"), tr("Imprimer…"), sheet_, PlacedPoints(scene_.lesson), window_);
    if (which.exec() != QDialog::Accepted) return;
    sheet_ = which.choice();
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheetPrinter(printer);
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(tr("Imprimer la fiche"));
    if (dialog.exec() == QDialog::Accepted) PrintWorksheet(printer, scene_, sheet_);
}

void OutputCommands::preview() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheetPrinter(printer);
    SheetPreviewDialog dialog(printer, sheet_, PlacedPoints(scene_.lesson),
                              [this](QPrinter& p, const SheetChoice& c) { PrintWorksheet(p, scene_, c); }, window_);
    // A whole page in view: most of the screen's height, at the page's shape,
    // and never narrower than the choice above it.
    if (const QScreen* screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        const int h = room.height() * 9 / 10;
        dialog.resize(std::min(room.width(), std::max(h * 3 / 4, dialog.sizeHint().width())), h);
    }
    dialog.exec();
    sheet_ = dialog.choice();
}
