#include "core/entry/hostform.h"

#include "core/system/homefolder.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString translated(const char *text)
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
            return translated(
                QT_TRANSLATE_NOOP("HostForm", "The jump host contains white space, which would split it in two."));
        if (c.category() == QChar::Other_Control)
            return translated(
                QT_TRANSLATE_NOOP("HostForm", "The jump host contains a control character, which no host name holds."));
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return translated(QT_TRANSLATE_NOOP(
                "HostForm", "The jump host contains a quote or a backslash, which ssh would read as quoting."));
    }
    if (value.startsWith(QLatin1Char('-')))
        return translated(
            QT_TRANSLATE_NOOP("HostForm", "The jump host begins with \"-\", which ssh would take for an option."));
    if (value.split(QLatin1Char(',')).contains(QString()))
        return translated(QT_TRANSLATE_NOOP("HostForm", "The jump host has an empty hop: a comma at its start or end, "
                                                        "or two commas in a row."));
    for (const QChar c : value) {
        if (!c.isLetterOrNumber() && !QStringLiteral(".-_@:[]/,").contains(c))
            //: %1 is the character, such as "%" or "*".
            return translated(QT_TRANSLATE_NOOP("HostForm",
                                  "The jump host contains \"%1\", which ssh would not pass on as typed: it belongs "
                                  "in no host name."))
                .arg(c);
    }
    return {};
}

// What stops every action in the fields that the names derive from: the
// user, the host and the port.
QVector<FormProblem> nameProblems(const QString &user, const QString &hostname, const QString &port)
{
    // One sentence for each field and problem, so that each translates whole.
    const struct {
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
        if (f.text.isEmpty())
            found.append({ FormProblem::EveryAction, translated(f.empty) });
        else if (f.slash && f.text.contains(QLatin1Char('/')))
            found.append({ FormProblem::EveryAction, translated(f.slash) });
        else if (f.dash && f.text.startsWith(QLatin1Char('-')))
            found.append({ FormProblem::EveryAction, translated(f.dash) });
    }
    return found;
}

} // namespace

QVector<FormProblem> HostForm::problems(const QString &identityFile) const
{
    QVector<FormProblem> found = nameProblems(user, hostname, port);
    const QString jumpProblem = jumpHostProblem(jumpHost);
    if (!jumpProblem.isEmpty())
        found.append({ FormProblem::EveryAction, jumpProblem });
    const QString entryProblem = entry(identityFile).problem();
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

bool HostForm::namesAnEntry() const
{
    return nameProblems(user, hostname, port).isEmpty();
}

DerivedNames HostForm::derivedNames() const
{
    return ::derivedNames(user, hostname, port, jumpHost);
}

HostEntry HostForm::entry(const QString &identityFile) const
{
    HostEntry entry;
    entry.alias = derivedNames().user_hostname;
    entry.hostname = hostname;
    entry.user = user;
    entry.port = port;
    entry.jumpHost = jumpHost;
    entry.identityFile = identityFile;
    return entry;
}

DerivedNames derivedNames(const QString &user, const QString &hostname, const QString &port, const QString &jumpHost)
{
    DerivedNames names;
    names.user = user;
    names.hostname = hostname;
    names.port = port;
    names.jumpHost = jumpHost;
    names.user_hostname = user + QLatin1Char('-') + hostname;
    names.user_at_hostname = user + QLatin1Char('@') + hostname;
    names.config_file = entryFile(names.user_hostname);
    names.key_file = keyFile(names.user_hostname);
    return names;
}

QStringList HostForm::keyTypeOptions() const
{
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

QStringList HostForm::jumpOptions(JumpSpelling spelling) const
{
    if (jumpHost.isEmpty())
        return {};
    if (spelling == JumpSpelling::ProxyJumpOption)
        return { QStringLiteral("-o"), QStringLiteral("ProxyJump=") + jumpHost };
    return { QStringLiteral("-J"), jumpHost };
}
