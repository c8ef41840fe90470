#pragma once

#include "sshreading.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class SessionProcess;

// Asks ssh itself whether `ssh ALIAS` uses an entry just written, without
// blocking: the ssh runs it needs (the ssh found on PATH, with no terminal, no
// shell and a null standard input) go on while the event loop does, and the
// verdict comes by finished(), within two seconds in all. Each run has a
// session of its own, and a run that is given up ends with its whole session,
// so that no command ssh started for it (a Match exec, a ProxyCommand) lives
// on. A check started while another runs abandons that one, whose verdict
// never comes.
class EntryCheck final : public QObject
{
    Q_OBJECT

public:
    explicit EntryCheck(QObject *parent = nullptr);
    ~EntryCheck() override;

    // Checks the entry file at entryPath, written for alias with these values.
    void start(const QString &alias, const QString &entryPath, const QString &hostname, const QString &user,
        const QString &port);
    // Ends the running check, if any; its verdict never comes.
    void cancel();
    bool isRunning() const;

signals:
    // Once for each check that is not abandoned; Unknown when ssh is
    // missing, failed to start or was given up.
    void finished(const AliasReading &reading);

private:
    // The ssh runs a check may need, each started once it is needed.
    enum RunKind {
        AsTheUser, // ssh -G ALIAS: with the user's own configuration
        WithoutConfiguration, // ssh -G -F /dev/null ALIAS
        Verbose, // ssh -G -v ALIAS: which files and blocks it applies
        RunKinds
    };
    struct Run {
        std::unique_ptr<SessionProcess> process;
        bool done = false; // ran to its end
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    void advance();
    // The verdict, or none yet, with the run that it waits for in *needed.
    std::optional<AliasReading> judge(RunKind *needed) const;
    void startRun(RunKind kind);
    void endRuns();
    void finish(const AliasReading &reading);

    QString alias;
    QString entryPath;
    QString hostname;
    QString user;
    QString port;
    bool running = false;
    std::array<Run, RunKinds> runs;
    QTimer deadline;
};
