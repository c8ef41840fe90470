#pragma once

#include "core/entry/destination.h"
#include "core/entry/hostentry.h"

#include <QString>
#include <QVector>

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

// What the main form holds: the destination as typed, the key type that
// Generate Key makes, and the forwards that Write Config gives the entry.
struct HostForm : Destination {
    KeyType keyType = KeyType::Rsa4096;
    // The forwards of the entry's tunnel, as typed ("-L 5432:localhost:5432");
    // empty for none.
    QString forwards;

    // Every problem of the form: first, for each field in turn, what stops
    // every action; then why no entry can carry the values, where the entry
    // would name the key at identityFile (none when it is empty), and why
    // it cannot carry the forwards.
    QVector<FormProblem> problems(const QString &identityFile = QString()) const;
    // The texts of the problems of that scope, in order.
    QStringList problemTexts(FormProblem::Scope scope, const QString &identityFile = QString()) const;

    // The entry that Write Config writes for the fields, naming the key at
    // identityFile (none when empty).
    HostEntry entry(const QString &identityFile) const;

    // ssh-keygen's options for the key type: its -t, and -b where it takes one.
    QStringList keyTypeOptions() const;
};
