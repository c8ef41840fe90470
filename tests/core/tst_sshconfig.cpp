// The ssh_config rules that the entry writer and the saved-entry reader
// share: a written value reads back as itself, and what the reader makes of a
// file is what ssh itself makes of it. ssh is the judge: `ssh -G -F FILE ALIAS`
// on generated files, from a seed that a failure prints (KESTRUNE_TEST_SEED
// replays one).

#include "core/entry/includeline.h"
#include "core/entry/savedhosts.h"
#include "core/sshconfig/configreader.h"
#include "core/sshconfig/sshsyntax.h"
#include "core/sshconfig/sshvalues.h"
#include "core/system/homefolder.h"
#include "lib/randomconfig.h"
#include "lib/sshresolve.h"

#include <QtTest>

class TestSshConfig : public QObject
{
    Q_OBJECT

private slots:
    void wordsReadBackAsWritten_data();
    void wordsReadBackAsWritten();
    void percentSignsReadBackAsWritten();
    void patterns_data();
    void patterns();
    void ports_data();
    void ports();
    void includePlace_data();
    void includePlace();
    void valuesAsSshTakesThem();
    void jumpHostsAsSshPrintsThem();
    void generatedFilesReadAsSshReadsThem();
};

void TestSshConfig::wordsReadBackAsWritten_data()
{
    QTest::addColumn<QString>("value");
    // The values hold spaces at the ends, both quote kinds, backslashes, comment marks, '=' and
    // ',' inside a word, ~, $ and % forms, non-ASCII text, a tab and the empty string.
    const char *const values[] = { "gateway", "alice@gw", "a b", " lead", "trail ", "it's", "say \"hi\"", "back\\slash",
        "end\\", "\\\"", "'\"'", "#not-a-comment", "a #b", "=x", "a=b", "x,y", "~/k", "$HOME", "${X}", "%h%%",
        "\u00e9l\u00e8ve", "\u65e5\u672c", "\t", "a\tb", "" };
    for (const char *value : values)
        QTest::newRow(value[0] ? value : "(empty)") << QString::fromUtf8(value);
}

// As the writer writes a value, the reader splits it back: one argument,
// exactly the value.
void TestSshConfig::wordsReadBackAsWritten()
{
    QFETCH(QString, value);
    const QString word = configWord(value);
    // The word is laid out as the writer places it inside a Host block: indented, after the
    // keyword and one space.
    const ConfigLine line = splitConfigLine(("    User " + word).toUtf8());
    QCOMPARE(int(line.kind), int(ConfigLine::Directive));
    // The keyword comes back lower-case while the file holds "User".
    QCOMPARE(line.keyword, QByteArray("user"));
    // Exactly one argument, byte for byte in UTF-8: a word split at a space or a quote left in
    // place would show up here as extra arguments or different bytes.
    QCOMPARE(line.arguments, QList<QByteArray> { value.toUtf8() });
}

void TestSshConfig::percentSignsReadBackAsWritten()
{
    for (const QString &host :
        { QStringLiteral("fe80::1%eth0"), QStringLiteral("%h"), QStringLiteral("100%%"), QStringLiteral("%") }) {
        // The host first loses its %-expansion and is then quoted as a word, so the reader must
        // undo both to get back the host as typed, zone index included.
        const QByteArray text = "Host a\n  Hostname " + configWord(withoutPercentExpansion(host)).toUtf8() + "\n";
        const QVector<AliasSettings> read = aliasesInConfig(text, QStringLiteral("me"));
        // The text defines only the alias a, so exactly one entry is expected.
        QCOMPARE(read.size(), 1);
        QCOMPARE(read[0].hostname, host);
    }
}

void TestSshConfig::patterns_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<bool>("matches");
    // The rows pin down whole-text, case-sensitive matching: star may match nothing and must
    // backtrack, a question mark takes exactly one character, and an empty pattern matches
    // nothing.
    QTest::newRow("exact") << QByteArray("gw") << QByteArray("gw") << true;
    QTest::newRow("case counts") << QByteArray("gw") << QByteArray("GW") << false;
    QTest::newRow("star alone") << QByteArray("anything") << QByteArray("*") << true;
    QTest::newRow("star for nothing") << QByteArray("gw") << QByteArray("gw*") << true;
    QTest::newRow("star inside") << QByteArray("db.example.org") << QByteArray("db*org") << true;
    QTest::newRow("star backtracks") << QByteArray("aXbXc") << QByteArray("a*X*c") << true;
    QTest::newRow("question mark") << QByteArray("gw1") << QByteArray("gw?") << true;
    QTest::newRow("question mark takes one") << QByteArray("gw") << QByteArray("gw?") << false;
    QTest::newRow("a longer text") << QByteArray("gw-1") << QByteArray("gw") << false;
    QTest::newRow("empty pattern") << QByteArray("gw") << QByteArray("") << false;
}

void TestSshConfig::patterns()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pattern);
    QFETCH(bool, matches);
    QCOMPARE(matchesPattern(text, pattern), matches);
}

void TestSshConfig::ports_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("port");
    // sshPort gives 0 for any value it refuses, so 0 here means refused; a leading zero or plus
    // sign is accepted and the range ends at 65535.
    QTest::newRow("a number") << QByteArray("922") << 922;
    QTest::newRow("leading zeros") << QByteArray("022") << 22;
    QTest::newRow("a plus sign") << QByteArray("+22") << 22;
    QTest::newRow("the highest") << QByteArray("65535") << 65535;
    QTest::newRow("too high") << QByteArray("65536") << 0;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("negative") << QByteArray("-22") << 0;
    // A name is looked up as a service, so https gives 443, while a name with no service, or
    // digits followed by letters, is refused.
    QTest::newRow("a service") << QByteArray("https") << 443;
    QTest::newRow("no such service") << QByteArray("no-such-service") << 0;
    QTest::newRow("digits and letters") << QByteArray("22a") << 0;
}

void TestSshConfig::ports()
{
    QFETCH(QByteArray, value);
    QFETCH(int, port);
    QCOMPARE(sshPort(value), port);
}

void TestSshConfig::includePlace_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("place");
    // The three places are compared as ints, the way the test compares them.
    const int none = int(IncludePlace::None), before = int(IncludePlace::BeforeHostOrMatch),
              after = int(IncludePlace::AfterHostOrMatch);
    QTest::newRow("nothing") << QByteArray("") << none;
    // The Include counts when it names the entry folder, whether relative, with ~ or by its full
    // path, among other arguments, and in any keyword case or with '='.
    QTest::newRow("first") << QByteArray("Include config.d/*\nHost x\n") << before;
    QTest::newRow("after comments") << QByteArray("# mine\n\ninclude = config.d/*\nHost x\n") << before;
    QTest::newRow("with ~") << QByteArray("Include ~/.ssh/config.d/*\n") << before;
    QTest::newRow("by its own path") << QByteArray("Include /h/.ssh/config.d/*\n") << before;
    QTest::newRow("among others") << QByteArray("Include a config.d/* b\n") << before;
    // An Include after a Host or Match line still counts but has its own place, while one for
    // another folder or inside a comment counts as none.
    QTest::newRow("after a Host line") << QByteArray("Host x\n  User u\nInclude config.d/*\n") << after;
    QTest::newRow("after a Match line") << QByteArray("Match all\nInclude config.d/*\n") << after;
    QTest::newRow("another folder") << QByteArray("Include other.d/*\n") << none;
    QTest::newRow("in a comment") << QByteArray("# Include config.d/*\n") << none;
}

void TestSshConfig::includePlace()
{
    QFETCH(QByteArray, content);
    QFETCH(int, place);
    // The scope operator is needed because inside this slot the bare name would find the slot
    // itself, not the free function.
    QCOMPARE(int(::includePlace(content, QStringLiteral("/h/.ssh/config.d"))), place);
}

namespace {

// Whether ssh takes the file, and what it prints for alias a.
bool sshTakesLine(const QString &path, const QByteArray &line, Resolution *resolved)
{
    // The file is truncated on each call, so only the one line being judged is in it.
    QFile out(path);
    // When the file cannot be opened, resolved is left untouched and the line counts as refused.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The line sits indented under Host a, the alias that sshResolve is asked about.
    out.write("Host a\n  " + line + '\n');
    out.close();
    QString error;
    *resolved = sshResolve(path, QStringLiteral("a"), &error);
    return error.isEmpty();
}

} // namespace

// The values the reader judges itself: each keyword it knows, with values
// that ssh takes and values that it refuses, and ssh as the judge. A value
// the reader leaves to ssh may be either.
void TestSshConfig::valuesAsSshTakesThem()
{
    // The 31 keywords are crossed with all 41 values, which gives 1271 lines, before the 4
    // expanded keywords add 15 values each.
    const QList<QByteArray> keywords = { "Compression", "BatchMode", "IdentitiesOnly", "StrictHostKeyChecking",
        "ControlMaster", "RequestTTY", "PubkeyAuthentication", "Tunnel", "UpdateHostKeys", "VerifyHostKeyDNS",
        "CanonicalizeHostname", "AddressFamily", "SessionType", "ForwardAgent", "ServerAliveInterval", "ConnectTimeout",
        "ServerAliveCountMax", "NumberOfPasswordPrompts", "SendEnv", "User", "IdentityFile", "HostKeyAlias",
        "ProxyCommand", "LocalCommand", "Port", "Hostname", "GatewayPorts", "HashKnownHosts", "LocalForward",
        "RemoteForward", "DynamicForward" };
    // The values mix case variants, wrong words, signed numbers, time suffixes, both sides of the
    // 32-bit limit, quotes, a trailing comment and forwarding specs.
    const QList<QByteArray> values = { "yes", "No", "TRUE", "false", "maybe", "ask", "accept-new", "off", "auto",
        "autoask", "force", "always", "host-bound", "ethernet", "any", "inet6", "subsystem", "none", "0", "30", "+5",
        "-1", "1m30s", "2W", "10x", "2147483647", "2147483648", "\"\"", "a b", "LANG LC_*", "A=b", "~/.ssh/k",
        "\"quoted value\"", "https", "65536", "x # note", "5432 localhost:5432", "[::1]:1080", "*:5432 [::1]:22",
        "5432 /run/pg.sock", "1080 db:0" };
    // The paths and commands that ssh -G expands, with their %-tokens and ${NAME}.
    const QList<QByteArray> expandedKeywords
        = { "ControlPath", "IdentityAgent", "UserKnownHostsFile", "RemoteCommand" };
    const QList<QByteArray> expandedValues = { "~/.ssh/cm-%r@%h:%p", "%C", "/tmp/%d%i%k%l%n%u%L%%", "/tmp/%Z", "/tmp/%",
        "/tmp/${HOME}/x", "/tmp/${KESTRUNE_NO_SUCH_VARIABLE}", "/tmp/${HOME", "~root/cm", "~nosuchuser/cm",
        "\"/a b/%h\" /c", "$SSH_AUTH_SOCK", "SSH_AUTH_SOCK", "echo %h ${HOME}", "none" };
    QList<QByteArray> lines;
    for (const QByteArray &keyword : keywords) {
        for (const QByteArray &value : values)
            lines << keyword + ' ' + value;
    }
    for (const QByteArray &keyword : expandedKeywords) {
        for (const QByteArray &value : expandedValues)
            lines << keyword + ' ' + value;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config"));
    int judged = 0;
    int leftToSsh = 0;
    for (const QByteArray &line : qAsConst(lines)) {
        {
            const ConfigLine split = splitConfigLine(line);
            // Unchecked means the reader passes no verdict of its own, so the line is skipped
            // without running ssh.
            const ValueCheck check = checkValue(split.keyword, split.arguments, split.rawValue);
            if (check == ValueCheck::Unchecked) {
                ++leftToSsh;
                continue;
            }
            Resolution resolved;
            // One ssh run per judged line, each on a freshly rewritten file.
            const bool taken = sshTakesLine(path, line, &resolved);
            ++judged;
            // The reader must say Valid exactly when ssh takes the line; the message names both
            // verdicts.
            QVERIFY2(taken == (check == ValueCheck::Valid),
                qPrintable(
                    QStringLiteral("\"%1\": ssh %2 it, the reader %3 it")
                        .arg(QString::fromUtf8(line), taken ? QStringLiteral("takes") : QStringLiteral("refuses"),
                            taken ? QStringLiteral("refuses") : QStringLiteral("takes"))));
        }
    }
    qInfo("%d lines judged as ssh judges them, %d left to ssh", judged, leftToSsh);
    // Without this, a checkValue that left nearly everything Unchecked would pass with hardly
    // anything tested.
    QVERIFY(judged > leftToSsh);
}

// The jump host that a row shows is what ssh -G prints for the alias.
void TestSshConfig::jumpHostsAsSshPrintsThem()
{
    // The values cover ports, bracketed IPv6, lists, "none" in several cases, trailing comments,
    // stray '@' and commas, and bad ports.
    const QList<QByteArray> values = { "bastion", "jo@b.example.org:2222", "j1,10.0.0.1", "[::1]:22", "[2001:db8::1]",
        "\"q\"", "none", "NONE", "none #c", "h #x", "h#x", "u@h:2222 #x", "h:ssh", "h:0", "u@", "@h", ",h", "h,",
        "[::1]x", "u@h/2222", "fe80::1", "a@b@c", "h:65536", "1.2.3.4:22", "a,b,c:2" };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config"));
    int compared = 0;
    for (const QByteArray &value : values) {
        bool unchecked = false;
        // The optional holds the text a row shows, and it is empty when the reader refuses the
        // value; unchecked is set when the value is left to ssh.
        const std::optional<QByteArray> form = proxyJumpForm(value, &unchecked);
        // Skipped values are not counted, and the final check allows no skips, so every value in
        // the list must be judged by the reader.
        if (unchecked)
            continue;
        Resolution resolved;
        const bool taken = sshTakesLine(path, "ProxyJump " + value, &resolved);
        ++compared;
        QVERIFY2(taken == form.has_value(),
            qPrintable(
                QStringLiteral("ProxyJump %1: ssh %2 it")
                    .arg(QString::fromUtf8(value), taken ? QStringLiteral("takes") : QStringLiteral("refuses"))));
        if (taken)
            QCOMPARE(QString::fromUtf8(*form), resolved.value(QStringLiteral("proxyjump")));
    }
    QCOMPARE(compared, values.size());
}

namespace {

// Random configuration files made of what hand-written ones hold.
class FileMaker : RandomConfig
{
public:
    explicit FileMaker(quint32 seed)
        : RandomConfig(seed)
    { }

    struct File {
        QByteArray text;
        QList<QByteArray> aliases; // each named alone on some Host line
    };

    File make()
    {
        File file;
        QList<QByteArray> lines;
        const QList<QByteArray> pool = { "alpha", "Beta", "gw-1", "db.example", "h2", "web.example.org" };
        QList<QByteArray> aliases;
        // A name drawn twice is drawn again, so the list ends with n different names from the
        // pool.
        for (int n = 1 + below(3); aliases.size() < n;) {
            const QByteArray alias = pool[below(pool.size())];
            if (!aliases.contains(alias))
                aliases << alias;
        }
        // Options before the first Host line apply to every alias that follows.
        if (chance(35))
            addOptions(&lines, 1 + below(2));
        for (int blocks = 1 + below(5); blocks > 0; --blocks) {
            // Kinds 0 to 4 give a Host line naming aliases, 5 and 6 a Host line of patterns only,
            // and 7 to 9 a Match line.
            const int kind = below(10);
            if (kind < 5) {
                // One name, or several, some beside patterns.
                QByteArray line = keyword("Host") + separator();
                // One name on the line, or two to three names.
                for (int names = chance(60) ? 1 : 2 + below(2); names > 0; --names) {
                    const QByteArray alias = aliases[below(aliases.size())];
                    // A name may be quoted; the trailing space added after each name is trimmed
                    // before the line is stored.
                    line += quoted(alias) + ' ';
                    // Each alias enters the list once, the first time any Host line names it.
                    if (!file.aliases.contains(alias))
                        file.aliases << alias;
                    if (chance(20))
                        line += hostPatterns() + ' ';
                }
                lines << line.trimmed() + comment();
            } else if (kind < 7) {
                lines << keyword("Host") + separator() + hostPatterns();
            } else {
                lines << keyword("Match") + separator() + matchCriteria();
            }
            addOptions(&lines, below(4));
        }
        // Every alias is named alone somewhere, so that each is compared.
        for (const QByteArray &alias : aliases) {
            // Only aliases that no Host line has named yet get a plain line of their own here.
            if (!file.aliases.contains(alias)) {
                lines << "Host " + alias;
                addOptions(&lines, below(3));
                file.aliases << alias;
            }
        }
        if (chance(4))
            lines.insert(below(lines.size() + 1), indent() + "Hostname \"unterminated");
        if (chance(4))
            lines.insert(below(lines.size() + 1), indent() + "BogusKeyword yes");
        if (chance(3))
            lines.insert(below(lines.size() + 1), indent() + "Port 0");
        // A bad value of another keyword, anywhere in the file.
        if (chance(6)) {
            const QList<QByteArray> bad = { "Compression maybe", "LogLevel maybe", "ConnectTimeout ten",
                "StrictHostKeyChecking perhaps", "ProxyJump bastion:x1", "SendEnv A=b", "ServerAliveCountMax -1" };
            lines.insert(below(lines.size() + 1), indent() + bad[below(bad.size())]);
        }
        // ssh skips an Include of a file that is not there.
        if (chance(4))
            lines.insert(
                below(lines.size() + 1), indent() + "Include kestrune-not-there-" + QByteArray::number(below(1000)));
        // A blank line or a comment line, at any position.
        if (chance(20))
            lines.insert(below(lines.size() + 1), chance(50) ? QByteArray() : QByteArray("# a note"));
        // Some files use CRLF line endings throughout, which the reader must handle the way ssh
        // does.
        const QByteArray end = chance(15) ? "\r\n" : "\n";
        for (const QByteArray &line : qAsConst(lines))
            file.text += line + end;
        return file;
    }

private:
    QByteArray keyword(QByteArray word)
    {
        // Keyword case varies because ssh reads keywords in any case.
        if (chance(15))
            return word.toUpper();
        if (chance(15))
            return word.toLower();
        return word;
    }
    QByteArray separator()
    {
        const char *const separators[] = { " ", "\t", "=", " = ", "  " };
        // The five separators include '=' with and without spaces.
        return separators[below(5)];
    }
    // Four spaces, a tab or nothing.
    QByteArray indent() { return chance(70) ? QByteArray("    ") : chance(50) ? QByteArray("\t") : QByteArray(); }
    QByteArray comment() { return chance(10) ? QByteArray(" # note") : QByteArray(); }
    QByteArray quoted(const QByteArray &word)
    {
        if (chance(15))
            return '"' + word + '"';
        if (chance(10))
            return '\'' + word + '\'';
        return word;
    }
    QByteArray name()
    {
        const QList<QByteArray> names = { "gateway", "GateWay", "db.Example.org", "h2", "10-0-0-1", "web", "alpha" };
        return names[below(names.size())];
    }
    QByteArray hostPatterns()
    {
        const QList<QByteArray> patterns
            = { "*", "*.example", "*.example.org", "?eta", "h?", "gw-*", "!alpha", "!*.org", "Beta", "web*" };
        QByteArray line = patterns[below(patterns.size())];
        for (int more = below(3); more > 0; --more)
            line += ' ' + patterns[below(patterns.size())];
        return line;
    }
    QByteArray matchCriteria()
    {
        // The current account's name is among the candidate names in both lists, so that some
        // Match lines can hold on this machine.
        const QByteArray me = accountName().toUtf8();
        return RandomConfig::matchCriteria(
            { "gateway", "*.example", "GATEWAY", "db.example.org,web", "!web,*", "alpha", "h?", "*" }, { "bob", me },
            { "nobody", me });
    }
    void addOptions(QList<QByteArray> *lines, int count)
    {
        for (; count > 0; --count) {
            QByteArray value;
            const int kind = below(10);
            QByteArray option;
            if (kind < 3) {
                option = "Hostname";
                // Hostname values include a %h token and an escaped %% as well as plain names.
                const int form = below(10);
                value = form < 2 ? "%h.example" : form < 3 ? QByteArray("a%%b") : name();
            } else if (kind < 6) {
                option = "User";
                const QList<QByteArray> users = { "alice", "bob", "svc_1", "Root" };
                value = users[below(users.size())];
            } else if (kind < 9) {
                option = "Port";
                // Ports include service names, a leading zero and a plus sign, as the ports rows
                // do.
                const QList<QByteArray> ports = { "22", "922", "022", "65535", "https", "ssh", "http", "+2222" };
                value = ports[below(ports.size())];
            } else {
                const QList<QByteArray> options = { "Compression yes", "ForwardAgent no", "ServerAliveInterval 1m",
                    "StrictHostKeyChecking accept-new", "ControlMaster auto", "SendEnv LANG LC_*", "Ciphers aes128-ctr",
                    "ProxyJump jo@b:2222", "ProxyJump 10.1.1.1", "LogLevel ERROR" };
                const QByteArray chosen = options[below(options.size())];
                // The chosen line is split at its first space into keyword and value.
                option = chosen.left(chosen.indexOf(' '));
                value = chosen.mid(chosen.indexOf(' ') + 1);
                *lines << indent() + keyword(option) + separator() + value + comment();
                continue;
            }
            *lines << indent() + keyword(option) + separator() + quoted(value) + comment();
        }
    }
};

} // namespace

// What the list of saved entries offers for each alias is what ssh reports
// for it, reading that file alone, or nothing where ssh refuses it.
void TestSshConfig::generatedFilesReadAsSshReadsThem()
{
    // The seed and the file count come from the environment when set; otherwise a fixed seed and
    // 300 files are used.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_TEST_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KESTRUNE_TEST_SEED"))
                             : 20261216;
    const int files
        = qEnvironmentVariableIsSet("KESTRUNE_TEST_FILES") ? qEnvironmentVariableIntValue("KESTRUNE_TEST_FILES") : 300;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config"));
    const QString localUser = accountName();
    FileMaker maker(seed);
    int compared = 0;
    int refused = 0;
    for (int n = 0; n < files; ++n) {
        const FileMaker::File file = maker.make();
        QFile out(path);
        // A partial write stops the test here, so ssh and the reader always see the whole
        // generated text.
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(file.text) == file.text.size());
        out.close();
        // As the list reads a file of the entry folder: ssh -G asked where only it can judge.
        ConfigReader config;
        // The reader is also given -F and the path, so wherever it asks ssh, ssh reads this same
        // file.
        const QVector<AliasSettings> read = SavedHostsReader().takenAliases(
            config.read({ ConfigReader::Root { path, true, false } }, localUser), { QStringLiteral("-F"), path });
        const auto failure = [&](const QString &what) {
            // The message gives the seed, the index n of the file within that seed's run, and the
            // full file text.
            return QStringLiteral("seed %1, file %2: %3\n--- the file:\n%4")
                .arg(seed)
                .arg(n)
                .arg(what, QString::fromUtf8(file.text))
                .toUtf8();
        };
        for (const QByteArray &alias : file.aliases) {
            QString error;
            // One ssh run per alias, on the file just written.
            const Resolution resolved = sshResolve(path, QString::fromUtf8(alias), &error);
            ++compared;
            // Aliases that ssh refuses are still compared: for those the reader must offer
            // nothing.
            refused += error.isEmpty() ? 0 : 1;
            // An empty difference means the reader's entry for this alias agrees with ssh's output
            // or error.
            const QString difference = differenceFromSsh(read, alias, resolved, error);
            QVERIFY2(difference.isEmpty(), failure(difference).constData());
        }
    }
    qInfo("seed %u: %d files, %d aliases compared with ssh, %d of them refused by ssh", seed, files, compared, refused);
}

QTEST_GUILESS_MAIN(TestSshConfig)
#include "tst_sshconfig.moc"
