#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

class QTemporaryFile;

// Folders only this user may enter, and files replaced in one durable step:
// what every writer of the user's ssh files needs. Each error is the rest of
// a sentence that says what was not done ("cannot write PATH: REASON.").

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
// write bits, which would make ssh refuse it. The file, and each folder made,
// is synced to disk before this returns true.
// On failure returns false and sets error to what went wrong.
bool replaceFileDurably(const QString &path, const QByteArray &content, QString *error);

// Whether the two paths name one file: the same device and inode where
// both exist, else the same path once symbolic links are followed, so that
// a link and its target, even one not made yet, are one file.
bool isSameFile(const QString &a, const QString &b);

// Writes content to the temporary file, which names a file not made yet
// (".kestrune-XXXXXX" beside the one it will replace), with mode whatever the
// umask, and syncs it to disk; the caller renames it or lets it go. On
// failure returns false and sets error to "cannot write PATH: REASON.".
bool writeTemporaryFile(
    QTemporaryFile *file, const QByteArray &content, mode_t mode, const QString &path, QString *error);

// Makes the contents of a folder durable: after a crash, an entry renamed into
// it, or a folder made in it, is there.
bool syncFolder(const QString &path);

// The C library's text for errno, in the locale's language.
QString systemError();
