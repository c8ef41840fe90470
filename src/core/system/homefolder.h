#pragma once

#include <QString>

// The user's home folder: $HOME, or, where it is unset or empty, the account's
// home in the password database, as ssh and GLib do. (Qt would use "/".)
QString homeFolder();

// The home of this account in the password database, which is where ssh reads
// ~/.ssh/config whatever $HOME says; empty when the account has none.
QString accountHome();

// The name of this account in the password database, which ssh uses as the
// user where an entry names none.
QString accountName();

// The places in ~/.ssh (below homeFolder()) where the entries, their keys and
// the user's own configuration are.
QString entryFolder(); // ~/.ssh/config.d
QString entryFile(const QString &alias); // ~/.ssh/config.d/ALIAS
QString keyFile(const QString &alias); // ~/.ssh/ALIAS, the private key
QString userConfigFile(); // ~/.ssh/config
