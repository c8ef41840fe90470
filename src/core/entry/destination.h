#pragma once

#include <QString>
#include <QStringList>

// Where a login goes: the user, the host, the port and the jump hosts, as
// the form holds them, as an entry names them, or as ssh resolves a name.
// The names of the per-host files follow from the user and the host.
struct Destination {
    QString user;
    QString hostname;
    QString port;
    // The hosts to go through, as ssh -J takes them; empty for none. It
    // takes no part in the entry's name or the paths.
    QString jumpHost;

    // The entry's alias, which names its file and its key: USER-HOST.
    QString entryName() const;
    // USER@HOST, as ssh and ssh-copy-id take the destination.
    QString userAtHost() const;
    // ~/.ssh/config.d/USER-HOST, below $HOME.
    QString entryPath() const;
    // ~/.ssh/USER-HOST, the private key; its public key has ".pub" added.
    QString keyPath() const;

    // What stops every action in the fields the names derive from (the
    // user, the host and the port), a sentence for each field in turn.
    QStringList nameProblems() const;
    // Whether there is none: the fields name an entry, whatever the jump
    // host holds.
    bool namesAnEntry() const;

    // How a program takes the jump host: ssh as -J JUMP; ssh-copy-id, which
    // has no -J and hands each -o on to ssh, as -o ProxyJump=JUMP.
    enum class JumpSpelling { DashJ, ProxyJumpOption };
    // The options that pass the jump host, or nothing without one.
    QStringList jumpOptions(JumpSpelling spelling = JumpSpelling::DashJ) const;
    // The destination as ssh's arguments, as Connect reaches it and as the
    // host key check asks about it: -p PORT [-J JUMP] USER@HOST.
    QStringList sshArguments() const;

    bool sameDestination(const Destination &other) const
    {
        return user == other.user && hostname == other.hostname && port == other.port && jumpHost == other.jumpHost;
    }
};
