// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// SIGTERM and SIGHUP (a logout, a shutdown, a terminal closed) made into a
// Qt signal, so that the program can bring its recovery copy up to date and
// quit as from a close: the signal handler only writes the signal's number
// to one end of a socket pair, and a socket notifier on the other end, in
// the event loop, says it. A handler may call nothing else safely. Where
// there are no such signals (not a POSIX system) nothing is ever said.
#pragma once

#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // One at a time: it takes the two signals from whatever handled them
    // before, and gives them back when destroyed.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    // Whether the signals are taken (false for a second one, or where
    // there are none).
    bool active() const { return notifier_ != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};
