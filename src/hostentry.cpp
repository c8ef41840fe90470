#include "hostentry.h"

#include "sshconfig.h"

#include <QCoreApplication>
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

// The translation of a message chosen from a table of QT_TRANSLATE_NOOP texts.
QString translated(const char *text)
{
    return QCoreApplication::translate("HostEntry", text);
}

// One sentence for each field and kind of control character, so that each
// can be translated whole.
struct ControlCharacterMessages {
    const char *lineBreak;
    const char *tab;
    const char *other; // with the character's code point for %1
};

// ssh would take a line break as the start of a new directive, and other control
// characters are never part of a host, user or path that anyone means to type.
QString controlCharacterProblem(const ControlCharacterMessages &messages, const QString &value)
{
    for (const QChar c : value) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return translated(messages.lineBreak);
        if (c == QLatin1Char('\t'))
            return translated(messages.tab);
        return translated(messages.other)
            .arg(QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return {};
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

bool isValidPort(const QString &port)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    if (!digits.match(port).hasMatch())
        return false;
    bool ok = false;
    const qulonglong number = port.toULongLong(&ok);
    return ok && number >= 1 && number <= 65535;
}

bool makePrivateFolder(const QString &path, QString *error)
{
    const auto notAFolder = [&] {
        //: The rest of a sentence that says what was not done; %1 is the path of what stands where a folder is needed.
        *error = QCoreApplication::translate("HostEntry", "%1 is not a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    };
    const auto cannotCreate = [&] {
        //: %1 is a folder's path, %2 the system's reason, such as "Permission denied".
        *error = QCoreApplication::translate("HostEntry", "cannot create the folder %1: %2.")
                     .arg(QDir::toNativeSeparators(path), systemError());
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

bool isWritableFolder(const QString &path, QString *error)
{
    // Creating a file in a folder takes write and search permission on it.
    if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0)
        return true;
    //: %1 is a folder's path, %2 the system's reason, such as "Permission denied".
    *error = QCoreApplication::translate("HostEntry", "cannot write to the folder %1: %2.")
                 .arg(QDir::toNativeSeparators(path), systemError());
    return false;
}

QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile)
{
    // The problems read as the rest of a sentence that says what was not
    // done ("Not saved: the host contains a line break.").
    const struct {
        const QString &value;
        ControlCharacterMessages messages;
    } fields[] = {
        { user, { QT_TRANSLATE_NOOP("HostEntry", "the user contains a line break."),
                    QT_TRANSLATE_NOOP("HostEntry", "the user contains a tab."),
                    //: %1 is the control character's code point, as in "U+0085".
                    QT_TRANSLATE_NOOP("HostEntry", "the user contains the control character %1.") } },
        { hostname, { QT_TRANSLATE_NOOP("HostEntry", "the host contains a line break."),
                        QT_TRANSLATE_NOOP("HostEntry", "the host contains a tab."),
                        //: %1 is the control character's code point, as in "U+0085".
                        QT_TRANSLATE_NOOP("HostEntry", "the host contains the control character %1.") } },
        { port, { QT_TRANSLATE_NOOP("HostEntry", "the port contains a line break."),
                    QT_TRANSLATE_NOOP("HostEntry", "the port contains a tab."),
                    //: %1 is the control character's code point, as in "U+0085".
                    QT_TRANSLATE_NOOP("HostEntry", "the port contains the control character %1.") } },
        { alias, { QT_TRANSLATE_NOOP("HostEntry", "the alias contains a line break."),
                     QT_TRANSLATE_NOOP("HostEntry", "the alias contains a tab."),
                     //: %1 is the control character's code point, as in "U+0085".
                     QT_TRANSLATE_NOOP("HostEntry", "the alias contains the control character %1.") } },
        { identityFile, { QT_TRANSLATE_NOOP("HostEntry", "the key path contains a line break."),
                            QT_TRANSLATE_NOOP("HostEntry", "the key path contains a tab."),
                            //: %1 is the control character's code point, as in "U+0085".
                            QT_TRANSLATE_NOOP("HostEntry", "the key path contains the control character %1.") } },
    };
    for (const auto &f : fields) {
        const QString problem = controlCharacterProblem(f.messages, f.value);
        if (!problem.isEmpty())
            return problem;
    }
    if (user.isEmpty())
        return QCoreApplication::translate("HostEntry", "the user is empty.");
    if (hostname.isEmpty())
        return QCoreApplication::translate("HostEntry", "the host is empty.");
    if (!isValidPort(port))
        //: %1 is the port as typed in the form.
        return QCoreApplication::translate("HostEntry", "the port \"%1\" is not a number from 1 to 65535.").arg(port);
    if (alias.isEmpty())
        return QCoreApplication::translate("HostEntry", "the alias is empty.");
    // A pattern would make the entry apply to other hosts or to none.
    if (isHostPattern(alias)) {
        for (const QChar wildcard : { QLatin1Char('*'), QLatin1Char('?') }) {
            if (alias.contains(wildcard))
                //: %1 is the alias (the user, "-" and the host), %2 the wildcard it holds: "*" or "?".
                return QCoreApplication::translate(
                    "HostEntry", "the alias \"%1\" contains \"%2\", which ssh reads as a wildcard.")
                    .arg(alias, wildcard);
        }
        //: %1 is the alias: the user, "-" and the host.
        return QCoreApplication::translate(
            "HostEntry", "the alias \"%1\" begins with \"!\", which ssh reads as a negation.")
            .arg(alias);
    }
    // IdentityFile expands ${NAME} from the environment and has no escape for it.
    if (identityFile.contains(QLatin1String("${")))
        //: %1 is the path of the private key.
        return QCoreApplication::translate(
            "HostEntry", "the key path \"%1\" contains \"${\", which ssh would expand as an environment variable.")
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
        //: %1 is the entry's path, %2 the system's reason, such as "No space left on device".
        *error = QCoreApplication::translate("HostEntry", "cannot write %1: %2.")
                     .arg(QDir::toNativeSeparators(path), reason);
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
