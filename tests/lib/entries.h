#pragma once

#include "core/entry/hostentry.h"

#include <QString>

// The entry that Write Config writes for USER@HOST:PORT, through jumpHost
// (none when empty), with the forwards as the Forwards field takes them.
inline HostEntry entryFor(const QString &user, const QString &host, const QString &port,
    const QString &forwards = QString(), const QString &jumpHost = QString())
{
    HostEntry entry;
    entry.user = user;
    entry.hostname = host;
    entry.port = port;
    entry.jumpHost = jumpHost;
    entry.alias = entry.entryName();
    entry.forwards = readForwards(forwards).forwards;
    return entry;
}
