// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SessionCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include "OutputCommands.h"
#include "Outputs.h"
#include "RecoveryFile.h"
#include "Translations.h"

namespace {

// Success messages stay in the status bar for 5000 ms, then the status bar clears them.
constexpr int kDoneMessageMs = 5000;

// A path whose file name part is empty, such as one ending in a separator, is shown whole rather
// than as an empty name.
QString FileNameOf(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

}  // namespace

// The window is the QObject parent, so it owns and deletes these commands. The messages bar is
// used by save, open and offerLeftOver with no null check.
SessionCommands::SessionCommands(Lesson& lesson, QWidget* window, QStatusBar* messages)
    : QObject(window), lesson_(lesson), window_(window), messages_(messages) {}

// The box is opened without blocking and deletes itself once closed, so showError returns at once
// and the caller goes on to report failure.
void SessionCommands::showError(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Orvendel"), text, QMessageBox::Ok, window_);
    box->setObjectName(QStringLiteral("SessionError"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// A session is written only if it reads back: no file the program would
// refuse to open (a lesson run past the farthest day a session keeps).
bool SessionCommands::save(const QString& path) {
    // The bytes are parsed back before anything touches the disk. When they do not read back,
    // back.error becomes the reason and any file already at path stays as it was. WriteWhole gives
    // an empty text on success.
    const QByteArray bytes = WriteSession(lesson_.data());
    const SessionRead back = ReadSession(bytes);
    const QString error =
        back.session ? WriteWhole(path, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); }) : back.error;
    if (!error.isEmpty()) {
        showError(tr("Impossible d'enregistrer « %1 » : %2.").arg(path, error));
        return false;
    }
    // These run only after a successful write, so a failed save leaves the suggested name and the
    // saved state unchanged.
    lastPath_ = path;
    lesson_.markSaved();
    messages_->showMessage(tr("Séance enregistrée : %1").arg(FileNameOf(path)), kDoneMessageMs);
    return true;
}

bool SessionCommands::open(const QString& path) {
    const SessionRead read = ReadSessionFile(path);
    // On failure the lesson and lastPath_ are left untouched.
    if (!read.session) {
        showError(tr("Impossible d'ouvrir « %1 » : %2.").arg(path, read.error));
        return false;
    }
    // This call passes no Saved argument, whereas the resumed copy in offerLeftOver passes
    // Lesson::Saved::No.
    lesson_.replace(*read.session);
    lastPath_ = path;
    messages_->showMessage(tr("Séance ouverte : %1").arg(FileNameOf(path)), kDoneMessageMs);
    return true;
}

bool SessionCommands::mayDiscard() {
    if (!lesson_.unsaved()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvendel"), tr("Enregistrer la séance ?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window_);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.setInformativeText(tr("La leçon a changé depuis le dernier enregistrement."));
    box.button(QMessageBox::Save)->setText(tr("Enregistrer"));
    box.button(QMessageBox::Discard)->setText(tr("Ne pas enregistrer"));
    box.button(QMessageBox::Cancel)->setText(tr("Annuler"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // exec blocks until an answer. Save returns askSave's own result, so a cancelled save dialog
    // or a failed write keeps the lesson. Escape and closing the box both count as Cancel.
    switch (box.exec()) {
        case QMessageBox::Save: return askSave();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

// The process's one file dialog, set for a session and put back as the
// other commands expect it: saving, any file name.
QString SessionCommands::askPath(bool forSaving) {
    // The dialog is shared across the process. It is lent to window_ for this call only, then
    // reset to saving with any file name and unparented before returning.
    QFileDialog& d = ProcessFileDialog();
    d.setParent(window_, Qt::Dialog);
    d.setWindowTitle(forSaving ? tr("Enregistrer la séance") : tr("Ouvrir une séance"));
    const QString sessions = tr("Séance d'Orvendel (*.orvendel)");
    d.setNameFilters(forSaving ? QStringList{sessions} : QStringList{sessions, tr("Tous les fichiers (*)")});
    d.selectNameFilter(sessions);
    d.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (forSaving) {
        // The name is the last session's file name, else one built from the day. For example, day
        // 42 gives "seance-jour-42.orvendel".
        SuggestFileName(d, lastPath_.isEmpty() ? tr("seance-jour-%1.orvendel").arg(lesson_.day()) : QFileInfo(lastPath_).fileName());
    } else {
        // Opening starts with no file preselected.
        d.selectFile(QString());
    }
    // A dialog accepted with no file selected counts as cancelled.
    const bool chosen = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setParent(nullptr, Qt::Dialog);  // kept beyond the window, never destroyed
    if (!chosen) return {};
    QString path = d.selectedFiles().first();
    // The suffix is added only when there is none: "notes" becomes "notes.orvendel", while
    // "notes.txt" stays as typed.
    if (forSaving && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".orvendel");
    return path;
}

bool SessionCommands::askSave() {
    const QString path = askPath(true);
    // An empty path means the dialog was cancelled, so nothing is saved and the result is false.
    return !path.isEmpty() && save(path);
}

void SessionCommands::askOpen() {
    // An Enregistrer answer here runs its own save dialog before the open dialog appears.
    if (!mayDiscard()) return;
    const QString path = askPath(false);
    if (!path.isEmpty()) open(path);
}

QString SessionCommands::WhenText(const QDateTime& written) {
    const QLocale locale = UiLocale();
    const QDate date = written.date();
    QString day = locale.toString(date, QStringLiteral("d MMMM yyyy"));
    // The format "d" gives an unpadded day, so on the first of the month "1" sits at index 0 and
    // "1 mars" becomes "1er mars".
    if (locale.language() == QLocale::French && date.day() == 1) day.insert(1, QStringLiteral("er"));
    // Only the minute is padded to two digits, so 14:05 reads "14 h 05" and 9:05 reads "9 h 05".
    return tr("%1 à %2 h %3").arg(day).arg(written.time().hour()).arg(written.time().minute(), 2, 10, QLatin1Char('0'));
}

void SessionCommands::offerLeftOver(const RecoveryFile& recovery) {
    // Copies come newest first. An unreadable one is renamed aside by take, reported, and skipped.
    // The first readable one is offered, and the return after it ends the loop, so at most one
    // offer is made per call.
    for (const RecoveryFile::LeftOver& copy : recovery.leftOvers()) {
        const QString when = WhenText(copy.written);
        const SessionRead read = recovery.take(copy);
        if (!read.session) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Orvendel"),
                            tr("La séance interrompue du %1 ne peut pas être reprise : %2.").arg(when, read.error),
                            QMessageBox::Ok, window_);
            box.setObjectName(QStringLiteral("DamagedRecovery"));
            box.setInformativeText(tr("Sa copie est gardée à part : %1").arg(QDir::toNativeSeparators(RecoveryFile::KeptAside(copy))));
            box.exec();
            continue;
        }
        QMessageBox box(QMessageBox::Question, QStringLiteral("Orvendel"),
                        tr("Reprendre la séance interrompue du %1 ?").arg(when), QMessageBox::NoButton, window_);
        box.setObjectName(QStringLiteral("RecoveryOffer"));
        box.setInformativeText(tr("Orvendel s'est arrêté avant que cette séance soit enregistrée ; une copie "
                                  "en a été gardée. « Ne pas reprendre » la supprime ; « Plus tard » la garde "
                                  "pour le prochain démarrage."));
        QPushButton* resume = box.addButton(tr("Reprendre"), QMessageBox::AcceptRole);
        QPushButton* drop = box.addButton(tr("Ne pas reprendre"), QMessageBox::DestructiveRole);
        QPushButton* later = box.addButton(tr("Plus tard"), QMessageBox::RejectRole);
        box.setDefaultButton(resume);
        box.setEscapeButton(later);
        box.exec();
        if (box.clickedButton() == resume) {
            // The copy and its lock are deleted only after the lesson holds the session.
            lesson_.replace(*read.session, Lesson::Saved::No);
            messages_->showMessage(tr("Séance reprise : celle du %1").arg(when), kDoneMessageMs);
            RecoveryFile::discard(copy);
        } else if (box.clickedButton() == drop) {
            RecoveryFile::discard(copy);
        }
        return;
    }
}
