// What the window shows while a launch runs, Connect, Connections Menu, and
// the key actions.

#include "kestrune.h"

#include "homefolder.h"
#include "hostentry.h"

#include "statuslabel.h"

#include <QFileInfo>
#include <QSysInfo>

// While a launch runs, the window says which window it waits for.
void Kestrune::showLaunch(const QString &waitingFor)
{
    if (!label_launchState)
        return;
    label_launchState->setText(waitingFor);
    // A notification that shows is announced as it shows.
    label_launchState->show();
    growToFitTexts(this);
}

void Kestrune::hideLaunch()
{
    if (label_launchState)
        label_launchState->hide();
}

void Kestrune::pushButtonConnectSsh()
{
    if (!checkForm())
        return;
    const QString destination = fieldText("lineEdit_user") + QLatin1Char('@') + fieldText("lineEdit_hostname");
    launcher->startInTerminal(QStringLiteral("SSH: ") + destination,
        { QStringLiteral("ssh"), QStringLiteral("-p"), fieldText("lineEdit_port"), destination });
}

void Kestrune::pushButtonConnectionsMenu()
{
    launcher->startInTerminal(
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
        //: "Not generated" qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the
        //: rest of the sentence: "cannot create the folder PATH: REASON."
        showStatus(tr("Not generated: %1").arg(error));
        return;
    }
    launcher->startInTerminal(QStringLiteral("Generate SSH Keys: ") + user_hostname,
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
    launcher->startInTerminal(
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
    launcher->startInTerminal(QStringLiteral("Send SSH Key: ") + user_hostname,
        { QStringLiteral("ssh"), QStringLiteral("-v"), QStringLiteral("-p"), port, QStringLiteral("-o"),
            QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-i"), key_file, user_at_hostname });
}
