// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Any bytes, read as a session: the reader refuses or accepts, with no
// fault the address and undefined-behaviour sanitizers see, and what it
// accepts is a session it writes and reads back the same.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "SessionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SessionRead read = ReadSession(bytes);
    if (read.session.has_value() == !read.error.isEmpty()) std::abort();
    if (read.session) {
        const SessionRead again = ReadSession(WriteSession(*read.session));
        if (!again.session || !(again.session->course.trace == read.session->course.trace) ||
            again.session->course.day != read.session->course.day)
            std::abort();
    }
    return 0;
}
