/*
 * Derives an entry's alias, its file paths and the USER@HOST form from the user and host, lists
 * what in those fields blocks every action, and builds the ssh arguments for the destination.
 */
#include "core/entry/destination.h"

#include "core/system/homefolder.h"

#include <QCoreApplication>

QString Destination::entryName() const
{
    // User root and host db01 give "root-db01", which names both the entry file and the key, so
    // destinations that differ only in port or jump host share them.
    return user + QLatin1Char('-') + hostname;
}

QString Destination::userAtHost() const
{
    return user + QLatin1Char('@') + hostname;
}

QString Destination::entryPath() const
{
    return entryFile(entryName());
}

QString Destination::keyPath() const
{
    return keyFile(entryName());
}

QStringList Destination::nameProblems() const
{
    // One sentence for each field and problem, so that each translates whole.
    const struct {
        const QString &text;
        const char *empty;
        const char *slash; // none: the field takes no part in the derived names
        const char *dash;
    } fields[] = {
        { user, QT_TRANSLATE_NOOP("HostForm", "The user is empty."),
            QT_TRANSLATE_NOOP(
                "HostForm", "The user contains \"/\", which would put its entry and key files outside their folders."),
            QT_TRANSLATE_NOOP("HostForm", "The user begins with \"-\", which a tool would take for an option.") },
        { hostname, QT_TRANSLATE_NOOP("HostForm", "The host is empty."),
            QT_TRANSLATE_NOOP(
                "HostForm", "The host contains \"/\", which would put its entry and key files outside their folders."),
            QT_TRANSLATE_NOOP("HostForm", "The host begins with \"-\", which a tool would take for an option.") },
        { port, QT_TRANSLATE_NOOP("HostForm", "The port is empty."), nullptr, nullptr },
    };
    QStringList found;
    for (const auto &f : fields) {
        const char *problem = nullptr;
        // Checks run in order, empty, then "/", then "-", and each field gets at most one
        // sentence: user "-a/b" yields only the "/" one.
        if (f.text.isEmpty())
            problem = f.empty;
        else if (f.slash && f.text.contains(QLatin1Char('/')))
            problem = f.slash;
        else if (f.dash && f.text.startsWith(QLatin1Char('-')))
            problem = f.dash;
        if (problem)
            found << QCoreApplication::translate("HostForm", problem);
    }
    return found;
}

bool Destination::namesAnEntry() const
{
    return nameProblems().isEmpty();
}

QStringList Destination::sshArguments() const
{
    // Port 2222 and jump host bastion give -p 2222 -J bastion root@db01.
    return QStringList { QStringLiteral("-p"), port } + jumpOptions() + QStringList { userAtHost() };
}

QStringList Destination::jumpOptions(JumpSpelling spelling) const
{
    if (jumpHost.isEmpty())
        return {};
    if (spelling == JumpSpelling::ProxyJumpOption)
        return { QStringLiteral("-o"), QStringLiteral("ProxyJump=") + jumpHost };
    return { QStringLiteral("-J"), jumpHost };
}
