// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The two windows of the Aide menu: a short guide to the program and its
// keys, and what the program is, its model and its licence; and the pages
// of the lessons that go beyond the model. All open without blocking the
// animation; asking again brings the open one forward.
#pragma once

#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

// recoveryFolder: where the recovery copy is kept, which the guide names;
// more: HTML the rooms above add at the guide's end.
QDialog* OpenGuide(QWidget* parent, QPointer<QDialog>& open, const QString& recoveryFolder, const QString& more = {});
QDialog* OpenAbout(QWidget* parent, QPointer<QDialog>& open);

// The pages of their own, opened from the windows they explain and from
// the guide's links: why Mars draws a loop or a Z, and Kepler's eight
// minutes.
enum class HelpPage { Tilt, EightMinutes };
QDialog* OpenHelpPage(QWidget* parent, QPointer<QDialog>& open, HelpPage page);
