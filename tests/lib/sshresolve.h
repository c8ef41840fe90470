#pragma once

#include <QMultiMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <netdb.h>

// What ssh itself makes of a configuration: ssh -G -F FILE ALIAS, run from
// /usr/bin (tests may put stand-ins for ssh first on PATH). Returns its
// "keyword value" lines, or sets error to what ssh said.
using Resolution = QMultiMap<QString, QString>;

// With no configFile, ssh reads the account's own files, as `ssh -G ALIAS` does.
inline Resolution sshResolve(const QString &configFile, const QString &alias, QString *error)
{
    QProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    const QStringList file = configFile.isEmpty() ? QStringList() : QStringList { QStringLiteral("-F"), configFile };
    ssh.start(QStringLiteral("/usr/bin/ssh"), QStringList { QStringLiteral("-G") } + file + QStringList { alias });
    if (!ssh.waitForFinished(10000) || ssh.exitStatus() != QProcess::NormalExit || ssh.exitCode() != 0) {
        *error = QStringLiteral("ssh -G failed (%1): %2")
                     .arg(ssh.exitCode())
                     .arg(QString::fromUtf8(ssh.readAllStandardError()).trimmed());
        return {};
    }
    Resolution resolved;
    const QStringList lines = QString::fromUtf8(ssh.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int space = line.indexOf(QLatin1Char(' '));
        if (space > 0)
            resolved.insert(line.left(space), line.mid(space + 1));
    }
    return resolved;
}

// How the reader's row for alias (among offered) differs from what ssh -G
// said (resolved, or error where ssh refused): empty where they agree.
template <typename Aliases>
QString differenceFromSsh(
    const Aliases &offered, const QByteArray &alias, const Resolution &resolved, const QString &error);

// A numeric address as ssh -G reports it: in its canonical form, unless that
// differs from the text in case alone (ssh keeps "2001:DB8::1" as typed);
// empty for a text that is no numeric address.
inline QString sshNumericForm(const QString &text)
{
    const QByteArray encoded = text.toUtf8();
    addrinfo hints {};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo *address = nullptr;
    if (::getaddrinfo(encoded.constData(), nullptr, &hints, &address) != 0)
        return QString();
    char numeric[NI_MAXHOST];
    const int failed
        = ::getnameinfo(address->ai_addr, address->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
    ::freeaddrinfo(address);
    if (failed)
        return QString();
    return QString::fromUtf8(numeric).compare(text, Qt::CaseInsensitive) == 0 ? text : QString::fromUtf8(numeric);
}

// The host name as ssh -G reports it: a numeric address as above; any other
// name with ASCII letters folded to lower case, unless it holds ":" or "%",
// as an IPv6 address and its zone do.
inline QString sshHostForm(QString text)
{
    const QString numeric = sshNumericForm(text);
    if (!numeric.isEmpty())
        return numeric;
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('%')))
        return text;
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

template <typename Aliases>
QString differenceFromSsh(
    const Aliases &offered, const QByteArray &alias, const Resolution &resolved, const QString &error)
{
    const QString name = QString::fromUtf8(alias);
    const auto found
        = std::find_if(offered.begin(), offered.end(), [&](const auto &a) { return a.alias.toUtf8() == alias; });
    if (!error.isEmpty())
        return found == offered.end() ? QString()
                                      : QStringLiteral("ssh refuses %1 (%2), the reader offers it").arg(name, error);
    if (found == offered.end())
        return QStringLiteral("ssh reads %1, the reader offers nothing").arg(name);
    const QString got = QStringList { sshHostForm(found->hostname), found->user, QString::number(found->port.toInt()),
        found->jumpHost }
                            .join(QLatin1Char('|'));
    const QString expected
        = QStringList { resolved.value(QStringLiteral("hostname")), resolved.value(QStringLiteral("user")),
              resolved.value(QStringLiteral("port")), resolved.value(QStringLiteral("proxyjump")) }
              .join(QLatin1Char('|'));
    return got == expected ? QString() : QStringLiteral("for %1 the reader gives %2, ssh %3").arg(name, got, expected);
}
