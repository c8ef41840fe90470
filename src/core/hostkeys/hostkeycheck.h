#pragma once

#include "core/hostkeys/knownhosts.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QTemporaryDir;
class SessionProcess;

// What a host offers against what the user's known-hosts files hold for it.
struct HostKeyReport {
    enum Verdict {
        NotAsked, // ssh refused the destination or its configuration: error holds its words
        Failed, // a program could not be started or ended unexpectedly, or no folder could be made: error says which
        TimedOut, // no answer within the time limit
        JumpHostUnverified, // a jump host's own key is not one the user's files trust
        Trusted, // every key the host offered is known
        Certified, // the host's certificate is signed by an authority the user trusts for it
        NoneKnown, // no key of the host is known
        Changed, // the host offered a key that no known line holds
        Revoked, // the host offered a key marked @revoked
        Unreachable, // the host offered no key: ssh's message says why
    };
    Verdict verdict = NotAsked;
    // The name under which ssh keeps the host's key, and the file it
    // writes to, the one Trust changes (none where the configuration says
    // UserKnownHostsFile none).
    QString name;
    QString file;
    // The other files ssh reads the host's key from, which stay as they
    // are: the user's further files, then the system's.
    QStringList otherFiles;
    // Why no key can be trusted here, whatever the host offers, as a
    // sentence: a name that no known-hosts line can hold, files that cannot
    // be told apart. Empty where Trust can be offered.
    QString trustProblem;
    // The lines for the name, those of file first.
    QVector<KnownKey> known;
    QVector<OfferedKey> offered;
    // Certified: the fingerprint of the authority that signed the host's
    // certificate, "SHA256:…".
    QString authority;
    // NotAsked, Unreachable, JumpHostUnverified: what ssh said, one line
    // each; Failed: what went wrong, as a sentence.
    QStringList error;
};
Q_DECLARE_METATYPE(HostKeyReport)

// The verdict on what a host offered (none: it could not be reached).
HostKeyReport::Verdict judgeHostKeys(const QVector<KnownKey> &known, const QVector<OfferedKey> &offered);

// Asks a host for its key, without logging in and without touching the
// user's files, and compares it with the keys known for it; then, asked to,
// trusts a key the host offered, in the user's known-hosts file alone.
// Every hop, the jump hosts too, is reached with no local command, no
// forwarding, no shared connection and no prompt; a jump host's own key is
// checked against the user's files, which nothing writes to.
//
// Nothing blocks: the programs run (the ssh and ssh-keygen found on PATH,
// with a null standard input, each in a session of its own) while the event
// loop does, one after the other, within a time limit in all (20 seconds
// unless the constructor is told otherwise), and the report comes by
// finished(). ssh writes the key offered into a file of a private temporary
// folder, which goes with the check; it asks for the key of each type that
// is known, so that a host is compared like with like, or, where none is
// known, for the one it would choose.
class HostKeyCheck final : public QObject
{
    Q_OBJECT

public:
    explicit HostKeyCheck(QObject *parent = nullptr, int timeLimitMs = 20000);
    ~HostKeyCheck() override;

    // Asks about the destination, given as ssh's arguments for it:
    // "-p PORT [-J JUMP] USER@HOST". A check running is abandoned.
    void start(const QStringList &destination);
    // Reads only what the user's files hold for the destination, asking no
    // host: finished() comes with the name, the files and the known keys,
    // and the verdict NotAsked.
    void lookUp(const QStringList &destination);
    // Ends the running check or save, if any; its signal never comes.
    void cancel();
    bool isRunning() const;

    // The report of the last check that ended.
    const HostKeyReport &report() const { return last; }

    // Takes the name off the lines numbered in lines (counted from 1) of the
    // report's file, which must still begin with expected, its text when
    // the lines were found (see replaceKnownLines(), which adds no line).
    // Ends in saved() or notSaved().
    void forget(const QByteArray &expected, const QVector<int> &lines);

    // Takes the name off every line of the report's file that holds a key
    // for it (see replaceKnownLines(); marker lines stay), and adds the line
    // of an offered key; the file's earlier content stays as FILE.old. Ends
    // in saved() or notSaved().
    void trust(const OfferedKey &key);

    // How long ssh waits for a connection, and so for the host's first words:
    // below the check's own limit, so that a host that never answers gets
    // ssh's own message.
    int connectTimeoutSeconds() const;

signals:
    void finished(const HostKeyReport &report);
    // oldFile is empty where the file did not exist before.
    void saved(const QString &name, const QString &file, const QString &oldFile);
    // error is the rest of a sentence that says what was not saved.
    void notSaved(const QString &error);

private:
    using Done = std::function<void(int exitCode, const QByteArray &out, const QByteArray &err)>;

    // Runs the program; done gets its end, unless it failed to start or
    // crashed, which ends the check as NotAsked.
    void run(const QString &program, const QStringList &arguments, Done done);
    void readConfiguration(int exitCode, const QByteArray &out, const QByteArray &err);
    void readKnownKeys(int fileIndex);
    void askForKeys();
    void askForKey(int typeIndex);
    // Where an authority is known for the host and no plain key vouches for
    // it, asks whether the host's certificate is signed by that authority.
    void askForCertificate();
    // Ends the check with that verdict, and reports it.
    void finish(HostKeyReport::Verdict verdict);
    // Ends the check, or the save, with ssh's (or ssh-keygen's) own words.
    void fail(const QStringList &error);
    // Ends it with a failure of the check's own: a sentence of its own in
    // the verdict, part of one after "Not saved: " for a save.
    void failOwn(const QString &sentence, const QString &partOfSentence);
    // Ends it where no temporary folder could be made, for that reason.
    void failNoFolder(const QString &why);
    void endRun();
    void saveTrusted(const OfferedKey &key, const QByteArray &before, const QByteArray &lines);
    // The arguments of a probe that asks the destination for its key into
    // knownFile with that StrictHostKeyChecking and LogLevel, and that
    // HostKeyAlgorithms where one is given, logging in nowhere.
    QStringList probeArguments(
        const QString &knownFile, const QString &strictness, const QString &logLevel, const QString &algorithms) const;
    // The configuration file of the check's own that every hop reads: the
    // safeguards first, so that they win, then the user's and the system's.
    bool writeHopConfiguration();

    const int timeLimit;
    QStringList destinationArguments;
    QStringList knownFiles; // the user's, then the system's, each read in turn
    QStringList askedTypes; // the key types asked for in turn; empty: ssh's choice
    QList<QByteArray> authorityLines; // the @cert-authority lines for the name, as the files have them
    HostKeyReport current;
    HostKeyReport last;
    std::unique_ptr<SessionProcess> process;
    std::unique_ptr<QTemporaryDir> folder;
    QTimer deadline;
    bool running = false;
    bool saving = false;
    bool lookingUpOnly = false;
};
