#include "core/actions/requests.h"

#include "core/system/filewriting.h"
#include "core/system/homefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A request in a held terminal window.
Request inTerminal(const QString &title, const QStringList &command)
{
    Request request;
    request.title = title;
    request.command = command;
    return request;
}

// The request stopped by the form's problems, where it has any.
bool refusedByForm(const HostForm &form, Request *request)
{
    request->formProblems = form.problemTexts(FormProblem::EveryAction);
    return !request->formProblems.isEmpty();
}

// A symbolic link counts when it leads to a regular file; a folder does not.
void requireRegularFile(const QString &path, const QString &missing, Request *request)
{
    if (!QFileInfo(path).isFile())
        request->refusal = missing;
}

// Send Key and Test Keys: the key must be there, and free of any other window.
Request keyRequest(const HostForm &form, const QString &inUseRefusal)
{
    Request request;
    if (refusedByForm(form, &request))
        return request;
    request.entryDestination = form;
    request.file = form.keyPath();
    request.inUseRefusal = inUseRefusal;
    requireRegularFile(request.file, QCoreApplication::translate("Request", "Key file not found."), &request);
    return request;
}

// The actions on the saved entry: its file must be there.
Request savedEntryRequest(const Destination &entry, const QString &title, const QStringList &command)
{
    Request request = inTerminal(title, command);
    // With no entry used yet, no path either.
    const QString path = entry.namesAnEntry() ? entry.entryPath() : QString();
    request.entryDestination = entry;
    requireRegularFile(path, QCoreApplication::translate("Request", "Config file not found."), &request);
    return request;
}

} // namespace

Request connectRequest(const HostForm &form)
{
    // Connect keeps no entry: with the form incomplete, the actions on the
    // saved entry still act on the entry that was used last.
    Request request = inTerminal(QStringLiteral("SSH: ") + form.userAtHost(),
        QStringList { QStringLiteral("ssh") } + form.jumpOptions()
            + QStringList { QStringLiteral("-p"), form.port, form.userAtHost() });
    refusedByForm(form, &request);
    return request;
}

Request connectionsMenuRequest()
{
    return inTerminal(
        QStringLiteral("SSH: Connections Menu"), { homeFolder() + QLatin1String("/bin/kestrune-menu.sh") });
}

Request hostKeyRequest(const HostForm &form)
{
    Request request;
    request.mode = Request::Mode::HostKeyQuestion;
    // The destination as Connect reaches it.
    request.command = form.sshArguments();
    refusedByForm(form, &request);
    return request;
}

Request generateKeyRequest(const HostForm &form, const QString &machineName)
{
    Request request;
    if (refusedByForm(form, &request))
        return request;
    request = inTerminal(QStringLiteral("Generate SSH Keys: ") + form.entryName(),
        QStringList { QStringLiteral("ssh-keygen") } + form.keyTypeOptions()
            + QStringList { QStringLiteral("-C"), machineName, QStringLiteral("-f"), form.keyPath() });
    request.entryDestination = form;
    request.file = form.keyPath();
    //: "Not generated" qualifies the key (the key pair); %1 is the path of the key, %2 the title of the window
    //: that uses it.
    request.inUseRefusal
        = QCoreApplication::translate("Request", "Not generated: %1 is still in use by the window \"%2\".");
    // ssh-keygen makes the key's folder only when it is .ssh in the home of
    // the password database, not under another $HOME.
    // A folder it cannot write to would fail only after the passphrase was asked for twice.
    request.folder = QFileInfo(form.keyPath()).absolutePath();
    //: "Not generated" qualifies the key (the key pair), which was not generated; %1 is what went wrong, as the
    //: rest of the sentence: "cannot create the folder PATH: REASON."
    request.folderRefusal = QCoreApplication::translate("Request", "Not generated: %1");
    return request;
}

Request sendKeyRequest(const HostForm &form)
{
    //: "Not sent" qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.
    Request request = keyRequest(
        form, QCoreApplication::translate("Request", "Not sent: %1 is still in use by the window \"%2\"."));
    if (!request.formProblems.isEmpty())
        return request;
    // The password first: an agent's keys, offered first otherwise, can use
    // up the host's tries before the password prompt that installs a new
    // key. A host that takes no password still gets the agent's keys.
    request.title = QStringLiteral("Send SSH Key: ") + form.entryName();
    request.command = QStringList { QStringLiteral("ssh-copy-id"), QStringLiteral("-i"), form.keyPath() }
                      + form.jumpOptions(Destination::JumpSpelling::ProxyJumpOption)
                      + QStringList { QStringLiteral("-o"),
                            QStringLiteral("PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,"
                                           "hostbased,publickey"),
                            QStringLiteral("-p"), form.port, form.userAtHost() };
    return request;
}

Request testKeysRequest(const HostForm &form)
{
    //: "Not tested" qualifies the key; %1 is the path of the key, %2 the title of the window that uses it.
    Request request = keyRequest(
        form, QCoreApplication::translate("Request", "Not tested: %1 is still in use by the window \"%2\"."));
    if (!request.formProblems.isEmpty())
        return request;
    // The same title as Send Key's: the test belongs to sending the key, and
    // window rules and scripts that match that title keep matching it.
    // This key alone, and no password: with an agent or a default key that
    // the host accepts, or a password typed, the login would succeed even
    // where this key was never installed. And a test changes nothing: under
    // AddKeysToAgent in the user's configuration, ssh would add the key to
    // the agent, whose keys then use up the tries of the next host.
    request.title = QStringLiteral("Send SSH Key: ") + form.entryName();
    request.command
        = QStringList { QStringLiteral("ssh"), QStringLiteral("-v") } + form.jumpOptions()
          + QStringList { QStringLiteral("-p"), form.port, QStringLiteral("-o"), QStringLiteral("IdentitiesOnly=yes"),
                QStringLiteral("-o"), QStringLiteral("PreferredAuthentications=publickey"), QStringLiteral("-o"),
                QStringLiteral("AddKeysToAgent=no"), QStringLiteral("-i"), form.keyPath(), form.userAtHost() };
    return request;
}

QString entryIdentityFile(const QString &alias, bool addKey)
{
    const QString key = keyFile(alias);
    return addKey && QFileInfo(key).isFile() ? key : QString();
}

Request writeConfigRequest(const HostForm &form, bool addKey, const std::optional<NamedHost> &named)
{
    Request request;
    request.mode = Request::Mode::WriteEntry;
    if (refusedByForm(form, &request))
        return request;
    request.entryDestination = form;
    request.entry = form.entry(entryIdentityFile(form.entryName(), addKey));
    // ssh applies the user's block for the name typed, never to the alias:
    // the entry says where that block leads.
    const bool elsewhere = named && !named->leadsTo.hostname.isEmpty()
                           && named->leadsTo.hostname.compare(form.hostname, Qt::CaseInsensitive) != 0;
    if (elsewhere || (named && !named->hostKeyAlias.isEmpty())) {
        HostForm way = form;
        if (way.jumpHost.isEmpty())
            way.jumpHost = named->leadsTo.jumpHost;
        const bool carried
            = !(form.jumpHost.isEmpty() && named->proxyCommand) && way.problemTexts(FormProblem::EveryAction).isEmpty();
        if (carried) {
            request.entry.hostname = elsewhere ? named->leadsTo.hostname : form.hostname;
            request.entry.jumpHost = way.jumpHost;
            request.entry.hostKeyAlias = named->hostKeyAlias;
            if (elsewhere)
                //: %1 is the host as typed in the form, a name of the user's own; %2 the host its Host block names.
                request.leadsTo = QCoreApplication::translate("Request", "%1 is %2 in your ssh configuration.")
                                      .arg(form.hostname, named->leadsTo.hostname);
        }
    }
    request.file = request.entry.path();
    // The editor would save its own text over the entry written now.
    //: "Not saved" qualifies the host entry; %1 is the path of the entry file, which the editor holds.
    request.inUseRefusal = QCoreApplication::translate("Request", "Not saved: %1 is still open in the editor.");
    // A value that cannot be written is reported now, not after a confirmation.
    QString problem = request.entry.problem();
    if (problem.isEmpty())
        problem = readForwards(form.forwards).problem;
    if (!problem.isEmpty())
        //: "Not saved" qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: "the
        //: host contains a line break."
        request.refusal = QCoreApplication::translate("Request", "Not saved: %1").arg(problem);
    return request;
}

Destination savedEntry(const HostForm &form, const Destination &lastUsed)
{
    return form.namesAnEntry() ? Destination(form) : lastUsed;
}

Request testConfigRequest(const Destination &entry)
{
    return savedEntryRequest(
        entry, QStringLiteral("SSH: ") + entry.entryName(), { QStringLiteral("ssh"), entry.entryName() });
}

Request viewConfigRequest(const Destination &entry)
{
    return savedEntryRequest(entry, QStringLiteral("View SSH Config File: ") + entry.entryPath(),
        { QStringLiteral("cat"), entry.entryPath() });
}

Request editConfigRequest(const Destination &entry)
{
    Request request = savedEntryRequest(entry, QString(), {});
    request.mode = Request::Mode::Editor;
    request.file = entry.entryPath();
    //: "Not opened" qualifies the host entry; %1 is the path of the entry file, which an editor holds already.
    request.inUseRefusal = QCoreApplication::translate("Request", "Not opened: %1 is still open in the editor.");
    return request;
}

Request removeConfigRequest(const Destination &entry)
{
    Request request = savedEntryRequest(entry, QString(), {});
    request.mode = Request::Mode::RemoveEntry;
    request.file = entry.entryPath();
    // The editor would save its own text where the entry was.
    //: "Not removed" qualifies the host entry; %1 is the path of the entry file, which the editor holds.
    request.inUseRefusal = QCoreApplication::translate("Request", "Not removed: %1 is still open in the editor.");
    return request;
}

Request openTunnelRequest(const Destination &entry)
{
    const QString alias = entry.entryName();
    Request request = savedEntryRequest(
        entry, QStringLiteral("Tunnel: ") + alias, { QStringLiteral("ssh"), HostEntry::tunnelAliasOf(alias) });
    if (request.isRefused())
        return request;
    QFile file(entry.entryPath());
    if (!file.open(QIODevice::ReadOnly) || !readHostEntry(file.readAll(), alias, accountName()).hasTunnel)
        request.refusal = QCoreApplication::translate(
            "Request", "This entry holds no forwards: fill in Forwards, then Write Config.");
    request.oneWindow = true;
    //: "Not opened" qualifies the tunnel; %1 is the title of the window that holds the entry's tunnel open.
    request.inUseRefusal = QCoreApplication::translate(
        "Request", "Not opened: the tunnel of this entry is still open in the window \"%1\".");
    return request;
}

QString prepareFolder(const Request &request)
{
    if (request.folder.isEmpty())
        return {};
    QString error;
    if (!makePrivateFolder(request.folder, &error) || !isWritableFolder(request.folder, &error))
        return request.folderRefusal.arg(error);
    return {};
}
