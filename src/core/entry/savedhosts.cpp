#include "core/entry/savedhosts.h"

#include "core/entry/hostentry.h"
#include "core/system/homefolder.h"
#include "core/system/sessionprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {

// A row with what it is sorted by: the host without regard to case, then
// as it is, then the user, then the port as a number, then the jump host.
struct SortedHost {
    QString foldedHost;
    int port;
    SavedHost saved;

    bool operator<(const SortedHost &other) const
    {
        if (foldedHost != other.foldedHost)
            return foldedHost < other.foldedHost;
        if (saved.hostname != other.saved.hostname)
            return saved.hostname < other.saved.hostname;
        if (saved.user != other.saved.user)
            return saved.user < other.saved.user;
        if (port != other.port)
            return port < other.port;
        // 22 and 022 too, so that the same row twice stands together.
        if (saved.port != other.saved.port)
            return saved.port < other.saved.port;
        return saved.jumpHost < other.saved.jumpHost;
    }
};

// The names of both, each once, in the order they came.
void addNames(QStringList *names, const QStringList &more)
{
    for (const QString &name : more) {
        if (!names->contains(name))
            names->append(name);
    }
}

SavedHost savedHost(const AliasSettings &alias)
{
    SavedHost host;
    static_cast<Destination &>(host) = alias;
    host.names = QStringList { alias.alias };
    host.proxyCommand = alias.proxyCommand;
    host.hostKeyAlias = alias.hostKeyAlias;
    return host;
}

// ssh -G with the arguments, in a session of its own that ends with it; no
// answer within 2 s is no verdict. A thread asked to stop (the window that
// wants the hosts is closing) ends the session at once and waits no longer.
bool sshTakes(const QStringList &arguments)
{
    SessionProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    ssh.setStandardOutputFile(QProcess::nullDevice());
    ssh.setStandardErrorFile(QProcess::nullDevice());
    ssh.start(QStringLiteral("ssh"), QStringList { QStringLiteral("-G") } + arguments);
    QElapsedTimer waited;
    waited.start();
    if (!ssh.waitForStarted(2000))
        return false;
    bool finished = false;
    while (!finished && waited.elapsed() < 2000 && !QThread::currentThread()->isInterruptionRequested())
        finished = ssh.waitForFinished(10) || ssh.state() == QProcess::NotRunning;
    const bool took = finished && ssh.exitStatus() == QProcess::NormalExit && ssh.exitCode() == 0;
    if (!finished) {
        // SIGKILL to the whole session: the program ends at once.
        ssh.endSession();
        ssh.waitForFinished(1000);
    }
    return took;
}

} // namespace

QStringList SavedHost::shownNames() const
{
    QStringList shown;
    for (const QString &name : names) {
        if (name.compare(hostname, Qt::CaseInsensitive) != 0 && name != entryName())
            shown << name;
    }
    return shown;
}

QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser)
{
    QVector<SavedHost> hosts;
    for (const AliasSettings &alias : aliasesInConfig(content, defaultUser))
        hosts.append(savedHost(alias));
    return hosts;
}

HostNameIndex::HostNameIndex(const QVector<SavedHost> &hosts)
    : rows(hosts.size())
{
    for (int row = 0; row < hosts.size(); ++row) {
        const SavedHost &host = hosts.at(row);
        names.push_back({ host.hostname.toCaseFolded(), row });
        for (const QString &name : host.names)
            names.push_back({ name.toCaseFolded(), row });
    }
    std::sort(names.begin(), names.end(),
        [](const Name &a, const Name &b) { return a.folded != b.folded ? a.folded < b.folded : a.row < b.row; });
}

QVector<int> HostNameIndex::rowsBeginningWith(const QString &prefix) const
{
    if (prefix.isEmpty())
        return {};
    // The names that begin with the prefix stand together in the order.
    const QString folded = prefix.toCaseFolded();
    auto name = std::lower_bound(
        names.begin(), names.end(), folded, [](const Name &a, const QString &text) { return a.folded < text; });
    std::vector<bool> found(size_t(rows), false);
    int count = 0;
    for (; name != names.end() && name->folded.startsWith(folded); ++name) {
        if (!found[size_t(name->row)]) {
            found[size_t(name->row)] = true;
            ++count;
        }
    }
    QVector<int> matching;
    matching.reserve(count);
    for (int row = 0; row < rows && matching.size() < count; ++row) {
        if (found[size_t(row)])
            matching.append(row);
    }
    return matching;
}

HostSources HostSources::forAccount()
{
    HostSources sources;
    sources.entryFolder = ::entryFolder();
    const QString home = accountHome();
    if (!home.isEmpty())
        sources.userConfig = home + QLatin1String("/.ssh/config");
    sources.systemConfig = QStringLiteral("/etc/ssh/ssh_config");
    return sources;
}

SavedHostsReader::SavedHostsReader()
    : askSsh(sshTakes)
{ }

QVector<AliasSettings> SavedHostsReader::takenAliases(const ConfigAliases &read, const QStringList &sshArguments) const
{
    switch (read.verdict) {
    case ConfigVerdict::Refused:
        return {};
    case ConfigVerdict::AskSsh:
        if (read.askEachAlias) {
            // ssh expands such a value only for the aliases it applies to.
            QVector<AliasSettings> taken;
            for (const AliasSettings &alias : read.aliases) {
                // The window that wants the hosts is closing.
                if (QThread::currentThread()->isInterruptionRequested())
                    break;
                if (askSsh(sshArguments + QStringList { alias.alias }))
                    taken.append(alias);
            }
            return taken;
        }
        // Else whether ssh takes the files is the same for every alias.
        if (read.aliases.isEmpty() || !askSsh(sshArguments + QStringList { read.aliases.first().alias }))
            return {};
        break;
    case ConfigVerdict::Accepted:
        break;
    }
    return read.aliases;
}

QVector<SavedHost> SavedHostsReader::hostsOf(const ConfigAliases &read, const QStringList &sshArguments,
    const QString &entryName, const QString &entryPath) const
{
    QVector<SavedHost> hosts;
    const QString tunnel = HostEntry::tunnelAliasOf(entryName);
    const QVector<AliasSettings> taken = takenAliases(read, sshArguments);
    for (const AliasSettings &alias : taken) {
        // An entry's tunnel is no host of its own: its entry's row opens it.
        if (!entryName.isEmpty() && alias.alias == tunnel)
            continue;
        SavedHost host = savedHost(alias);
        // The entry's forwards, read only where the file holds its tunnel.
        if (!entryName.isEmpty() && alias.alias == entryName
            && std::any_of(
                taken.begin(), taken.end(), [&tunnel](const AliasSettings &a) { return a.alias == tunnel; })) {
            QFile file(entryPath);
            if (file.open(QIODevice::ReadOnly))
                host.forwards
                    = forwardsText(readHostEntry(file.read(1024 * 1024), entryName, alias.user).entry.forwards);
        }
        // An entry of Kestrune's own, as Write Config names it: its host as
        // the entry spells it, so that the form it fills names this entry
        // again (127.1, which ssh reports as 127.0.0.1, makes alice-127.1).
        if (!entryName.isEmpty() && alias.alias == entryName
            && alias.alias == alias.user + QLatin1Char('-') + alias.spelledHostname)
            host.hostname = alias.spelledHostname;
        // The form it fills names this entry again, whatever its Hostname
        // says now; a name of the user's is filled as written, so that the
        // user's own block for it applies.
        const QString ownPrefix = alias.user + QLatin1Char('-');
        if (!entryName.isEmpty() && alias.alias == entryName && alias.alias.startsWith(ownPrefix)
            && alias.alias.size() > ownPrefix.size()) {
            host.formHost = alias.alias.mid(ownPrefix.size());
        } else {
            host.formHost = alias.alias;
            host.userName = true;
        }
        hosts.append(host);
    }
    return hosts;
}

QVector<SavedHost> SavedHostsReader::read(const QString &folder)
{
    HostSources sources;
    sources.entryFolder = folder;
    return read(sources);
}

QVector<SavedHost> SavedHostsReader::read(const HostSources &sources)
{
    if (sources.entryFolder != readFolder) {
        files.clear();
        sorted.clear();
        readFolder = sources.entryFolder;
    }
    config.setSystemFolder(sources.systemFolder);
    const QString user = accountName();
    bool changed = false;
    QHash<QString, EntryRows> found;
    const QString folder = QDir::cleanPath(sources.entryFolder);
    DIR *dir = sources.entryFolder.isEmpty() ? nullptr : ::opendir(QFile::encodeName(folder).constData());
    if (dir) {
        const int dirFd = ::dirfd(dir);
        while (const struct dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            // The window that wants the hosts is closing.
            if (QThread::currentThread()->isInterruptionRequested())
                break;
            const QString name = QFile::decodeName(entry->d_name);
            // An unchanged file that includes nothing is not read again.
            EntryRows rows;
            const auto takeStamp = [&] {
                struct stat info {
                };
                if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
                    return false;
                rows.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
                rows.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
                rows.size = info.st_size;
                rows.inode = info.st_ino;
                return true;
            };
            // Taken before the reading, so that a change meanwhile reads the file again.
            const bool stamped = takeStamp();
            const auto known = files.constFind(name);
            if (stamped && known != files.constEnd() && known->alone && known->modified == rows.modified
                && known->changed == rows.changed && known->size == rows.size && known->inode == rows.inode) {
                found.insert(name, *known);
                continue;
            }
            // As `ssh -G -F FILE` reads it: the file itself unchecked, what
            // it includes checked.
            const QString path = folder + QLatin1Char('/') + name;
            const ConfigAliases read = config.read({ ConfigReader::Root { path, true, false } }, user);
            rows.alone = stamped && read.includesNothing;
            if (known != files.constEnd() && known->stamp == read.stamp) {
                static_cast<Rows &>(rows) = *known;
                found.insert(name, rows);
                continue;
            }
            rows.stamp = read.stamp;
            rows.hosts = hostsOf(read, { QStringLiteral("-F"), path }, name, path);
            rows.commandLines = read.commandLines;
            found.insert(name, rows);
            changed = true;
        }
        ::closedir(dir);
    }
    if (!sources.userConfig.isEmpty() || !sources.systemConfig.isEmpty()) {
        QVector<ConfigReader::Root> roots;
        if (!sources.userConfig.isEmpty())
            roots.append({ sources.userConfig, true, true });
        if (!sources.systemConfig.isEmpty())
            roots.append({ sources.systemConfig, false, false });
        // The files directly in the entry folder, as the Include of it names them.
        const QString inFolder = folder + QLatin1Char('/');
        const ConfigAliases read = config.read(roots, user, [&inFolder](const QString &path) {
            return path.startsWith(inFolder) && path.indexOf(QLatin1Char('/'), inFolder.size()) < 0;
        });
        if (read.stamp != account.stamp) {
            account = { read.stamp, hostsOf(read, {}, QString(), QString()), read.commandLines };
            changed = true;
        }
    } else if (!account.hosts.isEmpty() || !account.stamp.isEmpty()) {
        account = {};
        changed = true;
    }
    // Nothing new, and nothing gone: the hosts are those sorted last time.
    if (!changed && found.size() == files.size())
        return sorted;
    files = found;
    // A line that two readings met (an entry's file, read alone and as
    // the account's configuration includes it) is one, with the names of both.
    leftOut.clear();
    for (const ConfigAliases::CommandLine &line : qAsConst(account.commandLines))
        addCommandLine(&leftOut, line);
    for (const EntryRows &file : qAsConst(files)) {
        for (const ConfigAliases::CommandLine &line : file.commandLines)
            addCommandLine(&leftOut, line);
    }
    std::vector<SortedHost> rows;
    rows.reserve(size_t(files.size() + account.hosts.size()));
    const auto take = [&rows](const QVector<SavedHost> &hosts) {
        for (const SavedHost &host : hosts)
            rows.push_back({ host.hostname.toCaseFolded(), host.port.toInt(), host });
    };
    for (const EntryRows &file : qAsConst(files))
        take(file.hosts);
    take(account.hosts);
    // Stable: the names of one destination keep the order of their Host lines.
    std::stable_sort(rows.begin(), rows.end());
    QVector<SavedHost> hosts;
    hosts.reserve(int(rows.size()));
    for (const SortedHost &row : rows) {
        // The same host in two files, or by two names, is one row.
        if (hosts.isEmpty() || !hosts.last().sameDestination(row.saved))
            hosts.append(row.saved);
        else
            addNames(&hosts.last().names, row.saved.names);
    }
    sorted = hosts;
    return hosts;
}
