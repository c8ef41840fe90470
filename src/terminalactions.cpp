// The one way programs are started (in a held terminal window, or directly),
// Connect, Connections Menu, and the key actions.

#include "kestrune.h"

#include "homefolder.h"
#include "hostentry.h"
#include "shellquote.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QWidget>

#include <utility>

void Kestrune::launchInTerminal(const QString &title, const QStringList &command)
{
    // Titles are never translated: window rules and scripts match them.
    // The terminal splits its -e string with POSIX shell quoting rules and runs
    // the result without a shell, so each quoted word is exactly one argument.
    launchDirect(QStringLiteral("xfce4-terminal"),
        { QStringLiteral("-T"), title, QStringLiteral("--hold"), QStringLiteral("-e"), shellJoin(command) });
}

void Kestrune::launchDirect(const QString &program, const QStringList &arguments)
{
    // Parentless, so that it is never destroyed with the window (see ~Kestrune).
    launch = std::make_unique<QProcess>();
    // A stdin pipe that is never closed would hang a child that reads it.
    launch->setStandardInputFile(QProcess::nullDevice());
    launch->setProcessChannelMode(QProcess::ForwardedChannels);
    // The program's status is not examined: the held terminal window is where
    // its outcome shows.
    connect(launch.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &Kestrune::endLaunch);
    connect(launch.get(), &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished follows
        //: A message on standard error; %1 is a program's name, %2 the reason.
        qWarning("%s", qPrintable(tr("kestrune: cannot start %1: %2").arg(program, launch->errorString())));
        endLaunch();
    });
    disableWindows();
    // May fail at once, and then has ended the launch already.
    launch->start(program, arguments);
}

// One launch at a time, and no action until it ends: every window is
// disabled meanwhile, so that no click, key or input method reaches a widget,
// yet all of them keep repainting and answering the window manager.
void Kestrune::disableWindows()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isEnabled())
            continue;
        disabledWindows.append(DisabledWindow { window, window->focusWidget() });
        window->setEnabled(false);
    }
}

void Kestrune::endLaunch()
{
    if (!launch)
        return;
    // Deleted only once the signal that called this has returned.
    launch.release()->deleteLater();
    const QList<DisabledWindow> windows = std::exchange(disabledWindows, {});
    for (const DisabledWindow &disabled : windows) {
        if (!disabled.window)
            continue;
        disabled.window->setEnabled(true);
        if (disabled.focus)
            disabled.focus->setFocus(Qt::OtherFocusReason);
    }
}

void Kestrune::pushButtonConnectSsh()
{
    if (!checkForm())
        return;
    const QString destination = fieldText("lineEdit_user") + QLatin1Char('@') + fieldText("lineEdit_hostname");
    launchInTerminal(QStringLiteral("SSH: ") + destination,
        { QStringLiteral("ssh"), QStringLiteral("-p"), fieldText("lineEdit_port"), destination });
}

void Kestrune::pushButtonConnectionsMenu()
{
    launchInTerminal(
        QStringLiteral("SSH: Connections Menu"), { homeFolder() + QLatin1String("/bin/kestrune-menu.sh") });
}

void Kestrune::pushButtonGenerateKey()
{
    if (!checkForm())
        return;
    setConfigVariables();
    // ssh-keygen makes the key's folder only when it is .ssh in the home of
    // the password database, not under another $HOME.
    // A folder it cannot write to would fail only after the passphrase was asked for twice.
    const QString keyFolder = QFileInfo(key_file).absolutePath();
    QString error;
    if (!makePrivateFolder(keyFolder, &error) || !isWritableFolder(keyFolder, &error)) {
        //: %1 is what went wrong, as the rest of the sentence: "cannot create the folder PATH: REASON."
        showStatus(tr("Not generated: %1").arg(error));
        return;
    }
    launchInTerminal(QStringLiteral("Generate SSH Keys: ") + user_hostname,
        { QStringLiteral("ssh-keygen"), QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"),
            QStringLiteral("4096"), QStringLiteral("-C"), QSysInfo::machineHostName(), QStringLiteral("-f"),
            key_file });
}

void Kestrune::pushButtonSendKey()
{
    if (!checkForm())
        return;
    setConfigVariables();
    if (!requireRegularFile(key_file, tr("Key file not found.")))
        return;
    launchInTerminal(
        QStringLiteral("Send SSH Key: ") + user_hostname, { QStringLiteral("ssh-copy-id"), QStringLiteral("-i"),
                                                              key_file, QStringLiteral("-p"), port, user_at_hostname });
}

void Kestrune::pushButtonTestKeys()
{
    if (!checkForm())
        return;
    setConfigVariables();
    if (!requireRegularFile(key_file, tr("Key file not found.")))
        return;
    // This key alone: with an agent or a default key that the host accepts,
    // the login would succeed even where this key was never installed.
    launchInTerminal(QStringLiteral("Send SSH Key: ") + user_hostname,
        { QStringLiteral("ssh"), QStringLiteral("-v"), QStringLiteral("-p"), port, QStringLiteral("-o"),
            QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-i"), key_file, user_at_hostname });
}
