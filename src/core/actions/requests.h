#pragma once

#include "core/entry/hostform.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one action asks for, built from the form alone: the program it
// starts and how, the files it uses, or what stops it. Building a request
// reads whether files exist (Open Tunnel reads the entry too) and changes
// nothing; the window refuses it, or
// hands it to the launcher, the host key dialog or the entry writer.
struct Request {
    enum class Mode {
        Terminal, // command runs in a held terminal window titled title
        Editor, // file opens in the text editor
        HostKeyQuestion, // command is the destination ssh asks for its host key
        WriteEntry, // entry is written to its file, once confirmed where one exists
        RemoveEntry, // file goes to the Trash, once confirmed, with what the confirmation adds
    };
    Mode mode = Mode::Terminal;
    QString title;
    // The program first, then its arguments, each reaching it as one.
    QStringList command;
    // The key or entry file it uses, which no other window may hold
    // meanwhile; empty for none.
    QString file;
    // The refusal where an open window uses file: %1 is the file, %2 the
    // window's title (none where the window is the editor holding the file);
    // where oneWindow is set, %1 is the title of the window open already.
    QString inUseRefusal;
    // Whether no other window of this title may be open meanwhile: a second
    // tunnel of an entry would find its ports taken. It holds no file, so
    // the other actions on the entry go on beside it.
    bool oneWindow = false;
    // A folder to make (mode 0700) before the program starts; empty for none.
    QString folder;
    // The refusal where that folder cannot be made or written: %1 is why.
    QString folderRefusal;
    // WriteEntry: the entry, which names its file; and where the form's host
    // leads, as a sentence, where it is a name of the user's that leads
    // elsewhere ("db01 is 10.73.3.2 in your ssh configuration.").
    HostEntry entry;
    QString leadsTo;
    // The entry this action acts on, which the actions on the saved entry
    // fall back on while the form names none; none where it acts on no entry.
    std::optional<Destination> entryDestination;

    // What stops it: the form's problems, one sentence each, for the notice;
    QStringList formProblems;
    // or a sentence for the status line.
    QString refusal;

    bool isRefused() const { return !formProblems.isEmpty() || !refusal.isEmpty(); }
};

// Session actions.
Request connectRequest(const HostForm &form);
Request connectionsMenuRequest();
// What Verify Host Key asks ssh about: the destination as Connect reaches it.
Request hostKeyRequest(const HostForm &form);

// Key actions. machineName is the comment the new key gets.
Request generateKeyRequest(const HostForm &form, const QString &machineName);
Request sendKeyRequest(const HostForm &form);
Request testKeysRequest(const HostForm &form);

// Where the user's own configuration takes the form's host: the Hostname and
// jump host of its Host block, and whether a ProxyCommand takes its way in.
struct NamedHost {
    Destination leadsTo;
    bool proxyCommand = false;
    QString hostKeyAlias; // where the block names one
};

// Write Config: the entry for the form, which names the key where addKey is
// set and the key exists. Where the host is a name of the user's own whose
// block leads elsewhere (named), the entry holds what makes its alias arrive
// there too: that Hostname, the block's jump host where the form names none,
// and its HostKeyAlias, under which ssh checks the host's key. A way in that
// the entry cannot carry (a ProxyCommand, a jump host that the form's check
// refuses) leaves the host as typed.
Request writeConfigRequest(const HostForm &form, bool addKey, const std::optional<NamedHost> &named = std::nullopt);
// The key an entry of that alias names: none unless addKey is set and the
// key exists, read as the entry is written.
QString entryIdentityFile(const QString &alias, bool addKey);

// The entry that the actions on the saved entry act on: the form's where it
// names one, else lastUsed, the one an action used last (none yet: empty).
Destination savedEntry(const HostForm &form, const Destination &lastUsed);
Request testConfigRequest(const Destination &entry);
Request viewConfigRequest(const Destination &entry);
Request editConfigRequest(const Destination &entry);
Request removeConfigRequest(const Destination &entry);
// Open Tunnel: ssh ALIAS-tunnel, which opens the forwards of the entry's
// tunnel; refused where the entry holds none.
Request openTunnelRequest(const Destination &entry);

// Makes the request's folder where it names one; returns its refusal where
// the folder cannot be made or written to, else an empty string.
QString prepareFolder(const Request &request);
