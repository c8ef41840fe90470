#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The syntax of the OpenSSH client configuration format, ssh_config, as
// OpenSSH 9.2 reads it: how a line splits into words, how a value is written
// so that ssh reads back exactly that value, its % escapes, its patterns and
// its ports. The writer of host entries and the readers share these rules, so
// that the two cannot drift apart.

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
    QByteArray rawValue; // the text after the keyword and its separator, as it stands, which ProxyJump reads
};
ConfigLine splitConfigLine(const QByteArray &line);

// The words of a Match line's criteria, from the raw value after "Match", as
// ssh splits them, by simpler rules than other lines: at white space or one
// "=", a "..." quoting (the quotes go, even within a word), no other quote
// and no backslash; an empty word ends them. None where a quote is left open.
std::optional<QList<QByteArray>> splitMatchWords(const QByteArray &rawValue);

// Whether the client of OpenSSH 9.2 knows keyword (in lower case); it refuses
// a file with any other.
bool isKnownKeyword(const QByteArray &keyword);

// The text with ASCII letters in lower case, as ssh compares keywords and hosts.
QByteArray lowered(QByteArray text);

// Whether text matches pattern, in which * stands for any run of characters
// and ? for any one character.
bool matchesPattern(const QByteArray &text, const QByteArray &pattern);

// A comma-separated list of patterns, each of which a leading ! negates, as
// Match and IgnoreUnknown take them: 1 when text matches a pattern and no
// negated one, -1 when it matches a negated one, 0 otherwise.
int matchesPatternList(const QByteArray &text, const QByteArray &list);

// Host patterns, separated by white space: a match, and no negated match.
// ssh reads them up to the first negated one that matches; an empty pattern
// that it reaches stops it, and gives none.
std::optional<bool> hostLineMatches(const QList<QByteArray> &patterns, const QByteArray &host);

// A Hostname value with %% and %h (the alias) expanded; none for any other
// token, at which ssh stops.
std::optional<QByteArray> expandHostname(const QByteArray &value, const QByteArray &alias);

// Ports: the one parser of them, for what ssh reads and what an entry writes.

// The port ssh reads value as: a number from 1 to 65535, or the number of a
// TCP service name ("https" is 443); 0 where ssh refuses the value.
int sshPort(const QByteArray &value);

// Whether port is a port number that an entry can carry as typed: ASCII digits
// for 1 to 65535.
bool isValidPort(const QString &port);

// Whether text is one or more ASCII digits.
bool isAsciiDigits(const QByteArray &text);

// Hosts

// A host as ssh -G reports it: a numeric address in ssh's own canonical form
// (0022 is 0.0.0.18, 127.1 is 127.0.0.1), unless that differs from the text
// in case alone; any other host as it is spelt.
QString numericHostForm(const QString &host);
