#pragma once

#include <QString>
#include <QVector>

// What ssh makes of one alias, reading one file alone.
struct AliasSettings {
    QString alias;
    QString hostname; // as the file spells it, %h and %% expanded, a numeric IPv4 address in its canonical form; ssh
                      // reports it in lower case
    QString user;
    QString port; // as written when it is a number, else the number of its service
    QString jumpHost; // ProxyJump as written, unless a ProxyCommand comes first; empty for none
    QString identityFile; // the first IdentityFile as written (%% stays %%); empty for none
};

// For each alias named on a Host line of the configuration (one that ssh
// takes as a destination, and no pattern, alone or beside others), what `ssh -G -F FILE ALIAS`
// reports for it, with localUser where the file sets no User. Nothing where ssh
// refuses the file. An alias whose values the file alone cannot tell (a Match
// exec command that ssh would run for it, an Include, host name
// canonicalisation) is left out, and so is one that ssh stops at (an unknown
// %-token in its Hostname).
QVector<AliasSettings> aliasesInConfig(const QByteArray &content, const QString &localUser);
