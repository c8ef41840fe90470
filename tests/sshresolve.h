#pragma once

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
