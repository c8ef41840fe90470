#include "hostentry.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString firstControlCharacter(const QString &value)
{
    for (const QChar c : value) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("a line break");
        if (c == QLatin1Char('\t'))
            return QStringLiteral("a tab");
        return QStringLiteral("the control character U+")
               + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    }
    return {};
}

// ssh would take a line break as the start of a new directive, and other control
// characters are never part of a host, user or path that anyone means to type.
QString controlCharacterProblem(const QString &field, const QString &value)
{
    const QString found = firstControlCharacter(value);
    if (found.isEmpty())
        return {};
    return QStringLiteral("the %1 contains %2.").arg(field, found);
}

// Hostname and IdentityFile expand %-tokens; %% is a literal percent sign.
QString withoutPercentExpansion(QString value)
{
    return value.replace(QLatin1Char('%'), QLatin1String("%%"));
}

// One argument of an ssh_config line. Plain words are written as they are;
// anything else is double-quoted with \ and " escaped, which ssh undoes.
QString configWord(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._@:+,/%~-]+$"));
    if (plain.match(value).hasMatch())
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool isValidPort(const QString &port)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(port).hasMatch())
        return false;
    bool ok = false;
    const qulonglong number = port.toULongLong(&ok);
    return ok && number >= 1 && number <= 65535;
}

// Makes the contents of a folder durable: after a crash, an entry renamed into
// it, or a folder made in it, is there.
bool syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder at all; they say so with EINVAL.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool makePrivateFolder(const QString &path, QString *error)
{
    const auto notAFolder = [&] {
        *error = QStringLiteral("%1 is not a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    };
    const auto cannotCreate = [&] {
        *error = QStringLiteral("cannot create the folder %1: %2.").arg(QDir::toNativeSeparators(path), systemError());
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink())
        return notAFolder();
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), 0700) != 0) {
        // Another program may have made it since the look above: a folder is
        // what was wanted, whoever made it.
        if (errno != EEXIST)
            return cannotCreate();
        return QFileInfo(path).isDir() ? true : notAFolder();
    }
    // mkdir's mode is narrowed by the umask only; chmod makes it exactly 0700.
    if (::chmod(encoded.constData(), 0700) != 0 || !syncFolder(info.absolutePath()))
        return cannotCreate();
    return true;
}

QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile)
{
    const struct {
        const char *field;
        const QString &value;
    } fields[] = { { "user", user }, { "host", hostname }, { "port", port }, { "alias", alias },
        { "key path", identityFile } };
    for (const auto &f : fields) {
        const QString problem = controlCharacterProblem(QLatin1String(f.field), f.value);
        if (!problem.isEmpty())
            return problem;
    }
    if (user.isEmpty())
        return QStringLiteral("the user is empty.");
    if (hostname.isEmpty())
        return QStringLiteral("the host is empty.");
    if (!isValidPort(port))
        return QStringLiteral("the port \"%1\" is not a number from 1 to 65535.").arg(port);
    if (alias.isEmpty())
        return QStringLiteral("the alias is empty.");
    // In a Host line * and ? are wildcards and a leading ! negates, so such an
    // alias would make the entry apply to other hosts or to none.
    for (const QChar wildcard : { QLatin1Char('*'), QLatin1Char('?') }) {
        if (alias.contains(wildcard))
            return QStringLiteral("the alias \"%1\" contains \"%2\", which ssh reads as a wildcard.")
                .arg(alias, wildcard);
    }
    if (alias.startsWith(QLatin1Char('!')))
        return QStringLiteral("the alias \"%1\" begins with \"!\", which ssh reads as a negation.").arg(alias);
    // IdentityFile expands ${NAME} from the environment and has no escape for it.
    if (identityFile.contains(QLatin1String("${")))
        return QStringLiteral("the key path \"%1\" contains \"${\", which ssh would expand "
                              "as an environment variable.")
            .arg(identityFile);
    return {};
}

QString hostEntryText(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile)
{
    QString text = QStringLiteral("Host %1\n").arg(configWord(alias));
    text += QStringLiteral("    Hostname %1\n").arg(configWord(withoutPercentExpansion(hostname)));
    text += QStringLiteral("    User %1\n").arg(configWord(user));
    text += QStringLiteral("    Port %1\n").arg(configWord(port));
    if (!identityFile.isEmpty())
        text += QStringLiteral("    IdentityFile %1\n").arg(configWord(withoutPercentExpansion(identityFile)));
    return text;
}

bool saveHostEntry(const QString &path, const QByteArray &content, QString *error)
{
    const QFileInfo entry(path);
    const QString folder = entry.absolutePath();
    if (!makePrivateFolder(QFileInfo(folder).absolutePath(), error) || !makePrivateFolder(folder, error))
        return false;

    const QString target = !entry.isSymLink() ? path
                           : entry.exists()   ? entry.canonicalFilePath()
                                              : entry.symLinkTarget();
    const auto fail = [&](const QString &reason) {
        *error = QStringLiteral("cannot write %1: %2.").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    // ssh refuses an included file that group or others may write, and then
    // stops for every host: a new entry is private whatever the umask, and a
    // replaced one keeps its mode less those write bits.
    struct stat old {
    };
    const mode_t mode
        = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? old.st_mode & 07777 & ~mode_t(022) : 0600;

    // The content goes to a hidden file beside the target, which is then renamed
    // over it in one step. Hidden, because ssh's "Include config.d/*" skips dot
    // files: a file still being written, or left behind by an interrupted
    // write, must never be read as an entry. (QSaveFile names its temporary
    // file ENTRY.XXXXXX wherever the file system cannot make unnamed files.)
    QTemporaryFile temporary(QFileInfo(target).absolutePath() + QStringLiteral("/.kestrune-XXXXXX"));
    if (!temporary.open())
        return fail(temporary.errorString());
    if (::fchmod(temporary.handle(), mode) != 0)
        return fail(systemError());
    // write() only fills a buffer: a full disk shows in the flush.
    if (temporary.write(content) != content.size() || !temporary.flush())
        return fail(temporary.errorString());
    if (::fsync(temporary.handle()) != 0)
        return fail(systemError());
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError());
    temporary.setAutoRemove(false);
    if (!syncFolder(QFileInfo(target).absolutePath()))
        return fail(systemError());
    return true;
}
