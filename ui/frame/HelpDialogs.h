// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The two windows of the Aide menu: a short guide to the program and its
// keys, and what the program is, its model and its licence. Both open
// without blocking the animation; asking again brings the open one forward.
#pragma once

#include <QPointer>
#include <QString>

class QDialog;
class QWidget;

// more: HTML the rooms above add at the guide's end.
QDialog* OpenGuide(QWidget* parent, QPointer<QDialog>& open, const QString& more = {});
QDialog* OpenAbout(QWidget* parent, QPointer<QDialog>& open);
