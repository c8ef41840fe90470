// The hosts of the account's own configuration: ~/.ssh/config as ssh finds
// it, with what it includes, and the system's files, judged as `ssh -G ALIAS`
// judges them when the account's user runs it. ssh reads the home of the
// password database, so this runs as a throwaway user whose home the test
// owns (ctest tst_accountconfig_account, under root). Trees come from a seed
// that a failure prints (KESTRUNE_TEST_SEED replays one).

#include "core/entry/savedhosts.h"
#include "core/system/homefolder.h"
#include "lib/randomconfig.h"
#include "lib/sshresolve.h"

#include <QtTest>

#include <QScopeGuard>

#include <clocale>
#include <sys/stat.h>

// The files of a tree, by their path below the home.
using TreeFiles = QMap<QString, QByteArray>;

namespace {

// One list row as the test compares them: host, user, port and jump host joined by '|', so
// expected and listed rows sort and compare as plain strings.
QString row(const QString &host, const QString &user, const QString &port, const QString &jump)
{
    return QStringList { host, user, port, jump }.join(QLatin1Char('|'));
}

// Random trees of files, made of what hand-written ones hold.
class TreeMaker : RandomConfig
{
public:
    // Hands the seed to RandomConfig, which supplies chance, below and pick to everything below.
    explicit TreeMaker(quint32 seed)
        : RandomConfig(seed)
    { }

    // One generated home: file contents keyed by their path below the home, the files to make
    // group-writable, and the aliases to ask ssh about.
    struct Tree {
        QMap<QString, QByteArray> files; // below the home
        QStringList groupWritable;
        QList<QByteArray> aliases; // named on a Host line of a file that ssh reads, outside the entry folder
    };

    // Builds a tree in three steps. It writes each candidate file (.ssh/config always, the others
    // unless chance(30) skips them), follows Include patterns from .ssh/config through the files
    // present to find those ssh reads, and then gathers the Host names of those files in
    // first-seen order.
    Tree make()
    {
        Tree tree;
        // Which file may include which, so that no Include comes round again.
        const QList<QPair<QString, QList<QByteArray>>> places = {
            { ".ssh/config", { "inc/*.conf", "~/extra", "other", "nested/*", "kestrune-missing", "config.d/*",
                                 "/nonexistent/kestrune/*", "inc/[a-o]*.conf", "inc/[^o]*.conf", "inc/[!o]*.conf" } },
            { ".ssh/inc/one.conf", { "nested/*", "kestrune-missing-too" } },
            { ".ssh/inc/two.conf", { "nested/*" } },
            // Read in byte order, whatever the locale collates first.
            { ".ssh/inc/a.conf", {} },
            { ".ssh/inc/B.conf", {} },
            { ".ssh/inc/notes.txt", {} },
            { ".ssh/other", { "~/extra" } },
            { "extra", {} },
            { ".ssh/nested/deep", {} },
        };
        QMap<QString, QList<QByteArray>> names;
        QMap<QString, QList<QByteArray>> included;
        for (const auto &place : places) {
            if (place.first != QLatin1String(".ssh/config") && chance(30))
                continue;
            // The top file may hold up to 5 blocks, the others up to 3; each call records the Host
            // names and Include patterns it wrote, under that file's path.
            tree.files.insert(place.first, file(place.second, place.first == QLatin1String(".ssh/config") ? 5 : 3,
                                               &names[place.first], &included[place.first]));
            // Only files other than .ssh/config can be made group-writable.
            if (place.first != QLatin1String(".ssh/config") && chance(3))
                tree.groupWritable << place.first;
        }
        // The files that ssh reads, and the names in them.
        const QMap<QByteArray, QStringList> globbed = {
            { "inc/*.conf", { ".ssh/inc/B.conf", ".ssh/inc/a.conf", ".ssh/inc/one.conf", ".ssh/inc/two.conf" } },
            // ssh's glob: ranges by byte, "^" as itself, "!" negating.
            { "inc/[a-o]*.conf", { ".ssh/inc/a.conf", ".ssh/inc/one.conf" } },
            { "inc/[^o]*.conf", { ".ssh/inc/one.conf" } },
            { "inc/[!o]*.conf", { ".ssh/inc/B.conf", ".ssh/inc/a.conf", ".ssh/inc/two.conf" } },
            { "~/extra", { "extra" } },
            { "other", { ".ssh/other" } },
            { "nested/*", { ".ssh/nested/deep" } },
        };
        // A worklist walk: read grows while it is scanned, so files included by included files are
        // reached too. The contains check stops a file from entering twice, and a pattern that
        // matches no present file adds nothing.
        QStringList read { QStringLiteral(".ssh/config") };
        for (int i = 0; i < read.size(); ++i) {
            for (const QByteArray &pattern : included.value(read[i])) {
                for (const QString &path : globbed.value(pattern)) {
                    if (tree.files.contains(path) && !read.contains(path))
                        read << path;
                }
            }
        }
        // Aliases come only from files in read, so names in a file that nothing includes are left
        // out of the comparison.
        for (const QString &path : qAsConst(read)) {
            for (const QByteArray &name : names.value(path)) {
                if (!tree.aliases.contains(name))
                    tree.aliases << name;
            }
        }
        if (chance(60)) {
            tree.files.insert(QStringLiteral(".ssh/config.d/alice-gw"),
                "Host alice-gw\n    Hostname gw.example\n    User alice\n    Port 922\n");
        }
        return tree;
    }

private:
    // Builds one file's text: perhaps some leading options, then one or more blocks, each a named
    // Host line, a pattern-only Host line or a Match line, followed by options and perhaps an
    // Include. names and included receive what was written, so make can follow Includes and
    // collect aliases.
    QByteArray file(
        const QList<QByteArray> &includes, int maxBlocks, QList<QByteArray> *names, QList<QByteArray> *included)
    {
        QList<QByteArray> lines;
        if (chance(30))
            addOptions(&lines, 1 + below(2));
        for (int blocks = 1 + below(maxBlocks); blocks > 0; --blocks) {
            // Smaller values of kind give named Host lines, middle ones pattern-only Host lines,
            // and the rest Match lines.
            const int kind = below(12);
            if (kind < 6) {
                QByteArray line = "Host";
                // Either one name or 2 + below(2) names; each is recorded, repeats included (make
                // drops them later), and may be followed by a pattern, so aliases also appear
                // beside patterns.
                for (int count = chance(50) ? 1 : 2 + below(2); count > 0; --count) {
                    const QByteArray name
                        = pick(QList<QByteArray> { "alpha", "beta", "gw-1", "db1", "web.example", "Mixed", "h2" });
                    line += ' ' + name;
                    names->append(name);
                    if (chance(20))
                        line += ' ' + pick(QList<QByteArray> { "*.lan", "!beta", "h?", "*" });
                }
                lines << line;
            } else if (kind < 8) {
                // These are patterns only, so nothing from this line is recorded as an alias.
                lines << "Host " + pick(QList<QByteArray> { "*", "*.example", "gw-*", "!alpha *", "?eta" });
            } else {
                lines << "Match " + matchCriteria();
            }
            addOptions(&lines, below(4));
            // The pattern is recorded whichever hosts the block matches, so make counts the files
            // it reaches as read.
            if (!includes.isEmpty() && chance(25)) {
                included->append(pick(includes));
                lines << "  Include " + included->last();
            }
        }
        // Includes before the first Host apply to every host.
        if (!includes.isEmpty() && chance(50)) {
            included->append(pick(includes));
            lines.insert(0, "Include " + included->last());
        }
        // Now and then one faulty line, with a bad value or an unknown keyword, goes in at any
        // position; lines.size() + 1 choices make the end reachable too.
        if (chance(3)) {
            lines.insert(below(lines.size() + 1),
                "  "
                    + pick(QList<QByteArray> { "Compression maybe", "LogLevel loud", "ConnectTimeout ten",
                        "ProxyJump bastion:x1", "Port 0", "Bogus yes", "Ciphers no-such-cipher" }));
        }
        // Every line, the last one included, ends in LF.
        QByteArray text;
        for (const QByteArray &line : qAsConst(lines))
            text += line + '\n';
        return text;
    }

    QByteArray matchCriteria()
    {
        // The user and localuser criteria draw partly on the account running the test, so some of
        // them match.
        const QByteArray me = accountName().toUtf8();
        return RandomConfig::matchCriteria(
            { "alpha", "*.example", "db1,web*", "!beta,*", "h?", "*" }, { "bob", me, "*" }, { "nobody", me });
    }

    // Appends count indented options; the list is rebuilt on each pass, so every Hostname, User,
    // Port and ProxyJump pick is fresh.
    void addOptions(QList<QByteArray> *lines, int count)
    {
        for (; count > 0; --count) {
            const QList<QByteArray> options
                = { "Hostname " + pick(QList<QByteArray> { "gw.example", "%h.lan", "DB.Example", "10.0.0.7" }),
                      "User " + pick(QList<QByteArray> { "alice", "bob", "root" }),
                      "Port " + pick(QList<QByteArray> { "22", "922", "https", "0022" }),
                      "ProxyJump " + pick(QList<QByteArray> { "bastion", "jo@b:2222", "10.1.1.1", "none" }),
                      "Compression yes", "ServerAliveInterval 30", "StrictHostKeyChecking accept-new", "SendEnv LANG",
                      "Ciphers aes128-ctr", "ForwardAgent no",
                      // Values that ssh expands for the destinations they apply to.
                      "ControlPath /tmp/kestrune-%h-%p", "ControlPath /tmp/${KESTRUNE_UNSET}",
                      "IdentityAgent ${HOME}/agent.sock" };
            *lines << "  " + pick(options);
        }
    }
};

} // namespace

// Compares what the host list reads from the account's files with what ssh resolves, first for
// hand-made trees and then for generated ones.
class TestAccountConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs the slot of the same name once for each row added here.
    void smallTreesReadAsSshReadsThem_data();
    void smallTreesReadAsSshReadsThem();
    void generatedTreesReadAsSshReadsThem();

private:
    // Lays out the files below the home, in place of the last tree's.
    static void writeTree(const QMap<QString, QByteArray> &files, const QStringList &groupWritable, QString *listing);
    // The aliases ssh would take from the account's files, as the host list reads them.
    static QVector<AliasSettings> offeredAliases(SavedHostsReader &reader);
    // A locale of the C library, made for the test in a folder of its own
    // (LOCPATH), where the system has none; empty where it cannot be made.
    QString localeFolder(const QString &name);

    // Holds what localedef makes for as long as the test object lives; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir locales;
};

void TestAccountConfig::initTestCase()
{
    // Without this variable the trees would not be where ssh looks, so every test is skipped.
    if (!qEnvironmentVariableIsSet("KESTRUNE_TEST_ACCOUNT_HOME"))
        QSKIP("ssh reads the account's home: runs as a throwaway user, under root (ctest tst_accountconfig_account)");
}

void TestAccountConfig::writeTree(
    const QMap<QString, QByteArray> &files, const QStringList &groupWritable, QString *listing)
{
    // Removes the previous tree's .ssh and extra, whether each is a folder or a file, so nothing
    // from an earlier row lingers; a failed removal fails the row.
    const QDir home(accountHome());
    for (const QString &top : { QStringLiteral(".ssh"), QStringLiteral("extra") })
        QVERIFY(QFileInfo(home.filePath(top)).isDir()
                    ? QDir(home.filePath(top)).removeRecursively()
                    : (!QFileInfo::exists(home.filePath(top)) || QFile::remove(home.filePath(top))));
    listing->clear();
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = home.filePath(file.key());
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.value()) == file.value().size());
        out.close();
        const bool writable = groupWritable.contains(file.key());
        // 0664 makes the file group-writable and 0644 leaves it writable by its owner alone, so
        // both cases reach ssh and the reader.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), writable ? 0664 : 0644) == 0);
        *listing += QStringLiteral("--- %1%2\n%3")
                        .arg(file.key(), writable ? QStringLiteral(" (group-writable)") : QString(),
                            QString::fromUtf8(file.value()));
    }
}

QVector<AliasSettings> TestAccountConfig::offeredAliases(SavedHostsReader &reader)
{
    // Reads the account's user and system configuration as the account's user; the predicate picks
    // out files whose folder is the entry folder. cleanPath lets that folder compare equal to
    // absolutePath even when it is written with a trailing slash.
    const HostSources sources = HostSources::forAccount();
    ConfigReader config;
    const QString entryFolder = QDir::cleanPath(sources.entryFolder);
    return reader.takenAliases(
        config.read({ { sources.userConfig, true, true }, { sources.systemConfig, false, false } }, accountName(),
            [&](const QString &path) { return QFileInfo(path).absolutePath() == entryFolder; }),
        {});
}

QString TestAccountConfig::localeFolder(const QString &name)
{
    // setlocale succeeds only when the system already has the locale; the global locale then goes
    // back to C.UTF-8, and an empty result says that no LOCPATH is needed.
    if (std::setlocale(LC_ALL, qPrintable(name))) {
        std::setlocale(LC_ALL, "C.UTF-8");
        return QString();
    }
    const QString folder = locales.filePath(QStringLiteral("locales"));
    // A locale made earlier in this run is reused.
    if (!QFileInfo::exists(folder + QLatin1Char('/') + name)) {
        QDir().mkpath(folder);
        // de_DE.UTF-8 gives de_DE for -i, and the charmap is UTF-8 whatever the name says.
        const QStringList parts = name.split(QLatin1Char('.'));
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), { QStringLiteral("-i"), parts.value(0), QStringLiteral("-f"),
                                                         QStringLiteral("UTF-8"), folder + QLatin1Char('/') + name });
        // localedef gets up to 60 seconds; "-" marks failure, kept apart from the empty string
        // that means the system locale.
        if (!localedef.waitForFinished(60000) || !QFileInfo::exists(folder + QLatin1Char('/') + name))
            return QStringLiteral("-");
    }
    return folder;
}

void TestAccountConfig::smallTreesReadAsSshReadsThem_data()
{
    // The files below the home, the locale to read them in (empty: C), and
    // the aliases to compare with ssh -G.
    QTest::addColumn<TreeFiles>("files");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<QByteArray>>("aliases");
    using Files = TreeFiles;
    const QList<QByteArray> t1t2 { "t1", "t2" };
    // ssh stops at the keyword wherever it stands, for every host.
    QTest::newRow("an unknown keyword in an included file that names other hosts") << Files {
        { ".ssh/config", "Include inc/*\nHost t1\n  User u1\n" }, { ".ssh/inc/a.conf", "Host t2\n  Frobnicate yes\n" }
    } << QString() << t1t2;
    // ssh reads the files in the order of their bytes: B before a.
    QTest::newRow("Include order under a German locale") << Files { { ".ssh/config", "Include inc/*.conf\n" },
        { ".ssh/inc/a.conf", "Host t1\n  User ua\n" }, { ".ssh/inc/B.conf", "Host t1\n  User ub\n" } }
                                                         << "de_DE.UTF-8" << QList<QByteArray> { "t1" };
    // The same files as the row above, with no locale, so both rows expect the same order of
    // reading.
    QTest::newRow("Include order in C") << Files { { ".ssh/config", "Include inc/*.conf\n" },
        { ".ssh/inc/a.conf", "Host t1\n  User ua\n" }, { ".ssh/inc/B.conf", "Host t1\n  User ub\n" } }
                                        << QString() << QList<QByteArray> { "t1" };
    // ssh's glob takes "^" as the character; "!" negates.
    const Files ab { { ".ssh/inc/a.conf", "Host t1\n  User ua\n" }, { ".ssh/inc/b.conf", "Host t1\n  User ub\n" } };
    // Each lambda copies ab and adds its own .ssh/config, so both glob rows share the two included
    // files.
    QTest::newRow("[^a] in an Include glob") << [&] {
        Files f = ab;
        f.insert(".ssh/config", "Include inc/[^a]*.conf\n");
        return f;
    }() << QString() << QList<QByteArray> { "t1" };
    QTest::newRow("[!a] in an Include glob") << [&] {
        Files f = ab;
        f.insert(".ssh/config", "Include inc/[!a]*.conf\n");
        return f;
    }() << QString() << QList<QByteArray> { "t1" };
    // ssh expands the value for the aliases it applies to alone.
    QTest::newRow("a value ssh expands, for the second alias")
        << Files { { ".ssh/config", "Host t1\n  User u1\nHost t2\n  ControlPath /tmp/${KESTRUNE_UNSET}\n" } }
        << QString() << t1t2;
    // The same two hosts with the blocks swapped, so the value ssh expands comes before t1's block
    // instead of after it.
    QTest::newRow("a value ssh expands, for the first alias")
        << Files { { ".ssh/config", "Host t2\n  ControlPath /tmp/${KESTRUNE_UNSET}\nHost t1\n  User u1\n" } }
        << QString() << t1t2;
    // Match splits its criteria by rules of its own.
    const QByteArray t1 = "Host t1\n  User u1\n";
    const QList<QByteArray> justT1 { "t1" };
    QTest::newRow("Match host 't1' keeps the quotes")
        << Files { { ".ssh/config", "Match host 't1'\n  Port 922\n" + t1 } } << QString() << justT1;
    QTest::newRow("Match host \"t1\" loses them")
        << Files { { ".ssh/config", "Match host \"t1\"\n  Port 922\n" + t1 } } << QString() << justT1;
    QTest::newRow("Match host x\\ y is two words")
        << Files { { ".ssh/config", "Match host x\\ y\n  Port 922\n" + t1 } } << QString() << justT1;
    QTest::newRow("Match host=t1") << Files { { ".ssh/config", "Match host=t1\n  Port 922\n" + t1 } } << QString()
                                   << justT1;
    // "all" after two criteria or more.
    QTest::newRow("Match host x user y all")
        << Files { { ".ssh/config", "Match host x user y all\n  Port 922\n" + t1 } } << QString() << justT1;
    QTest::newRow("Match canonical host *.example all")
        << Files { { ".ssh/config", "Match canonical host *.example all\n  Port 922\n" + t1 } } << QString() << justT1;
    QTest::newRow("Match host x all") << Files { { ".ssh/config", "Match host x all\n  Port 922\n" + t1 } } << QString()
                                      << justT1;
    // "all" first and followed by another criterion, which ssh refuses: "'all' cannot be combined
    // with other Match attributes".
    QTest::newRow("Match all host x") << Files { { ".ssh/config", "Match all host x\n  Port 922\n" + t1 } } << QString()
                                      << justT1;
    // The final pass matches the numeric host in its canonical form.
    QTest::newRow("Match final host 127.0.0.1 for Hostname 127.1")
        << Files { { ".ssh/config", "Host t1\n  Hostname 127.1\nMatch final host 127.0.0.1\n  User m\n" } } << QString()
        << QList<QByteArray> { "t1" };
    // ssh stops reading the line at a negated match.
    QTest::newRow("Host !a \"\"") << Files { { ".ssh/config", "Host !a \"\"\n  User z\nHost a b\n  User u1\n" } }
                                  << QString() << QList<QByteArray> { "a", "b" };
}

void TestAccountConfig::smallTreesReadAsSshReadsThem()
{
    QFETCH(TreeFiles, files);
    QFETCH(QString, locale);
    QFETCH(QList<QByteArray>, aliases);
    QString listing;
    // The rows are written by hand, and none of their files is group-writable.
    writeTree(files, {}, &listing);
    const QByteArray savedLang = qgetenv("LANG");
    const QByteArray savedAll = qgetenv("LC_ALL");
    if (!locale.isEmpty()) {
        const QString folder = localeFolder(locale);
        // "-" comes only from a failed localedef; an empty folder means the system has the locale,
        // and LOCPATH stays unset.
        QVERIFY2(folder != QLatin1String("-"), "localedef could not make the locale (package locales)");
        if (!folder.isEmpty())
            qputenv("LOCPATH", QFile::encodeName(folder));
        // The environment variables carry the locale to ssh; setlocale sets it for this process.
        qputenv("LANG", locale.toUtf8());
        qputenv("LC_ALL", locale.toUtf8());
        // Fails the row, naming the locale, if the C library still cannot switch to it.
        QVERIFY2(std::setlocale(LC_ALL, qPrintable(locale)), qPrintable(locale));
    }
    // Runs at every exit from the row, including a failed QVERIFY, which returns from the
    // function.
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, "C.UTF-8");
        qputenv("LANG", savedLang);
        qputenv("LC_ALL", savedAll);
        qunsetenv("LOCPATH");
    });
    SavedHostsReader reader;
    // The reader's list is read once, then checked against ssh for each alias.
    const QVector<AliasSettings> offered = offeredAliases(reader);
    for (const QByteArray &alias : aliases) {
        QString error;
        const Resolution resolved = sshResolve(QString(), QString::fromUtf8(alias), &error);
        // An empty difference passes; any other text fails the row, followed by the listing of the
        // files.
        const QString difference = differenceFromSsh(offered, alias, resolved, error);
        QVERIFY2(difference.isEmpty(), qPrintable(difference + QStringLiteral("\n") + listing));
        // Logs what ssh reported, or the first line of its refusal, so a passing run still shows
        // each outcome.
        qInfo("%s: %s", alias.constData(),
            error.isEmpty()
                ? qPrintable(QStringLiteral("%1, %2, port %3")
                                 .arg(resolved.value(QStringLiteral("hostname")),
                                     resolved.value(QStringLiteral("user")), resolved.value(QStringLiteral("port"))))
                : qPrintable(QStringLiteral("refused: ") + error.section(QLatin1Char('\n'), 0, 0)));
    }
}

void TestAccountConfig::generatedTreesReadAsSshReadsThem()
{
    // Without KESTRUNE_TEST_SEED a fixed seed is used, so runs with no settings see the same trees
    // each time.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_TEST_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KESTRUNE_TEST_SEED"))
                             : 20261217;
    // KESTRUNE_TEST_TREES sets how many trees are made; 150 without it.
    const int trees
        = qEnvironmentVariableIsSet("KESTRUNE_TEST_TREES") ? qEnvironmentVariableIntValue("KESTRUNE_TEST_TREES") : 150;
    const QDir home(accountHome());
    QVERIFY(home.exists());
    const QString user = accountName();
    TreeMaker maker(seed);
    // The German locale is made once for the whole run; below, the trees alternate between it and
    // C.UTF-8.
    const QString germanFolder = localeFolder(QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(germanFolder != QLatin1String("-"), "localedef could not make the locale (package locales)");
    if (!germanFolder.isEmpty())
        qputenv("LOCPATH", QFile::encodeName(germanFolder));
    // Only LOCPATH needs restoring here: this test changes the locale through setlocale alone,
    // never through LANG or LC_ALL.
    const auto restore = qScopeGuard([] {
        std::setlocale(LC_ALL, "C.UTF-8");
        qunsetenv("LOCPATH");
    });
    int compared = 0;
    int refused = 0;
    for (int n = 0; n < trees; ++n) {
        // A fresh tree each time: the old one goes.
        for (const QString &top : { QStringLiteral(".ssh"), QStringLiteral("extra") })
            QVERIFY(QFileInfo(home.filePath(top)).isDir()
                        ? QDir(home.filePath(top)).removeRecursively()
                        : (!QFileInfo::exists(home.filePath(top)) || QFile::remove(home.filePath(top))));
        // Trees come one after another from the same maker, so tree n depends on every tree before
        // it; replaying it needs the same seed and the count from zero.
        const TreeMaker::Tree tree = maker.make();
        // Every other tree under a German locale, which collates "a" before "B".
        const bool german = n % 2 == 1;
        // Only the C library's locale changes; LANG and LC_ALL in the environment stay as they
        // were.
        std::setlocale(LC_ALL, german ? "de_DE.UTF-8" : "C.UTF-8");
        QString listing;
        // The same layout as writeTree, with this tree's own group-writable files.
        for (auto file = tree.files.cbegin(); file != tree.files.cend(); ++file) {
            const QString path = home.filePath(file.key());
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.value()) == file.value().size());
            out.close();
            const bool writable = tree.groupWritable.contains(file.key());
            QVERIFY(::chmod(QFile::encodeName(path).constData(), writable ? 0664 : 0644) == 0);
            listing += QStringLiteral("--- %1%2\n%3")
                           .arg(file.key(), writable ? QStringLiteral(" (group-writable)") : QString(),
                               QString::fromUtf8(file.value()));
        }
        // Every failure message carries the seed, the tree number, the locale and the listing,
        // which is enough to rebuild the tree.
        const auto failure = [&](const QString &what) {
            return QStringLiteral("seed %1, tree %2%3: %4\n%5")
                .arg(seed)
                .arg(n)
                .arg(german ? QStringLiteral(" (de_DE.UTF-8)") : QString(), what, listing)
                .toUtf8();
        };

        // The rows as the list reads them, and as ssh says.
        SavedHostsReader reader;
        // The same reading as offeredAliases, spelt out here with the account name taken once
        // above.
        const HostSources sources = HostSources::forAccount();
        ConfigReader config;
        const QString entryFolder = QDir::cleanPath(sources.entryFolder);
        const QVector<AliasSettings> offered = reader.takenAliases(
            config.read({ { sources.userConfig, true, true }, { sources.systemConfig, false, false } }, user,
                [&](const QString &path) { return QFileInfo(path).absolutePath() == entryFolder; }),
            {});
        QStringList expectedRows;
        // Each alias is compared with ssh; those the reader offers also become expected rows of
        // the whole list, and an alias the reader does not offer adds no row.
        for (const QByteArray &alias : tree.aliases) {
            QString error;
            const Resolution resolved = sshResolve(QString(), QString::fromUtf8(alias), &error);
            ++compared;
            // Refusals are counted only for the summary printed at the end.
            refused += error.isEmpty() ? 0 : 1;
            const QString difference = differenceFromSsh(offered, alias, resolved, error);
            QVERIFY2(difference.isEmpty(), failure(difference).constData());
            const auto found = std::find_if(
                offered.begin(), offered.end(), [&](const AliasSettings &a) { return a.alias.toUtf8() == alias; });
            if (found != offered.end())
                expectedRows << row(found->hostname, found->user, found->port, found->jumpHost);
        }
        // The whole list: those rows, and the entry's own, read alone.
        if (tree.files.contains(QStringLiteral(".ssh/config.d/alice-gw")))
            expectedRows << row(
                QStringLiteral("gw.example"), QStringLiteral("alice"), QStringLiteral("922"), QString());
        // reader.read lists every saved host, the entry file's own included, which is why that row
        // was added to the expectation by hand.
        QStringList listed;
        for (const SavedHost &host : reader.read(sources))
            listed << row(host.hostname, host.user, host.port, host.jumpHost);
        // Two aliases that resolve alike give the same row, so duplicates are dropped from the
        // expectation; both sides are then sorted, because order does not matter to the check.
        expectedRows.removeDuplicates();
        std::sort(expectedRows.begin(), expectedRows.end());
        std::sort(listed.begin(), listed.end());
        QVERIFY2(listed == expectedRows,
            failure(QStringLiteral("the list holds %1, not %2")
                        .arg(listed.join(QLatin1String(", ")), expectedRows.join(QLatin1String(", "))))
                .constData());
    }
    // Printed once for the whole run, so a passing run still shows how many aliases were compared
    // and how many ssh refused.
    qInfo("seed %u: %d trees, %d aliases compared with ssh -G, %d of them refused by ssh", seed, trees, compared,
        refused);
}

// QTEST_GUILESS_MAIN builds a main on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAccountConfig)
#include "tst_accountconfig.moc"
