#pragma once

#include "core/entry/hostentry.h"

#include <QString>
#include <QVector>

// The names that follow from the form: the entry's alias, the destination,
// and the paths of the entry and of the key, with the values they came from.
struct DerivedNames {
    QString user_hostname; // the alias: USER-HOST
    QString user_at_hostname; // the destination: USER@HOST
    QString config_file; // ~/.ssh/config.d/ALIAS
    QString key_file; // ~/.ssh/ALIAS, the private key
    QString user;
    QString hostname;
    QString port;
    QString jumpHost;
};

// A problem of the form, as a sentence that names the field.
struct FormProblem {
    enum Scope {
        EveryAction, // no action that needs a host can run: shown in the notice
        Entry, // no entry can carry the values: the rest of "Not saved: ..."
    };
    Scope scope;
    QString text;
};

// The kinds of key pair that Generate Key makes, in the order the form offers them.
enum class KeyType {
    Rsa4096,
    Ed25519,
    Ed25519SecurityKey, // on a FIDO2 security key
};

// The names that follow from an entry's values, with the paths below $HOME.
DerivedNames derivedNames(const QString &user, const QString &hostname, const QString &port, const QString &jumpHost);

// What the main form holds: the connection fields as typed, and the key type.
struct HostForm {
    QString user;
    QString hostname;
    QString port;
    KeyType keyType = KeyType::Rsa4096;
    // The hosts to go through, as ssh -J takes them; empty for none. It
    // takes no part in the alias, the entry's path or the key's.
    QString jumpHost;

    // Every problem of the form: first, for each field in turn, what stops
    // every action; then why no entry can carry the values, where the entry
    // would name the key at identityFile (none when it is empty).
    QVector<FormProblem> problems(const QString &identityFile = QString()) const;
    // The texts of the problems of that scope, in order.
    QStringList problemTexts(FormProblem::Scope scope, const QString &identityFile = QString()) const;
    // Whether the fields name an entry: the user, host and port, from which
    // the names derive, have no problem (whatever the jump host holds).
    bool namesAnEntry() const;

    // The names that follow from the fields, with the paths below $HOME.
    DerivedNames derivedNames() const;
    // The entry that Write Config writes for the fields, naming the key at
    // identityFile (none when empty).
    HostEntry entry(const QString &identityFile) const;

    // ssh-keygen's options for the key type: its -t, and -b where it takes one.
    QStringList keyTypeOptions() const;
    // How a program takes the jump host: ssh as -J JUMP; ssh-copy-id, which
    // has no -J and hands each -o on to ssh, as -o ProxyJump=JUMP.
    enum class JumpSpelling { DashJ, ProxyJumpOption };
    // The options that pass the jump host, or nothing without one.
    QStringList jumpOptions(JumpSpelling spelling = JumpSpelling::DashJ) const;
};
