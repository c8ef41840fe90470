#pragma once

#include "core/entry/hostentry.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class SessionProcess;

// What ssh itself makes of an alias, and why it does not use the entry. The
// destination is what ssh would use instead (Reached, NotRead, EarlierWins,
// OtherHome); its jump host is empty where ssh goes through none.
struct AliasReading : Destination {
    enum Verdict {
        Unknown, // ssh is missing, failed to start, or was given up
        Reached, // ssh uses the hostname, user and port that the entry alone gives
        NotRead, // ssh does not read the entry's file at all
        EarlierWins, // ssh reads the entry, but earlier lines set other values
        OtherHome, // ssh reads the configuration of the account's home, not of $HOME
        ConfigError, // ssh stops at an error in its configuration
        AliasUnusable, // ssh takes the alias for USER@HOST, or refuses it on its command line
        LeadsElsewhere, // ssh reaches the entry, but it leads elsewhere than the destination it was written for
        ForwardsDiffer, // ssh reaches the entry's tunnel, but other lines add forwards or take them away
    };
    Verdict verdict = Unknown;
    // The alias checked (the entry's tunnel's where ssh reaches the entry
    // but not its tunnel), and the entry's file.
    QString alias;
    QString entryPath;
    // ConfigError, AliasUnusable: the first line of ssh's message (none for USER@HOST).
    QString error;
    // LeadsElsewhere: the destination it was written for, and where ssh
    // takes that one, as ssh -G reports it (hostname, port, user, proxy and
    // host key alias, the last two in differences).
    QString destinationName;
    Destination destination;
    QStringList differences; // "proxycommand", "hostkeyalias" where these differ
    // ForwardsDiffer: the forwards ssh opens for the tunnel, and those its
    // block alone gives, each as ssh -G prints it ("localforward 5432
    // [localhost]:5432").
    QStringList forwards;
    QStringList writtenForwards;
    // What the check was started for, so that it can be made again: the
    // alias, the form's destination (none where not given), and whether
    // the entry's tunnel was checked too.
    QString checkedAlias;
    std::optional<Destination> checkedFor;
    bool withTunnel = false;
};
Q_DECLARE_METATYPE(AliasReading)

// Asks ssh itself whether `ssh ALIAS` uses an entry just written, without
// blocking: the ssh runs it needs (the ssh found on PATH, with no terminal, no
// shell and a null standard input) go on while the event loop does, and the
// verdict comes by finished(), within a time limit in all (two seconds unless
// the constructor is told otherwise). Each run has a
// session of its own, and a run that is given up ends with its whole session,
// so that no command ssh started for it (a Match exec, a ProxyCommand) lives
// on. A check started while another runs abandons that one, whose verdict
// never comes.
class EntryCheck final : public QObject
{
    Q_OBJECT

public:
    explicit EntryCheck(QObject *parent = nullptr, int timeLimitMs = 2000);
    ~EntryCheck() override;

    // Checks the entry file at entryPath, written for alias; where the form's
    // destination is given, also that ssh takes the alias where ssh takes
    // that destination, as Connect names it (ssh -p PORT -l USER [-J JUMP]
    // HOST): hostname, port, user, jump host, ProxyCommand and HostKeyAlias;
    // and, where withTunnel is set, once ssh reaches the entry so, that it
    // reaches the entry's tunnel, ALIAS-tunnel, with the destination and the
    // forwards of the tunnel's block alone.
    void start(const QString &alias, const QString &entryPath,
        const std::optional<Destination> &destination = std::nullopt, bool withTunnel = false);
    // Checks the entry just written, for the destination of the form, with
    // its tunnel where it has forwards.
    void start(const HostEntry &entry, const Destination &destination)
    {
        start(entry.alias, entry.path(), destination, !entry.forwards.isEmpty());
    }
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
        EntryAlone, // ssh -G -F ENTRY ALIAS: with the entry's file alone
        WithoutConfiguration, // ssh -G -F /dev/null ALIAS
        Verbose, // ssh -G -v ALIAS: which files and blocks it applies
        FormDestination, // ssh -G -p PORT -l USER [-J JUMP] HOST: where the form leads
        TunnelAsTheUser, // ssh -G ALIAS-tunnel
        TunnelEntryAlone, // ssh -G -F ENTRY ALIAS-tunnel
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
    std::optional<Destination> formDestination;
    bool tunnel = false; // the entry has a tunnel to check too
    bool running = false;
    std::array<Run, RunKinds> runs;
    QTimer deadline;
};
