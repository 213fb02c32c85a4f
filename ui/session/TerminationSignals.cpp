// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to [0] and the notifier reads [1]; both are -1 while no instance holds the
// signals.
int g_pair[2] = {-1, -1};
// The handlers that were there before, with the same index as kSignals, so they can be restored.
struct sigaction g_before[2];
constexpr int kSignals[] = {SIGTERM, SIGHUP};

// A full pair (a storm of signals) drops the number rather than block.
extern "C" void OnTermination(int signalNumber) {
    // Each signal becomes a single byte, the number cut down to an unsigned char.
    const unsigned char n = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pair[0], &n, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // A second instance finds the pair already open, takes nothing and leaves notifier_ null.
    if (g_pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pair) != 0) return;
    struct sigaction taken {};
    taken.sa_handler = OnTermination;
    sigemptyset(&taken.sa_mask);
    // SA_RESTART makes system calls interrupted by the signal resume instead of failing.
    taken.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &taken, &g_before[i]);
    notifier_ = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
}

TerminationSignals::~TerminationSignals() {
    // An instance that took no signals has nothing to give back or close.
    if (!notifier_) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &g_before[i], nullptr);
    delete notifier_;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    // Resetting the pair lets a later instance take the signals again.
    g_pair[0] = g_pair[1] = -1;
}

void TerminationSignals::readSignal() {
    unsigned char n = 0;
    // Each activation reads one byte and reports that signal.
    if (::read(g_pair[1], &n, 1) == 1) emit terminationRequested(n);
}

#else

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::readSignal() {}

#endif
