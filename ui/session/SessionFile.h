// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A lesson in a file of its own (.orvendel), to prepare at home and bring
// to class: JSON text with a format and its version, holding what
// re-creates the lesson exactly. The trace's record (the model's state at
// the last clear, then its runs, marks by hand and returns to day 0) gives
// every mark, and the model's state and day it leads to are written too,
// as checks; doubles are written so that they read back bit for bit. Then
// how the lesson runs and is shown: the mode, the speed and the step, the
// views that are on, Mars waiting to be placed, the readout's distance,
// and the class's predictions (a file without them has none).
//
// Reading checks everything before anything is used: the size, the
// format, the version, every value's type and range, and that the record
// leads to the day and the angles written. A file that fails gives one
// French reason and nothing else; nothing in it can make the program
// allocate or compute beyond bounds set here.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "LessonData.h"
#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

// The format's name and the latest version this program reads and writes.
// A lesson on Kepler's ellipses has one field more, "kepler", the Julian
// date (TT) of its day 0; a file without it is on the circles. A program
// that knows no "kepler" refuses such a file all the same: the record's
// places and angles are not those of the circles.
inline constexpr char kSessionFormat[] = "orvendel-seance";
inline constexpr int kSessionVersion = 1;
// Far above any lesson's file (a hundred points take some 5 kB).
inline constexpr qint64 kSessionMaxBytes = 4 * 1024 * 1024;

// Everything but the snapshot "Copier" keeps, which is pixels of a screen.
QByteArray WriteSession(const LessonData& lesson);

struct SessionRead {
    std::optional<LessonData> session;
    QString error;  // French, why there is no session: "ce n'est pas une séance d'Orvendel"
};
SessionRead ReadSession(const QByteArray& bytes);
// The file at path, read whole if it is not too large.
SessionRead ReadSessionFile(const QString& path);
