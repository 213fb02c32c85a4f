// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The session commands: Enregistrer la séance… and Ouvrir une séance…,
// through the process's one file dialog, and the question asked before a
// lesson with points placed since the last save is closed or replaced.
// A session is written whole through a save file or not at all; one that
// cannot be read is said in one French message naming the file and the
// reason, and the lesson on screen stays as it was.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "SessionFile.h"

class QStatusBar;
class QWidget;

class SessionCommands : public QObject {
    Q_OBJECT

public:
    // What the commands need of the window.
    struct Hooks {
        std::function<Session()> current;              // the lesson as it stands
        std::function<void(const Session&)> apply;     // a session read, put in place of it
        std::function<bool()> pointsUnsaved;           // points placed by hand since the last save
        std::function<void()> saved;                   // the lesson as it stands is in a file
    };
    SessionCommands(Hooks hooks, QWidget* window, QStatusBar* messages);

    // Each says in the status bar that it worked, or in an error box why
    // not; true when done.
    bool save(const QString& path);
    bool open(const QString& path);
    // Whether the lesson may go: nothing to lose, or the user answered
    // Enregistrer (and it was saved) or Ne pas enregistrer.
    bool mayDiscard();

public slots:
    bool askSave();
    void askOpen();

private:
    QString askPath(bool forSaving);
    void showError(const QString& text);

    Hooks hooks_;
    QWidget* window_;
    QStatusBar* messages_;
    QString lastPath_;  // the session last saved or opened, suggested again
};
