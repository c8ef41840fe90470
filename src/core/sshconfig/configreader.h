#pragma once

#include "core/entry/destination.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <sys/types.h>

// What ssh makes of one alias: the destination it reaches, spelt as ssh -G
// reports it, with the alias, the host as the file spells it and the key.
// The destination's hostname is as the file spells it, %h and %% expanded, a
// numeric IPv4 address in its canonical form (ssh reports it in lower case);
// its port as written when it is a number, else the number of its service;
// its jump host as ssh -G prints it, unless a ProxyCommand comes first.
struct AliasSettings : Destination {
    QString alias;
    QString spelledHostname; // as the file spells it, %h and %% expanded
    QString identityFile; // the first IdentityFile as written (%% stays %%); empty for none
    QString hostKeyAlias; // the first HostKeyAlias as written; empty for none
    bool proxyCommand = false; // a ProxyCommand other than none comes before any ProxyJump
};

// What ssh says of a configuration as a whole, before any alias.
enum class ConfigVerdict {
    Accepted, // every line is one that ssh takes
    Refused, // ssh stops at a line, whatever the destination
    AskSsh, // a value that only ssh can judge, for aliases for which ssh -G would run no Match exec
};

// The aliases of a configuration, and whether ssh takes it at all.
struct ConfigAliases {
    ConfigVerdict verdict = ConfigVerdict::Accepted;
    // For each alias named on a Host line, what ssh -G reports for it; an
    // alias whose values only ssh can tell (a Match exec that ssh would run
    // for it, host name canonicalisation) is left out, and so is one that
    // ssh stops at (an unknown %-token in its Hostname). Empty when refused.
    QVector<AliasSettings> aliases;
    // The file paths and stamps of every file read, in order: another
    // reading of the same files gives the same stamp.
    QByteArray stamp;
    // Only the files given were read: none of them has an Include line.
    bool includesNothing = true;
    // AskSsh: a value that ssh expands for each destination it applies to
    // (%-tokens, ${NAME}), which only ssh can judge alias by alias.
    bool askEachAlias = false;
    // The Match lines whose exec command ssh would run for some aliases,
    // each with those aliases, which are left out of aliases.
    struct CommandLine {
        QString path; // the file; empty for a configuration given as text
        int line = 0;
        // The criteria before exec on the line, which decide for which names
        // ssh runs the command, as written ("host *.lab"); none where it
        // runs for every name. hostPatterns: their patterns, where they are
        // all host or originalhost criteria.
        QString criteria;
        QStringList hostPatterns;
        QStringList aliases;
    };
    QVector<CommandLine> commandLines;
};

struct ParsedFile;

// Reads configurations as ssh does: each file with the files it includes
// (globs, ~, paths relative to ~/.ssh or /etc/ssh, nested), their owners and
// modes checked where ssh checks them. Keeps what it parsed, by each file's
// stamp, so that reading unchanged files again costs a stat each. Not for
// use by two threads at once.
class ConfigReader
{
public:
    // One file that ssh starts reading from.
    struct Root {
        QString path;
        bool user = true; // the user's file: relative Includes against ~/.ssh, else against the system folder
        bool checkPermissions = false; // ssh checks the user's ~/.ssh/config; a file given with -F it does not
    };

    ConfigReader();
    ~ConfigReader();

    // The folder that relative Includes of the system configuration name.
    void setSystemFolder(const QString &folder) { systemFolder = folder; }

    // What ssh makes of the files read one after the other, for every alias
    // named on a Host line in them, except those named only in files that
    // skip() says to skip (which must say the same for the same roots each
    // time). localUser is the user where none is set.
    ConfigAliases read(const QVector<Root> &roots, const QString &localUser,
        const std::function<bool(const QString &path)> &skip = {});

    // A configuration given as text alone, as `ssh -G -F FILE` reads FILE.
    static ConfigAliases readText(const QByteArray &content, const QString &localUser);

private:
    // A file as parsed, with the stamp it had then.
    struct Cached {
        QByteArray stamp;
        std::shared_ptr<const ParsedFile> parsed;
    };
    ConfigAliases readTree(const QVector<Root> &roots, const QString &localUser,
        const std::function<bool(const QString &path)> &skip, const QByteArray *firstContent);
    std::shared_ptr<const ParsedFile> file(const QString &path, bool checkPermissions, int *error, QByteArray *stamp);

    QString systemFolder;
    QHash<QString, Cached> cache;
    QHash<QString, ConfigAliases> results; // the last, by roots and local user
};

// Adds line to lines, or its aliases to the line of the same file and number
// there already.
void addCommandLine(QVector<ConfigAliases::CommandLine> *lines, const ConfigAliases::CommandLine &line);

// For each alias named on a Host line of the text, what `ssh -G -F FILE ALIAS`
// reports for it, with localUser where the file sets no User; nothing where
// ssh refuses the file or where only ssh could judge one of its values.
QVector<AliasSettings> aliasesInConfig(const QByteArray &content, const QString &localUser);
