#pragma once

#include <QString>
#include <QStringList>

// Quotes one word by the POSIX shell's rules, so that a shell (or GLib's
// g_shell_parse_argv, which the terminal uses for its -e command) reads it back
// as exactly this one word, whatever it contains.
QString shellQuote(const QString &word);

// Quotes each word and joins them with single spaces.
QString shellJoin(const QStringList &words);
