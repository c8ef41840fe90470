#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

// The OpenSSH client configuration format, ssh_config, as OpenSSH 9.2 reads
// it: how a value is written so that ssh reads back exactly that value, and
// what ssh makes of a file for a host alias. The writer of host entries and
// their reader share these rules, so that the two cannot drift apart.

// Writing

// Whether value goes into an ssh_config line as it is.
bool isPlainConfigWord(const QString &value);

// One argument of an ssh_config line: a plain word as it is, anything else
// double-quoted, with \ and " escaped, which ssh undoes.
QString configWord(const QString &value);

// A value for a keyword that expands %-tokens (Hostname, IdentityFile), with
// each % written as %%, so that ssh reads it literally.
QString withoutPercentExpansion(QString value);

// Whether ssh reads alias, on a Host line, as a pattern: it holds a * or ?
// wildcard, or begins with a ! that negates.
bool isHostPattern(const QString &alias);

// Reading

// One line of a configuration file, split as ssh splits it: the keyword, then
// white space or one "=", then arguments separated by white space, where
// "..." and '...' quote, a backslash escapes a quote, a backslash or (outside
// quotes) a space, and a # at the start of an argument ends the line.
struct ConfigLine {
    enum Kind {
        Empty, // blank, or a comment
        Directive,
        Unterminated, // a quote is left open, which ssh refuses
    } kind
        = Empty;
    QByteArray keyword; // in lower case
    QList<QByteArray> arguments;
};
ConfigLine splitConfigLine(const QByteArray &line);

// Whether text matches pattern, in which * stands for any run of characters
// and ? for any one character.
bool matchesPattern(const QByteArray &text, const QByteArray &pattern);

// The port ssh reads value as: a number from 1 to 65535, or the number of a
// TCP service name ("https" is 443); 0 where ssh refuses the value.
int sshPort(const QByteArray &value);

// What ssh makes of one alias, reading one file alone.
struct AliasSettings {
    QString alias;
    QString hostname; // as the file spells it, %h and %% expanded; ssh reports it in lower case
    QString user;
    QString port; // as written when it is a number, else the number of its service
};

// For each alias named alone on a Host line of the configuration (one that
// ssh takes as a destination, and no pattern), what `ssh -G -F FILE ALIAS`
// reports for it, with localUser where the file sets no User. Nothing where ssh
// refuses the file. An alias whose values the file alone cannot tell (a Match
// exec command that ssh would run for it, an Include, host name
// canonicalisation) is left out, and so is one that ssh stops at (an unknown
// %-token in its Hostname).
QVector<AliasSettings> aliasesInConfig(const QByteArray &content, const QString &localUser);

// The line that makes ssh read every entry, for every host, when it stands
// before the first Host or Match line of ~/.ssh/config.
QByteArray includeLine();

// Whether content begins with includeLine(), followed by a line end or nothing.
bool beginsWithIncludeLine(const QByteArray &content);

// The content with includeLine() put first, followed by the old content byte
// for byte; the new line ends as the file's first line does (CRLF or LF).
QByteArray withIncludeLine(const QByteArray &content);

// Where ~/.ssh/config includes the entries in entryFolder (an absolute path):
// with "config.d/*", "~/.ssh/config.d/*" or the folder's own path, in any
// spelling, followed by "/*"; before its first Host or Match line, or only
// after one, where the line belongs to that block.
enum class IncludePlace { None, BeforeHostOrMatch, AfterHostOrMatch };
IncludePlace includePlace(const QByteArray &content, const QString &entryFolder);
