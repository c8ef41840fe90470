#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

// One host entry found in the entry folder: what `ssh -G -F FILE ALIAS`
// reports for an alias of one of its files.
struct SavedHost {
    QString host;
    QString user;
    QString port;
    QString jumpHost; // empty for none

    bool operator==(const SavedHost &other) const
    {
        return host == other.host && user == other.user && port == other.port && jumpHost == other.jumpHost;
    }
};

// The entries in the text of one ssh_config file: for each alias named alone
// on a Host line, what ssh uses for it, reading that file alone (see
// aliasesInConfig()), with defaultUser where the file sets no User. The host
// keeps the case the file spells it in.
QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser);

// The entries of the files directly in one folder, hidden ones skipped.
// Remembers what it read: reading again re-reads only the files whose time of
// change, size or inode differs, which makes reading an unchanged folder cheap.
// Files that cannot be read, are not regular or are larger than 64 KiB are
// skipped without a message.
class SavedHostsReader
{
public:
    // The entries, ordered by host (without regard to case), user, port.
    QVector<SavedHost> read(const QString &folder);

private:
    struct FileEntries {
        qint64 modified = 0; // nanoseconds
        qint64 size = -1;
        quint64 inode = 0;
        QVector<SavedHost> hosts;
    };
    QString readFolder;
    QHash<QString, FileEntries> files;
    QVector<SavedHost> sorted;
};
