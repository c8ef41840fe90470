#include "core/system/trash.h"

#include "core/system/filewriting.h"
#include "core/system/homefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

// Whether path lies in the files/ folder of a Trash: the home's, or one of
// the top folder of another file system (.Trash-UID, or .Trash/UID).
bool isInATrash(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folder == homeTrash() + QStringLiteral("/files"))
        return true;
    const QString uid = QString::number(::getuid());
    return folder.endsWith(QStringLiteral("/.Trash-%1/files").arg(uid))
           || folder.endsWith(QStringLiteral("/.Trash/%1/files").arg(uid));
}

// Puts a file back where it was, with its info file gone.
void putBack(const TrashedFile &file)
{
    if (::rename(QFile::encodeName(file.inTrash).constData(), QFile::encodeName(file.original).constData()) != 0)
        return;
    const QFileInfo inTrash(file.inTrash);
    QFile::remove(QFileInfo(inTrash.absolutePath()).absolutePath() + QStringLiteral("/info/") + inTrash.fileName()
                  + QStringLiteral(".trashinfo"));
}

} // namespace

QString homeTrash()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = homeFolder() + QStringLiteral("/.local/share");
    return QDir::cleanPath(data) + QStringLiteral("/Trash");
}

bool moveToTrash(const QStringList &paths, QVector<TrashedFile> *moved, QString *error)
{
    moved->clear();
    // Made first: where they are missing, Qt would make them in the
    // current folder instead, and say it succeeded.
    const QString trash = homeTrash();
    const QString data = QFileInfo(trash).absolutePath();
    for (const QString &folder : { QFileInfo(data).absolutePath(), data, trash, trash + QStringLiteral("/files"),
             trash + QStringLiteral("/info") }) {
        if (!QFileInfo(folder).isDir() && !makePrivateFolder(folder, error))
            return false;
    }
    const auto undo = [moved] {
        for (auto file = moved->crbegin(); file != moved->crend(); ++file)
            putBack(*file);
        moved->clear();
    };
    for (const QString &path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
            const QString reason = systemError();
            undo();
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            *error = QCoreApplication::translate("Trash", "cannot move %1 to the Trash: %2.").arg(path, reason);
            return false;
        }
        QString inTrash;
        const bool done = QFile::moveToTrash(path, &inTrash);
        if (done && !inTrash.isEmpty() && !isInATrash(inTrash))
            putBack({ path, inTrash });
        if (!done || inTrash.isEmpty() || !isInATrash(inTrash)) {
            undo();
            //: The rest of a sentence that says what was not done; %1 is a file's path.
            *error = QCoreApplication::translate("Trash",
                "cannot move %1 to the Trash: its file system has no Trash that Kestrune can use, and it deletes "
                "nothing outright.")
                         .arg(path);
            return false;
        }
        moved->append({ path, inTrash });
    }
    return true;
}
