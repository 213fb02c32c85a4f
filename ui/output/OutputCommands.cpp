// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "OutputCommands.h"

#include <QComboBox>
#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QBoxLayout>
#include <QPrintPreviewWidget>

#include "AnimationDialog.h"
#include "SheetChoiceBox.h"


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

// The animations' filters, in AnimationFormat's order.
const char* const kAnimationFilters[] = {QT_TRANSLATE_NOOP("OutputCommands", "Animation GIF (*.gif)"),
                                        QT_TRANSLATE_NOOP("OutputCommands", "Vidéo MP4 (*.mp4)"),
                                        QT_TRANSLATE_NOOP("OutputCommands", "Vidéo WebM (*.webm)")};

// The suffix a name filter asks for: "png" for "Image PNG (*.png)".
QString SuffixOfFilter(const QString& filter) {
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    return star < 0 ? QString() : filter.mid(star + 2, filter.indexOf(QLatin1Char(')'), star) - star - 2);
}

// The suggested name with the suffix of filter: the dialog leaves the name
// as it is when the user picks another filter.
QString WithSuffix(const QString& name, const QString& filter) {
    const QString base = QFileInfo(name).completeBaseName();
    return base + QLatin1Char('.') + SuffixOfFilter(filter);
}

}  // namespace

QFileDialog& ProcessFileDialog() {
    static QFileDialog* dialog = [] {
        auto* d = new QFileDialog(nullptr);
        d->setObjectName(QStringLiteral("FileDialog"));
        d->setOption(QFileDialog::DontUseNativeDialog);
        d->setAcceptMode(QFileDialog::AcceptSave);
        d->setFileMode(QFileDialog::AnyFile);
        d->setDirectory(QDir::home());
        return d;
    }();
    return *dialog;
}

OutputCommands::OutputCommands(Scene scene, QWidget* window, QStatusBar* messages)
    : QObject(window), scene_(scene), window_(window), messages_(messages) {}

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

SheetChoiceBox* OutputCommands::makeSheetChoice(QWidget* parent) {
    auto* box = new SheetChoiceBox(sheet_, static_cast<std::int64_t>(scene_.lesson.trace().HandMarks().size()), parent);
    sheet_ = box->choice();
    connect(box, &SheetChoiceBox::changed, this, [this](const SheetChoice& c) { sheet_ = c; });
    return box;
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
    d.selectFile(WithSuffix(name, filters.first()));
    // Another filter, another suffix for the suggested name.
    const QMetaObject::Connection followFilter = connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString& filter) {
        const QStringList chosen = d.selectedFiles();
        if (!chosen.isEmpty()) SuggestFileName(d, WithSuffix(QFileInfo(chosen.first()).fileName(), filter));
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

void OutputCommands::askSavePicture() {
    QFileDialog& d = ProcessFileDialog();
    // What to save, in a row of the dialog's own.
    auto* label = new QLabel(tr("Contenu :"), &d);
    auto* what = new QComboBox(&d);
    what->addItems({tr("Vue géocentrique (comme Copier)"), tr("Toute la zone des deux vues"),
                    tr("Longitude apparente")});
    what->setAccessibleName(tr("Contenu de l'image"));
    AddDialogRow(label, what);
    QStringList filters;
    for (const char* f : kPictureFilters) filters << tr(f);
    // A name from the content and the day, following the content chosen.
    const auto name = [this](int content) { return suggestedName(kPictureNames[std::clamp(content, 0, 2)]); };
    connect(what, &QComboBox::currentIndexChanged, &d, [&d, name](int content) {
        SuggestFileName(d, WithSuffix(name(content), d.selectedNameFilter()));
    });
    const QString path = askPath(tr("Enregistrer l'image"), filters, name(0));
    const auto area = static_cast<PictureArea>(what->currentIndex());
    delete label;
    delete what;
    if (!path.isEmpty()) savePicture(area, path);
}

void OutputCommands::AddDialogRow(QWidget* label, QWidget* control) {
    if (auto* grid = qobject_cast<QGridLayout*>(ProcessFileDialog().layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
    }
}

bool OutputCommands::saveDrawing(const Drawing& drawing, const QString& path, QWidget* window, QStatusBar* messages) {
    return report(path, SaveDrawing(drawing, FormatOfPath(path), path), tr("Image enregistrée : %1"), window, messages);
}

void OutputCommands::askSaveDrawing(QWidget* window, QStatusBar* messages, const std::vector<DrawingChoice>& choices) {
    if (choices.empty()) return;
    QFileDialog& d = ProcessFileDialog();
    auto* label = new QLabel(tr("Contenu :"), &d);
    auto* what = new QComboBox(&d);
    for (const DrawingChoice& c : choices) what->addItem(c.label);
    what->setAccessibleName(tr("Contenu de l'image"));
    AddDialogRow(label, what);
    QStringList filters;
    for (const char* f : kPictureFilters) filters << tr(f);
    const auto name = [&choices](int i) { return choices[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(choices.size()) - 1))].file; };
    connect(what, &QComboBox::currentIndexChanged, &d, [&d, name](int i) {
        SuggestFileName(d, WithSuffix(name(i), d.selectedNameFilter()));
    });
    const QString path = askPath(tr("Enregistrer l'image"), filters, name(0), window);
    const int chosen = std::clamp(what->currentIndex(), 0, static_cast<int>(choices.size()) - 1);
    delete label;
    delete what;
    if (!path.isEmpty()) saveDrawing(choices[static_cast<std::size_t>(chosen)].drawing, path, window, messages);
}

void OutputCommands::askExportWorksheet() {
    QFileDialog& d = ProcessFileDialog();
    // Which sheet, in a row of the dialog's own; the name follows it.
    auto* label = new QLabel(tr("Fiche :"), &d);
    SheetChoiceBox* which = makeSheetChoice(&d);
    if (auto* grid = qobject_cast<QGridLayout*>(d.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(which, row, 1, 1, grid->columnCount() - 1);
    }
    const auto name = [this](const SheetChoice& c) {
        return suggestedName(c.kind == SheetKind::Pupil ? QT_TR_NOOP("fiche-mars") : QT_TR_NOOP("corrige-mars"));
    };
    connect(which, &SheetChoiceBox::changed, &d, [&d, name](const SheetChoice& c) {
        SuggestFileName(d, WithSuffix(name(c), d.selectedNameFilter()));
    });
    const QString path = askPath(tr("Exporter en PDF"), {tr("Document PDF (*.pdf)")}, name(sheet_));
    delete label;
    delete which;
    if (!path.isEmpty()) exportWorksheet(path);
}

void OutputCommands::askExportPoints() {
    const QString path = askPath(tr("Exporter les points"), {tr("Tableau CSV (*.csv)")},
                                 suggestedName(QT_TR_NOOP("points-mars")));
    if (!path.isEmpty()) exportPoints(path);
}

void OutputCommands::askExportAnimation(const AnimationChoice& first, const FramePainterFor& painterFor) {
    if (job_) {
        job_->progress()->raise();
        job_->progress()->activateWindow();
        return;
    }
    AnimationDialog dialog(first, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    AnimationChoice choice = dialog.choice();
    // The format chosen first in the file dialog; another one chosen there wins.
    QStringList filters{tr(kAnimationFilters[static_cast<int>(choice.format)])};
    for (const char* f : kAnimationFilters)
        if (tr(f) != filters.first()) filters << tr(f);
    const QString name = tr("animation-mars-jours-%1-%2").arg(choice.fromDay).arg(choice.toDay);
    const QString path = askPath(tr("Exporter l'animation"), filters, name);
    if (path.isEmpty()) return;
    for (AnimationFormat f : {AnimationFormat::Gif, AnimationFormat::Mp4, AnimationFormat::WebM})
        if (QFileInfo(path).suffix().compare(SuffixOf(f), Qt::CaseInsensitive) == 0) choice.format = f;
    exportAnimation(choice, painterFor(choice), path);
}

AnimationExportJob* OutputCommands::exportAnimation(const AnimationChoice& choice, FramePainter painter, const QString& path) {
    if (job_) return nullptr;
    job_ = new AnimationExportJob(path, choice, std::move(painter), window_);
    connect(job_, &AnimationExportJob::finished, this, [this](const QString& written, const AnimationOutcome& outcome) {
        job_->deleteLater();
        job_ = nullptr;
        if (outcome.status == AnimationOutcome::Status::Cancelled)
            messages_->showMessage(tr("Exportation de l'animation annulée : aucun fichier écrit"), kDoneMessageMs);
        else
            report(written, outcome.error, tr("Animation enregistrée : %1"));
    });
    return job_;
}

void OutputCommands::print() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheetPrinter(printer);
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(tr("Imprimer la fiche"));
    // Which sheet, under the printer's choice; in the options' tabs where
    // the platform's dialog has no layout of Qt's.
    SheetChoiceBox* which = makeSheetChoice(nullptr);
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
        column->insertWidget(std::min(1, column->count()), which);
    } else {
        which->setWindowTitle(tr("Fiche"));
        dialog.setOptionTabs({which});
    }
    if (dialog.exec() == QDialog::Accepted) PrintWorksheet(printer, scene_, sheet_);
    delete which;
}

void OutputCommands::preview() {
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheetPrinter(printer);
    QPrintPreviewDialog dialog(&printer, window_);
    dialog.setWindowTitle(tr("Aperçu de la fiche"));
    // A whole page in view: most of the screen's height, at the page's shape.
    if (const QScreen* screen = window_->screen()) {
        const int h = screen->availableGeometry().height() * 9 / 10;
        dialog.resize(std::min(screen->availableGeometry().width(), h * 3 / 4), h);
    }
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pr) { PrintWorksheet(*pr, scene_, sheet_); });
    // Which sheet, in the preview's tool bar: another choice, another preview.
    if (auto* bar = dialog.findChild<QToolBar*>()) {
        bar->addSeparator();
        SheetChoiceBox* which = makeSheetChoice(bar);
        bar->addWidget(which);
        auto* view = dialog.findChild<QPrintPreviewWidget*>();
        connect(which, &SheetChoiceBox::changed, &dialog, [view] {
            if (view) view->updatePreview();
        });
    }
    dialog.exec();
}

// Qt's own dialog leaves the name field alone once shown, lest it undo what
// the user typed, so its field is written straight, by the name Qt gives it.
void SuggestFileName(QFileDialog& d, const QString& name) {
    if (auto* field = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(name);
    else
        d.selectFile(name);
}
