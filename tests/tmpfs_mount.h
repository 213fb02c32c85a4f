// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A small tmpfs mounted for a test, for failures on a real file system:
// full (a size smaller than the file) or read-only. Mounting needs root;
// elsewhere ok() is false and the test skips those cases.
#pragma once

#include <QDir>
#include <QString>
#include <sys/mount.h>

class Mount {
public:
    Mount(const QString& where, const char* options) : where_(where) {
        QDir().mkpath(where);
        ok_ = ::mount("tmpfs", where.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
    }
    ~Mount() {
        if (ok_) ::umount(where_.toLocal8Bit().constData());
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    bool ok() const { return ok_; }
    void remountReadOnly() { ok_ = ok_ && ::mount("tmpfs", where_.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

private:
    QString where_;
    bool ok_ = false;
};
