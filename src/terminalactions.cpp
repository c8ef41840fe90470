// The one way programs are started (in a held terminal window, or directly),
// Connect, Connections Menu, and the key actions.

#include "kestrune.h"

#include "homefolder.h"
#include "hostentry.h"
#include "shellquote.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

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
    QProcess process;
    // A stdin pipe that is never closed would hang a child that reads it.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        //: A message on standard error; %1 is a program's name, %2 the reason.
        qWarning("%s", qPrintable(tr("kestrune: cannot start %1: %2").arg(program, process.errorString())));
        return;
    }
    // Blocks the window on purpose until the program ends; its status is not
    // examined, since the held terminal window is where its outcome shows.
    process.waitForFinished(-1);
    dropInputReceivedMeanwhile();
}

// The window system keeps the clicks and keys that reach the blocked windows,
// and hands them over once the launch returns. Run then, they would start
// actions the user no longer sees coming (a second key generator, a write),
// so they are taken off the queue here and dropped.
void Kestrune::dropInputReceivedMeanwhile()
{
    qApp->installEventFilter(this);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
}

bool Kestrune::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return QDialog::eventFilter(watched, event);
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
    launchInTerminal(QStringLiteral("Send SSH Key: ") + user_hostname,
        { QStringLiteral("ssh-copy-id"), QStringLiteral("-i"), key_file, QStringLiteral("-p"), port, user_at_hostname });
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
