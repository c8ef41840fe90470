#include "core/entry/entrycheck.h"

#include "core/entry/savedhosts.h"
#include "core/sshconfig/sshvalues.h"
#include "core/system/homefolder.h"
#include "core/system/sessionprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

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

// The path with links and "." or ".." resolved, and no repeated "/".
QString canonicalPath(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The destination, as ssh -G prints it for the alias checked: one option
// per line, its keyword in lower case first.
Destination resolved(const QByteArray &out)
{
    const QHash<QByteArray, QString> options = printedOptions(out);
    Destination values;
    values.hostname = options.value("hostname");
    values.user = options.value("user");
    values.port = options.value("port");
    values.jumpHost = options.value("proxyjump");
    return values;
}

// The forwards that ssh -G prints, each line as it prints it, in its order.
QStringList forwardLines(const QByteArray &out)
{
    QStringList lines;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("localforward ") || line.startsWith("remoteforward ") || line.startsWith("dynamicforward "))
            lines << QString::fromUtf8(line);
    }
    return lines;
}

// Whether ssh's debug output says that it applied a block of the file at
// path. It names each file as it found it through the home in the password
// database, which may be spelled otherwise than $HOME ("/home/u/" or a link):
// the names are compared as the files they are.
bool appliesBlockOf(const QByteArray &debug, const QString &path)
{
    static const QByteArray applying = ": Applying options for ";
    const QString file = canonicalPath(path);
    for (const QByteArray &line : debug.split('\n')) {
        // "debug1: FILE line N: Applying options for ALIAS"
        const int at = line.indexOf(applying);
        const int prefix = line.indexOf(": ");
        if (at < 0 || prefix < 0 || prefix >= at)
            continue;
        const QByteArray located = line.mid(prefix + 2, at - prefix - 2);
        const int lineWord = located.lastIndexOf(" line ");
        if (lineWord > 0 && canonicalPath(QFile::decodeName(located.left(lineWord))) == file)
            return true;
    }
    return false;
}

} // namespace

EntryCheck::EntryCheck(QObject *parent, int timeLimitMs)
    : QObject(parent)
{
    deadline.setSingleShot(true);
    deadline.setInterval(timeLimitMs);
    // Given up: a Match exec command or a name lookup that hangs.
    connect(&deadline, &QTimer::timeout, this, [this] { finish(AliasReading()); });
}

EntryCheck::~EntryCheck()
{
    endRuns();
}

void EntryCheck::start(const QString &newAlias, const QString &newEntryPath,
    const std::optional<Destination> &destination, bool withTunnel)
{
    cancel();
    alias = newAlias;
    entryPath = newEntryPath;
    formDestination = destination;
    tunnel = withTunnel;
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
    const Destination used = resolved(asTheUser->out);
    static_cast<Destination &>(reading) = used;
    // What the entry alone gives, in ssh's own form of each value.
    const Run *entryAlone = await(EntryAlone);
    if (!entryAlone)
        return std::nullopt;
    if (entryAlone->exitCode != 0)
        return AliasReading();
    const Destination written = resolved(entryAlone->out);
    if (used.sameDestination(written)) {
        reading.verdict = AliasReading::Reached;
        if (!formDestination)
            return reading;
        // Reached, and where the form's destination leads too: a Host block
        // of the user's for the host (its HostName, its proxy) applies to
        // the name typed, never to the alias.
        const Run *direct = await(FormDestination);
        if (!direct)
            return std::nullopt;
        // Where ssh refuses the form's destination, Connect fails alike:
        // the entry cannot be said to lead elsewhere.
        if (direct->exitCode == 0) {
            const Destination reached = resolved(direct->out);
            const QHash<QByteArray, QString> viaAlias = printedOptions(asTheUser->out);
            const QHash<QByteArray, QString> viaForm = printedOptions(direct->out);
            QStringList differences;
            for (const char *keyword : { "proxycommand", "hostkeyalias" }) {
                if (viaAlias.value(keyword) != viaForm.value(keyword))
                    differences << QLatin1String(keyword);
            }
            if (!used.sameDestination(reached) || !differences.isEmpty()) {
                reading.verdict = AliasReading::LeadsElsewhere;
                reading.destinationName = formDestination->hostname;
                reading.destination = reached;
                reading.differences = differences;
                return reading;
            }
        }
        if (!tunnel)
            return reading;
        // The tunnel: the same file, so where ssh goes otherwise than its
        // block alone says, lines before it set other values.
        const Run *tunnelUsed = await(TunnelAsTheUser);
        if (!tunnelUsed)
            return std::nullopt;
        const Run *tunnelAlone = await(TunnelEntryAlone);
        if (!tunnelAlone)
            return std::nullopt;
        if (tunnelAlone->exitCode != 0)
            return AliasReading();
        AliasReading tunnelReading;
        tunnelReading.alias = HostEntry::tunnelAliasOf(alias);
        if (tunnelUsed->exitCode != 0) {
            tunnelReading.verdict = AliasReading::ConfigError;
            tunnelReading.error = firstMessageLine(tunnelUsed->err);
            return tunnelReading;
        }
        static_cast<Destination &>(tunnelReading) = resolved(tunnelUsed->out);
        if (!tunnelReading.sameDestination(resolved(tunnelAlone->out))) {
            tunnelReading.verdict = AliasReading::EarlierWins;
            return tunnelReading;
        }
        tunnelReading.forwards = forwardLines(tunnelUsed->out);
        tunnelReading.writtenForwards = forwardLines(tunnelAlone->out);
        if (tunnelReading.forwards != tunnelReading.writtenForwards) {
            tunnelReading.verdict = AliasReading::ForwardsDiffer;
            return tunnelReading;
        }
        return reading;
    }
    // ssh finds ~/.ssh through the password database, not $HOME.
    if (canonicalPath(accountHome()) != canonicalPath(homeFolder())) {
        reading.verdict = AliasReading::OtherHome;
        return reading;
    }
    // Its debug output names each block that applies, with its file.
    const Run *verbose = await(Verbose);
    if (!verbose)
        return std::nullopt;
    reading.verdict = appliesBlockOf(verbose->err, entryPath) ? AliasReading::EarlierWins : AliasReading::NotRead;
    return reading;
}

void EntryCheck::startRun(RunKind kind)
{
    QStringList arguments { QStringLiteral("-G") };
    if (kind == EntryAlone || kind == TunnelEntryAlone)
        arguments << QStringLiteral("-F") << entryPath;
    else if (kind == WithoutConfiguration)
        arguments << QStringLiteral("-F") << QStringLiteral("/dev/null");
    else if (kind == Verbose)
        arguments << QStringLiteral("-v");
    if (kind == FormDestination)
        arguments << QStringLiteral("-p") << formDestination->port << QStringLiteral("-l") << formDestination->user
                  << formDestination->jumpOptions() << formDestination->hostname;
    else if (kind == TunnelAsTheUser || kind == TunnelEntryAlone)
        arguments << HostEntry::tunnelAliasOf(alias);
    else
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
        discardSession(std::move(run.process));
        run = Run();
    }
}

void EntryCheck::finish(const AliasReading &reading)
{
    if (!running)
        return;
    cancel();
    AliasReading about = reading;
    if (about.alias.isEmpty())
        about.alias = alias;
    about.checkedAlias = alias;
    about.checkedFor = formDestination;
    about.withTunnel = tunnel;
    about.entryPath = entryPath;
    emit finished(about);
}
