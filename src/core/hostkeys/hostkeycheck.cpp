#include "core/hostkeys/hostkeycheck.h"

#include "core/sshconfig/sshvalues.h"
#include "core/system/sessionprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// What ssh said, one line each, without what it says on every run here: the
// key it added to the file of its own, and the login at the destination that
// it was not let make. (A jump host's refusal stays: it says why.)
QStringList sshMessage(const QByteArray &err, const QString &destination = QString())
{
    QStringList lines;
    for (const QByteArray &raw : err.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("Warning: Permanently added"))
            || (!destination.isEmpty() && line.startsWith(destination + QLatin1String(": Permission denied ("))))
            continue;
        lines << line;
    }
    return lines;
}

bool existsAsFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

QByteArray readAll(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.exists();
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A folder for ssh's file in which the path means itself to ssh, which
// expands "~" and "%" in it and splits it at spaces.
QString temporaryFolderTemplate()
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    QString base = QDir::tempPath();
    if (!plain.match(base).hasMatch())
        base = QStringLiteral("/tmp");
    return base + QStringLiteral("/kestrune-hostkey-XXXXXX");
}

// The known-hosts files of a value that ssh -G printed: it joins them with
// spaces, and quotes none, so that a path with a space in it reads as two.
// Every path ssh prints is expanded from "~", and so begins with "/": a word
// that does not continues the path before it. *toldApart becomes false where
// two paths joined by a space name a file too, which could be either.
QStringList knownHostsFiles(const QString &printed, bool *toldApart)
{
    QStringList paths;
    for (const QString &word : printed.split(QLatin1Char(' '))) {
        if (paths.isEmpty() || word.startsWith(QLatin1Char('/')) || word == QLatin1String("none"))
            paths << word;
        else
            paths.last() += QLatin1Char(' ') + word;
    }
    paths.removeAll(QString());
    for (int i = 0; i + 1 < paths.size(); ++i) {
        if (QFileInfo::exists(paths.at(i) + QLatin1Char(' ') + paths.at(i + 1)))
            *toldApart = false;
    }
    return paths;
}

// The known keys, each with the names of its line as the file has them;
// the lines of the authorities among them go to *authorities.
QVector<KnownKey> withNames(QVector<KnownKey> keys, QList<QByteArray> *authorities)
{
    QHash<QString, QList<QByteArray>> lines;
    for (KnownKey &key : keys) {
        if (!lines.contains(key.file)) {
            bool exists = false;
            lines.insert(key.file, readAll(key.file, &exists).split('\n'));
        }
        const QByteArray line = lines.value(key.file).value(key.line - 1);
        if (key.marker == KnownKey::CertificateAuthority)
            *authorities << line;
        key.names = namesOfKnownLine(line);
    }
    return keys;
}

} // namespace

HostKeyReport::Verdict judgeHostKeys(const QVector<KnownKey> &known, const QVector<OfferedKey> &offered)
{
    if (offered.isEmpty())
        return HostKeyReport::Unreachable;
    const auto isKnown = [&known](const OfferedKey &key, KnownKey::Marker marker) {
        return std::any_of(known.begin(), known.end(), [&key, marker](const KnownKey &line) {
            return line.marker == marker && line.key.fingerprint == key.key.fingerprint;
        });
    };
    for (const OfferedKey &key : offered) {
        if (isKnown(key, KnownKey::Revoked))
            return HostKeyReport::Revoked;
    }
    if (std::none_of(known.begin(), known.end(), [](const KnownKey &line) { return line.marker == KnownKey::Plain; }))
        return HostKeyReport::NoneKnown;
    for (const OfferedKey &key : offered) {
        if (!isKnown(key, KnownKey::Plain))
            return HostKeyReport::Changed;
    }
    return HostKeyReport::Trusted;
}

HostKeyCheck::HostKeyCheck(QObject *parent, int timeLimitMs)
    : QObject(parent)
    , timeLimit(timeLimitMs)
{
    qRegisterMetaType<HostKeyReport>();
    deadline.setSingleShot(true);
    deadline.setInterval(timeLimitMs);
    connect(&deadline, &QTimer::timeout, this, [this] {
        const int seconds = (timeLimit + 999) / 1000;
        if (saving) {
            saving = false;
            endRun();
            //: Part of a sentence: "Not saved: ssh-keygen gave no answer within 20 seconds."
            emit notSaved(tr("ssh-keygen gave no answer within %n second(s).", nullptr, seconds));
            return;
        }
        if (!running)
            return;
        current.error = QStringList { tr("The host gave no answer within %n second(s).", nullptr, seconds) };
        finish(HostKeyReport::TimedOut);
    });
}

HostKeyCheck::~HostKeyCheck()
{
    endRun();
}

int HostKeyCheck::connectTimeoutSeconds() const
{
    return qMax(1, timeLimit / 2000);
}

bool HostKeyCheck::isRunning() const
{
    return running || saving;
}

void HostKeyCheck::lookUp(const QStringList &destination)
{
    start(destination);
    lookingUpOnly = true;
}

void HostKeyCheck::start(const QStringList &destination)
{
    cancel();
    lookingUpOnly = false;
    destinationArguments = destination;
    current = HostKeyReport();
    knownFiles.clear();
    askedTypes.clear();
    authorityLines.clear();
    running = true;
    deadline.start();
    run(QStringLiteral("ssh"), QStringList { QStringLiteral("-G") } + destination,
        [this](int exitCode, const QByteArray &out, const QByteArray &err) { readConfiguration(exitCode, out, err); });
}

void HostKeyCheck::cancel()
{
    running = false;
    saving = false;
    deadline.stop();
    endRun();
    folder.reset();
}

void HostKeyCheck::run(const QString &program, const QStringList &arguments, Done done)
{
    endRun();
    process = std::make_unique<SessionProcess>();
    SessionProcess *started = process.get();
    started->setStandardInputFile(QProcess::nullDevice());
    connect(started, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [this, started, done = std::move(done), program](int exitCode, QProcess::ExitStatus status) {
            const QByteArray out = started->readAllStandardOutput();
            const QByteArray err = started->readAllStandardError();
            if (status != QProcess::NormalExit) {
                //: %1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.
                const QString sentence = tr("%1 ended unexpectedly.").arg(program);
                //: %1 is a program, ssh or ssh-keygen; part of a sentence, after "Not saved: ".
                const QString partOfSentence = tr("%1 ended unexpectedly.", "after a colon").arg(program);
                failOwn(sentence, partOfSentence);
                return;
            }
            done(exitCode, out, err);
        });
    connect(started, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        //: %1 is a program, ssh or ssh-keygen; a sentence of its own, where a check fails.
        const QString sentence = tr("%1 could not be started.").arg(program);
        //: %1 is a program, ssh or ssh-keygen; part of a sentence, after "Not saved: ".
        const QString partOfSentence = tr("%1 could not be started.", "after a colon").arg(program);
        failOwn(sentence, partOfSentence);
    });
    started->start(program, arguments);
}

void HostKeyCheck::endRun()
{
    discardSession(std::move(process));
}

void HostKeyCheck::readConfiguration(int exitCode, const QByteArray &out, const QByteArray &err)
{
    if (exitCode != 0) {
        fail(sshMessage(err));
        return;
    }
    const QHash<QByteArray, QString> values = printedOptions(out);
    current.name = knownHostsName(values.value("hostkeyalias"), values.value("hostname"), values.value("port"));
    if (!isKnownHostsName(current.name))
        //: %1 is the name under which ssh keeps the host's key (its HostKeyAlias), as the configuration gives it.
        current.trustProblem = tr("This host's key is kept under the name %1, which a known-hosts line cannot hold; "
                                  "Trust is not offered.")
                                   .arg(current.name);
    // "none": ssh keeps no such file, and there is none to trust a key in.
    bool toldApart = true;
    const auto files = [&values, &toldApart](const char *keyword) {
        QStringList paths = knownHostsFiles(values.value(keyword), &toldApart);
        paths.removeAll(QStringLiteral("none"));
        return paths;
    };
    const QStringList userFiles = files("userknownhostsfile");
    if (!toldApart && current.trustProblem.isEmpty())
        //: %1 is the list of known-hosts files as ssh prints it, paths with spaces in them among them.
        current.trustProblem
            = tr("Kestrune cannot tell the known-hosts files %1 apart, since a path holds a space; "
                 "Trust is not offered.")
                  .arg(values.value("userknownhostsfile") + QLatin1Char(' ') + values.value("globalknownhostsfile"));
    current.file = userFiles.value(0);
    current.otherFiles = userFiles.mid(1) + files("globalknownhostsfile");
    for (const QString &file : QStringList { current.file } + current.otherFiles) {
        if (!file.isEmpty() && existsAsFile(file) && !knownFiles.contains(file))
            knownFiles << file;
    }
    readKnownKeys(0);
}

void HostKeyCheck::readKnownKeys(int fileIndex)
{
    if (fileIndex >= knownFiles.size()) {
        askForKeys();
        return;
    }
    const QString file = knownFiles.at(fileIndex);
    run(QStringLiteral("ssh-keygen"),
        { QStringLiteral("-l"), QStringLiteral("-F"), current.name, QStringLiteral("-f"), file },
        [this, fileIndex, file](int exitCode, const QByteArray &out, const QByteArray &err) {
            // Status 1: nothing found; anything else, the file was not read.
            if (exitCode != 0 && exitCode != 1) {
                fail(sshMessage(err));
                return;
            }
            current.known += withNames(parseKnownKeys(out, file), &authorityLines);
            readKnownKeys(fileIndex + 1);
        });
}

void HostKeyCheck::askForKeys()
{
    if (lookingUpOnly) {
        finish(HostKeyReport::NotAsked);
        return;
    }
    for (const KnownKey &known : qAsConst(current.known)) {
        if (known.marker == KnownKey::Plain && !hostKeyAlgorithmsFor(known.key.type).isEmpty()
            && !askedTypes.contains(known.key.type))
            askedTypes << known.key.type;
    }
    // None known: the key that ssh would choose.
    if (askedTypes.isEmpty())
        askedTypes << QString();
    folder = std::make_unique<QTemporaryDir>(temporaryFolderTemplate());
    if (!folder->isValid()) {
        failNoFolder(folder->errorString());
        return;
    }
    if (!writeHopConfiguration())
        return;
    askForKey(0);
}

void HostKeyCheck::askForKey(int typeIndex)
{
    if (typeIndex >= askedTypes.size()) {
        // The host has none of the known types: what it would choose, then.
        if (current.offered.isEmpty() && current.error.isEmpty() && !askedTypes.contains(QString())) {
            askedTypes << QString();
            askForKey(typeIndex);
            return;
        }
        askForCertificate();
        return;
    }
    const QString type = askedTypes.at(typeIndex);
    const QString file = folder->filePath(QStringLiteral("known_hosts.%1").arg(typeIndex));
    const QStringList arguments = probeArguments(file, QStringLiteral("accept-new"), QStringLiteral("INFO"),
        type.isEmpty() ? QString() : hostKeyAlgorithmsFor(type));
    run(QStringLiteral("ssh"), arguments, [this, typeIndex, file](int, const QByteArray &, const QByteArray &err) {
        bool exists = false;
        bool answered = false;
        for (const QByteArray &line : readAll(file, &exists).split('\n')) {
            if (const std::optional<HostKey> key = keyOfLine(line)) {
                answered = true;
                if (std::none_of(current.offered.begin(), current.offered.end(),
                        [&key](const OfferedKey &offered) { return offered.key == *key; }))
                    current.offered << OfferedKey { *key, line };
            }
        }
        if (!answered && !err.contains("no matching host key type found")) {
            // Not reached: nothing more to ask.
            current.error = sshMessage(err, destinationArguments.value(destinationArguments.size() - 1));
            if (current.error.isEmpty())
                current.error << tr("ssh ended without a message.");
            // The destination's own key goes to a file of the check's, which
            // accepts it: a refused key is a jump host's.
            finish(err.contains("Host key verification failed.") ? HostKeyReport::JumpHostUnverified
                                                                 : judgeHostKeys(current.known, current.offered));
            return;
        }
        askForKey(typeIndex + 1);
    });
}

QStringList HostKeyCheck::probeArguments(
    const QString &knownFile, const QString &strictness, const QString &logLevel, const QString &algorithms) const
{
    // Every hop reads the check's own configuration, which the jump hosts'
    // ssh gets too.
    QStringList arguments { QStringLiteral("-F"), folder->filePath(QStringLiteral("ssh_config")) };
    const auto option = [&arguments](const QString &value) { arguments << QStringLiteral("-o") << value; };
    // The key goes into a file of the check's own, and ssh logs in nowhere.
    option(QStringLiteral("UserKnownHostsFile=") + knownFile);
    option(QStringLiteral("GlobalKnownHostsFile=/dev/null"));
    option(QStringLiteral("KnownHostsCommand=none"));
    option(QStringLiteral("StrictHostKeyChecking=") + strictness);
    option(QStringLiteral("CheckHostIP=no"));
    option(QStringLiteral("UpdateHostKeys=no"));
    option(QStringLiteral("BatchMode=yes"));
    for (const char *method : { "PubkeyAuthentication", "PasswordAuthentication", "KbdInteractiveAuthentication",
             "HostbasedAuthentication", "GSSAPIAuthentication" })
        option(QLatin1String(method) + QStringLiteral("=no"));
    // Its own connection, whatever the configuration says of shared ones,
    // forwardings, commands and terminals.
    option(QStringLiteral("ControlMaster=no"));
    option(QStringLiteral("ControlPath=none"));
    option(QStringLiteral("ClearAllForwardings=yes"));
    option(QStringLiteral("PermitLocalCommand=no"));
    option(QStringLiteral("RemoteCommand=none"));
    option(QStringLiteral("RequestTTY=no"));
    // ssh's own messages, whatever the configuration's level.
    option(QStringLiteral("LogLevel=") + logLevel);
    option(QStringLiteral("ConnectTimeout=%1").arg(connectTimeoutSeconds()));
    if (!algorithms.isEmpty())
        option(QStringLiteral("HostKeyAlgorithms=") + algorithms);
    return arguments << destinationArguments << QStringLiteral("true");
}

bool HostKeyCheck::writeHopConfiguration()
{
    // The first value of each keyword wins: these, for every hop, before
    // anything the user's files say. The destination's own options, on the
    // command line, come before even these.
    static const char safeguards[] = "# Kestrune's host key check: every hop, jump hosts too.\n"
                                     "BatchMode yes\n"
                                     "StrictHostKeyChecking yes\n"
                                     "UpdateHostKeys no\n"
                                     "CheckHostIP no\n"
                                     "PermitLocalCommand no\n"
                                     "ClearAllForwardings yes\n"
                                     "ForwardAgent no\n"
                                     "ForwardX11 no\n"
                                     "AddKeysToAgent no\n"
                                     "ControlMaster no\n"
                                     "ControlPath none\n"
                                     "RequestTTY no\n"
                                     "RemoteCommand none\n"
                                     "SessionType default\n"
                                     "Include ~/.ssh/config\n"
                                     "Include /etc/ssh/ssh_config\n";
    QFile file(folder->filePath(QStringLiteral("ssh_config")));
    if (!file.open(QIODevice::WriteOnly) || file.write(safeguards) != qint64(sizeof safeguards - 1) || !file.flush()) {
        failNoFolder(file.errorString());
        return false;
    }
    return true;
}

void HostKeyCheck::askForCertificate()
{
    const HostKeyReport::Verdict verdict = judgeHostKeys(current.known, current.offered);
    if (authorityLines.isEmpty() || (verdict != HostKeyReport::NoneKnown && verdict != HostKeyReport::Changed)) {
        finish(verdict);
        return;
    }
    // The authorities alone, in a file of the check's own, and nothing else
    // accepted: ssh logs in nowhere, and says in its debug messages whether
    // the host's certificate matched.
    const QString file = folder->filePath(QStringLiteral("known_hosts.authorities"));
    QFile authorities(file);
    if (!authorities.open(QIODevice::WriteOnly)) {
        failNoFolder(authorities.errorString());
        return;
    }
    for (const QByteArray &line : qAsConst(authorityLines))
        authorities.write(line + '\n');
    authorities.close();
    const QStringList arguments = probeArguments(file, QStringLiteral("yes"), QStringLiteral("DEBUG1"),
        QStringLiteral("ssh-ed25519-cert-v01@openssh.com,ecdsa-sha2-nistp256-cert-v01@openssh.com,"
                       "ecdsa-sha2-nistp384-cert-v01@openssh.com,ecdsa-sha2-nistp521-cert-v01@openssh.com,"
                       "sk-ssh-ed25519-cert-v01@openssh.com,sk-ecdsa-sha2-nistp256-cert-v01@openssh.com,"
                       "rsa-sha2-512-cert-v01@openssh.com,rsa-sha2-256-cert-v01@openssh.com"));
    run(QStringLiteral("ssh"), arguments, [this, verdict](int, const QByteArray &, const QByteArray &err) {
        // "debug1: Server host certificate: TYPE SHA256:…, serial N ID "…" CA TYPE SHA256:… valid …", then
        // "debug1: Host '…' is known and matches the ED25519-CERT host certificate."
        static const QRegularExpression signedBy(QStringLiteral(" CA \\S+ (SHA256:[A-Za-z0-9+/]{43}) "));
        static const QRegularExpression matched(QStringLiteral("is known and matches the \\S+ host certificate\\."));
        const QString said = QString::fromUtf8(err);
        const QRegularExpressionMatch authority = signedBy.match(said);
        if (authority.hasMatch() && matched.match(said).hasMatch()) {
            current.authority = authority.captured(1);
            finish(HostKeyReport::Certified);
            return;
        }
        finish(verdict);
    });
}

void HostKeyCheck::finish(HostKeyReport::Verdict verdict)
{
    running = false;
    deadline.stop();
    endRun();
    folder.reset();
    current.verdict = verdict;
    last = current;
    emit finished(last);
}

void HostKeyCheck::failOwn(const QString &sentence, const QString &partOfSentence)
{
    if (saving) {
        fail({ partOfSentence });
        return;
    }
    if (!running)
        return;
    current.error = QStringList { sentence };
    finish(HostKeyReport::Failed);
}

void HostKeyCheck::failNoFolder(const QString &why)
{
    //: %1 is why, as the system says it; a sentence of its own, where a check fails.
    const QString sentence = tr("No temporary folder could be made: %1.").arg(why);
    //: %1 is why, as the system says it; part of a sentence, after "Not saved: ".
    const QString partOfSentence = tr("No temporary folder could be made: %1.", "after a colon").arg(why);
    failOwn(sentence, partOfSentence);
}

void HostKeyCheck::fail(const QStringList &error)
{
    if (saving) {
        saving = false;
        deadline.stop();
        endRun();
        emit notSaved(error.join(QLatin1Char(' ')));
        return;
    }
    if (!running)
        return;
    current.error = error.isEmpty() ? QStringList { tr("ssh ended without a message.") } : error;
    finish(HostKeyReport::NotAsked);
}

void HostKeyCheck::trust(const OfferedKey &key)
{
    // Only a key that the last check saw offered, and not revoked.
    const bool offered = std::any_of(last.offered.begin(), last.offered.end(),
        [&key](const OfferedKey &candidate) { return candidate.line == key.line && candidate.key == key.key; });
    if (isRunning() || !offered || last.verdict == HostKeyReport::Revoked || last.file.isEmpty()
        || !last.trustProblem.isEmpty()) {
        //: Part of a sentence: "Not saved: the key is not one the host offered in the last check."
        emit notSaved(tr("the key is not one the host offered in the last check."));
        return;
    }
    bool exists = false;
    const QByteArray before = readAll(last.file, &exists);
    if (!exists) {
        saveTrusted(key, before, QByteArray());
        return;
    }
    saving = true;
    deadline.start();
    run(QStringLiteral("ssh-keygen"),
        { QStringLiteral("-l"), QStringLiteral("-F"), last.name, QStringLiteral("-f"), last.file },
        [this, key, before](int exitCode, const QByteArray &out, const QByteArray &err) {
            if (exitCode != 0 && exitCode != 1) {
                fail(sshMessage(err));
                return;
            }
            saving = false;
            deadline.stop();
            saveTrusted(key, before, out);
        });
}

void HostKeyCheck::forget(const QByteArray &expected, const QVector<int> &lines)
{
    if (isRunning() || last.file.isEmpty()) {
        //: Part of a sentence: "Not removed: the known keys could not be read."
        emit notSaved(tr("the known keys could not be read."));
        return;
    }
    const QString name = last.name;
    QString oldFile;
    QString error;
    if (!saveKnownHosts(
            last.file, expected,
            [&lines, &name](const QByteArray &now) { return replaceKnownLines(now, lines, name, QByteArray()); },
            &oldFile, &error)) {
        emit notSaved(error);
        return;
    }
    emit saved(last.name, last.file, oldFile);
}

void HostKeyCheck::saveTrusted(const OfferedKey &key, const QByteArray &before, const QByteArray &lines)
{
    // The name goes from every key line for it; marker lines stay, as
    // ssh-keygen -R keeps them. The lines ssh-keygen found are those of
    // before, which the file begins with still, or the save is refused.
    QVector<int> numbers;
    for (const KnownKey &known : parseKnownKeys(lines, last.file)) {
        if (known.marker == KnownKey::Plain)
            numbers << known.line;
    }
    const QString name = last.name;
    QString oldFile;
    QString error;
    if (!saveKnownHosts(
            last.file, before,
            [&numbers, &name, &key](const QByteArray &now) { return replaceKnownLines(now, numbers, name, key.line); },
            &oldFile, &error)) {
        emit notSaved(error);
        return;
    }
    emit saved(last.name, last.file, oldFile);
}
