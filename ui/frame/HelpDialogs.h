// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The two windows of the Aide menu: a short guide to the program and its
// keys, and what the program is, its model and its licence. Both open
// without blocking the animation; asking again brings the open one forward.
#pragma once

#include <QPointer>

class QDialog;
class QWidget;

QDialog* OpenGuide(QWidget* parent, QPointer<QDialog>& open);
QDialog* OpenAbout(QWidget* parent, QPointer<QDialog>& open);
