#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

// One host entry found in the entry folder: what `ssh ALIAS` would use.
struct SavedHost {
    QString host;
    QString user;
    QString port;

    bool operator==(const SavedHost &other) const
    {
        return host == other.host && user == other.user && port == other.port;
    }
};

// The entries in the text of one ssh_config file, read with ssh's own rules
// (quotes, escapes, "=" or white space after the keyword, keywords in any
// case, %% and %h in Hostname): each Host section that names one alias with
// no pattern characters and has a Hostname. A missing User is defaultUser, a
// missing Port 22. Lines that cannot be parsed are skipped.
QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser);

// The entries of the files directly in one folder, hidden ones skipped.
// Remembers what it read: reading again re-reads only the files that changed.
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
};
