/*
 * Checks the main form's values and builds what its actions need from them: the host entry, and
 * the options ssh-keygen gets for the chosen key type. problems() gathers the name and jump-host
 * problems, which block every action, before the entry's and the forwards', and problemTexts()
 * filters that list by scope, keeping its order. entry() copies the destination and takes the
 * forwards that readForwards() parses from the typed text.
 */
#include "core/entry/hostform.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString formText(const char *text)
{
    return QCoreApplication::translate("HostForm", text);
}

// Why ssh would not take the value as typed as a jump host, or none. ssh
// turns it into a command that a shell runs (ProxyJump becomes a
// ProxyCommand, which also expands %-tokens), so beyond what ssh refuses,
// a value holds only what names a host: letters, digits and . - _ @ : [ ] /,
// with commas between the hops.
QString jumpHostProblem(const QString &value)
{
    if (value.isEmpty())
        return {};
    for (const QChar c : value) {
        if (c.isSpace())
            return formText(
                QT_TRANSLATE_NOOP("HostForm", "The jump host contains white space, which would split it in two."));
        if (c.category() == QChar::Other_Control)
            return formText(
                QT_TRANSLATE_NOOP("HostForm", "The jump host contains a control character, which no host name holds."));
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return formText(QT_TRANSLATE_NOOP(
                "HostForm", "The jump host contains a quote or a backslash, which ssh would read as quoting."));
    }
    if (value.startsWith(QLatin1Char('-')))
        return formText(
            QT_TRANSLATE_NOOP("HostForm", "The jump host begins with \"-\", which ssh would take for an option."));
    // Splitting keeps empty pieces: "a,,b" gives "a", "", "b", and ",a" or "a," gives an empty
    // first or last piece, so each case is found.
    if (value.split(QLatin1Char(',')).contains(QString()))
        return formText(QT_TRANSLATE_NOOP("HostForm", "The jump host has an empty hop: a comma at its start or end, "
                                                      "or two commas in a row."));
    // This loop runs only once the earlier checks pass, so a space, control character or quote
    // gets its own sentence rather than this general one.
    for (const QChar c : value) {
        if (!c.isLetterOrNumber() && !QStringLiteral(".-_@:[]/,").contains(c))
            //: %1 is the character, such as "%" or "*".
            return formText(QT_TRANSLATE_NOOP("HostForm",
                                "The jump host contains \"%1\", which ssh would not pass on as typed: it belongs "
                                "in no host name."))
                .arg(c);
    }
    return {};
}

} // namespace

QVector<FormProblem> HostForm::problems(const QString &identityFile) const
{
    QVector<FormProblem> found;
    for (const QString &text : nameProblems())
        found.append({ FormProblem::EveryAction, text });
    const QString jumpProblem = jumpHostProblem(jumpHost);
    if (!jumpProblem.isEmpty())
        found.append({ FormProblem::EveryAction, jumpProblem });
    // The entry is built with identityFile, so whether a key is named changes what
    // HostEntry::problem() finds.
    const QString entryProblem = entry(identityFile).problem();
    if (!entryProblem.isEmpty())
        found.append({ FormProblem::Entry, entryProblem });
    const QString forwardsProblem = readForwards(forwards).problem;
    if (!forwardsProblem.isEmpty())
        found.append({ FormProblem::Entry, forwardsProblem });
    return found;
}

QStringList HostForm::problemTexts(FormProblem::Scope scope, const QString &identityFile) const
{
    QStringList texts;
    // problems() is computed afresh on each call; no result is kept between calls.
    for (const FormProblem &problem : problems(identityFile)) {
        if (problem.scope == scope)
            texts << problem.text;
    }
    return texts;
}

HostEntry HostForm::entry(const QString &identityFile) const
{
    HostEntry entry;
    // Assigning through the base reference copies only the Destination part of the form; keyType
    // and the typed forwards text are not carried over.
    static_cast<Destination &>(entry) = *this;
    entry.alias = entryName();
    entry.identityFile = identityFile;
    entry.forwards = readForwards(forwards).forwards;
    return entry;
}

QStringList HostForm::keyTypeOptions() const
{
    switch (keyType) {
    case KeyType::Ed25519:
        return { QStringLiteral("-t"), QStringLiteral("ed25519") };
    case KeyType::Ed25519SecurityKey:
        return { QStringLiteral("-t"), QStringLiteral("ed25519-sk") };
    case KeyType::Rsa4096:
        // The break falls through to the return after the switch, so RSA gives "-t rsa -b 4096",
        // and so does any value outside the enum.
        break;
    }
    return { QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("4096") };
}
