// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The commands that write files or print: the dialogs that ask where, and
// the message that says it worked or why it did not. Nothing is read or
// written unless the user chose it in one of these dialogs.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "AnimationExport.h"
#include "Outputs.h"

class QFileDialog;
class QStatusBar;
class QWidget;

class OutputCommands : public QObject {
    Q_OBJECT

public:
    // window: the dialogs' parent; messages: where a file written is said.
    OutputCommands(Scene scene, QWidget* window, QStatusBar* messages);

    // Each writes path and says so in the status bar, or shows the reason in
    // an error box; true when written.
    bool savePicture(PictureArea area, const QString& path);
    // The worksheet chosen last in a dialog (the pupil's, from the points
    // placed by hand when there are some), kept until the program ends.
    bool exportWorksheet(const QString& path);
    const SheetChoice& sheetChoice() const { return sheet_; }
    void setSheetChoice(const SheetChoice& choice) { sheet_ = choice; }
    bool exportPoints(const QString& path);

    // A view of another window, one of choices, to a file asked for over
    // window; done is said in messages, an error in a box over window.
    struct DrawingChoice {
        QString label, file;  // in the dialog's list; the name suggested
        Drawing drawing;
    };
    void askSaveDrawing(QWidget* window, QStatusBar* messages, const std::vector<DrawingChoice>& choices);
    bool saveDrawing(const Drawing& drawing, const QString& path, QWidget* window, QStatusBar* messages);

    // "Exporter l'animation…": what to show, from first, in its dialog, then
    // the file; then the export on a thread of its own behind a progress
    // dialog, with painterFor's painter for the choice made (made on this
    // thread from a copy of the lesson, run on the export's). Its end is
    // said in messages, or in an error box. While an export runs, its
    // progress dialog comes forward instead.
    using FramePainterFor = std::function<FramePainter(const AnimationChoice&)>;
    // window and messages: another window's, whose animation it is; the
    // main window's when null.
    void askExportAnimation(const AnimationChoice& first, const FramePainterFor& painterFor, QWidget* window = nullptr,
                            QStatusBar* messages = nullptr, const AnimationReach& reach = {});
    // The export of choice to path, started at once; nullptr while one runs.
    AnimationExportJob* exportAnimation(const AnimationChoice& choice, FramePainter painter, const QString& path,
                                        QWidget* window = nullptr, QStatusBar* messages = nullptr);
    AnimationExportJob* animationJob() const { return job_; }

public slots:
    // The picture of area, in the format the file's name asks for.
    void askSavePicture(PictureArea area);
    void askExportWorksheet();
    void askExportPoints();
    void print();
    void preview();

private:
    bool report(const QString& path, const QString& error, const QString& done) {
        return report(path, error, done, window_, messages_);
    }
    bool report(const QString& path, const QString& error, const QString& done, QWidget* window, QStatusBar* messages);
    // The one file dialog of the process, over window, asking for a file to
    // write; name: the one it suggests, whose suffix follows the filter
    // chosen; a name without a suffix gets the filter's.
    QString askPath(const QString& title, const QStringList& filters, const QString& name) {
        return askPath(title, filters, name, window_);
    }
    QString askPath(const QString& title, const QStringList& filters, const QString& name, QWidget* window);
    // A name for a file of content ("points-mars"), with the day reached.
    QString suggestedName(const char* content) const;

    Scene scene_;
    SheetChoice sheet_;
    QPointer<AnimationExportJob> job_;
    QWidget* window_;
    QStatusBar* messages_;
};

// The process's one file dialog: the platform's own where it has one, Qt's
// otherwise, in the user's language. It is kept, never destroyed, for the
// life of the process: it opens in the last folder used until the program
// ends, and its destructor would write Qt's settings file, a file nobody
// asked for.
QFileDialog& ProcessFileDialog();
// Suggests a file name (no folder) in d, in the folder d opens in.
void SuggestFileName(QFileDialog& d, const QString& name);
