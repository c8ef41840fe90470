// The syntax of ssh_config as OpenSSH 9.2 reads it, shared by the entry
// writer and the readers.

#include "core/sshconfig/sshsyntax.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>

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

} // namespace

bool isKnownKeyword(const QByteArray &keyword)
{
    return std::binary_search(std::begin(knownKeywords), std::end(knownKeywords), keyword.constData(),
        [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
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
std::optional<bool> hostLineMatches(const QList<QByteArray> &patterns, const QByteArray &host)
{
    bool matched = false;
    for (const QByteArray &pattern : patterns) {
        if (pattern.isEmpty())
            return std::nullopt;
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
    line.rawValue = text.mid(end, size - end);
    line.kind = splitArguments(text, end, size, &line.arguments) ? ConfigLine::Directive : ConfigLine::Unterminated;
    return line;
}

std::optional<QList<QByteArray>> splitMatchWords(const QByteArray &rawValue)
{
    static const char whitespace[] = " \t\r\n";
    const auto isWhite = [](char c) { return std::strchr(whitespace, c) && c != '\0'; };
    QByteArray text = rawValue;
    QList<QByteArray> words;
    int at = 0;
    while (at < text.size() && isWhite(text[at]))
        ++at;
    while (at < text.size()) {
        const int start = at;
        int stop = start;
        while (stop < text.size() && !isWhite(text[stop]) && text[stop] != '"' && text[stop] != '=')
            ++stop;
        if (stop == text.size()) {
            words << text.mid(start);
            break;
        }
        if (text[stop] == '"') {
            // The quote goes; the word runs to the next one.
            text.remove(stop, 1);
            const int close = text.indexOf('"', stop);
            if (close < 0)
                return std::nullopt;
            words << text.mid(start, close - start);
            at = close + 1;
            while (at < text.size() && isWhite(text[at]))
                ++at;
        } else {
            const bool equals = text[stop] == '=';
            words << text.mid(start, stop - start);
            at = stop + 1;
            while (at < text.size() && isWhite(text[at]))
                ++at;
            // One "=" between white space too.
            if (!equals && at < text.size() && text[at] == '=') {
                ++at;
                while (at < text.size() && isWhite(text[at]))
                    ++at;
            }
        }
        if (words.last().isEmpty()) {
            words.removeLast();
            break;
        }
    }
    return words;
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

bool isAsciiDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isValidPort(const QString &port)
{
    // No sign, no service name: what the entry carries is what was typed.
    const QByteArray text = port.toUtf8();
    return isAsciiDigits(text) && sshPort(text) > 0;
}

int sshPort(const QByteArray &value)
{
    // A number as strtoll reads it, an optional sign first; else a service.
    const bool signed_ = value.startsWith('+') || value.startsWith('-');
    if (isAsciiDigits(signed_ ? value.mid(1) : value)) {
        bool ok = false;
        const qlonglong port = value.toLongLong(&ok);
        return ok && port >= 1 && port <= 65535 ? int(port) : 0;
    }
    // The services file rarely changes while the program runs: each name it
    // holds is looked up once. Other names are not kept, so that the cache
    // holds no more than that file, whatever names the files read hold. The
    // readers run on threads of their own, hence the lock.
    static QMutex lock;
    static QHash<QByteArray, int> services;
    QMutexLocker locked(&lock);
    const auto known = services.constFind(value);
    if (known != services.constEnd())
        return *known;
    if (value.isEmpty())
        return 0;
    servent entry {};
    servent *service = nullptr;
    char buffer[1024];
    ::getservbyname_r(value.constData(), "tcp", &entry, buffer, sizeof buffer, &service);
    const int port = service ? ntohs(static_cast<uint16_t>(service->s_port)) : 0;
    if (port > 0)
        services.insert(value, port);
    return port;
}

QString numericHostForm(const QString &host)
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
