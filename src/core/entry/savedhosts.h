#pragma once

#include "core/sshconfig/configreader.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

// One row of the host list: what `ssh -G` reports for an alias, with the
// host as the entry spells it where the row is an entry of Kestrune's own.
// Not an AliasSettings: rows are compared, sorted and shown by the
// destination alone, and the same one from two aliases is one row.
struct SavedHost : Destination {
    // The host that choosing the row puts in the form: for an entry of
    // Kestrune's own, the host its name holds (alice-gw gives gw), whatever
    // its Hostname says now; else the first name of a Host line that reaches
    // the row, as written; empty where no name gave the row.
    QString formHost;
    // Whether formHost is a name of the user's own configuration, whose
    // Host block ssh applies to that name alone (not to an entry's alias).
    bool userName = false;
    // Whether a ProxyCommand of the user's takes the row's way in.
    bool proxyCommand = false;
    // The name under which ssh checks the host's key, where a HostKeyAlias
    // of the user's gives one; empty for the host's own.
    QString hostKeyAlias;
    // The names on Host lines that reach these four values, in the order
    // the files give them; empty in a row that no name gave.
    QStringList names;
    // For an entry of Kestrune's own, the forwards of its tunnel, as the
    // Forwards field takes them; empty for none.
    QString forwards;

    bool operator==(const SavedHost &other) const
    {
        return sameDestination(other) && names == other.names && forwards == other.forwards;
    }
    // The names worth showing beside the host: not the host itself, nor the
    // alias that Write Config derives from the user and the host.
    QStringList shownNames() const;
};

// The rows of a host list by the beginnings of their hosts and names, built
// once for a reading, so that a key typed costs no scan of every name.
class HostNameIndex
{
public:
    HostNameIndex() = default;
    explicit HostNameIndex(const QVector<SavedHost> &hosts);

    // The rows, in order, whose host or one of whose names begins with
    // prefix, without regard to case; none for an empty prefix.
    QVector<int> rowsBeginningWith(const QString &prefix) const;

private:
    struct Name {
        QString folded;
        int row;
    };
    std::vector<Name> names; // by folded, then row
    int rows = 0;
};

// The entries in the text of one ssh_config file: for each alias named on a
// Host line, what ssh uses for it, reading that file alone (see
// aliasesInConfig()), with defaultUser where the file sets no User. The host
// keeps the case the file spells it in.
QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser);

// Where the hosts come from.
struct HostSources {
    // Each file directly in it (hidden ones skipped), read alone, as
    // `ssh -G -F FILE ALIAS` reads it.
    QString entryFolder;
    // The account's configuration, with what it includes, then the system's,
    // as `ssh -G ALIAS` reads them; empty for none. Aliases named only in
    // files of entryFolder are left to those files' own rows.
    QString userConfig;
    QString systemConfig;
    QString systemFolder = QStringLiteral("/etc/ssh"); // what the system's relative Includes name

    // This account's: ~/.ssh/config.d, ~/.ssh/config where ssh finds it
    // (the home in the password database), and /etc/ssh/ssh_config.
    static HostSources forAccount();
};

// Reads the hosts of HostSources. Remembers what it read: reading again
// re-reads only the files whose stamp (time of change, size, inode) differs,
// which makes reading unchanged files cheap. Where a file holds a value that
// only ssh can judge, asks `ssh -G` once for that file (once for each name,
// where ssh expands the value name by name), and again only after the file
// changes; never for a name for which ssh would run a Match exec command.
// Files that cannot be read, are not regular or are larger than 1 MiB are
// skipped without a message. Not for use by two threads at once. On a thread
// asked to stop (QThread::requestInterruption()), stops reading the entry
// folder at the next file, and asking ssh at the next name.
class SavedHostsReader
{
public:
    // Runs ssh with the arguments and says whether it took the configuration.
    using SshJudge = std::function<bool(const QStringList &arguments)>;

    SavedHostsReader();

    // By default ssh from PATH, with a time limit of 2 s.
    void setSshJudge(SshJudge judge) { askSsh = std::move(judge); }

    // The hosts, ordered by host (without regard to case), user, port, jump
    // host; the same host twice is one row, with the names of both.
    QVector<SavedHost> read(const HostSources &sources);
    // The entry folder alone.
    QVector<SavedHost> read(const QString &folder);

    // The aliases of a configuration read that ssh takes, asking ssh with
    // the arguments (then -G and an alias) where only ssh can judge.
    QVector<AliasSettings> takenAliases(const ConfigAliases &read, const QStringList &sshArguments) const;

    // The Match lines of the files read last whose exec command ssh would
    // run for some names, which the hosts leave out.
    QVector<ConfigAliases::CommandLine> commandLines() const { return leftOut; }

private:
    struct Rows {
        QByteArray stamp;
        QVector<SavedHost> hosts;
        QVector<ConfigAliases::CommandLine> commandLines;
    };
    // A file of the entry folder, and when it was read.
    struct EntryRows : Rows {
        qint64 modified = 0; // nanoseconds
        qint64 changed = 0;
        qint64 size = -1;
        quint64 inode = 0;
        bool alone = false; // it includes nothing: its own stamp tells all
    };
    // entryName: the name of the file in the entry folder that was read, at
    // entryPath; both empty for the account's files.
    QVector<SavedHost> hostsOf(const ConfigAliases &read, const QStringList &sshArguments, const QString &entryName,
        const QString &entryPath) const;

    ConfigReader config;
    SshJudge askSsh;
    QString readFolder;
    QHash<QString, EntryRows> files;
    Rows account;
    QVector<SavedHost> sorted;
    QVector<ConfigAliases::CommandLine> leftOut;
};
