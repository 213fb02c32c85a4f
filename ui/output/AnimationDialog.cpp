// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AnimationDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <climits>

#include "Translations.h"
#include "trace_record.h"

namespace {

// The formats, in AnimationFormat's order, with what each is for.
const char* const kFormatNames[] = {QT_TRANSLATE_NOOP("AnimationDialog", "GIF animé (tout diaporama)"),
                                    QT_TRANSLATE_NOOP("AnimationDialog", "MP4, H.264 (PowerPoint, Impress, téléphones)"),
                                    QT_TRANSLATE_NOOP("AnimationDialog", "WebM, VP9 (navigateurs, ENT)")};

// Clamps a 64-bit day into 0..INT_MAX so that a QSpinBox can hold it: a negative day becomes 0,
// and a day past INT_MAX becomes INT_MAX.
int AsInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX)); }

}  // namespace

AnimationDialog::AnimationDialog(const AnimationChoice& first, QWidget* parent, const AnimationReach& reach) : QDialog(parent) {
    setObjectName(QStringLiteral("AnimationDialog"));
    setWindowTitle(tr("Exporter l'animation"));
    auto* form = new QFormLayout(this);

    format_ = new QComboBox(this);
    for (const char* name : kFormatNames) format_->addItem(tr(name));
    // The names were added in kFormatNames' order, which is AnimationFormat's order, so the enum's
    // value is the combo's index.
    format_->setCurrentIndex(static_cast<int>(first.format));
    form->addRow(tr("&Format :"), format_);

    size_ = new QComboBox(this);
    for (const QSize s : kAnimationSizes) size_->addItem(tr("%1 × %2 pixels").arg(s.width()).arg(s.height()), s);
    // Each item carries its QSize as data. A first.size that is not among kAnimationSizes makes
    // findData return -1, and the max below then picks the first size.
    const int sizeIndex = size_->findData(first.size);
    size_->setCurrentIndex(std::max(0, sizeIndex));
    form->addRow(tr("&Taille :"), size_);

    // Both day boxes end at the window's reach, kept within 1..kLastRecordedDay. A reach of 0
    // still offers days 0 and 1.
    const int lastDay = AsInt(std::clamp<std::int64_t>(reach.lastDay, 1, orvendel::kLastRecordedDay));
    from_ = new QSpinBox(this);
    from_->setRange(0, lastDay);
    from_->setValue(AsInt(first.fromDay));
    form->addRow(tr("&Premier jour :"), from_);
    to_ = new QSpinBox(this);
    to_->setRange(0, lastDay);
    to_->setValue(AsInt(first.toDay));
    form->addRow(tr("&Dernier jour :"), to_);

    speed_ = new QSpinBox(this);
    speed_->setRange(1, 100);
    speed_->setSuffix(tr(" jours par seconde"));
    speed_->setValue(first.daysPerSecond);
    form->addRow(tr("&Vitesse :"), speed_);

    continuous_ = new QRadioButton(tr("&Continu : une croix chaque jour"), this);
    points_ = new QRadioButton(tr("P&oint par point, tous les"), this);
    auto* group = new QButtonGroup(this);
    group->addButton(continuous_);
    group->addButton(points_);
    step_ = new QSpinBox(this);
    step_->setRange(1, orvendel::kLongestStep);
    step_->setSuffix(tr(" jours"));
    // The step is clamped like its box's range, so a pointStep of 0 shows as 1.
    step_->setValue(std::clamp(first.pointStep, 1, orvendel::kLongestStep));
    step_->setAccessibleName(tr("Jours entre deux points"));
    (first.trace == TraceForming::Continuous ? continuous_ : points_)->setChecked(true);
    auto* traceColumn = new QVBoxLayout;
    traceColumn->addWidget(continuous_);
    auto* pointsRow = new QHBoxLayout;
    pointsRow->addWidget(points_);
    pointsRow->addWidget(step_);
    pointsRow->addStretch();
    traceColumn->addLayout(pointsRow);
    form->addRow(tr("Tracé :"), traceColumn);
    // When the window's trace cannot form point by point, the row is hidden and Continuous is
    // forced. choice() then reports Continuous whatever first.trace was.
    if (!reach.traceForms) {
        form->setRowVisible(traceColumn, false);
        continuous_->setChecked(true);
    }

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("AnimationSummary"));
    form->addRow(summary_);

    auto* buttons = new QDialogButtonBox(this);
    export_ = buttons->addButton(tr("&Exporter…"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    export_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // Format and size do not enter FrameCount, so only the day, speed and step boxes refresh the
    // summary.
    for (QSpinBox* box : {from_, to_, speed_, step_}) connect(box, &QSpinBox::valueChanged, this, &AnimationDialog::followChoice);
    // Watching points_ alone is enough: in the exclusive pair it toggles whenever either button
    // does.
    connect(points_, &QRadioButton::toggled, this, &AnimationDialog::followChoice);
    // Run once here so that the summary and the export button match the first choice before the
    // dialog is shown.
    followChoice();
}

AnimationChoice AnimationDialog::choice() const {
    AnimationChoice c;
    c.format = static_cast<AnimationFormat>(format_->currentIndex());
    c.size = size_->currentData().toSize();
    c.fromDay = from_->value();
    c.toDay = to_->value();
    c.daysPerSecond = speed_->value();
    c.trace = points_->isChecked() ? TraceForming::PointByPoint : TraceForming::Continuous;
    c.pointStep = step_->value();
    return c;
}

void AnimationDialog::followChoice() {
    // The step box is usable only point by point.
    step_->setEnabled(points_->isChecked());
    const AnimationChoice c = choice();
    const int frames = FrameCount(c);
    // For example, days 0 to 100 at 10 days a second give (100·25+9)/10 = 250 frame times plus
    // one, so 251 pictures. That fits, and the summary shows 10.0 s.
    const bool fits = c.toDay > c.fromDay && frames <= kMostAnimationFrames;
    export_->setEnabled(fits);
    // An empty or reversed span gets its own message and no duration. FrameCount gives 1 picture
    // for an empty span and 0 for a reversed one.
    if (c.toDay <= c.fromDay) {
        summary_->setText(tr("Le dernier jour doit venir après le premier."));
        return;
    }
    const QString seconds = UiLocale().toString(static_cast<double>(frames) / kAnimationFramesPerSecond, 'f', 1);
    // A choice that is too long still shows its duration, so the user can see how far it goes past
    // ten minutes.
    summary_->setText(fits ? tr("Durée : %1 s, %2 images").arg(seconds).arg(frames)
                           : tr("Durée : %1 s, plus que les dix minutes permises").arg(seconds));
}
