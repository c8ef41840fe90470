#pragma once

#include <QByteArray>
#include <QString>

// A host entry is a small SSH client configuration file with one Host section:
//
//   Host ALIAS
//       Hostname HOST
//       User USER
//       Port PORT
//       IdentityFile KEY        (only when a key is named)
//
// These helpers build and write it so that ssh reads back exactly the typed values.

// Returns why the values cannot be written as an entry that ssh reads back as
// typed, as a sentence naming the field, or an empty string when they can.
// An empty identityFile means the entry names no key.
QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile);

// The text of the entry file. The values must have passed hostEntryProblem().
QString hostEntryText(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile);

// Whether port is a port number ssh takes: ASCII digits for 1 to 65535.
bool isValidPort(const QString &port);

// Makes the folder at path, with mode 0700 whatever the umask, unless a folder
// is there already (or is made there meanwhile by another program). Its parent
// must exist. On failure returns false and sets error to what went wrong.
bool makePrivateFolder(const QString &path, QString *error);

// Whether this user may create files in the existing folder at path; if not,
// returns false and sets error to why.
bool isWritableFolder(const QString &path, QString *error);

// Replaces the file at path with content in one step: a failed or interrupted
// write leaves the old file as it was, and no partial file that ssh would read.
// A symbolic link is written through to its target. A new file gets mode 0600
// and missing parent folders (path's folder and the one above it) get 0700,
// whatever the umask; a replaced file keeps its mode less the group and other
// write bits, which would make ssh refuse it. The entry, and each folder made,
// is synced to disk before this returns true.
// On failure returns false and sets error to what went wrong.
bool saveHostEntry(const QString &path, const QByteArray &content, QString *error);
