#include "savedhosts.h"

#include "homefolder.h"
#include "hostentry.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 maxFileSize = 64 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits the rest of a line into words as ssh does: white space between
// words, "..." and '...' quote, a backslash escapes a quote, a backslash or
// (outside quotes) a space, and a # outside a word ends the line. False for
// an unterminated quote.
bool splitWords(const QByteArray &line, int from, int n, QList<QByteArray> *words)
{
    int i = from;
    while (i < n) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        QByteArray word;
        word.reserve(n - i);
        char quote = 0;
        for (; i < n; ++i) {
            const char c = line[i];
            if (c == '\\' && i + 1 < n
                && (line[i + 1] == '\'' || line[i + 1] == '"' || line[i + 1] == '\\'
                    || (quote == 0 && line[i + 1] == ' '))) {
                word += line[++i];
            } else if (quote == 0 && isBlank(c)) {
                break;
            } else if (quote == 0 && (c == '"' || c == '\'')) {
                quote = c;
            } else if (quote != 0 && c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        }
        if (quote != 0)
            return false;
        words->append(word);
    }
    return true;
}

// The keyword, lowercased, and the words after it; false for a line that
// holds none or cannot be parsed.
bool splitLine(const QByteArray &line, QByteArray *keyword, QList<QByteArray> *words)
{
    // Trailing white space, a CR and a form feed are no part of the line.
    int size = line.size();
    while (size > 0 && (isBlank(line[size - 1]) || line[size - 1] == '\r' || line[size - 1] == '\f'))
        --size;
    int i = 0;
    while (i < size && isBlank(line[i]))
        ++i;
    int end = i;
    while (end < size && !isBlank(line[end]) && line[end] != '=')
        ++end;
    *keyword = line.mid(i, end - i).toLower();
    if (keyword->isEmpty() || keyword->startsWith('#'))
        return false;
    // White space, at most one "=", white space.
    while (end < size && isBlank(line[end]))
        ++end;
    if (end < size && line[end] == '=')
        ++end;
    return splitWords(line, end, size, words);
}

bool isPattern(const QByteArray &alias)
{
    return alias.contains('*') || alias.contains('?') || alias.startsWith('!');
}

// Hostname expands %% and %h (the alias); any other % token is an error for ssh.
bool expandHostname(const QByteArray &value, const QByteArray &alias, QByteArray *host)
{
    host->clear();
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            *host += value[i];
            continue;
        }
        if (i + 1 >= value.size())
            return false;
        const char token = value[++i];
        if (token == '%')
            *host += '%';
        else if (token == 'h')
            *host += alias;
        else
            return false;
    }
    return true;
}

// Whether a < b in the order the completer needs: by host without regard to
// case, then user, then port as a number.
bool comesBefore(const SavedHost &a, const SavedHost &b)
{
    const int byHost = a.host.compare(b.host, Qt::CaseInsensitive);
    if (byHost != 0)
        return byHost < 0;
    const int byExactHost = a.host.compare(b.host);
    if (byExactHost != 0)
        return byExactHost < 0;
    if (a.user != b.user)
        return a.user < b.user;
    return a.port.toInt() < b.port.toInt();
}

} // namespace

QVector<SavedHost> parseSavedHosts(const QByteArray &content, const QString &defaultUser)
{
    QVector<SavedHost> hosts;
    struct Section {
        bool isEntry = false;
        QByteArray alias;
        QByteArray host;
        QByteArray user;
        QByteArray port;
        bool hasHost = false;
        bool hasUser = false;
        bool hasPort = false;
    } section;
    const auto finish = [&] {
        if (section.isEntry && section.hasHost) {
            hosts.append(
                { QString::fromUtf8(section.host), section.hasUser ? QString::fromUtf8(section.user) : defaultUser,
                    section.hasPort ? QString::fromLatin1(section.port) : QStringLiteral("22") });
        }
        section = Section();
    };
    QByteArray keyword;
    QList<QByteArray> words;
    for (int start = 0; start < content.size();) {
        int end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QByteArray line = QByteArray::fromRawData(content.constData() + start, end - start);
        start = end + 1;
        words.clear();
        if (!splitLine(line, &keyword, &words))
            continue;
        if (keyword == "host" || keyword == "match") {
            finish();
            section.isEntry = keyword == "host" && words.size() == 1 && !words[0].isEmpty() && !isPattern(words[0]);
            section.alias = words.value(0);
            continue;
        }
        // The first value obtained wins, as in ssh; one value per keyword.
        if (!section.isEntry || words.size() != 1)
            continue;
        if (keyword == "hostname" && !section.hasHost) {
            section.hasHost = expandHostname(words[0], section.alias, &section.host) && !section.host.isEmpty();
        } else if (keyword == "user" && !section.hasUser && !words[0].isEmpty()) {
            section.user = words[0];
            section.hasUser = true;
        } else if (keyword == "port" && !section.hasPort && isValidPort(QString::fromLatin1(words[0]))) {
            section.port = words[0]; // as written: "022" is what was typed
            section.hasPort = true;
        }
    }
    finish();
    return hosts;
}

QVector<SavedHost> SavedHostsReader::read(const QString &folder)
{
    if (folder != readFolder) {
        files.clear();
        readFolder = folder;
    }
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
                stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
                stamp.size = info.st_size;
                stamp.inode = info.st_ino;
            };
            // An unchanged file is not opened again: its entries are known.
            const auto cached = files.constFind(name);
            if (cached != files.constEnd()) {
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
            if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxFileSize) {
                ::close(fd);
                continue;
            }
            takeStamp();
            QByteArray content(int(info.st_size), '\0');
            qint64 got = 0;
            while (got < content.size()) {
                const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                got += n;
            }
            ::close(fd);
            content.truncate(int(got));
            stamp.hosts = parseSavedHosts(content, user);
            found.insert(name, stamp);
        }
        ::closedir(dir);
    }
    files = found;
    QVector<SavedHost> hosts;
    hosts.reserve(files.size());
    for (const FileEntries &file : qAsConst(files))
        hosts += file.hosts;
    std::sort(hosts.begin(), hosts.end(), comesBefore);
    // The same entry in two files is one row.
    hosts.erase(std::unique(hosts.begin(), hosts.end()), hosts.end());
    return hosts;
}
