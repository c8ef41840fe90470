#pragma once

#include <QProcess>

#include <csignal>
#include <memory>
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

// Gives a process up without waiting for it: its signals reach no one any
// more, its session ends, and it is deleted once it has ended, which a
// killed process does at once (waiting for that would block the caller).
inline void discardSession(std::unique_ptr<SessionProcess> process)
{
    if (!process)
        return;
    SessionProcess *ended = process.release();
    ended->disconnect();
    if (ended->state() == QProcess::NotRunning) {
        ended->deleteLater();
        return;
    }
    QObject::connect(
        ended, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), ended, &QObject::deleteLater);
    ended->endSession();
}
