#pragma once

#include "core/entry/hostform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A host entry is a small SSH client configuration file with one Host section:
//
//   Host ALIAS
//       Hostname HOST
//       User USER
//       Port PORT
//       ProxyJump JUMP          (only when a jump host is given)
//       IdentityFile KEY        (these two only when a key is named)
//       IdentitiesOnly yes
//
// These helpers check and build it so that ssh reads back exactly the typed
// values; filewriting.h writes it.

// Returns why the values cannot be written as an entry that ssh reads back as
// typed, as a sentence naming the field, or an empty string when they can.
// An empty identityFile means the entry names no key.
QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile);

// The text of the entry file. The values must have passed hostEntryProblem(),
// and the jump host (none when empty) the form's check.
QString hostEntryText(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile, const QString &jumpHost = QString());

// Whether port is a port number that an entry can carry as typed: ASCII digits
// for 1 to 65535.
bool isValidPort(const QString &port);

// What replacing the entry whose file holds existing would change, as ssh
// reads both: a sentence for each value that differs (host, user, port, the
// key named, the jump host), or one that says nothing does. identityFile is
// the key the new entry would name (none when empty), localUser the user
// where an entry names none.
QStringList hostEntryChanges(
    const QByteArray &existing, const DerivedNames &names, const QString &identityFile, const QString &localUser);
