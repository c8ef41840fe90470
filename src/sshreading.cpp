#include "sshreading.h"

#include "homefolder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <netdb.h>

namespace {

struct SshRun {
    bool done = false; // ran to its end within the time left
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

SshRun runSsh(const QStringList &arguments, const QDeadlineTimer &deadline)
{
    SshRun run;
    QProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    ssh.start(QStringLiteral("ssh"), arguments);
    if (!ssh.waitForStarted(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
        ssh.kill();
        ssh.waitForFinished(500);
        return run;
    }
    if (!ssh.waitForFinished(int(qMax<qint64>(deadline.remainingTime(), 1)))
        || ssh.exitStatus() != QProcess::NormalExit) {
        // A Match exec command or a name lookup that hangs: given up.
        ssh.kill();
        ssh.waitForFinished(500);
        return run;
    }
    run.done = true;
    run.exitCode = ssh.exitCode();
    run.out = ssh.readAllStandardOutput();
    run.err = ssh.readAllStandardError();
    return run;
}

QString firstMessageLine(const QByteArray &err)
{
    for (const QByteArray &line : err.split('\n')) {
        const QString text = QString::fromLocal8Bit(line).trimmed();
        // Printed for any run without a terminal, and no part of the error.
        if (!text.isEmpty() && !text.startsWith(QLatin1String("Pseudo-terminal will not be allocated")))
            return text;
    }
    return QString();
}

QString canonicalFolder(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

QString sshHostName(QString text)
{
    const QByteArray encoded = text.toUtf8();
    addrinfo hints {};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo *address = nullptr;
    if (::getaddrinfo(encoded.constData(), nullptr, &hints, &address) == 0) {
        char numeric[NI_MAXHOST];
        const int failed
            = ::getnameinfo(address->ai_addr, address->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
        ::freeaddrinfo(address);
        if (!failed)
            return QString::fromUtf8(numeric);
    }
    if (text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('%')))
        return text;
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

AliasReading readAlias(
    const QString &alias, const QString &entryPath, const QString &hostname, const QString &user, const QString &port)
{
    AliasReading reading;
    const QDeadlineTimer deadline(2000);
    // "ssh USER@HOST" is a user and a host, never this alias.
    if (alias.contains(QLatin1Char('@'))) {
        reading.verdict = AliasReading::AliasUnusable;
        return reading;
    }
    const SshRun run = runSsh({ QStringLiteral("-G"), alias }, deadline);
    if (!run.done)
        return reading;
    if (run.exitCode != 0) {
        // Refused with no configuration at all, it is the alias that ssh
        // refuses (white space, quotes, $ and the like), not a line.
        const SshRun bare
            = runSsh({ QStringLiteral("-G"), QStringLiteral("-F"), QStringLiteral("/dev/null"), alias }, deadline);
        if (!bare.done)
            return reading;
        reading.verdict = bare.exitCode != 0 ? AliasReading::AliasUnusable : AliasReading::ConfigError;
        reading.error = firstMessageLine(run.err);
        return reading;
    }
    // One option per line, lower-case keyword first; the first value found wins.
    for (const QByteArray &line : run.out.split('\n')) {
        const int space = line.indexOf(' ');
        if (space < 0)
            continue;
        const QByteArray key = line.left(space);
        const QString value = QString::fromUtf8(line.mid(space + 1)).trimmed();
        if (key == "hostname")
            reading.hostname = value;
        else if (key == "user")
            reading.user = value;
        else if (key == "port")
            reading.port = value;
    }
    // ssh prints the host name in its own form, and the port as a plain
    // number (the written one, "022" say, is valid: no entry holds another).
    if (reading.hostname == sshHostName(hostname) && reading.user == user && reading.port.toInt() == port.toInt()) {
        reading.verdict = AliasReading::Reached;
        return reading;
    }
    // ssh finds ~/.ssh through the password database, not $HOME.
    if (canonicalFolder(accountHome()) != canonicalFolder(homeFolder())) {
        reading.verdict = AliasReading::OtherHome;
        return reading;
    }
    // Its debug output names each file it reads, and each block that applies.
    const SshRun verbose = runSsh({ QStringLiteral("-G"), QStringLiteral("-v"), alias }, deadline);
    if (!verbose.done)
        return reading;
    const QByteArray applied = QFile::encodeName(entryPath) + " line ";
    bool entryApplied = false;
    for (const QByteArray &line : verbose.err.split('\n')) {
        if (line.contains(applied) && line.contains(": Applying options for "))
            entryApplied = true;
    }
    reading.verdict = entryApplied ? AliasReading::EarlierWins : AliasReading::NotRead;
    return reading;
}

QByteArray includeLine()
{
    return QByteArrayLiteral("Include config.d/*");
}

bool beginsWithIncludeLine(const QByteArray &content)
{
    const QByteArray line = includeLine();
    if (!content.startsWith(line))
        return false;
    const QByteArray rest = content.mid(line.size());
    return rest.isEmpty() || rest.startsWith('\n') || rest.startsWith("\r\n");
}

QByteArray withIncludeLine(const QByteArray &content)
{
    const int firstEnd = content.indexOf('\n');
    const bool crlf = firstEnd > 0 && content.at(firstEnd - 1) == '\r';
    return includeLine() + (crlf ? "\r\n" : "\n") + content;
}
