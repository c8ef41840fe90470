#include "hostentry.h"

#include "sshsyntax.h"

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
