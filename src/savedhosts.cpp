/*
 * Lists the ssh host entries found in the files of one folder, merged, sorted and without repeats.
 * parseSavedHosts turns what aliasesInConfig reports for one file's text into SavedHost rows.
 * SavedHostsReader::read keeps, per file name, the file's change time, size, inode and entries, so
 * a later call with the same folder parses only files whose stamp differs. It then rebuilds the
 * sorted list only when a file was parsed or the number of files changed, and otherwise returns
 * the list kept from the last call.
 */
#include "savedhosts.h"

#include "homefolder.h"
#include "sshresolver.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 maxFileSize = 64 * 1024;

// A row with what it is sorted by: the host without regard to case, then
// as it is, then the user, then the port as a number, then the jump host.
struct SortedHost {
    // Case-folded host, so "Beta" sorts between "alpha" and "gamma".
    QString foldedHost;
    // The port as a number, so "8022" sorts after "22"; a non-numeric port becomes 0.
    int port;
    SavedHost host;

    bool operator<(const SortedHost &other) const
    {
        if (foldedHost != other.foldedHost)
            return foldedHost < other.foldedHost;
        if (host.host != other.host.host)
            return host.host < other.host.host;
        if (host.user != other.host.user)
            return host.user < other.host.user;
        if (port != other.port)
            return port < other.port;
        return host.jumpHost < other.host.jumpHost;
    }
};

} // namespace

QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser)
{
    QVector<SavedHost> hosts;
    for (const AliasSettings &alias : aliasesInConfig(content, defaultUser))
        hosts.append({ alias.hostname, alias.user, alias.port, alias.jumpHost });
    return hosts;
}

QVector<SavedHost> SavedHostsReader::read(const QString &folder)
{
    // Cached names belong to the old folder, so they would wrongly match files of the same name in
    // the new one.
    if (folder != readFolder) {
        files.clear();
        sorted.clear();
        readFolder = folder;
    }
    bool changed = false;
    QHash<QString, FileEntries> found;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir) {
        const int dirFd = ::dirfd(dir);
        const QString user = accountName();
        while (const struct dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            struct stat info {
            };
            FileEntries stamp;
            const auto takeStamp = [&] {
                // Nanoseconds since the epoch, e.g. 5 s and 20 ns give 5000000020.
                stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
                stamp.size = info.st_size;
                stamp.inode = info.st_ino;
            };
            // An unchanged file is not opened again: its entries are known.
            const auto cached = files.constFind(name);
            if (cached != files.constEnd()) {
                // fstatat follows links, like openat below; a file that cannot be stat'ed is
                // dropped from the result.
                if (::fstatat(dirFd, entry->d_name, &info, 0) != 0)
                    continue;
                takeStamp();
                if (cached->modified == stamp.modified && cached->size == stamp.size && cached->inode == stamp.inode) {
                    found.insert(name, *cached);
                    continue;
                }
            }
            // No blocking on a FIFO; a link is followed, as ssh's Include does.
            const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd < 0)
                continue;
            // A FIFO or device opened without blocking is rejected here, as is a file over 64 KiB.
            if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxFileSize) {
                ::close(fd);
                continue;
            }
            takeStamp();
            // Only st_size bytes are read: growth after fstat is ignored, and shrinking is handled
            // by the truncate below.
            QByteArray content(int(info.st_size), '\0');
            qint64 got = 0;
            while (got < content.size()) {
                const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
                if (n < 0 && errno == EINTR)
                    continue;
                // 0 is end of file; any other error stops with what was read so far.
                if (n <= 0)
                    break;
                got += n;
            }
            ::close(fd);
            content.truncate(int(got));
            stamp.hosts = parseSavedHosts(content, user);
            found.insert(name, stamp);
            changed = true;
        }
        ::closedir(dir);
    }
    // Nothing new, and nothing gone: the entries are those sorted last time.
    if (!changed && found.size() == files.size())
        return sorted;
    files = found;
    std::vector<SortedHost> rows;
    rows.reserve(size_t(files.size()));
    for (const FileEntries &file : qAsConst(files)) {
        for (const SavedHost &host : file.hosts)
            rows.push_back({ host.host.toCaseFolded(), host.port.toInt(), host });
    }
    std::sort(rows.begin(), rows.end());
    QVector<SavedHost> hosts;
    hosts.reserve(int(rows.size()));
    for (const SortedHost &row : rows) {
        // The same entry in two files is one row.
        if (hosts.isEmpty() || !(hosts.last() == row.host))
            hosts.append(row.host);
    }
    sorted = hosts;
    return hosts;
}
