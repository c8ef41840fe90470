// Making private folders and writing files durably, for every file the
// program writes: the host entries and the user's ~/.ssh/config.

#include "core/system/filewriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    //: %1 is the file's path, %2 the system's reason, such as "No space left on device".
    return QCoreApplication::translate("FileWriting", "cannot write %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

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

bool writeTemporaryFile(
    QTemporaryFile *file, const QByteArray &content, mode_t mode, const QString &path, QString *error)
{
    const auto fail = [&](const QString &reason) {
        *error = cannotWrite(path, reason);
        return false;
    };
    if (!file->open())
        return fail(file->errorString());
    if (::fchmod(file->handle(), mode) != 0)
        return fail(systemError());
    // write() only fills a buffer: a full disk shows in the flush, and in
    // errno, where Qt says only "Unknown error".
    errno = 0;
    if (file->write(content) != content.size() || !file->flush())
        return fail(errno ? systemError() : file->errorString());
    if (::fsync(file->handle()) != 0)
        return fail(systemError());
    return true;
}

namespace {

// The path with every symbolic link followed, as far as they lead.
QString followedPath(const QString &path)
{
    QString followed = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(followed);
        if (!info.isSymLink())
            break;
        followed = info.symLinkTarget();
    }
    const QString canonical = QFileInfo(followed).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(followed) : canonical;
}

} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat first {
    };
    struct stat second {
    };
    if (::stat(QFile::encodeName(a).constData(), &first) == 0 && ::stat(QFile::encodeName(b).constData(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    return followedPath(a) == followedPath(b);
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool makePrivateFolder(const QString &path, QString *error)
{
    const auto notAFolder = [&] {
        //: The rest of a sentence that says what was not done; %1 is the path of what stands where a folder is needed.
        *error = QCoreApplication::translate("FileWriting", "%1 is not a folder.").arg(QDir::toNativeSeparators(path));
        return false;
    };
    const auto cannotCreate = [&] {
        //: %1 is a folder's path, %2 the system's reason, such as "Permission denied".
        *error = QCoreApplication::translate("FileWriting", "cannot create the folder %1: %2.")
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
    *error = QCoreApplication::translate("FileWriting", "cannot write to the folder %1: %2.")
                 .arg(QDir::toNativeSeparators(path), systemError());
    return false;
}

bool replaceFileDurably(const QString &path, const QByteArray &content, QString *error)
{
    const QFileInfo entry(path);
    const QString folder = entry.absolutePath();
    if (!makePrivateFolder(QFileInfo(folder).absolutePath(), error) || !makePrivateFolder(folder, error))
        return false;

    const QString target = !entry.isSymLink() ? path
                           : entry.exists()   ? entry.canonicalFilePath()
                                              : entry.symLinkTarget();
    const auto fail = [&](const QString &reason) {
        *error = cannotWrite(path, reason);
        return false;
    };
    // ssh refuses a configuration file that group or others may write, and
    // then stops for every host: a new file is private whatever the umask, and
    // a replaced one keeps its mode less those write bits.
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
    if (!writeTemporaryFile(&temporary, content, mode, path, error))
        return false;
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError());
    temporary.setAutoRemove(false);
    if (!syncFolder(QFileInfo(target).absolutePath()))
        return fail(systemError());
    return true;
}
