#include "core/entry/hostentry.h"

#include "core/sshconfig/configreader.h"
#include "core/sshconfig/sshsyntax.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The translation of a message chosen from a table of QT_TRANSLATE_NOOP texts.
QString translated(const char *text)
{
    return QCoreApplication::translate("HostEntry", text);
}

// One sentence for each field and kind of control character, so that each
// can be translated whole.
struct ControlCharacterMessages {
    const char *lineBreak;
    const char *tab;
    const char *other; // with the character's code point for %1
};

// ssh would take a line break as the start of a new directive, and other control
// characters are never part of a host, user or path that anyone means to type.
QString controlCharacterProblem(const ControlCharacterMessages &messages, const QString &value)
{
    for (const QChar c : value) {
        if (c.category() != QChar::Other_Control)
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return translated(messages.lineBreak);
        if (c == QLatin1Char('\t'))
            return translated(messages.tab);
        return translated(messages.other)
            .arg(QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return {};
}

} // namespace

bool isValidPort(const QString &port)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    if (!digits.match(port).hasMatch())
        return false;
    bool ok = false;
    const qulonglong number = port.toULongLong(&ok);
    return ok && number >= 1 && number <= 65535;
}

QString hostEntryProblem(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile)
{
    // The problems read as the rest of a sentence that says what was not
    // done ("Not saved: the host contains a line break.").
    const struct {
        const QString &value;
        ControlCharacterMessages messages;
    } fields[] = {
        { user, { QT_TRANSLATE_NOOP("HostEntry", "the user contains a line break."),
                    QT_TRANSLATE_NOOP("HostEntry", "the user contains a tab."),
                    //: %1 is the control character's code point, as in "U+0085".
                    QT_TRANSLATE_NOOP("HostEntry", "the user contains the control character %1.") } },
        { hostname, { QT_TRANSLATE_NOOP("HostEntry", "the host contains a line break."),
                        QT_TRANSLATE_NOOP("HostEntry", "the host contains a tab."),
                        //: %1 is the control character's code point, as in "U+0085".
                        QT_TRANSLATE_NOOP("HostEntry", "the host contains the control character %1.") } },
        { port, { QT_TRANSLATE_NOOP("HostEntry", "the port contains a line break."),
                    QT_TRANSLATE_NOOP("HostEntry", "the port contains a tab."),
                    //: %1 is the control character's code point, as in "U+0085".
                    QT_TRANSLATE_NOOP("HostEntry", "the port contains the control character %1.") } },
        { alias, { QT_TRANSLATE_NOOP("HostEntry", "the alias contains a line break."),
                     QT_TRANSLATE_NOOP("HostEntry", "the alias contains a tab."),
                     //: %1 is the control character's code point, as in "U+0085".
                     QT_TRANSLATE_NOOP("HostEntry", "the alias contains the control character %1.") } },
        { identityFile, { QT_TRANSLATE_NOOP("HostEntry", "the key path contains a line break."),
                            QT_TRANSLATE_NOOP("HostEntry", "the key path contains a tab."),
                            //: %1 is the control character's code point, as in "U+0085".
                            QT_TRANSLATE_NOOP("HostEntry", "the key path contains the control character %1.") } },
    };
    for (const auto &f : fields) {
        const QString problem = controlCharacterProblem(f.messages, f.value);
        if (!problem.isEmpty())
            return problem;
    }
    if (user.isEmpty())
        return QCoreApplication::translate("HostEntry", "the user is empty.");
    if (hostname.isEmpty())
        return QCoreApplication::translate("HostEntry", "the host is empty.");
    if (!isValidPort(port))
        //: %1 is the port as typed in the form.
        return QCoreApplication::translate("HostEntry", "the port \"%1\" is not a number from 1 to 65535.").arg(port);
    if (alias.isEmpty())
        return QCoreApplication::translate("HostEntry", "the alias is empty.");
    // A pattern would make the entry apply to other hosts or to none.
    if (isHostPattern(alias)) {
        for (const QChar wildcard : { QLatin1Char('*'), QLatin1Char('?') }) {
            if (alias.contains(wildcard))
                //: %1 is the alias (the user, "-" and the host), %2 the wildcard it holds: "*" or "?".
                return QCoreApplication::translate(
                    "HostEntry", "the alias \"%1\" contains \"%2\", which ssh reads as a wildcard.")
                    .arg(alias, wildcard);
        }
        //: %1 is the alias: the user, "-" and the host.
        return QCoreApplication::translate(
            "HostEntry", "the alias \"%1\" begins with \"!\", which ssh reads as a negation.")
            .arg(alias);
    }
    // IdentityFile expands ${NAME} from the environment and has no escape for it.
    if (identityFile.contains(QLatin1String("${")))
        //: %1 is the path of the private key.
        return QCoreApplication::translate(
            "HostEntry", "the key path \"%1\" contains \"${\", which ssh would expand as an environment variable.")
            .arg(identityFile);
    return {};
}

QString hostEntryText(const QString &alias, const QString &hostname, const QString &user, const QString &port,
    const QString &identityFile, const QString &jumpHost)
{
    QString text = QStringLiteral("Host %1\n").arg(configWord(alias));
    text += QStringLiteral("    Hostname %1\n").arg(configWord(withoutPercentExpansion(hostname)));
    text += QStringLiteral("    User %1\n").arg(configWord(user));
    text += QStringLiteral("    Port %1\n").arg(configWord(port));
    // ssh reads ProxyJump from the raw rest of its line, where quotes would be
    // part of the value: it goes bare, which the form's check makes safe (no
    // white space, quote, backslash or "#").
    if (!jumpHost.isEmpty())
        text += QStringLiteral("    ProxyJump %1\n").arg(jumpHost);
    if (!identityFile.isEmpty()) {
        text += QStringLiteral("    IdentityFile %1\n").arg(configWord(withoutPercentExpansion(identityFile)));
        // This key alone: ssh would offer an agent's keys first, and a host
        // that has refused as many as it allows tries never sees this one.
        text += QStringLiteral("    IdentitiesOnly yes\n");
    }
    return text;
}

QStringList hostEntryChanges(
    const QByteArray &existing, const DerivedNames &names, const QString &identityFile, const QString &localUser)
{
    AliasSettings now;
    bool found = false;
    for (const AliasSettings &alias : aliasesInConfig(existing, localUser)) {
        if (alias.alias == names.user_hostname) {
            now = alias;
            found = true;
            break;
        }
    }
    if (!found)
        return { QCoreApplication::translate("HostEntry", "What the entry holds now cannot be read as ssh reads it.") };
    QStringList changes;
    if (now.hostname != names.hostname)
        //: %1 is the host the entry names now, %2 the host it would name.
        changes << QCoreApplication::translate("HostEntry", "The host is %1 in the entry now, and would be %2.")
                       .arg(now.hostname, names.hostname);
    if (now.user != names.user)
        //: %1 is the user the entry names now, %2 the user it would name.
        changes << QCoreApplication::translate("HostEntry", "The user is %1 in the entry now, and would be %2.")
                       .arg(now.user, names.user);
    if (now.port != names.port)
        //: %1 is the port the entry names now, %2 the port it would name.
        changes << QCoreApplication::translate("HostEntry", "The port is %1 in the entry now, and would be %2.")
                       .arg(now.port, names.port);
    const QString key = identityFile.isEmpty() ? QString() : withoutPercentExpansion(identityFile);
    if (now.identityFile != key) {
        if (key.isEmpty())
            //: %1 is the path of the key that the entry names now.
            changes << QCoreApplication::translate("HostEntry", "The entry names the key %1 now, and would name none.")
                           .arg(now.identityFile);
        else if (now.identityFile.isEmpty())
            //: %1 is the path of the key that the entry would name.
            changes << QCoreApplication::translate("HostEntry", "The entry names no key now, and would name %1.")
                           .arg(identityFile);
        else
            //: %1 is the path of the key that the entry names now, %2 the one it would name.
            changes << QCoreApplication::translate("HostEntry", "The entry names the key %1 now, and would name %2.")
                           .arg(now.identityFile, identityFile);
    }
    if (now.jumpHost != names.jumpHost) {
        if (names.jumpHost.isEmpty())
            //: %1 is the jump host (or hosts) that the entry goes through now.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry goes through %1 now, and would reach the host directly.")
                           .arg(now.jumpHost);
        else if (now.jumpHost.isEmpty())
            //: %1 is the jump host (or hosts) that the entry would go through.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry reaches the host directly now, and would go through %1.")
                           .arg(names.jumpHost);
        else
            //: %1 is the jump host (or hosts) that the entry goes through now, %2 the one it would go through.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry goes through %1 now, and would go through %2.")
                           .arg(now.jumpHost, names.jumpHost);
    }
    if (changes.isEmpty())
        changes << QCoreApplication::translate("HostEntry", "The entry holds these same values now.");
    return changes;
}
