#pragma once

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
