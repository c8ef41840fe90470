/*
 * Works out the user's home folder and the paths under ~/.ssh that the program reads and writes.
 * homeFolder prefers $HOME, then the account's home from the password database, then "/".
 * accountHome and accountName both read this account's entry through one helper, which is given
 * the field to take. Every ~/.ssh path is built on homeFolder, so changing $HOME moves them all.
 */
#include "core/system/homefolder.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>
#include <vector>

QString homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    // qgetenv gives an empty array both when HOME is unset and when it is empty, so both cases
    // fall back to the account's home.
    if (!home.isEmpty())
        return QFile::decodeName(home);
    const QString account = accountHome();
    return account.isEmpty() ? QStringLiteral("/") : account;
}

namespace {

// This account's entry in the password database; safe on any thread (the
// hosts are read on one of their own).
template <typename Field> QString accountField(Field field)
{
    passwd entry {};
    passwd *found = nullptr;
    // The buffer is a fixed 16 KiB; if the entry does not fit, getpwuid_r fails and the field
    // comes out empty.
    std::vector<char> buffer(16384);
    // found stays null when no entry exists for this uid, which also gives an empty field.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return QString();
    return field(*found);
}

} // namespace

QString accountHome()
{
    return accountField([](const passwd &entry) { return entry.pw_dir ? QFile::decodeName(entry.pw_dir) : QString(); });
}

QString accountName()
{
    return accountField(
        [](const passwd &entry) { return entry.pw_name ? QString::fromLocal8Bit(entry.pw_name) : QString(); });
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

QString keyFile(const QString &alias)
{
    return sshFolder() + QLatin1Char('/') + alias;
}

QString userConfigFile()
{
    return sshFolder() + QLatin1String("/config");
}
