// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetChoiceBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

// Copies choice so it can be edited, and builds one row: the kind of sheet, where its positions
// come from, and the step in days. placed is the number of hand-placed points, shown in the first
// source item.
SheetChoiceBox::SheetChoiceBox(const SheetChoice& choice, std::int64_t placed, QWidget* parent)
    : QWidget(parent), choice_(choice), kind_(new QComboBox(this)), source_(new QComboBox(this)), step_(new QSpinBox(this)) {
    setObjectName(QStringLiteral("SheetChoice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* kindLabel = new QLabel(tr("&Fiche :"), this);
    kindLabel->setBuddy(kind_);
    kind_->addItems({tr("Fiche élève"), tr("Corrigé")});
    kind_->setAccessibleName(tr("Fiche à imprimer"));
    auto* sourceLabel = new QLabel(tr("&Positions :"), this);
    sourceLabel->setBuddy(source_);
    source_->addItem(tr("points placés à la main (%1)").arg(placed));
    source_->addItem(tr("autour de la prochaine opposition, tous les"));
    source_->setAccessibleName(tr("Positions de la fiche"));
    step_->setRange(1, orvendel::kSheetLongestStep);
    step_->setSuffix(tr(" jours"));
    step_->setAccessibleName(tr("Jours entre deux positions"));
    row->addWidget(kindLabel);
    row->addWidget(kind_);
    row->addSpacing(12);
    row->addWidget(sourceLabel);
    row->addWidget(source_);
    row->addWidget(step_);
    row->addStretch();

    // Index 0 is the pupil's sheet and 1 the answer key, the same mapping read() uses.
    kind_->setCurrentIndex(choice_.kind == SheetKind::Pupil ? 0 : 1);
    // With no point placed, only the even steps can be chosen.
    if (placed == 0) {
        // The choice is forced to even steps before the current index is set, so the disabled item
        // is never the one selected.
        choice_.source = SheetSource::EvenSteps;
        source_->setItemData(0, 0, Qt::UserRole - 1);  // the item disabled
    }
    source_->setCurrentIndex(choice_.source == SheetSource::HandPoints ? 0 : 1);
    step_->setValue(choice_.step);
    // The step only matters for even steps; with hand points the spin box stays greyed.
    step_->setEnabled(choice_.source == SheetSource::EvenSteps);
    // Connected only after the initial values are set, so setting up the box never calls read() or
    // emits changed.
    connect(kind_, &QComboBox::currentIndexChanged, this, &SheetChoiceBox::read);
    connect(source_, &QComboBox::currentIndexChanged, this, &SheetChoiceBox::read);
    connect(step_, &QSpinBox::valueChanged, this, &SheetChoiceBox::read);
}

// Rebuilds the whole choice from all three widgets whenever any one of them changes, then emits
// it.
void SheetChoiceBox::read() {
    choice_.kind = kind_->currentIndex() == 1 ? SheetKind::AnswerKey : SheetKind::Pupil;
    choice_.source = source_->currentIndex() == 0 ? SheetSource::HandPoints : SheetSource::EvenSteps;
    choice_.step = step_->value();
    step_->setEnabled(choice_.source == SheetSource::EvenSteps);
    emit changed(choice_);
}
