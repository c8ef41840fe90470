#pragma once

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

// What the main form holds: the connection fields as typed.
struct HostForm {
    QString user;
    QString hostname;
    QString port;

    // Every problem of the form: first, for each field in turn, what stops
    // every action; then why no entry can carry the values, where the entry
    // would name the key at identityFile (none when it is empty).
    QVector<FormProblem> problems(const QString &identityFile = QString()) const;
    // The texts of the problems of that scope, in order.
    QStringList problemTexts(FormProblem::Scope scope, const QString &identityFile = QString()) const;
    // Whether every action can run: no problem stops them all.
    bool isComplete() const;

    // The names that follow from the fields, with the paths below $HOME.
    DerivedNames derivedNames() const;
};
