#include "entrycheck.h"

#include "homefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// A process that starts a session of its own, so that everything it starts
// can be ended with it.
class SessionProcess final : public QProcess
{
public:
    SessionProcess()
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        setChildProcessModifier([] { ::setsid(); });
#endif
    }

    // Ends the program and every process in its session.
    void endSession()
    {
        const qint64 pid = processId();
        // The session's id is the program's own; before the child has made
        // it, the child alone runs.
        if (pid > 0)
            ::kill(-pid_t(pid), SIGKILL);
        kill();
    }

protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    void setupChildProcess() override
    {
        ::setsid();
    }
#endif
};

namespace {

constexpr int budgetMs = 2000;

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

EntryCheck::EntryCheck(QObject *parent)
    : QObject(parent)
{
    deadline.setSingleShot(true);
    deadline.setInterval(budgetMs);
    // Given up: a Match exec command or a name lookup that hangs.
    connect(&deadline, &QTimer::timeout, this, [this] { finish(AliasReading()); });
}

EntryCheck::~EntryCheck()
{
    endRuns();
}

void EntryCheck::start(const QString &newAlias, const QString &newEntryPath, const QString &newHostname,
    const QString &newUser, const QString &newPort)
{
    cancel();
    alias = newAlias;
    entryPath = newEntryPath;
    hostname = newHostname;
    user = newUser;
    port = newPort;
    running = true;
    deadline.start();
    // The verdict comes from the event loop, even when no run is needed.
    QMetaObject::invokeMethod(this, &EntryCheck::advance, Qt::QueuedConnection);
}

void EntryCheck::cancel()
{
    running = false;
    deadline.stop();
    endRuns();
}

bool EntryCheck::isRunning() const
{
    return running;
}

void EntryCheck::advance()
{
    if (!running)
        return;
    RunKind needed = RunKinds;
    if (const std::optional<AliasReading> verdict = judge(&needed)) {
        finish(*verdict);
        return;
    }
    if (!runs[needed].process)
        startRun(needed);
}

std::optional<AliasReading> EntryCheck::judge(RunKind *needed) const
{
    const auto await = [&](RunKind kind) -> const Run * {
        if (runs[kind].done)
            return &runs[kind];
        *needed = kind;
        return nullptr;
    };
    AliasReading reading;
    // "ssh USER@HOST" is a user and a host, never this alias.
    if (alias.contains(QLatin1Char('@'))) {
        reading.verdict = AliasReading::AliasUnusable;
        return reading;
    }
    const Run *asTheUser = await(AsTheUser);
    if (!asTheUser)
        return std::nullopt;
    if (asTheUser->exitCode != 0) {
        // Refused with no configuration at all, it is the alias that ssh
        // refuses (white space, quotes, $ and the like), not a line.
        const Run *bare = await(WithoutConfiguration);
        if (!bare)
            return std::nullopt;
        reading.verdict = bare->exitCode != 0 ? AliasReading::AliasUnusable : AliasReading::ConfigError;
        reading.error = firstMessageLine(asTheUser->err);
        return reading;
    }
    // One option per line, lower-case keyword first; the first value found wins.
    for (const QByteArray &line : asTheUser->out.split('\n')) {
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
    const Run *verbose = await(Verbose);
    if (!verbose)
        return std::nullopt;
    const QByteArray applied = QFile::encodeName(entryPath) + " line ";
    bool entryApplied = false;
    for (const QByteArray &line : verbose->err.split('\n')) {
        if (line.contains(applied) && line.contains(": Applying options for "))
            entryApplied = true;
    }
    reading.verdict = entryApplied ? AliasReading::EarlierWins : AliasReading::NotRead;
    return reading;
}

void EntryCheck::startRun(RunKind kind)
{
    QStringList arguments { QStringLiteral("-G") };
    if (kind == WithoutConfiguration)
        arguments << QStringLiteral("-F") << QStringLiteral("/dev/null");
    else if (kind == Verbose)
        arguments << QStringLiteral("-v");
    arguments << alias;

    Run &run = runs[kind];
    run.process = std::make_unique<SessionProcess>();
    SessionProcess *process = run.process.get();
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [this, kind](int exitCode, QProcess::ExitStatus status) {
            Run &ended = runs[kind];
            if (status != QProcess::NormalExit) {
                finish(AliasReading());
                return;
            }
            ended.done = true;
            ended.exitCode = exitCode;
            ended.out = ended.process->readAllStandardOutput();
            ended.err = ended.process->readAllStandardError();
            advance();
        });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // No ssh on PATH, say: there is no verdict to give. (A crash is
        // seen by finished.)
        if (error == QProcess::FailedToStart)
            finish(AliasReading());
    });
    process->start(QStringLiteral("ssh"), arguments);
}

void EntryCheck::endRuns()
{
    for (Run &run : runs) {
        if (run.process) {
            SessionProcess *process = run.process.release();
            process->disconnect(this);
            if (process->state() == QProcess::NotRunning) {
                process->deleteLater();
            } else {
                // Deleted once it has ended, which a killed process does at
                // once; waiting for that here would block the window.
                connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                    &QObject::deleteLater);
                process->endSession();
            }
        }
        run = Run();
    }
}

void EntryCheck::finish(const AliasReading &reading)
{
    if (!running)
        return;
    cancel();
    emit finished(reading);
}
