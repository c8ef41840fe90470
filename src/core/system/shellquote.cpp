#include "core/system/shellquote.h"

QString shellQuote(const QString &word)
{
    // Inside single quotes every character is literal except the closing quote,
    // so an embedded quote ends the quoted run, is escaped, and a new run starts.
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString shellJoin(const QStringList &words)
{
    QStringList quoted;
    quoted.reserve(words.size());
    for (const QString &word : words)
        quoted << shellQuote(word);
    return quoted.join(QLatin1Char(' '));
}
