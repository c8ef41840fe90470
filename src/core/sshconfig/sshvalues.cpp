// The values that ssh takes for each keyword.

#include "core/sshconfig/sshvalues.h"

#include "core/sshconfig/forwards.h"
#include "core/sshconfig/sshsyntax.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The words of a yes-or-no keyword, in lower case.
const QList<QByteArray> &flagWords()
{
    static const QList<QByteArray> words = { "yes", "no", "true", "false" };
    return words;
}

// Each keyword that takes one of a few words, with the words it takes (in
// lower case; ssh compares them without regard to case).
const QHash<QByteArray, QList<QByteArray>> &wordKeywords()
{
    static const QHash<QByteArray, QList<QByteArray>> keywords = [] {
        const QList<QByteArray> &flag = flagWords();
        QHash<QByteArray, QList<QByteArray>> table;
        for (const char *keyword : { "batchmode", "canonicalizefallbacklocal", "challengeresponseauthentication",
                 "checkhostip", "clearallforwardings", "enableescapecommandline", "enablesshkeysign",
                 "exitonforwardfailure", "forwardx11", "forwardx11trusted", "gatewayports", "gssapiauthentication",
                 "gssapidelegatecredentials", "hashknownhosts", "hostbasedauthentication", "identitiesonly",
                 "kbdinteractiveauthentication", "nohostauthenticationforlocalhost", "passwordauthentication",
                 "permitlocalcommand", "proxyusefdpass", "skeyauthentication", "stdinnull", "streamlocalbindunlink",
                 "tcpkeepalive", "tisauthentication", "visualhostkey" })
            table.insert(keyword, flag);
        table.insert("canonicalizehostname", flag + QList<QByteArray> { "always" });
        table.insert("compression", { "yes", "no" });
        table.insert("controlmaster", flag + QList<QByteArray> { "ask", "auto", "autoask" });
        table.insert("pubkeyauthentication", flag + QList<QByteArray> { "unbound", "host-bound" });
        table.insert("dsaauthentication", flag + QList<QByteArray> { "unbound", "host-bound" });
        table.insert("requesttty", flag + QList<QByteArray> { "auto", "force" });
        table.insert("stricthostkeychecking", flag + QList<QByteArray> { "ask", "off", "accept-new" });
        table.insert("tunnel", flag + QList<QByteArray> { "ethernet", "point-to-point" });
        table.insert("updatehostkeys", flag + QList<QByteArray> { "ask" });
        table.insert("verifyhostkeydns", flag + QList<QByteArray> { "ask" });
        table.insert("addressfamily", { "any", "inet", "inet6" });
        table.insert("sessiontype", { "none", "default", "subsystem" });
        return table;
    }();
    return keywords;
}

// Keywords that take one word of any kind, which no % token of theirs
// makes ssh refuse while it reads.
bool takesAnyWord(const QByteArray &keyword)
{
    static const char *const keywords[] = { "bindaddress", "bindinterface", "certificatefile", "gssapiclientidentity",
        "gssapiserveridentity", "hostkeyalias", "hostname", "identityfile", "identityfile2", "ignoreunknown",
        "kbdinteractivedevices", "pkcs11provider", "preferredauthentications", "revokedhostkeys", "securitykeyprovider",
        "smartcarddevice", "user", "xauthlocation" };
    return std::any_of(std::begin(keywords), std::end(keywords), [&](const char *known) { return keyword == known; });
}

// Whether ssh -G expands value alike for every destination, and takes it:
// each %-token one that ssh 9.2 knows for the paths and commands it expands
// then (ControlPath, IdentityAgent, UserKnownHostsFile, RemoteCommand), each
// ${NAME} set in this environment, which ssh inherits, and a ~ that names no
// other user's home. Where not, only ssh can tell, destination by destination.
bool expandsAlike(const QByteArray &value)
{
    if (value.startsWith('~') && value.size() > 1 && value.at(1) != '/')
        return false;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == '%') {
            if (i + 1 >= value.size() || !QByteArray("%dhiklnpruCL").contains(value.at(i + 1)))
                return false;
            ++i;
        } else if (value.at(i) == '$' && i + 1 < value.size() && value.at(i + 1) == '{') {
            const int end = value.indexOf('}', i + 2);
            if (end < 0)
                return false;
            const QByteArray name = value.mid(i + 2, end - i - 2);
            if (name.isEmpty() || !qEnvironmentVariableIsSet(name.constData()))
                return false;
            i = end;
        }
    }
    return true;
}

bool isWholeNumber(const QByteArray &value)
{
    // strtonum(value, 0, INT_MAX): strtoll's form, an optional sign first.
    const int from = value.startsWith('+') || value.startsWith('-') ? 1 : 0;
    if (value.size() <= from
        || !std::all_of(value.begin() + from, value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok && number >= 0 && number <= INT_MAX;
}

// USER@HOST:PORT as ssh splits one hop: the user before the last @, then the
// host up to a : (a / ends it too, which ssh refuses), or in brackets, then
// an optional port. Fills the parts
// and says whether ssh takes the hop.
bool parseHop(const QByteArray &hop, QByteArray *user, QByteArray *host, int *port)
{
    QByteArray rest = hop;
    const int at = rest.lastIndexOf('@');
    if (at >= 0) {
        if (at == 0)
            return false;
        *user = rest.left(at);
        rest = rest.mid(at + 1);
    }
    int end;
    if (rest.startsWith('[')) {
        end = rest.indexOf(']');
        if (end < 0)
            return false;
        ++end;
    } else {
        end = int(std::find_if(rest.begin(), rest.end(), [](char c) { return c == ':' || c == '/'; }) - rest.begin());
    }
    // A / where the port would follow is no address that ssh takes.
    if (end < rest.size() && rest[end] != ':')
        return false;
    *host = rest.left(end);
    if (host->isEmpty())
        return false;
    if (host->startsWith('[') && host->endsWith(']'))
        *host = host->mid(1, host->size() - 2);
    const QByteArray portText = end < rest.size() ? rest.mid(end + 1) : QByteArray();
    *port = -1;
    if (!portText.isEmpty()) {
        *port = sshPort(portText);
        if (*port <= 0)
            return false;
    }
    return true;
}

} // namespace

long long sshTime(const QByteArray &value)
{
    if (value.isEmpty())
        return -1;
    long long total = 0;
    for (int i = 0; i < value.size();) {
        // strtol: an optional sign, then digits.
        int j = i;
        bool negative = false;
        if (value[j] == '+' || value[j] == '-')
            negative = value[j++] == '-';
        const int digitsFrom = j;
        long long number = 0;
        for (; j < value.size() && value[j] >= '0' && value[j] <= '9'; ++j) {
            number = number * 10 + (value[j] - '0');
            if (number > INT_MAX)
                return -1;
        }
        if (j == digitsFrom || (negative && number > 0))
            return -1;
        long long unit = 1;
        if (j < value.size()) {
            switch (value[j++]) {
            case 's':
            case 'S':
                break;
            case 'm':
            case 'M':
                unit = 60;
                break;
            case 'h':
            case 'H':
                unit = 60 * 60;
                break;
            case 'd':
            case 'D':
                unit = 24 * 60 * 60;
                break;
            case 'w':
            case 'W':
                unit = 7 * 24 * 60 * 60;
                break;
            default:
                return -1;
            }
        }
        if (number > INT_MAX / unit || total > INT_MAX - number * unit)
            return -1;
        total += number * unit;
        i = j;
    }
    return total;
}

std::optional<QByteArray> proxyJumpForm(const QByteArray &rawValue, bool *unchecked)
{
    *unchecked = false;
    int from = 0;
    while (from < rawValue.size() && std::strchr(" \t\r\n=", rawValue[from]))
        ++from;
    const QByteArray value = rawValue.mid(from);
    if (lowered(value) == "none")
        return QByteArray();
    // A # ends the value wherever it stands; white space before it is none of it.
    QByteArray hops = value.left(value.indexOf('#') < 0 ? value.size() : value.indexOf('#'));
    while (!hops.isEmpty() && std::strchr(" \t\r\n", hops.back()))
        hops.chop(1);
    if (std::any_of(hops.begin(), hops.end(), [](char c) { return c == ' ' || c == '\t'; })) {
        // ssh reads white space within the hops by rules of its own.
        *unchecked = true;
        return std::nullopt;
    }
    const QList<QByteArray> list = hops.split(',');
    QByteArray user, host;
    int port = -1;
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list[i].startsWith("ssh://")) {
            // Addresses of that form are read by rules that are ssh's alone.
            *unchecked = true;
            return std::nullopt;
        }
        QByteArray hopUser, hopHost;
        int hopPort = -1;
        if (!parseHop(list[i], &hopUser, &hopHost, &hopPort))
            return std::nullopt;
        if (i == list.size() - 1) {
            user = hopUser;
            host = hopHost;
            port = hopPort;
        }
    }
    // ssh prints the hops before the last as they stand, then the last one,
    // a numeric host in brackets.
    QByteArray form = list.size() > 1 ? hops.left(hops.lastIndexOf(',') + 1) : QByteArray();
    if (!user.isEmpty())
        form += user + '@';
    const bool numeric = host.contains(':') || std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.';
    });
    form += numeric ? '[' + host + ']' : host;
    if (port > 0)
        form += ':' + QByteArray::number(port);
    return form;
}

ValueCheck checkValue(const QByteArray &keyword, const QList<QByteArray> &arguments, const QByteArray &rawValue)
{
    const auto valid = [](bool ok) { return ok ? ValueCheck::Valid : ValueCheck::Invalid; };
    const bool oneWord = arguments.size() == 1 && !arguments.first().isEmpty();
    const auto words = wordKeywords().constFind(keyword);
    if (words != wordKeywords().constEnd())
        return valid(arguments.size() == 1 && words->contains(lowered(arguments.first())));
    if (takesAnyWord(keyword))
        return valid(oneWord);
    if (keyword == "port")
        return valid(oneWord && sshPort(arguments.first()) > 0);
    if (keyword == "serveralivecountmax" || keyword == "numberofpasswordprompts")
        return valid(arguments.size() == 1 && isWholeNumber(arguments.first()));
    if (keyword == "connecttimeout" || keyword == "serveraliveinterval")
        return valid(arguments.size() == 1 && (arguments.first() == "none" || sshTime(arguments.first()) >= 0));
    if (keyword == "sendenv") {
        return valid(!arguments.isEmpty()
                     && std::none_of(arguments.begin(), arguments.end(),
                         [](const QByteArray &name) { return name.isEmpty() || name.contains('='); }));
    }
    if (keyword == "proxycommand" || keyword == "localcommand")
        return valid(!arguments.isEmpty());
    if (keyword == "forwardagent") {
        // A path of a socket is checked against the destination; a flag is not.
        if (arguments.size() == 1 && flagWords().contains(lowered(arguments.first())))
            return ValueCheck::Valid;
        return arguments.isEmpty() || arguments.size() > 1 ? ValueCheck::Invalid : ValueCheck::Unchecked;
    }
    if (keyword == "proxyjump") {
        if (arguments.isEmpty())
            return ValueCheck::Invalid;
        bool unchecked = false;
        const bool read = proxyJumpForm(rawValue, &unchecked).has_value();
        return unchecked ? ValueCheck::Unchecked : valid(read);
    }
    // Expanded as ssh -G reads them, and taken whatever they hold then.
    if (keyword == "controlpath" || keyword == "identityagent") {
        const bool variable
            = !arguments.isEmpty() && arguments.first().startsWith('$') && !arguments.first().startsWith("${");
        return arguments.size() == 1 && !variable && expandsAlike(arguments.first()) ? ValueCheck::Valid
                                                                                     : ValueCheck::Unchecked;
    }
    if (keyword == "userknownhostsfile")
        return !arguments.isEmpty() && std::all_of(arguments.begin(), arguments.end(), expandsAlike)
                   ? ValueCheck::Valid
                   : ValueCheck::Unchecked;
    if (keyword == "remotecommand")
        return !arguments.isEmpty() && expandsAlike(rawValue.trimmed()) ? ValueCheck::Valid : ValueCheck::Unchecked;
    // The forms an entry's tunnel writes; ssh takes more than these.
    if ((keyword == "localforward" || keyword == "remoteforward" || keyword == "dynamicforward")
        && configForward(keyword, arguments))
        return ValueCheck::Valid;
    return ValueCheck::Unchecked;
}

QHash<QByteArray, QString> printedOptions(const QByteArray &out)
{
    QHash<QByteArray, QString> options;
    for (const QByteArray &line : out.split('\n')) {
        const int space = line.indexOf(' ');
        if (space > 0 && !options.contains(line.left(space)))
            options.insert(line.left(space), QString::fromUtf8(line.mid(space + 1)).trimmed());
    }
    return options;
}
