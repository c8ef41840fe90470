/*
 * Builds the user's ssh paths from the home folder: HOME when set and non-empty, else the home in
 * the password database, else "/". Entry files go under .ssh/config.d, and keys directly under
 * .ssh.
 */
#include "homefolder.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

QString homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty())
        return QFile::decodeName(home);
    const QString account = accountHome();
    return account.isEmpty() ? QStringLiteral("/") : account;
}

QString accountHome()
{
    // Ignores HOME and reads the password database for the real user ID; a missing entry or
    // directory gives an empty string.
    const passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}

QString accountName()
{
    const passwd *entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

namespace {

QString sshFolder()
{
    return homeFolder() + QLatin1String("/.ssh");
}

} // namespace

QString entryFolder()
{
    return sshFolder() + QLatin1String("/config.d");
}

QString entryFile(const QString &alias)
{
    return entryFolder() + QLatin1Char('/') + alias;
}

// One alias names both files, in two folders: alias "a-b" gives HOME/.ssh/a-b for the key and
// HOME/.ssh/config.d/a-b for the entry.
QString keyFile(const QString &alias)
{
    return sshFolder() + QLatin1Char('/') + alias;
}

QString userConfigFile()
{
    return sshFolder() + QLatin1String("/config");
}
