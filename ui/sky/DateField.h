// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A date field that takes typing as people type: plain text (Ctrl+A then a
// date typed replaces it), a click on the day, the month or the year
// selects that part so that what is typed replaces it, and a calendar
// from the button beside it.
#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

class DateField : public QWidget {
    Q_OBJECT

public:
    explicit DateField(QWidget* parent = nullptr);

    void setDateRange(const QDate& first, const QDate& last);
    void setDate(const QDate& date);
    // The date typed, or a null date when the text is none or lies outside
    // the range; problem() then says why, in the user's language.
    QDate date() const;
    QString problem() const;
    QLineEdit* edit() const { return edit_; }
    QToolButton* calendarButton() const { return button_; }
    QCalendarWidget* calendar() const { return calendar_; }

signals:
    // Enter in the field, or a day chosen in the calendar.
    void entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* button_;
    QCalendarWidget* calendar_;
    QDate first_, last_;
};
