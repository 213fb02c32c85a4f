// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Without the X client library: no window is ever told covered.
#include "CoverWatch.h"

CoverWatch::CoverWatch(Changed changed, QObject* parent) : QObject(parent), changed_(std::move(changed)) {}

CoverWatch::~CoverWatch() = default;

void CoverWatch::watch(QWindow*) {}

bool CoverWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
