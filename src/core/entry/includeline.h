#pragma once

#include <QByteArray>
#include <QString>

// The line of ~/.ssh/config that makes ssh read every host entry, for every
// host, when it stands before the first Host or Match line.

QByteArray includeLine();

// Whether content begins with includeLine(), followed by a line end or nothing.
bool beginsWithIncludeLine(const QByteArray &content);

// The content with includeLine() put first, followed by the old content byte
// for byte; the new line ends as the file's first line does (CRLF or LF).
QByteArray withIncludeLine(const QByteArray &content);

// Where ~/.ssh/config includes the entries in entryFolder (an absolute path):
// with "config.d/*", "~/.ssh/config.d/*" or the folder's own path, in any
// spelling, followed by "/*"; before its first Host or Match line, or only
// after one, where the line belongs to that block.
enum class IncludePlace { None, BeforeHostOrMatch, AfterHostOrMatch };
IncludePlace includePlace(const QByteArray &content, const QString &entryFolder);

// Puts includeLine() first in the configuration file at path, unless it
// begins with it already, keeping every other byte, the file's mode and a
// symbolic link; a missing file is created with mode 0600. On failure returns
// false and sets error to why, as the rest of a sentence that says what was
// not done ("cannot write PATH: REASON.").
bool addIncludeLine(const QString &path, QString *error);
