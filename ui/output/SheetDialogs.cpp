// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetDialogs.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include "SheetChoiceBox.h"

SheetChoiceDialog::SheetChoiceDialog(const QString& title, const QString& go, const SheetChoice& choice,
                                     std::int64_t placed, QWidget* parent)
    : QDialog(parent), box_(new SheetChoiceBox(choice, placed, this)) {
    setObjectName(QStringLiteral("SheetChoiceDialog"));
    setWindowTitle(title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(go);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(box_);
    column->addWidget(buttons);
    box_->setFocus();
}

const SheetChoice& SheetChoiceDialog::choice() const { return box_->choice(); }

SheetPreviewDialog::SheetPreviewDialog(QPrinter& printer, const SheetChoice& choice, std::int64_t placed, Paint paint,
                                       QWidget* parent)
    : QDialog(parent), box_(new SheetChoiceBox(choice, placed, this)), view_(new QPrintPreviewWidget(&printer, this)),
      paint_(std::move(paint)) {
    setObjectName(QStringLiteral("SheetPreview"));
    setWindowTitle(tr("Aperçu de la fiche"));
    auto* print = new QPushButton(tr("Imprimer…"), this);
    auto* close = new QPushButton(tr("Fermer"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(box_, 1);
    top->addWidget(print);
    top->addWidget(close);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(view_, 1);
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paint_(*p, box_->choice()); });
    connect(box_, &SheetChoiceBox::changed, view_, &QPrintPreviewWidget::updatePreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, [this, &printer] {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(tr("Imprimer la fiche"));
        if (dialog.exec() == QDialog::Accepted) paint_(printer, box_->choice());
    });
    close->setDefault(true);
}

const SheetChoice& SheetPreviewDialog::choice() const { return box_->choice(); }
