#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The values that the client of OpenSSH 9.2 takes for its keywords. ssh checks
// the value of every line as it reads a file, whether the line applies to the
// destination or not, and refuses the whole file for one bad value.

enum class ValueCheck {
    Valid,
    Invalid, // ssh refuses the file
    Unchecked, // only ssh itself can tell
};

// Whether ssh takes arguments (and, for ProxyJump, the line's raw value) for
// keyword, in lower case. Host, Match and Include lines are the reader's own
// business and come out Unchecked here.
ValueCheck checkValue(const QByteArray &keyword, const QList<QByteArray> &arguments, const QByteArray &rawValue);

// The jump host that ssh reads from the raw value of a ProxyJump line, in the
// form `ssh -G` prints it; empty for none; nothing where ssh refuses the value
// or where only ssh can tell (unchecked is then set).
std::optional<QByteArray> proxyJumpForm(const QByteArray &rawValue, bool *unchecked);

// A time as ssh reads it (30, 1m, 1h30m), in seconds; -1 where ssh refuses it.
long long sshTime(const QByteArray &value);

// The options that `ssh -G` prints, one a line with its keyword in lower case
// first, by keyword; a keyword printed more than once (IdentityFile) gives its
// first value.
QHash<QByteArray, QString> printedOptions(const QByteArray &out);
