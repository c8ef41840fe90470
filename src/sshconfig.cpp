#include "sshconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>

namespace {

// Every keyword that OpenSSH 9.2's client accepts, as its own table spells
// them, deprecated and unsupported ones included (it skips those with a
// warning); any other keyword makes ssh refuse the whole file. Sorted.
const char *const knownKeywords[] = { "addkeystoagent", "addressfamily", "afstokenpassing", "batchmode", "bindaddress",
    "bindinterface", "canonicaldomains", "canonicalizefallbacklocal", "canonicalizehostname", "canonicalizemaxdots",
    "canonicalizepermittedcnames", "casignaturealgorithms", "certificatefile", "challengeresponseauthentication",
    "checkhostip", "cipher", "ciphers", "clearallforwardings", "compression", "compressionlevel", "connectionattempts",
    "connecttimeout", "controlmaster", "controlpath", "controlpersist", "dsaauthentication", "dynamicforward",
    "enableescapecommandline", "enablesshkeysign", "escapechar", "exitonforwardfailure", "fallbacktorsh",
    "fingerprinthash", "forkafterauthentication", "forwardagent", "forwardx11", "forwardx11timeout",
    "forwardx11trusted", "gatewayports", "globalknownhostsfile", "globalknownhostsfile2", "gssapiauthentication",
    "gssapiclientidentity", "gssapidelegatecredentials", "gssapikexalgorithms", "gssapikeyexchange",
    "gssapirenewalforcesrekey", "gssapiserveridentity", "gssapitrustdns", "hashknownhosts", "host",
    "hostbasedacceptedalgorithms", "hostbasedauthentication", "hostbasedkeytypes", "hostkeyalgorithms", "hostkeyalias",
    "hostname", "identitiesonly", "identityagent", "identityfile", "identityfile2", "ignoreunknown", "include", "ipqos",
    "kbdinteractiveauthentication", "kbdinteractivedevices", "kerberosauthentication", "kerberostgtpassing",
    "kexalgorithms", "knownhostscommand", "localcommand", "localforward", "loglevel", "logverbose", "macs", "match",
    "nohostauthenticationforlocalhost", "numberofpasswordprompts", "passwordauthentication", "permitlocalcommand",
    "permitremoteopen", "pkcs11provider", "port", "preferredauthentications", "protocol", "protocolkeepalives",
    "proxycommand", "proxyjump", "proxyusefdpass", "pubkeyacceptedalgorithms", "pubkeyacceptedkeytypes",
    "pubkeyauthentication", "rekeylimit", "remotecommand", "remoteforward", "requesttty", "requiredrsasize",
    "revokedhostkeys", "rhostsauthentication", "rhostsrsaauthentication", "rsaauthentication", "securitykeyprovider",
    "sendenv", "serveralivecountmax", "serveraliveinterval", "sessiontype", "setenv", "setuptimeout",
    "skeyauthentication", "smartcarddevice", "stdinnull", "streamlocalbindmask", "streamlocalbindunlink",
    "stricthostkeychecking", "syslogfacility", "tcpkeepalive", "tisauthentication", "tunnel", "tunneldevice",
    "updatehostkeys", "useblacklistedkeys", "user", "userknownhostsfile", "userknownhostsfile2", "useprivilegedport",
    "useroaming", "usersh", "verifyhostkeydns", "visualhostkey", "xauthlocation" };

bool isKnownKeyword(const QByteArray &keyword)
{
    return std::binary_search(std::begin(knownKeywords), std::end(knownKeywords), keyword.constData(),
        [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits the arguments after the keyword; false for an unterminated quote.
bool splitArguments(const QByteArray &line, int from, int end, QList<QByteArray> *arguments)
{
    int i = from;
    while (i < end) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        // Most words hold no quote and no backslash: taken whole.
        int plainEnd = i;
        while (plainEnd < end && !isBlank(line[plainEnd]) && line[plainEnd] != '"' && line[plainEnd] != '\''
               && line[plainEnd] != '\\')
            ++plainEnd;
        if (plainEnd == end || isBlank(line[plainEnd])) {
            arguments->append(line.mid(i, plainEnd - i));
            i = plainEnd;
            continue;
        }
        QByteArray word;
        char quote = 0;
        for (; i < end; ++i) {
            const char c = line[i];
            if (c == '\\' && i + 1 < end
                && (line[i + 1] == '\'' || line[i + 1] == '"' || line[i + 1] == '\\'
                    || (quote == 0 && line[i + 1] == ' '))) {
                word += line[++i];
            } else if (quote == 0 && isBlank(c)) {
                break;
            } else if (quote == 0 && (c == '"' || c == '\'')) {
                quote = c;
            } else if (quote != 0 && c == quote) {
                quote = 0;
            } else {
                word += c;
            }
        }
        if (quote != 0)
            return false;
        arguments->append(word);
    }
    return true;
}

QByteArray lowered(QByteArray text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    }
    return text;
}

// A comma-separated list of patterns, each of which a leading ! negates, as
// Match and IgnoreUnknown take them: 1 when text matches a pattern and no
// negated one, -1 when it matches a negated one, 0 otherwise.
int matchesPatternList(const QByteArray &text, const QByteArray &list)
{
    int result = 0;
    for (const QByteArray &element : list.split(',')) {
        const bool negated = element.startsWith('!');
        if (!matchesPattern(text, negated ? element.mid(1) : element))
            continue;
        if (negated)
            return -1;
        result = 1;
    }
    return result;
}

// Host patterns, separated by white space: a match, and no negated match.
bool hostLineMatches(const QList<QByteArray> &patterns, const QByteArray &host)
{
    bool matched = false;
    for (const QByteArray &pattern : patterns) {
        const bool negated = pattern.startsWith('!');
        if (!matchesPattern(host, negated ? pattern.mid(1) : pattern))
            continue;
        if (negated)
            return false;
        matched = true;
    }
    return matched;
}

// Hostname expands %% and %h (the alias); any other token stops ssh.
std::optional<QByteArray> expandHostname(const QByteArray &value, const QByteArray &alias)
{
    QByteArray host;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            host += value[i];
            continue;
        }
        if (++i >= value.size())
            return std::nullopt;
        if (value[i] == '%')
            host += '%';
        else if (value[i] == 'h')
            host += alias;
        else
            return std::nullopt;
    }
    return host;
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
            if (arguments.size() == 1 && !isHostPattern(QString::fromUtf8(arguments[0])) && isDestination(arguments[0])
                && !parsed.aliases.contains(arguments[0]))
                parsed.aliases.append(arguments[0]);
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
                                                                              : nullptr;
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
    result.hostname = QString::fromUtf8(*hostname);
    result.user = QString::fromUtf8(settings.user.value_or(localUser));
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

bool isPlainConfigWord(const QString &value)
{
    // Whole values: "^...$" alone would also take a value with a line break at its end.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._@:+,/%~-]+")));
    return plain.match(value).hasMatch();
}

QString configWord(const QString &value)
{
    if (isPlainConfigWord(value))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString withoutPercentExpansion(QString value)
{
    return value.replace(QLatin1Char('%'), QLatin1String("%%"));
}

bool isHostPattern(const QString &alias)
{
    return alias.contains(QLatin1Char('*')) || alias.contains(QLatin1Char('?')) || alias.startsWith(QLatin1Char('!'));
}

ConfigLine splitConfigLine(const QByteArray &text)
{
    ConfigLine line;
    // Trailing white space, a CR and a form feed are no part of the line.
    int size = text.size();
    while (size > 0 && (isBlank(text[size - 1]) || text[size - 1] == '\r' || text[size - 1] == '\f'))
        --size;
    int i = 0;
    while (i < size && isBlank(text[i]))
        ++i;
    int end = i;
    while (end < size && !isBlank(text[end]) && text[end] != '=')
        ++end;
    line.keyword = lowered(text.mid(i, end - i));
    if (line.keyword.isEmpty() || line.keyword.startsWith('#')) {
        line.keyword.clear();
        return line;
    }
    // White space, at most one "=", white space.
    while (end < size && isBlank(text[end]))
        ++end;
    if (end < size && text[end] == '=')
        ++end;
    line.kind = splitArguments(text, end, size, &line.arguments) ? ConfigLine::Directive : ConfigLine::Unterminated;
    return line;
}

bool matchesPattern(const QByteArray &text, const QByteArray &pattern)
{
    // Backtracking over the last *, as glob matching does.
    int t = 0, p = 0, starAt = -1, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (starAt >= 0) {
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

int sshPort(const QByteArray &value)
{
    // A number as strtoll reads it, an optional sign first; else a service.
    const int digitsFrom = value.startsWith('+') || value.startsWith('-') ? 1 : 0;
    if (value.size() > digitsFrom
        && std::all_of(value.begin() + digitsFrom, value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        bool ok = false;
        const qlonglong port = value.toLongLong(&ok);
        return ok && port >= 1 && port <= 65535 ? int(port) : 0;
    }
    // The services file rarely changes while the program runs; each name is looked up once.
    static QHash<QByteArray, int> services;
    const auto known = services.constFind(value);
    if (known != services.constEnd())
        return *known;
    const servent *service = value.isEmpty() ? nullptr : ::getservbyname(value.constData(), "tcp");
    const int port = service ? ntohs(static_cast<uint16_t>(service->s_port)) : 0;
    services.insert(value, port);
    return port;
}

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

QByteArray includeLine()
{
    return QByteArrayLiteral("Include config.d/*");
}

bool beginsWithIncludeLine(const QByteArray &content)
{
    const QByteArray line = includeLine();
    if (!content.startsWith(line))
        return false;
    const QByteArray rest = content.mid(line.size());
    return rest.isEmpty() || rest.startsWith('\n') || rest.startsWith("\r\n");
}

QByteArray withIncludeLine(const QByteArray &content)
{
    const int firstEnd = content.indexOf('\n');
    const bool crlf = firstEnd > 0 && content.at(firstEnd - 1) == '\r';
    return includeLine() + (crlf ? "\r\n" : "\n") + content;
}

IncludePlace includePlace(const QByteArray &content, const QString &entryFolder)
{
    // The folder's own path may be spelled otherwise ("/home/u//.ssh", a link):
    // it is compared as the folder it names.
    const auto sameFolder = [](const QString &a, const QString &b) {
        const QString canonicalA = QFileInfo(a).canonicalFilePath();
        return canonicalA.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b)
                                    : canonicalA == QFileInfo(b).canonicalFilePath();
    };
    const auto namesEntries = [&](const QByteArray &argument) {
        if (argument == "config.d/*" || argument == "~/.ssh/config.d/*")
            return true;
        return argument.startsWith('/') && argument.endsWith("/*")
               && sameFolder(QFile::decodeName(argument.chopped(2)), entryFolder);
    };
    bool afterHostOrMatch = false;
    for (const QByteArray &text : content.split('\n')) {
        const ConfigLine line = splitConfigLine(text);
        if (line.keyword == "host" || line.keyword == "match") {
            afterHostOrMatch = true;
            continue;
        }
        if (line.keyword != "include")
            continue;
        for (const QByteArray &argument : line.arguments) {
            if (namesEntries(argument))
                return afterHostOrMatch ? IncludePlace::AfterHostOrMatch : IncludePlace::BeforeHostOrMatch;
        }
    }
    return IncludePlace::None;
}
