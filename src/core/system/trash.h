#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The desktop's Trash, as freedesktop.org's Trash standard places
// it: $XDG_DATA_HOME/Trash (~/.local/share/Trash) for files of the home's
// file system, with a files/ folder for the files and an info/ folder for
// where each came from, so that a file manager can restore it.

// A file moved to the Trash: where it was, and where it is now.
struct TrashedFile {
    QString original;
    QString inTrash;
};

// The home's Trash folder.
QString homeTrash();

// Moves each file at paths to the Trash, all or none: where one cannot go,
// those moved already are put back, nothing is deleted, and false is
// returned with error set to why, as the rest of a sentence. A symbolic
// link goes itself, never its target. The Trash's folders are made first
// (mode 0700), and each file is checked to have landed inside a Trash.
bool moveToTrash(const QStringList &paths, QVector<TrashedFile> *moved, QString *error);
