// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The writer of a build without the encoders' libraries: it writes no file,
// and says why.
#include <QCoreApplication>

#include "AnimationWriter.h"

struct AnimationWriterText {
    Q_DECLARE_TR_FUNCTIONS(AnimationWriter)
};

class AnimationWriter::Impl {};

AnimationWriter::AnimationWriter(const QString&, const AnimationSettings&) : impl_(std::make_unique<Impl>()) {}
AnimationWriter::~AnimationWriter() = default;
bool AnimationWriter::add(const QImage&) { return false; }
bool AnimationWriter::finish() { return false; }
QString AnimationWriter::error() const {
    return AnimationWriterText::tr("cette version d'Orvendel n'exporte pas d'animation");
}
int AnimationWriter::frames() const { return static_cast<int>(frames_); }
