// What ssh makes of a configuration file for a host alias.

#include "sshresolver.h"

#include "sshsyntax.h"

#include <algorithm>
#include <cstring>
#include <netdb.h>
#include <optional>
#include <sys/socket.h>

namespace {

// ssh writes a numeric address in its own canonical form (0022 is 0.0.0.18,
// 127.1 is 127.0.0.1), unless that differs from the text in case alone; any
// other host stays as it is spelt.
QString numericForm(const QString &host)
{
    const QByteArray encoded = host.toUtf8();
    addrinfo hints {};
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo *address = nullptr;
    if (::getaddrinfo(encoded.constData(), nullptr, &hints, &address) != 0)
        return host;
    char numeric[NI_MAXHOST];
    const int failed
        = ::getnameinfo(address->ai_addr, address->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST);
    ::freeaddrinfo(address);
    if (failed || QString::fromLatin1(numeric).compare(host, Qt::CaseInsensitive) == 0)
        return host;
    return QString::fromLatin1(numeric);
}

// Whether ssh takes alias, given as the destination, for that alias itself:
// not USER@HOST or an ssh:// address, no option, no character it refuses.
bool isDestination(const QByteArray &alias)
{
    if (alias.isEmpty() || alias.startsWith('-') || alias.startsWith("ssh://") || alias.contains('@'))
        return false;
    for (const char c : alias) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f || std::strchr("\"$&'(),;<>\\`{|}", c))
            return false;
    }
    return true;
}

// A Match line's criteria, as checked when the file is read.
struct Criterion {
    QByteArray attribute; // in lower case
    bool negated = false;
    QByteArray argument; // none for all, canonical and final
};

struct Directive {
    QByteArray keyword;
    QList<QByteArray> arguments;
    QVector<Criterion> criteria; // for Match
};

// A file as ssh parses it before applying anything. ssh checks these for
// every line, whether the line applies to the alias or not.
struct ParsedConfig {
    bool refused = false;
    bool includes = false;
    bool hasFinal = false; // a Match final makes ssh read the file a second time
    QVector<Directive> directives;
    QList<QByteArray> aliases;
};

bool parseMatch(const QList<QByteArray> &arguments, QVector<Criterion> *criteria, bool *hasFinal)
{
    if (arguments.isEmpty())
        return false;
    for (int i = 0; i < arguments.size(); ++i) {
        Criterion criterion;
        criterion.negated = arguments[i].startsWith('!');
        criterion.attribute = lowered(criterion.negated ? arguments[i].mid(1) : arguments[i]);
        if (criterion.attribute == "all") {
            // "'all' cannot be combined with other Match attributes", when it comes first.
            if (i == 0 && arguments.size() > 1)
                return false;
        } else if (criterion.attribute == "final" || criterion.attribute == "canonical") {
            *hasFinal = *hasFinal || criterion.attribute == "final";
        } else if (criterion.attribute == "exec" || criterion.attribute == "host"
                   || criterion.attribute == "originalhost" || criterion.attribute == "user"
                   || criterion.attribute == "localuser") {
            if (++i >= arguments.size())
                return false;
            criterion.argument = arguments[i];
        } else {
            return false;
        }
        criteria->append(criterion);
    }
    return true;
}

ParsedConfig parseConfig(const QByteArray &content)
{
    ParsedConfig parsed;
    for (int start = 0; start < content.size();) {
        int end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        ConfigLine line = splitConfigLine(QByteArray::fromRawData(content.constData() + start, end - start));
        start = end + 1;
        if (line.kind == ConfigLine::Empty)
            continue;
        if (line.kind == ConfigLine::Unterminated) {
            parsed.refused = true;
            return parsed;
        }
        Directive directive { line.keyword, line.arguments, {} };
        const QByteArray &keyword = directive.keyword;
        const QList<QByteArray> &arguments = directive.arguments;
        bool valid = true;
        if (keyword == "host") {
            valid = !arguments.isEmpty();
            // Each name on the line that ssh takes as a destination, beside
            // other names and patterns too.
            for (const QByteArray &name : arguments) {
                if (!isHostPattern(QString::fromUtf8(name)) && isDestination(name) && !parsed.aliases.contains(name))
                    parsed.aliases.append(name);
            }
        } else if (keyword == "match") {
            valid = parseMatch(arguments, &directive.criteria, &parsed.hasFinal);
        } else if (keyword == "hostname" || keyword == "user" || keyword == "port") {
            // "Missing argument", "extra arguments at end of line", "Bad port".
            valid
                = arguments.size() == 1 && !arguments[0].isEmpty() && (keyword != "port" || sshPort(arguments[0]) > 0);
        } else if (keyword == "include") {
            parsed.includes = true;
        }
        if (!valid) {
            parsed.refused = true;
            return parsed;
        }
        parsed.directives.append(directive);
    }
    return parsed;
}

// What the file sets for one alias so far; the first value of each keyword wins.
struct Settings {
    std::optional<QByteArray> hostname; // before %-expansion
    std::optional<QByteArray> user;
    std::optional<QByteArray> port;
    std::optional<QByteArray> ignoreUnknown;
    std::optional<QByteArray> canonicalizeHostname;
    // ssh takes whichever of the two comes first, and ignores the other.
    std::optional<QByteArray> proxyJump;
    std::optional<QByteArray> proxyCommand;
    std::optional<QByteArray> identityFile;
};

enum class Outcome { Done, Refused, CannotTell };

// One reading of the file for the alias, as ssh makes it: against host in
// Host lines and Match host, with canonical and final true in the second one.
Outcome readFor(const ParsedConfig &parsed, const QByteArray &alias, const QByteArray &host, bool finalPass,
    const QByteArray &localUser, Settings *settings)
{
    bool active = true; // lines before the first Host or Match apply to every host
    for (const Directive &directive : parsed.directives) {
        const QByteArray &keyword = directive.keyword;
        if (keyword == "host") {
            active = hostLineMatches(directive.arguments, host);
            continue;
        }
        if (keyword == "match") {
            active = true;
            for (const Criterion &criterion : directive.criteria) {
                bool matched = true;
                const QByteArray &attribute = criterion.attribute;
                if (attribute == "canonical" || attribute == "final") {
                    matched = finalPass;
                } else if (attribute == "exec") {
                    // ssh runs the command only while the line still matches.
                    if (active)
                        return Outcome::CannotTell;
                } else if (attribute == "host" || attribute == "originalhost") {
                    // Match host: the host name as set so far, else the alias.
                    QByteArray name = attribute == "originalhost" ? alias : host;
                    if (attribute == "host" && !finalPass && settings->hostname) {
                        const std::optional<QByteArray> expanded = expandHostname(*settings->hostname, alias);
                        if (!expanded)
                            return Outcome::Refused;
                        name = *expanded;
                    }
                    matched = matchesPatternList(lowered(name), lowered(criterion.argument)) == 1;
                } else if (attribute == "user") {
                    matched = matchesPatternList(settings->user.value_or(localUser), criterion.argument) == 1;
                } else if (attribute == "localuser") {
                    matched = matchesPatternList(localUser, criterion.argument) == 1;
                }
                if (matched == criterion.negated)
                    active = false;
            }
            continue;
        }
        if (!isKnownKeyword(keyword)) {
            if (settings->ignoreUnknown && matchesPatternList(keyword, lowered(*settings->ignoreUnknown)) == 1)
                continue;
            return Outcome::Refused;
        }
        if (!active || directive.arguments.isEmpty())
            continue;
        const QByteArray &value = directive.arguments.first();
        std::optional<QByteArray> *slot = keyword == "hostname"               ? &settings->hostname
                                          : keyword == "user"                 ? &settings->user
                                          : keyword == "port"                 ? &settings->port
                                          : keyword == "ignoreunknown"        ? &settings->ignoreUnknown
                                          : keyword == "canonicalizehostname" ? &settings->canonicalizeHostname
                                          : keyword == "proxyjump"            ? &settings->proxyJump
                                          : keyword == "proxycommand"         ? &settings->proxyCommand
                                          : keyword == "identityfile"         ? &settings->identityFile
                                                                              : nullptr;
        const bool proxy = keyword == "proxyjump" || keyword == "proxycommand";
        if (proxy && (settings->proxyJump || settings->proxyCommand))
            continue;
        if (slot && !*slot)
            *slot = value;
    }
    return Outcome::Done;
}

std::optional<AliasSettings> resolve(const ParsedConfig &parsed, const QByteArray &alias, const QByteArray &localUser)
{
    Settings settings;
    if (readFor(parsed, alias, alias, false, localUser, &settings) != Outcome::Done)
        return std::nullopt;
    // Canonicalisation looks names up, which the file alone cannot tell.
    if (settings.canonicalizeHostname && lowered(*settings.canonicalizeHostname) != "no")
        return std::nullopt;
    const std::optional<QByteArray> hostname
        = settings.hostname ? expandHostname(*settings.hostname, alias) : std::optional<QByteArray>(alias);
    if (!hostname)
        return std::nullopt;
    if (parsed.hasFinal) {
        // The second reading matches against the host name found so far,
        // which no later Hostname line changes.
        const QByteArray host = lowered(*hostname);
        settings.hostname = host;
        if (readFor(parsed, alias, host, true, localUser, &settings) != Outcome::Done)
            return std::nullopt;
    }
    AliasSettings result;
    result.alias = QString::fromUtf8(alias);
    result.hostname = numericForm(QString::fromUtf8(*hostname));
    result.user = QString::fromUtf8(settings.user.value_or(localUser));
    if (settings.proxyJump && lowered(*settings.proxyJump) != "none")
        result.jumpHost = QString::fromUtf8(*settings.proxyJump);
    if (settings.identityFile && lowered(*settings.identityFile) != "none")
        result.identityFile = QString::fromUtf8(*settings.identityFile);
    if (!settings.port) {
        result.port = QStringLiteral("22");
    } else {
        const QByteArray &port = *settings.port;
        const bool digits = std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
        result.port = digits ? QString::fromLatin1(port) : QString::number(sshPort(port));
    }
    return result;
}

} // namespace

QVector<AliasSettings> aliasesInConfig(const QByteArray &content, const QString &localUser)
{
    QVector<AliasSettings> found;
    const ParsedConfig parsed = parseConfig(content);
    if (parsed.refused || parsed.includes)
        return found;
    const QByteArray user = localUser.toUtf8();
    for (const QByteArray &alias : parsed.aliases) {
        if (const std::optional<AliasSettings> settings = resolve(parsed, alias, user))
            found.append(*settings);
    }
    return found;
}
