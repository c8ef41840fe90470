#pragma once

#include <netdb.h>

#include <QMultiMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// What ssh itself makes of a configuration: ssh -G -F FILE ALIAS, run from
// /usr/bin (tests may put stand-ins for ssh first on PATH). Returns its
// "keyword value" lines, or sets error to what ssh said.
using Resolution = QMultiMap<QString, QString>;

inline Resolution sshResolve(const QString &configFile, const QString &alias, QString *error)
{
    QProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    ssh.start(QStringLiteral("/usr/bin/ssh"), { QStringLiteral("-G"), QStringLiteral("-F"), configFile, alias });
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
