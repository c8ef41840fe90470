// What the window shows while a launch runs, Connect, Connections Menu, and
// the key actions, the host's key among them.

#include "gui/kestrune.h"

#include "core/system/filewriting.h"
#include "core/system/homefolder.h"
#include "gui/hostkeydialog.h"
#include "gui/statuslabel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSysInfo>

void Kestrune::showLaunches()
{
    if (!label_launchState)
        return;
    const QList<Launcher::Open> open = launcher->openLaunches();
    if (open.isEmpty()) {
        label_launchState->hide();
        fitHeightToTexts(this);
        return;
    }
    QString text;
    QStringList windows;
    for (const Launcher::Open &launch : open) {
        if (launch.mode == Launcher::Mode::LockWindows)
            text = launch.waitingFor;
        windows << launch.window;
    }
    if (text.isEmpty())
        //: The windows that the program opened and that are still open, in the order they opened: terminals by
        //: their titles, the editor by the file it holds; %1 is their list, "SSH: alice@gateway, SSH: bob@db1".
        text = tr("Open: %1.").arg(windows.join(QLatin1String(", ")));
    const bool shown = label_launchState->isVisible();
    label_launchState->setText(text);
    // A notification that shows is announced as it shows; one that changes
    // while shown, as it changes.
    if (shown)
        label_launchState->announce();
    else
        label_launchState->show();
    fitHeightToTexts(this);
}

Launcher::Mode Kestrune::launchMode() const
{
    return checkBox_keepFormUsable && checkBox_keepFormUsable->isChecked() ? Launcher::Mode::KeepWindowsUsable
                                                                           : Launcher::Mode::LockWindows;
}

bool Kestrune::isInUse(const QString &file, const QString &message)
{
    // By the file itself: two forms may derive one alias (user a-b with
    // host c, and user a with host b-c), and share its key and entry.
    const Launcher::Open open = launcher->launchUsing(file);
    if (open.id == 0)
        return false;
    // The editor's window is named by the file it holds: its messages name
    // the file alone.
    showStatus(open.window == file ? message.arg(file) : message.arg(file, open.window));
    return true;
}

void Kestrune::pushButtonConnectSsh()
{
    const HostForm form = this->form();
    if (!checkForm(form))
        return;
    // Connect keeps no derived names: with the form incomplete, the
    // saved-entry actions still act on the entry that was used last.
    const QString destination = form.derivedNames().user_at_hostname;
    launcher->startInTerminal(QStringLiteral("SSH: ") + destination,
        QStringList { QStringLiteral("ssh") } + form.jumpOptions()
            + QStringList { QStringLiteral("-p"), form.port, destination },
        launchMode());
}

void Kestrune::pushButtonHostKey()
{
    const HostForm form = this->form();
    if (!checkForm(form))
        return;
    // The destination as Connect reaches it.
    auto dialog = std::make_unique<HostKeyDialog>(QStringList { QStringLiteral("-p"), form.port } + form.jumpOptions()
                                                  + QStringList { form.derivedNames().user_at_hostname });
    if (!dialog->isLoaded())
        return;
    hostKeyWindow = std::move(dialog);
    connect(hostKeyWindow.get(), &HostKeyDialog::reported, this, &Kestrune::showStatus);
    hostKeyWindow->show();
}

void Kestrune::pushButtonConnectionsMenu()
{
    launcher->startInTerminal(QStringLiteral("SSH: Connections Menu"),
        { homeFolder() + QLatin1String("/bin/kestrune-menu.sh") }, launchMode());
}

void Kestrune::pushButtonGenerateKey()
{
    const HostForm form = this->form();
    if (!checkForm(form))
        return;
    names = form.derivedNames();
    //: "Not generated" qualifies the key (the key pair); %1 is the path of the key, %2 the title of the window
    //: that uses it.
    if (isInUse(names.key_file, tr("Not generated: %1 is still in use by the window \"%2\".")))
        return;
    // ssh-keygen makes the key's folder only when it is .ssh in the home of
    // the password database, not under another $HOME.
    // A folder it cannot write to would fail only after the passphrase was asked for twice.
    const QString keyFolder = QFileInfo(names.key_file).absolutePath();
    QString error;
    if (!makePrivateFolder(keyFolder, &error) || !isWritableFolder(keyFolder, &error)) {
        //: "Not generated" qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the
        //: rest of the sentence: "cannot create the folder PATH: REASON."
        showStatus(tr("Not generated: %1").arg(error));
        return;
    }
    launcher->startInTerminal(QStringLiteral("Generate SSH Keys: ") + names.user_hostname,
        QStringList { QStringLiteral("ssh-keygen") } + form.keyTypeOptions()
            + QStringList { QStringLiteral("-C"), QSysInfo::machineHostName(), QStringLiteral("-f"), names.key_file },
        launchMode(), names.key_file);
}

bool Kestrune::readyToUseKey(const HostForm &form, const QString &inUseMessage)
{
    if (!checkForm(form))
        return false;
    names = form.derivedNames();
    return requireRegularFile(names.key_file, tr("Key file not found.")) && !isInUse(names.key_file, inUseMessage);
}

void Kestrune::pushButtonSendKey()
{
    const HostForm form = this->form();
    //: "Not sent" qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.
    if (!readyToUseKey(form, tr("Not sent: %1 is still in use by the window \"%2\".")))
        return;
    // The password first: an agent's keys, offered first otherwise, can use
    // up the host's tries before the password prompt that installs a new
    // key. A host that takes no password still gets the agent's keys.
    launcher->startInTerminal(QStringLiteral("Send SSH Key: ") + names.user_hostname,
        QStringList { QStringLiteral("ssh-copy-id"), QStringLiteral("-i"), names.key_file }
            + form.jumpOptions(HostForm::JumpSpelling::ProxyJumpOption)
            + QStringList { QStringLiteral("-o"),
                QStringLiteral(
                    "PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey"),
                QStringLiteral("-p"), names.port, names.user_at_hostname },
        launchMode(), names.key_file);
}

void Kestrune::pushButtonTestKeys()
{
    const HostForm form = this->form();
    //: "Not tested" qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.
    if (!readyToUseKey(form, tr("Not tested: %1 is still in use by the window \"%2\".")))
        return;
    // The same title as Send Key's: the test belongs to sending the key, and
    // window rules and scripts that match that title keep matching it.
    // This key alone, and no password: with an agent or a default key that
    // the host accepts, or a password typed, the login would succeed even
    // where this key was never installed. And a test changes nothing: under
    // AddKeysToAgent in the user's configuration, ssh would add the key to
    // the agent, whose keys then use up the tries of the next host.
    launcher->startInTerminal(QStringLiteral("Send SSH Key: ") + names.user_hostname,
        QStringList { QStringLiteral("ssh"), QStringLiteral("-v") } + form.jumpOptions()
            + QStringList { QStringLiteral("-p"), names.port, QStringLiteral("-o"),
                QStringLiteral("IdentitiesOnly=yes"), QStringLiteral("-o"),
                QStringLiteral("PreferredAuthentications=publickey"), QStringLiteral("-o"),
                QStringLiteral("AddKeysToAgent=no"), QStringLiteral("-i"), names.key_file, names.user_at_hostname },
        launchMode(), names.key_file);
}
