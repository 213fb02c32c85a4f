// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Which worksheet, asked in dialogs of our own before the platform's print
// or file dialog: the pupil's sheet or the answer key, and its positions.
// The preview shows the choice above the pages as it opens, and a new
// choice shows at once.
#pragma once

#include <QDialog>
#include <functional>

#include "Worksheet.h"

class QPrinter;
class QPrintPreviewWidget;
class SheetChoiceBox;

// The choice alone, with a button that says what follows: "Imprimer…",
// "Exporter…".
class SheetChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // placed: how many points are placed by hand.
    SheetChoiceDialog(const QString& title, const QString& go, const SheetChoice& choice, std::int64_t placed,
                      QWidget* parent);
    const SheetChoice& choice() const;
    SheetChoiceBox* choiceBox() const { return box_; }

private:
    SheetChoiceBox* box_;
};

// The pages as the printer will print them, the choice above them.
class SheetPreviewDialog : public QDialog {
    Q_OBJECT

public:
    // paint: lays the chosen sheet out for the printer and draws it there.
    using Paint = std::function<void(QPrinter&, const SheetChoice&)>;
    SheetPreviewDialog(QPrinter& printer, const SheetChoice& choice, std::int64_t placed, Paint paint, QWidget* parent);
    const SheetChoice& choice() const;
    SheetChoiceBox* choiceBox() const { return box_; }
    QPrintPreviewWidget* view() const { return view_; }

private:
    SheetChoiceBox* box_;
    QPrintPreviewWidget* view_;
    Paint paint_;
};
