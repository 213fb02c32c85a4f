// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "DateField.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidgetAction>

#include "Translations.h"

namespace {

// "27/07/2018", "27.7.2018" or "2018-07-27".
QDate Parse(const QString& text) {
    static const QRegularExpression dmy(QStringLiteral("^\\s*(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    if (const auto m = iso.match(text); m.hasMatch()) return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = dmy.match(text); m.hasMatch()) return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return {};
}

}  // namespace

DateField::DateField(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)), calendar_(new QCalendarWidget) {
    edit_->setPlaceholderText(tr("jj/mm/aaaa"));
    edit_->setMaxLength(12);
    edit_->setAccessibleName(tr("Date de début"));
    edit_->setToolTip(tr("Une date jj/mm/aaaa ; un clic sur le jour, le mois ou l'année le sélectionne"));
    // Wide enough for the longest date and a little room.
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    edit_->installEventFilter(this);
    button_->setArrowType(Qt::DownArrow);
    button_->setToolTip(tr("Calendrier"));
    button_->setAccessibleName(tr("Calendrier"));
    // The calendar drops down under the field, as a combo box's list does.
    auto* menu = new QMenu(button_);
    auto* holder = new QWidgetAction(menu);
    holder->setDefaultWidget(calendar_);
    menu->addAction(holder);
    connect(button_, &QToolButton::clicked, menu, [this, menu] { menu->popup(mapToGlobal(rect().bottomLeft())); });
    calendar_->setGridVisible(true);
    // Its months and days in the program's language, whatever the system's.
    calendar_->setLocale(UiLocale());
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const QDate d = date();
        if (d.isValid()) calendar_->setSelectedDate(d);
    });
    connect(calendar_, &QCalendarWidget::clicked, this, [this, menu](const QDate& d) {
        setDate(d);
        menu->close();
        emit entered();
    });
    connect(edit_, &QLineEdit::returnPressed, this, &DateField::entered);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_);
    row->addWidget(button_);
    setFocusProxy(edit_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DateField::setDateRange(const QDate& first, const QDate& last) {
    first_ = first;
    last_ = last;
    calendar_->setDateRange(first, last);
}

void DateField::setDate(const QDate& date) { edit_->setText(date.toString(QStringLiteral("dd/MM/yyyy"))); }

QDate DateField::date() const {
    const QDate d = Parse(edit_->text());
    return d.isValid() && (first_.isNull() || d >= first_) && (last_.isNull() || d <= last_) ? d : QDate();
}

QString DateField::problem() const {
    const QDate d = Parse(edit_->text());
    if (!d.isValid()) return tr("« %1 » n'est pas une date jj/mm/aaaa").arg(edit_->text().trimmed());
    if (!date().isValid())
        return tr("la date doit être comprise entre le %1 et le %2")
            .arg(first_.toString(QStringLiteral("dd/MM/yyyy")), last_.toString(QStringLiteral("dd/MM/yyyy")));
    return {};
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
    // A click, not a drag, selects the run of digits it falls in.
    if (watched == edit_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !edit_->hasSelectedText()) {
        const QString t = edit_->text();
        int from = edit_->cursorPosition(), to = from;
        while (from > 0 && t[from - 1].isDigit()) --from;
        while (to < t.size() && t[to].isDigit()) ++to;
        if (to > from) edit_->setSelection(from, to - from);
    }
    return QWidget::eventFilter(watched, event);
}
