#include "core/entry/hostentry.h"

#include "core/sshconfig/configreader.h"
#include "core/sshconfig/sshsyntax.h"
#include "core/sshconfig/sshvalues.h"
#include "core/system/filewriting.h"
#include "core/system/homefolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

// The translation of a message chosen from a table of QT_TRANSLATE_NOOP texts.
QString entryText(const char *text)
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
            return entryText(messages.lineBreak);
        if (c == QLatin1Char('\t'))
            return entryText(messages.tab);
        return entryText(messages.other)
            .arg(QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return {};
}

} // namespace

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
    const QString &identityFile, const QString &jumpHost, const QString &hostKeyAlias)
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
    if (!hostKeyAlias.isEmpty())
        text += QStringLiteral("    HostKeyAlias %1\n").arg(configWord(hostKeyAlias));
    if (!identityFile.isEmpty()) {
        text += QStringLiteral("    IdentityFile %1\n").arg(configWord(withoutPercentExpansion(identityFile)));
        // This key alone: ssh would offer an agent's keys first, and a host
        // that has refused as many as it allows tries never sees this one.
        text += QStringLiteral("    IdentitiesOnly yes\n");
    }
    return text;
}

QString HostEntry::problem() const
{
    return hostEntryProblem(alias, hostname, user, port, identityFile);
}

QString HostEntry::text() const
{
    QString text = hostEntryText(alias, hostname, user, port, identityFile, jumpHost, hostKeyAlias);
    if (forwards.isEmpty())
        return text;
    // The tunnel's block: the entry's own lines, then a session of none,
    // which ends once a forward cannot be opened, and the forwards.
    const QString tunnel = hostEntryText(tunnelAlias(), hostname, user, port, identityFile, jumpHost, hostKeyAlias);
    text += QLatin1Char('\n') + tunnel;
    text += QStringLiteral("    SessionType none\n");
    text += QStringLiteral("    ExitOnForwardFailure yes\n");
    // Forwards hold no white space, quote, "%" or "#": bare words, as typed.
    for (const Forward &forward : forwards)
        text += QStringLiteral("    %1 %2\n").arg(forward.keyword(), forward.configValue());
    return text;
}

bool HostEntry::operator==(const HostEntry &other) const
{
    return alias == other.alias && sameDestination(other) && identityFile == other.identityFile
           && hostKeyAlias == other.hostKeyAlias && forwards == other.forwards;
}

QString HostEntry::path() const
{
    return entryFile(alias);
}

ReadEntry readHostEntry(const QByteArray &content, const QString &alias, const QString &localUser)
{
    ReadEntry read;
    const QByteArray aliasWord = alias.toUtf8();
    const QByteArray tunnelWord = HostEntry::tunnelAliasOf(alias).toUtf8();
    // The values the entry's own block sets, each the first time, as ssh
    // takes the first value of a keyword; each the raw value of its line.
    QHash<QByteArray, QByteArray> values;
    bool entrySeen = false;
    enum Block { Other, Entry, Tunnel };
    Block block = Other;
    // Each line that is not blank, and whether writing the entry would
    // write it again: the tunnel's lines are judged once the entry's own
    // block is known, which may come after them.
    struct Line {
        QString shown;
        bool accounted = false;
        ConfigLine split; // a line of the tunnel's block
        bool inTunnel = false;
    };
    QVector<Line> lines;
    // The keywords whose value the entry takes from one argument.
    static const QList<QByteArray> entryKeywords
        = { "hostname", "user", "port", "proxyjump", "hostkeyalias", "identityfile", "identitiesonly" };
    const auto valueOf = [](const ConfigLine &split) {
        return split.keyword == "proxyjump" ? split.rawValue.trimmed() : split.arguments.first();
    };
    for (QByteArray text : content.split('\n')) {
        if (text.endsWith('\r'))
            text.chop(1);
        Line line;
        line.shown = QString::fromUtf8(text).trimmed();
        if (line.shown.isEmpty())
            continue;
        const ConfigLine split = splitConfigLine(text);
        if (split.kind == ConfigLine::Directive) {
            const QByteArray &keyword = split.keyword;
            if (keyword == "host" || keyword == "match") {
                const bool named = keyword == "host" && split.arguments.size() == 1;
                block = Other;
                if (named && !entrySeen && split.arguments.first() == aliasWord) {
                    block = Entry;
                    entrySeen = true;
                    line.accounted = true;
                } else if (named && !read.hasTunnel && split.arguments.first() == tunnelWord) {
                    block = Tunnel;
                    read.hasTunnel = true;
                    line.accounted = true;
                }
            } else if (block == Entry && split.arguments.size() == 1 && entryKeywords.contains(keyword)
                       && !values.contains(keyword)) {
                const QByteArray value = valueOf(split);
                // IdentitiesOnly counts where it says yes: the entry writes no other.
                if (keyword != "identitiesonly" || lowered(value) == "yes") {
                    values.insert(keyword, value);
                    line.accounted = true;
                }
            } else if (block == Tunnel) {
                line.inTunnel = true;
                line.split = split;
            }
        }
        lines.append(line);
    }
    // The tunnel's lines that writing would write again: the entry's own
    // values, each once, the session of none, its end on a failed forward,
    // and the forwards.
    QSet<QByteArray> tunnelKeywords;
    for (Line &line : lines) {
        if (!line.inTunnel)
            continue;
        const ConfigLine &split = line.split;
        const QByteArray &keyword = split.keyword;
        if (const std::optional<Forward> forward = configForward(keyword, split.arguments)) {
            read.entry.forwards.append(*forward);
            line.accounted = true;
            continue;
        }
        if (split.arguments.size() != 1 || tunnelKeywords.contains(keyword))
            continue;
        const QByteArray value = lowered(split.arguments.first());
        if (entryKeywords.contains(keyword))
            line.accounted = values.contains(keyword) && values.value(keyword) == valueOf(split);
        else if (keyword == "sessiontype")
            line.accounted = value == "none";
        else if (keyword == "exitonforwardfailure")
            line.accounted = value == "yes";
        if (line.accounted)
            tunnelKeywords.insert(keyword);
    }
    for (const Line &line : qAsConst(lines)) {
        if (!line.accounted)
            read.otherLines << line.shown;
    }
    const auto value = [&values](const char *keyword) -> std::optional<QByteArray> {
        const auto found = values.constFind(keyword);
        return found == values.constEnd() ? std::nullopt : std::optional<QByteArray>(*found);
    };
    const std::optional<QByteArray> hostname = value("hostname"), user = value("user"), port = value("port"),
                                    jumpHost = value("proxyjump"), identityFile = value("identityfile"),
                                    hostKeyAlias = value("hostkeyalias");
    // ssh may still refuse the file for this alias (an unknown keyword), or
    // whatever the alias (a bad value).
    const ConfigAliases bySsh = ConfigReader::readText(content, localUser);
    read.readable = entrySeen && bySsh.verdict != ConfigVerdict::Refused
                    && std::any_of(bySsh.aliases.begin(), bySsh.aliases.end(),
                        [&alias](const AliasSettings &settings) { return settings.alias == alias; });
    HostEntry &entry = read.entry;
    entry.alias = alias;
    const std::optional<QByteArray> expanded = hostname ? expandHostname(*hostname, aliasWord) : aliasWord;
    entry.hostname = QString::fromUtf8(expanded ? *expanded : *hostname);
    entry.user = user ? QString::fromUtf8(*user) : localUser;
    entry.port = port ? QString::fromUtf8(*port) : QStringLiteral("22");
    if (jumpHost && lowered(*jumpHost) != "none")
        entry.jumpHost = QString::fromUtf8(*jumpHost);
    if (identityFile && lowered(*identityFile) != "none")
        entry.identityFile = QString::fromUtf8(*identityFile).replace(QLatin1String("%%"), QLatin1String("%"));
    if (hostKeyAlias && lowered(*hostKeyAlias) != "none")
        entry.hostKeyAlias = QString::fromUtf8(*hostKeyAlias);
    return read;
}

namespace {

bool sameHost(const QString &a, const QString &b)
{
    return numericHostForm(a).compare(numericHostForm(b), Qt::CaseInsensitive) == 0;
}

bool samePort(const QString &a, const QString &b)
{
    const int number = sshPort(a.toUtf8());
    return a == b || (number > 0 && number == sshPort(b.toUtf8()));
}

// Jump hosts as ssh reads them: "bastion:22" and "bastion" are one.
bool sameJumpHost(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    bool unchecked = false;
    const std::optional<QByteArray> first = proxyJumpForm(a.toUtf8(), &unchecked);
    const std::optional<QByteArray> second = proxyJumpForm(b.toUtf8(), &unchecked);
    return first && second && *first == *second;
}

} // namespace

QStringList entryChanges(const HostEntry &now, const HostEntry &next)
{
    QStringList changes;
    if (!sameHost(now.hostname, next.hostname))
        //: %1 is the host the entry names now, %2 the host it would name.
        changes << QCoreApplication::translate("HostEntry", "The host is %1 in the entry now, and would be %2.")
                       .arg(now.hostname, next.hostname);
    if (now.user != next.user)
        //: %1 is the user the entry names now, %2 the user it would name.
        changes << QCoreApplication::translate("HostEntry", "The user is %1 in the entry now, and would be %2.")
                       .arg(now.user, next.user);
    if (!samePort(now.port, next.port))
        //: %1 is the port the entry names now, %2 the port it would name.
        changes << QCoreApplication::translate("HostEntry", "The port is %1 in the entry now, and would be %2.")
                       .arg(now.port, next.port);
    if (now.identityFile != next.identityFile) {
        if (next.identityFile.isEmpty())
            //: %1 is the path of the key that the entry names now.
            changes << QCoreApplication::translate("HostEntry", "The entry names the key %1 now, and would name none.")
                           .arg(now.identityFile);
        else if (now.identityFile.isEmpty())
            //: %1 is the path of the key that the entry would name.
            changes << QCoreApplication::translate("HostEntry", "The entry names no key now, and would name %1.")
                           .arg(next.identityFile);
        else
            //: %1 is the path of the key that the entry names now, %2 the one it would name.
            changes << QCoreApplication::translate("HostEntry", "The entry names the key %1 now, and would name %2.")
                           .arg(now.identityFile, next.identityFile);
    }
    if (!sameJumpHost(now.jumpHost, next.jumpHost)) {
        if (next.jumpHost.isEmpty())
            //: %1 is the jump host (or hosts) that the entry goes through now.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry goes through %1 now, and would reach the host directly.")
                           .arg(now.jumpHost);
        else if (now.jumpHost.isEmpty())
            //: %1 is the jump host (or hosts) that the entry would go through.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry reaches the host directly now, and would go through %1.")
                           .arg(next.jumpHost);
        else
            //: %1 is the jump host (or hosts) that the entry goes through now, %2 the one it would go through.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry goes through %1 now, and would go through %2.")
                           .arg(now.jumpHost, next.jumpHost);
    }
    if (now.hostKeyAlias != next.hostKeyAlias) {
        if (next.hostKeyAlias.isEmpty())
            //: %1 is the name (a HostKeyAlias) under which the entry has ssh check the host's key now.
            changes << QCoreApplication::translate("HostEntry",
                "The entry checks the host's key under %1 now, and would check it under the host's own name.")
                           .arg(now.hostKeyAlias);
        else if (now.hostKeyAlias.isEmpty())
            //: %1 is the name (a HostKeyAlias) under which the entry would have ssh check the host's key.
            changes << QCoreApplication::translate("HostEntry",
                "The entry checks the host's key under the host's own name now, and would check it under %1.")
                           .arg(next.hostKeyAlias);
        else
            //: %1 is the name (a HostKeyAlias) under which the entry has ssh check the host's key now, %2 the one it
            //: would name.
            changes << QCoreApplication::translate(
                "HostEntry", "The entry checks the host's key under %1 now, and would check it under %2.")
                           .arg(now.hostKeyAlias, next.hostKeyAlias);
    }
    if (now.forwards != next.forwards) {
        const QString nowForwards = forwardsText(now.forwards);
        const QString nextForwards = forwardsText(next.forwards);
        if (next.forwards.isEmpty())
            //: %1 is the forwards that the entry's tunnel holds now, as typed in the Forwards field: "-L
            //: 5432:localhost:5432 -D 1080".
            changes << QCoreApplication::translate(
                "HostEntry", "The forwards are %1 in the entry now, and would be none.")
                           .arg(nowForwards);
        else if (now.forwards.isEmpty())
            //: %1 is the forwards that the entry's tunnel would hold, as typed in the Forwards field.
            changes << QCoreApplication::translate("HostEntry", "The entry holds no forwards now, and would hold %1.")
                           .arg(nextForwards);
        else
            //: %1 is the forwards that the entry's tunnel holds now, %2 those it would hold, as typed in the Forwards
            //: field.
            changes << QCoreApplication::translate(
                "HostEntry", "The forwards are %1 in the entry now, and would be %2.")
                           .arg(nowForwards, nextForwards);
    }
    return changes;
}

QString saveHostEntry(const HostEntry &entry, const std::optional<QByteArray> &shown)
{
    const QString path = entry.path();
    // What the file holds now, or none where there is no file to replace.
    std::optional<QByteArray> now;
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            return QCoreApplication::translate("FileWriting", "cannot read %1: %2.").arg(path, file.errorString());
        now = file.readAll();
    }
    if (now != shown)
        //: %1 is the path of the entry file, which another program (an editor) changed, made or removed while
        //: the confirmation to replace it was open.
        return QCoreApplication::translate(
            "HostEntry", "%1 changed since the confirmation opened; Write Config again to see what it holds now.")
            .arg(path);
    QString error;
    if (!replaceFileDurably(path, entry.text().toUtf8(), &error))
        return error;
    return {};
}
