// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The session commands: Enregistrer la séance… and Ouvrir une séance…,
// and the question asked before a lesson with work not saved is closed or
// replaced. Opening a session replaces the lesson, with nothing to undo.
// A session is written whole through a save file or not at all; one that
// cannot be read is said in one French message naming the file and the
// reason, and the lesson on screen stays as it was. At the start, a lesson
// a program left unsaved when it ended without a clean quit is offered back
// from its recovery copy.
#pragma once

#include <QObject>
#include <QString>

#include "Lesson.h"
#include "SessionFile.h"

class QDateTime;
class QStatusBar;
class QWidget;
class RecoveryFile;

class SessionCommands : public QObject {
    Q_OBJECT

public:
    // window: the dialogs' parent; messages: where a file written is said.
    SessionCommands(Lesson& lesson, QWidget* window, QStatusBar* messages);

    // Each says in the status bar that it worked, or in an error box why
    // not; true when done.
    bool save(const QString& path);
    bool open(const QString& path);
    // Whether the lesson may go: nothing to lose, or the user answered
    // Enregistrer (and it was saved) or Ne pas enregistrer.
    bool mayDiscard();
    // The newest copy left over, offered back: Reprendre puts it in place
    // of the lesson, not saved; Ne pas reprendre deletes it; Plus tard (or
    // the box closed) keeps it for the next start. A copy that cannot be
    // read is said in one message and kept aside, and the next is offered.
    void offerLeftOver(const RecoveryFile& recovery);
    // When a copy was written, as the offer says it: "12 mars 2026 à 14 h 05".
    static QString WhenText(const QDateTime& written);

public slots:
    bool askSave();
    void askOpen();

private:
    QString askPath(bool forSaving);
    void showError(const QString& text);

    Lesson& lesson_;
    QWidget* window_;
    QStatusBar* messages_;
    QString lastPath_;  // the session last saved or opened, suggested again
};
