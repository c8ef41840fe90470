#pragma once

#include "core/entry/destination.h"
#include "core/sshconfig/forwards.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A host entry is a small SSH client configuration file with one Host section:
//
//   Host ALIAS
//       Hostname HOST
//       User USER
//       Port PORT
//       ProxyJump JUMP          (only when a jump host is given)
//       HostKeyAlias NAME       (only where the user's block for the host names one)
//       IdentityFile KEY        (these two only when a key is named)
//       IdentitiesOnly yes
//
// and, where it holds forwards, a tunnel of its own, so that sessions, scp
// and rsync through the alias never try to open them:
//
//   Host ALIAS-tunnel
//       (the lines above, in the same order)
//       SessionType none
//       ExitOnForwardFailure yes
//       LocalForward PORT HOST:HOSTPORT   (one line for each forward, in order)
//
// HostEntry is that entry as a value: what the writer renders, what reading
// the file gives back, and what the confirmation compares. filewriting.h
// writes it.

// The destination is the one the Host line's alias reaches: for an entry read
// back, as the file gives it, which a hand edit may have changed.
struct HostEntry : Destination {
    QString alias; // the name on the Host line, which names the file
    QString identityFile; // the private key, an absolute path; empty for none
    // The name under which ssh checks the host's key; empty for the host's own.
    QString hostKeyAlias;
    // The forwards of its tunnel, in order; none: no tunnel.
    QVector<Forward> forwards;

    // Why the entry cannot be written so that ssh reads back exactly these
    // values, as the rest of a sentence naming the field; empty when it can.
    QString problem() const;
    // The text of the entry file; the entry must have no problem, and its
    // jump host must have passed the form's check.
    QString text() const;

    // The entry's file: ~/.ssh/config.d/ALIAS.
    QString path() const;
    // The alias of its tunnel: ALIAS-tunnel.
    QString tunnelAlias() const { return tunnelAliasOf(alias); }
    static QString tunnelAliasOf(const QString &alias) { return alias + QLatin1String("-tunnel"); }

    bool operator==(const HostEntry &other) const;
};

// An entry file as read back: the entry it holds for an alias, and every
// line of the file that the entry does not account for.
struct ReadEntry {
    // The file holds a Host line for the alias alone, and ssh takes the
    // file: entry holds its values, with ssh's defaults where it sets none.
    bool readable = false;
    HostEntry entry;
    // The file holds a Host line for the alias's tunnel alone; its forwards
    // are the entry's.
    bool hasTunnel = false;
    // Every line, other than blank ones, that writing the entry would not
    // write again: comments, other keywords, a keyword given twice, other
    // Host or Match blocks, Include lines, lines before the Host line; in
    // the tunnel's block, a line that the entry's own block does not have
    // the same. As the file has them, white space at either end aside.
    QStringList otherLines;
};

// Reads the text of an entry file for alias; localUser is the user where the
// file names none.
ReadEntry readHostEntry(const QByteArray &content, const QString &alias, const QString &localUser);

// What writing next in place of now would change, as ssh reads both: a
// sentence for each value that differs (host, user, port, the key named, the
// jump host, the host key's name, the forwards), in that order; none when the values are the same. Hosts are
// compared as ssh compares them: 127.1 and 127.0.0.1 are one host.
QStringList entryChanges(const HostEntry &now, const HostEntry &next);

// Returns why the values cannot be written as an entry that ssh reads back as
// typed, as a sentence naming the field, or an empty string when they can.
// An empty identityFile means the entry names no key.
QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile);

// The text of the entry file. The values must have passed hostEntryProblem(),
// and the jump host (none when empty) the form's check.
QString hostEntryText(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile, const QString &jumpHost = QString(), const QString &hostKeyAlias = QString());

// Writes entry to its file, path(), in one durable step (see
// replaceFileDurably()), unless that file is no longer what the user was
// shown: shown is its text when the confirmation to replace it opened, or
// none where there was no file then. The file is compared by its content.
// Returns why nothing was written, as the rest of a sentence ("PATH changed
// since ..."), or an empty string once it is written.
QString saveHostEntry(const HostEntry &entry, const std::optional<QByteArray> &shown);
