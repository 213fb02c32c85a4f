// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson kept and given back: Annuler and Rétablir, which say what
// they would take back; the title's mark of a lesson not saved; the
// session commands; the question before closing on work not saved.
#include <QAction>
#include <QCloseEvent>

#include "MainActions.h"
#include "SessionCommands.h"
#include "Unit1.h"

void TForm1::ConnectUndo() {
    const MainActions& a = *Actions_;
    connect(a.Undo, &QAction::triggered, Lesson_, &Lesson::undo);
    connect(a.Redo, &QAction::triggered, Lesson_, &Lesson::redo);
    connect(a.SaveSession, &QAction::triggered, Sessions_, &SessionCommands::askSave);
    connect(a.OpenSession, &QAction::triggered, Sessions_, &SessionCommands::askOpen);
    // The entries' own words, before what they would take back.
    for (QAction* action : {a.Undo, a.Redo}) action->setProperty("plainText", action->text());
    // "Orvendel" when the lesson is saved, "Orvendel*" when not.
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
}

// The entries say what they would take back: "Annuler : placer le point".
void TForm1::FollowHistory() {
    const MainActions& a = *Actions_;
    const QString undo = a.Undo->property("plainText").toString(), redo = a.Redo->property("plainText").toString();
    a.Undo->setEnabled(Lesson_->canUndo());
    a.Redo->setEnabled(Lesson_->canRedo());
    const QString undoWhat = Lesson_->undoText(), redoWhat = Lesson_->redoText();
    a.Undo->setText(undoWhat.isEmpty() ? undo : tr("%1 : %2").arg(undo, undoWhat));
    a.Redo->setText(redoWhat.isEmpty() ? redo : tr("%1 : %2").arg(redo, redoWhat));
    setWindowModified(Lesson_->unsaved());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Sessions_->mayDiscard())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}
