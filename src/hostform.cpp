/*
 * Checks the three connection fields of a HostForm and derives names and key-generation options
 * from them. problems() first reports, for each field in turn, at most one problem that stops
 * every action, then adds the verdict of hostEntryProblem on the entry the derived alias would
 * name. problemTexts filters that list by scope, and isComplete keeps only the every-action texts.
 * derivedNames builds the alias, destination and paths from the fields as typed.
 */
#include "hostform.h"

#include "homefolder.h"
#include "hostentry.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context "HostForm" matches the QT_TRANSLATE_NOOP marks below, so the marked sentences are
// found at lookup.
QString translated(const char *text)
{
    return QCoreApplication::translate("HostForm", text);
}

} // namespace

QVector<FormProblem> HostForm::problems(const QString &identityFile) const
{
    // One sentence for each field and problem, so that each translates whole.
    const struct {
        // Bound to the member itself, so the table reads the fields' current values.
        const QString &text;
        const char *empty;
        const char *slash; // none: the field takes no part in the derived names
        const char *dash;
    } fields[] = {
        { user, QT_TRANSLATE_NOOP("HostForm", "The user is empty."),
            QT_TRANSLATE_NOOP(
                "HostForm", "The user contains \"/\", which would put its entry and key files outside their folders."),
            QT_TRANSLATE_NOOP("HostForm", "The user begins with \"-\", which a tool would take for an option.") },
        { hostname, QT_TRANSLATE_NOOP("HostForm", "The host is empty."),
            QT_TRANSLATE_NOOP(
                "HostForm", "The host contains \"/\", which would put its entry and key files outside their folders."),
            QT_TRANSLATE_NOOP("HostForm", "The host begins with \"-\", which a tool would take for an option.") },
        { port, QT_TRANSLATE_NOOP("HostForm", "The port is empty."), nullptr, nullptr },
    };
    QVector<FormProblem> found;
    for (const auto &f : fields) {
        // The else-if chain keeps one problem per field: a user "-a/b" gets only the "/" sentence.
        if (f.text.isEmpty())
            found.append({ FormProblem::EveryAction, translated(f.empty) });
        else if (f.slash && f.text.contains(QLatin1Char('/')))
            found.append({ FormProblem::EveryAction, translated(f.slash) });
        else if (f.dash && f.text.startsWith(QLatin1Char('-')))
            found.append({ FormProblem::EveryAction, translated(f.dash) });
    }
    // Runs even when a field has a problem: an empty user still yields the alias "-host" for the
    // entry check.
    const DerivedNames names = derivedNames();
    const QString entryProblem = hostEntryProblem(names.user_hostname, hostname, user, port, identityFile);
    if (!entryProblem.isEmpty())
        found.append({ FormProblem::Entry, entryProblem });
    return found;
}

QStringList HostForm::problemTexts(FormProblem::Scope scope, const QString &identityFile) const
{
    QStringList texts;
    for (const FormProblem &problem : problems(identityFile)) {
        if (problem.scope == scope)
            texts << problem.text;
    }
    return texts;
}

bool HostForm::isComplete() const
{
    // Entry problems are filtered out here, so the empty default identityFile does not affect the
    // result.
    return problemTexts(FormProblem::EveryAction).isEmpty();
}

DerivedNames HostForm::derivedNames() const
{
    DerivedNames names;
    names.user = user;
    names.hostname = hostname;
    names.port = port;
    // User "ann" and host "box" give the alias "ann-box" and the destination "ann@box".
    names.user_hostname = user + QLatin1Char('-') + hostname;
    names.user_at_hostname = user + QLatin1Char('@') + hostname;
    names.config_file = entryFile(names.user_hostname);
    names.key_file = keyFile(names.user_hostname);
    return names;
}

QStringList HostForm::keyTypeOptions() const
{
    // Rsa4096 breaks to the final return, which also serves any value no case names.
    switch (keyType) {
    case KeyType::Ed25519:
        return { QStringLiteral("-t"), QStringLiteral("ed25519") };
    case KeyType::Ed25519SecurityKey:
        return { QStringLiteral("-t"), QStringLiteral("ed25519-sk") };
    case KeyType::Rsa4096:
        break;
    }
    return { QStringLiteral("-t"), QStringLiteral("rsa"), QStringLiteral("-b"), QStringLiteral("4096") };
}
