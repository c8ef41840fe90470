// What ssh makes of its configuration files for a host alias.

#include "core/sshconfig/configreader.h"

#include "core/sshconfig/sshsyntax.h"
#include "core/sshconfig/sshvalues.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <glob.h>
#include <grp.h>
#include <netdb.h>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// An Include pattern for glob(3) that matches what ssh's own glob matches:
// ssh negates a bracket expression with "!" alone, and takes a "^" at its
// start as the character, where glob(3) negates with it too. Moved to the
// end of the expression, the "^" is that character for glob(3) as well.
QByteArray sshGlobPattern(const QByteArray &pattern)
{
    QByteArray result;
    for (int i = 0; i < pattern.size(); ++i) {
        result += pattern[i];
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            result += pattern[++i];
            continue;
        }
        if (pattern[i] != '[' || i + 2 >= pattern.size() || pattern[i + 1] != '^')
            continue;
        // The expression's end: the first "]" after its first character.
        const int close = pattern.indexOf(']', i + 3);
        if (close < 0)
            continue;
        result += pattern.mid(i + 2, close - i - 2) + '^';
        i = close - 1;
    }
    return result;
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
    QByteArray rawValue;
    QVector<Criterion> criteria; // for Match
    int line = 0; // in its file, from 1
};

// A Match line's criteria from its raw value, as ssh splits them (see
// splitMatchWords()): false where ssh refuses the line.
bool parseMatch(const QByteArray &rawValue, QVector<Criterion> *criteria, bool *hasFinal, bool *runsCommands)
{
    const std::optional<QList<QByteArray>> split = splitMatchWords(rawValue);
    if (!split)
        return false;
    const QList<QByteArray> &words = *split;
    // The criteria before the one at hand, not counting all.
    int attributes = 0;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].startsWith('#'))
            break;
        Criterion criterion;
        criterion.negated = words[i].startsWith('!');
        criterion.attribute = lowered(criterion.negated ? words[i].mid(1) : words[i]);
        if (criterion.attribute == "all") {
            // "'all' cannot be combined with other Match attributes": after
            // two criteria or more, or with any word but a comment after it.
            const bool more = i + 1 < words.size() && !words[i + 1].startsWith('#');
            if (attributes > 1 || more)
                return false;
            criteria->append(criterion);
            break;
        }
        ++attributes;
        if (criterion.attribute == "final" || criterion.attribute == "canonical") {
            *hasFinal = *hasFinal || criterion.attribute == "final";
        } else if (criterion.attribute == "exec" || criterion.attribute == "host"
                   || criterion.attribute == "originalhost" || criterion.attribute == "user"
                   || criterion.attribute == "localuser") {
            // "Missing Match criteria".
            if (++i >= words.size() || words[i].startsWith('#'))
                return false;
            criterion.argument = words[i];
            *runsCommands = *runsCommands || criterion.attribute == "exec";
        } else {
            return false;
        }
        criteria->append(criterion);
    }
    // "One or more attributes required for Match".
    return !criteria->isEmpty();
}

} // namespace

// One file as ssh parses it before applying anything. ssh checks these for
// every line, whether the line applies to the alias or not.
struct ParsedFile {
    QString path; // empty for a configuration given as text
    bool refused = false;
    bool unchecked = false; // a value that only ssh can judge
    bool expandsPerAlias = false; // such a value, with %-tokens or ${NAME} that ssh expands
    bool runsCommands = false; // a Match exec
    bool hasFinal = false; // a Match final makes ssh read the files a second time
    // Only Host lines naming hosts (no pattern) and the lines below them: a
    // host that none of them names takes nothing from the file.
    bool namesOnly = true;
    QSet<QByteArray> names;
    QVector<Directive> directives;
    QList<QByteArray> aliases;
};

namespace {

ParsedFile parseFile(const QByteArray &content)
{
    ParsedFile parsed;
    bool inHost = false;
    int number = 0;
    for (int start = 0; start < content.size();) {
        int end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const ConfigLine line = splitConfigLine(QByteArray::fromRawData(content.constData() + start, end - start));
        start = end + 1;
        ++number;
        if (line.kind == ConfigLine::Empty)
            continue;
        if (line.kind == ConfigLine::Unterminated) {
            parsed.refused = true;
            return parsed;
        }
        Directive directive { line.keyword, line.arguments, line.rawValue, {}, number };
        const QByteArray &keyword = directive.keyword;
        const QList<QByteArray> &arguments = directive.arguments;
        // ssh wants an argument after every keyword it knows.
        bool valid = !isKnownKeyword(keyword) || !arguments.isEmpty();
        if (keyword == "host") {
            inHost = true;
            // Each name on the line that ssh takes as a destination, beside
            // other names and patterns too.
            for (const QByteArray &name : arguments) {
                // An empty pattern stops ssh only where it reads that far
                // (see readFor()).
                if (name.isEmpty()) {
                    parsed.namesOnly = false;
                    continue;
                }
                if (isHostPattern(QString::fromUtf8(name))) {
                    parsed.namesOnly = false;
                    continue;
                }
                parsed.names.insert(name);
                if (isDestination(name) && !parsed.aliases.contains(name))
                    parsed.aliases.append(name);
            }
        } else if (keyword == "match") {
            parsed.namesOnly = false;
            valid = parseMatch(line.rawValue, &directive.criteria, &parsed.hasFinal, &parsed.runsCommands);
        } else if (keyword == "include") {
            parsed.namesOnly = false;
            valid = valid && std::none_of(arguments.begin(), arguments.end(), [](const QByteArray &a) {
                return a.isEmpty();
            });
        } else if (isKnownKeyword(keyword) && valid) {
            // Lines before the first Host apply to every host.
            parsed.namesOnly = parsed.namesOnly && inHost;
            switch (checkValue(keyword, arguments, line.rawValue)) {
            case ValueCheck::Valid:
                break;
            case ValueCheck::Invalid:
                valid = false;
                break;
            case ValueCheck::Unchecked:
                parsed.unchecked = true;
                // ssh expands it for the destinations it applies to alone.
                parsed.expandsPerAlias
                    = parsed.expandsPerAlias || line.rawValue.contains('%') || line.rawValue.contains('$');
                break;
            }
        } else {
            // A keyword ssh does not know stops it wherever it stands, for
            // every host, unless an IgnoreUnknown read before says otherwise:
            // no host can pass this file by.
            parsed.namesOnly = false;
        }
        if (!valid) {
            parsed.refused = true;
            return parsed;
        }
        parsed.directives.append(directive);
    }
    return parsed;
}

// Whether ssh takes a file of the user's with this owner and mode: owned by
// the user or root, written by no others, and by the group only where the
// group is the owner's alone (Debian's ssh allows that).
bool securePermissions(const struct stat &info)
{
    const uid_t uid = ::getuid();
    if ((info.st_uid != 0 && info.st_uid != uid) || (info.st_mode & S_IWOTH))
        return false;
    if (!(info.st_mode & S_IWGRP))
        return true;
    struct group groupEntry {
    };
    struct group *group = nullptr;
    std::vector<char> buffer(16384);
    if (::getgrgid_r(info.st_gid, &groupEntry, buffer.data(), buffer.size(), &group) != 0 || !group)
        return false;
    // Every account whose own group it is must be the user.
    int members = 0;
    struct passwd accountEntry {
    };
    struct passwd *account = nullptr;
    std::vector<char> accountBuffer(16384);
    // The walk through the password list is one for the whole process: the
    // reading thread and the confirmation's reading take turns at it.
    static QMutex passwordList;
    QMutexLocker walking(&passwordList);
    ::setpwent();
    bool others = false;
    while (::getpwent_r(&accountEntry, accountBuffer.data(), accountBuffer.size(), &account) == 0 && account) {
        if (account->pw_gid == group->gr_gid) {
            ++members;
            others = others || account->pw_uid != uid;
        }
    }
    ::endpwent();
    if (others)
        return false;
    // And its one listed member, if any, the file's owner.
    if (group->gr_mem && group->gr_mem[0]) {
        ++members;
        struct passwd ownerEntry {
        };
        struct passwd *owner = nullptr;
        if (::getpwuid_r(info.st_uid, &ownerEntry, accountBuffer.data(), accountBuffer.size(), &owner) != 0 || !owner
            || std::strcmp(owner->pw_name, group->gr_mem[0]) != 0 || group->gr_mem[1])
            return false;
    }
    return members > 0;
}

// ssh reads nested Includes to this depth, and stops beyond it.
constexpr int maxIncludeDepth = 16;
// A larger file is not read: only ssh could say what it makes of it.
constexpr qint64 maxFileSize = 1024 * 1024;

// The files read, in the order ssh reads them, as one list of steps.
struct Step {
    enum Kind { Line, Enter, Leave } kind;
    const Directive *directive = nullptr; // Line
    const ParsedFile *file = nullptr; // Enter, and Line: the file it is in
    bool root = false; // Enter: a file that ssh starts reading from, not an included one
    int leave = -1; // Enter: where the file ends
};

struct Tree {
    QVector<Step> steps;
    QVector<std::shared_ptr<const ParsedFile>> files;
    bool refused = false;
    bool unchecked = false;
    bool expandsPerAlias = false;
    bool runsCommands = false;
    bool hasFinal = false;
    bool includes = false;
    QByteArray stamp;
    QList<QByteArray> aliases;
};

// What the files set for one alias so far; the first value of each keyword wins.
struct FoundValues {
    std::optional<QByteArray> hostname; // before %-expansion
    std::optional<QByteArray> user;
    std::optional<QByteArray> port;
    std::optional<QByteArray> ignoreUnknown;
    std::optional<QByteArray> canonicalizeHostname;
    // ssh takes whichever of the two comes first, and ignores the other.
    std::optional<QByteArray> proxyJump; // the line's raw value
    std::optional<QByteArray> proxyCommand;
    std::optional<QByteArray> identityFile;
    std::optional<QByteArray> hostKeyAlias;
};

enum class Outcome { Done, Refused, RunsCommand };

// The Match line whose exec command ssh would run for an alias.
struct CommandAt {
    const ParsedFile *file = nullptr;
    const Directive *directive = nullptr;
};

// One reading of the files for the alias, as ssh makes it: against host in
// Host lines and Match host, with canonical and final true in the second one.
// Where ssh would run a Match exec command, stops there, and says where.
Outcome readFor(const Tree &tree, const QByteArray &alias, const QByteArray &host, bool finalPass,
    const QByteArray &localUser, FoundValues *settings, CommandAt *command)
{
    struct State {
        bool active = true; // lines before the first Host or Match apply to every host
        bool neverMatch = false; // included from a block that did not apply
    };
    State state;
    QVector<State> including;
    for (int i = 0; i < tree.steps.size(); ++i) {
        const Step &step = tree.steps[i];
        if (step.kind == Step::Enter) {
            if (step.file->namesOnly && !step.file->names.contains(host)) {
                i = step.leave;
                continue;
            }
            if (step.root) {
                state = State();
                including.clear();
                continue;
            }
            including.append(state);
            const bool neverMatch = state.neverMatch || !state.active;
            state = { !neverMatch, neverMatch };
            continue;
        }
        if (step.kind == Step::Leave) {
            // A Match in an included file does not change the including file's.
            if (!including.isEmpty())
                state = including.takeLast();
            continue;
        }
        const Directive &directive = *step.directive;
        const QByteArray &keyword = directive.keyword;
        if (keyword == "host") {
            const std::optional<bool> matched = hostLineMatches(directive.arguments, host);
            if (!matched)
                return Outcome::Refused;
            state.active = !state.neverMatch && *matched;
            continue;
        }
        if (keyword == "match") {
            bool active = true;
            for (const Criterion &criterion : directive.criteria) {
                bool matched = true;
                const QByteArray &attribute = criterion.attribute;
                if (attribute == "canonical" || attribute == "final") {
                    matched = finalPass;
                } else if (attribute == "exec") {
                    // ssh runs the command only while the line still matches.
                    if (active) {
                        *command = { step.file, &directive };
                        return Outcome::RunsCommand;
                    }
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
            state.active = !state.neverMatch && active;
            continue;
        }
        if (!isKnownKeyword(keyword)) {
            if (settings->ignoreUnknown && matchesPatternList(keyword, lowered(*settings->ignoreUnknown)) == 1)
                continue;
            return Outcome::Refused;
        }
        if (!state.active || directive.arguments.isEmpty())
            continue;
        const QByteArray &value = keyword == "proxyjump" ? directive.rawValue : directive.arguments.first();
        std::optional<QByteArray> *slot = keyword == "hostname"               ? &settings->hostname
                                          : keyword == "user"                 ? &settings->user
                                          : keyword == "port"                 ? &settings->port
                                          : keyword == "ignoreunknown"        ? &settings->ignoreUnknown
                                          : keyword == "canonicalizehostname" ? &settings->canonicalizeHostname
                                          : keyword == "proxyjump"            ? &settings->proxyJump
                                          : keyword == "proxycommand"         ? &settings->proxyCommand
                                          : keyword == "identityfile"         ? &settings->identityFile
                                          : keyword == "hostkeyalias"         ? &settings->hostKeyAlias
                                                                              : nullptr;
        const bool proxy = keyword == "proxyjump" || keyword == "proxycommand";
        if (proxy && (settings->proxyJump || settings->proxyCommand))
            continue;
        if (slot && !*slot)
            *slot = value;
    }
    return Outcome::Done;
}

// What ssh uses for the alias; none where ssh refuses it, where only ssh
// can tell, or where ssh would run a Match exec command (*command says where).
std::optional<AliasSettings> resolve(
    const Tree &tree, const QByteArray &alias, const QByteArray &localUser, CommandAt *command)
{
    FoundValues settings;
    if (readFor(tree, alias, alias, false, localUser, &settings, command) != Outcome::Done)
        return std::nullopt;
    // Canonicalisation looks names up, which the files alone cannot tell.
    if (settings.canonicalizeHostname && lowered(*settings.canonicalizeHostname) != "no")
        return std::nullopt;
    const std::optional<QByteArray> hostname
        = settings.hostname ? expandHostname(*settings.hostname, alias) : std::optional<QByteArray>(alias);
    if (!hostname)
        return std::nullopt;
    if (tree.hasFinal) {
        // The second reading matches against the host name found so far,
        // which no later Hostname line changes.
        // A numeric one in its canonical form (127.1 is 127.0.0.1).
        const QByteArray host = numericHostForm(QString::fromUtf8(lowered(*hostname))).toUtf8();
        settings.hostname = host;
        if (readFor(tree, alias, host, true, localUser, &settings, command) != Outcome::Done)
            return std::nullopt;
    }
    AliasSettings result;
    result.alias = QString::fromUtf8(alias);
    result.spelledHostname = QString::fromUtf8(*hostname);
    result.hostname = numericHostForm(result.spelledHostname);
    result.user = QString::fromUtf8(settings.user.value_or(localUser));
    if (settings.proxyJump) {
        bool unchecked = false;
        const std::optional<QByteArray> jump = proxyJumpForm(*settings.proxyJump, &unchecked);
        if (!jump)
            return std::nullopt;
        result.jumpHost = QString::fromUtf8(*jump);
    }
    result.proxyCommand = settings.proxyCommand && lowered(*settings.proxyCommand) != "none";
    if (settings.identityFile && lowered(*settings.identityFile) != "none")
        result.identityFile = QString::fromUtf8(*settings.identityFile);
    if (settings.hostKeyAlias && lowered(*settings.hostKeyAlias) != "none")
        result.hostKeyAlias = QString::fromUtf8(*settings.hostKeyAlias);
    if (!settings.port) {
        result.port = QStringLiteral("22");
    } else {
        const QByteArray &port = *settings.port;
        result.port = isAsciiDigits(port) ? QString::fromLatin1(port) : QString::number(sshPort(port));
    }
    return result;
}

// The Match line at command, which ssh runs for alias.
ConfigAliases::CommandLine commandLineAt(const CommandAt &command, const QString &alias)
{
    ConfigAliases::CommandLine at;
    at.path = command.file->path;
    at.line = command.directive->line;
    at.aliases = QStringList { alias };
    QStringList words;
    bool byHost = true;
    for (const Criterion &criterion : command.directive->criteria) {
        if (criterion.attribute == "exec")
            break;
        const QString argument = QString::fromUtf8(criterion.argument);
        words << (criterion.negated ? QStringLiteral("!") : QString()) + QString::fromUtf8(criterion.attribute)
                     + (argument.isEmpty() ? QString() : QLatin1Char(' ') + argument);
        byHost
            = byHost && !criterion.negated && (criterion.attribute == "host" || criterion.attribute == "originalhost");
        at.hostPatterns << argument;
    }
    at.criteria = words.join(QLatin1Char(' '));
    if (!byHost)
        at.hostPatterns.clear();
    return at;
}

ConfigAliases resolveAll(const Tree &tree, const QString &localUser)
{
    ConfigAliases found;
    found.stamp = tree.stamp;
    found.includesNothing = !tree.includes;
    if (tree.refused) {
        found.verdict = ConfigVerdict::Refused;
        return found;
    }
    // Asking ssh about an alias runs no command: an alias for which ssh
    // would run one is left out.
    found.verdict = tree.unchecked ? ConfigVerdict::AskSsh : ConfigVerdict::Accepted;
    found.askEachAlias = tree.expandsPerAlias;
    const QByteArray user = localUser.toUtf8();
    for (const QByteArray &alias : tree.aliases) {
        CommandAt command;
        if (const std::optional<AliasSettings> settings = resolve(tree, alias, user, &command)) {
            found.aliases.append(*settings);
            continue;
        }
        if (!command.directive)
            continue;
        addCommandLine(&found.commandLines, commandLineAt(command, QString::fromUtf8(alias)));
    }
    return found;
}

void takeFlags(Tree *tree, const ParsedFile &file)
{
    tree->refused = tree->refused || file.refused;
    tree->unchecked = tree->unchecked || file.unchecked;
    tree->expandsPerAlias = tree->expandsPerAlias || file.expandsPerAlias;
    tree->runsCommands = tree->runsCommands || file.runsCommands;
    tree->hasFinal = tree->hasFinal || file.hasFinal;
}

void takeAliases(Tree *tree, const ParsedFile &file)
{
    for (const QByteArray &alias : file.aliases) {
        if (!tree->aliases.contains(alias))
            tree->aliases.append(alias);
    }
}

} // namespace

ConfigReader::ConfigReader()
    : systemFolder(QStringLiteral("/etc/ssh"))
{ }

ConfigReader::~ConfigReader() = default;

std::shared_ptr<const ParsedFile> ConfigReader::file(
    const QString &path, bool checkPermissions, int *error, QByteArray *stamp)
{
    const QByteArray encoded = QFile::encodeName(path);
    // A link is followed, as ssh follows it; a change of owner or mode
    // changes what ssh makes of the file too.
    const auto stampOf = [](const struct stat &s) {
        const qint64 fields[] = { qint64(s.st_mtim.tv_sec), qint64(s.st_mtim.tv_nsec), qint64(s.st_ctim.tv_sec),
            qint64(s.st_ctim.tv_nsec), qint64(s.st_size), qint64(s.st_ino), qint64(s.st_dev) };
        return QByteArray(reinterpret_cast<const char *>(fields), sizeof fields);
    };
    const auto refusedFile = [] {
        // "Bad owner or permissions": ssh stops.
        auto refused = std::make_shared<ParsedFile>();
        refused->refused = true;
        return std::shared_ptr<const ParsedFile>(refused);
    };
    struct stat info {
    };
    *error = 0;
    // A file read before costs a stat when it has not changed since.
    const auto cached = cache.constFind(path);
    if (cached != cache.constEnd()) {
        if (::stat(encoded.constData(), &info) != 0) {
            *error = errno;
            return {};
        }
        *stamp = stampOf(info);
        if (checkPermissions && !securePermissions(info))
            return refusedFile();
        if (cached->stamp == *stamp)
            return cached->parsed;
    }
    // No blocking on a FIFO.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = errno;
        return {};
    }
    if (::fstat(fd, &info) != 0) {
        *error = errno;
        ::close(fd);
        return {};
    }
    *stamp = stampOf(info);
    if (checkPermissions && !securePermissions(info)) {
        ::close(fd);
        return refusedFile();
    }
    auto parsed = std::make_shared<ParsedFile>();
    if ((!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) || info.st_size > maxFileSize) {
        // ssh would wait on it, or read what only it can tell.
        parsed->refused = true;
    } else if (S_ISREG(info.st_mode)) {
        // ssh reads a folder as a file without lines.
        QByteArray content(int(info.st_size), '\0');
        qint64 got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, content.data() + got, size_t(content.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        content.truncate(int(got));
        *parsed = parseFile(content);
    }
    parsed->path = path;
    ::close(fd);
    cache.insert(path, { *stamp, parsed });
    return parsed;
}

ConfigAliases ConfigReader::read(
    const QVector<Root> &roots, const QString &localUser, const std::function<bool(const QString &path)> &skip)
{
    return readTree(roots, localUser, skip, nullptr);
}

ConfigAliases ConfigReader::readTree(const QVector<Root> &roots, const QString &localUser,
    const std::function<bool(const QString &path)> &skip, const QByteArray *firstContent)
{
    // Text given for the first root is no file to cache anything for.
    const bool fromText = firstContent != nullptr;
    Tree tree;
    // Each file, then the files that its Include lines name, where they stand.
    std::function<void(const QString &, bool, bool, int)> add = [&](const QString &path, bool user, bool check,
                                                                    int depth) {
        int error = 0;
        QByteArray stamp;
        std::shared_ptr<const ParsedFile> parsed;
        if (firstContent) {
            // The first root, given as text.
            parsed = std::make_shared<const ParsedFile>(parseFile(*firstContent));
            firstContent = nullptr;
        } else {
            parsed = file(path, check, &error, &stamp);
        }
        tree.stamp += QFile::encodeName(path) + '\0' + (parsed ? stamp : "error " + QByteArray::number(error)) + '\n';
        if (!parsed) {
            // A file that is not there is skipped; one that cannot be read
            // stops ssh, where another file included it.
            tree.refused = tree.refused || (depth > 0 && error != ENOENT);
            return;
        }
        takeFlags(&tree, *parsed);
        if (tree.refused)
            return;
        if (!skip || !skip(path))
            takeAliases(&tree, *parsed);
        const int enter = tree.steps.size();
        tree.steps.append({ Step::Enter, nullptr, parsed.get(), depth == 0, -1 });
        tree.files.append(parsed);
        for (const Directive &directive : parsed->directives) {
            if (directive.keyword != "include") {
                tree.steps.append({ Step::Line, &directive, parsed.get(), false, -1 });
                continue;
            }
            tree.includes = true;
            for (const QByteArray &argument : directive.arguments) {
                QByteArray pattern = argument;
                if (!user && pattern.startsWith('~')) {
                    // "Tilde expansion not supported" in the system's files.
                    tree.refused = true;
                    return;
                }
                if (!pattern.startsWith('/') && !pattern.startsWith('~'))
                    pattern = (user ? QByteArray("~/.ssh/") : QFile::encodeName(systemFolder) + '/') + pattern;
                glob_t found {};
                // In the order of the bytes, as ssh reads them in any locale,
                // and with "[^" as ssh's own glob reads it.
                const int globbed
                    = ::glob(sshGlobPattern(pattern).constData(), GLOB_TILDE | GLOB_NOSORT, nullptr, &found);
                if (globbed != 0 && globbed != GLOB_NOMATCH) {
                    ::globfree(&found);
                    tree.refused = true;
                    return;
                }
                std::vector<QByteArray> matches;
                for (size_t n = 0; globbed == 0 && n < found.gl_pathc; ++n)
                    matches.emplace_back(found.gl_pathv[n]);
                ::globfree(&found);
                std::sort(matches.begin(), matches.end(), [](const QByteArray &a, const QByteArray &b) {
                    return std::strcmp(a.constData(), b.constData()) < 0;
                });
                QStringList paths;
                for (const QByteArray &match : matches)
                    paths << QFile::decodeName(match);
                for (const QString &included : qAsConst(paths)) {
                    if (depth + 1 > maxIncludeDepth) {
                        tree.refused = true;
                        return;
                    }
                    add(included, user, true, depth + 1);
                    if (tree.refused)
                        return;
                }
            }
        }
        tree.steps.append({ Step::Leave, nullptr, nullptr, false, -1 });
        tree.steps[enter].leave = tree.steps.size() - 1;
    };
    for (const Root &root : roots) {
        add(root.path, root.user, root.checkPermissions, 0);
        if (tree.refused)
            break;
    }
    // The same files as last time from the same roots: the same aliases.
    QString key = localUser;
    for (const Root &root : roots)
        key += QLatin1Char('\n') + root.path;
    const auto last = results.constFind(key);
    if (!fromText && last != results.constEnd() && last->stamp == tree.stamp)
        return *last;
    ConfigAliases found = resolveAll(tree, localUser);
    // A file alone is cheap to resolve again, and its reader keeps its rows.
    if (!fromText && (tree.includes || roots.size() > 1))
        results.insert(key, found);
    return found;
}

ConfigAliases ConfigReader::readText(const QByteArray &content, const QString &localUser)
{
    ConfigReader reader;
    return reader.readTree({ Root { QString(), true, false } }, localUser, {}, &content);
}

QVector<AliasSettings> aliasesInConfig(const QByteArray &content, const QString &localUser)
{
    const ConfigAliases read = ConfigReader::readText(content, localUser);
    return read.verdict == ConfigVerdict::Accepted ? read.aliases : QVector<AliasSettings>();
}

void addCommandLine(QVector<ConfigAliases::CommandLine> *lines, const ConfigAliases::CommandLine &line)
{
    const auto known = std::find_if(lines->begin(), lines->end(),
        [&line](const ConfigAliases::CommandLine &k) { return k.path == line.path && k.line == line.line; });
    if (known == lines->end()) {
        lines->append(line);
        return;
    }
    for (const QString &alias : line.aliases) {
        if (!known->aliases.contains(alias))
            known->aliases << alias;
    }
}
