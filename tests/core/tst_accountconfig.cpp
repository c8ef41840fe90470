// The hosts of the account's own configuration: ~/.ssh/config as ssh finds
// it, with what it includes, and the system's files, judged as `ssh -G ALIAS`
// judges them when the account's user runs it. ssh reads the home of the
// password database, so this runs as a throwaway user whose home the test
// owns (ctest tst_accountconfig_account, under root). Trees come from a seed
// that a failure prints (KESTRUNE_TEST_SEED replays one).

#include "core/system/homefolder.h"
#include "lib/randomconfig.h"
#include "core/entry/savedhosts.h"
#include "lib/sshresolve.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

QString row(const QString &host, const QString &user, const QString &port, const QString &jump)
{
    return QStringList { host, user, port, jump }.join(QLatin1Char('|'));
}

// Random trees of files, made of what hand-written ones hold.
class TreeMaker : RandomConfig
{
public:
    explicit TreeMaker(quint32 seed)
        : RandomConfig(seed)
    { }

    struct Tree {
        QMap<QString, QByteArray> files; // below the home
        QStringList groupWritable;
        QList<QByteArray> aliases; // named on a Host line of a file that ssh reads, outside the entry folder
    };

    Tree make()
    {
        Tree tree;
        // Which file may include which, so that no Include comes round again.
        const QList<QPair<QString, QList<QByteArray>>> places = {
            { ".ssh/config", { "inc/*.conf", "~/extra", "other", "nested/*", "kestrune-missing", "config.d/*",
                                 "/nonexistent/kestrune/*" } },
            { ".ssh/inc/one.conf", { "nested/*", "kestrune-missing-too" } },
            { ".ssh/inc/two.conf", { "nested/*" } },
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
            tree.files.insert(place.first, file(place.second, place.first == QLatin1String(".ssh/config") ? 5 : 3,
                                               &names[place.first], &included[place.first]));
            if (place.first != QLatin1String(".ssh/config") && chance(3))
                tree.groupWritable << place.first;
        }
        // The files that ssh reads, and the names in them.
        const QMap<QByteArray, QStringList> globbed = {
            { "inc/*.conf", { ".ssh/inc/one.conf", ".ssh/inc/two.conf" } },
            { "~/extra", { "extra" } },
            { "other", { ".ssh/other" } },
            { "nested/*", { ".ssh/nested/deep" } },
        };
        QStringList read { QStringLiteral(".ssh/config") };
        for (int i = 0; i < read.size(); ++i) {
            for (const QByteArray &pattern : included.value(read[i])) {
                for (const QString &path : globbed.value(pattern)) {
                    if (tree.files.contains(path) && !read.contains(path))
                        read << path;
                }
            }
        }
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
    QByteArray file(
        const QList<QByteArray> &includes, int maxBlocks, QList<QByteArray> *names, QList<QByteArray> *included)
    {
        QList<QByteArray> lines;
        if (chance(30))
            addOptions(&lines, 1 + below(2));
        for (int blocks = 1 + below(maxBlocks); blocks > 0; --blocks) {
            const int kind = below(12);
            if (kind < 6) {
                QByteArray line = "Host";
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
                lines << "Host " + pick(QList<QByteArray> { "*", "*.example", "gw-*", "!alpha *", "?eta" });
            } else {
                lines << "Match " + matchCriteria();
            }
            addOptions(&lines, below(4));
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
        if (chance(3)) {
            lines.insert(below(lines.size() + 1),
                "  "
                    + pick(QList<QByteArray> { "Compression maybe", "LogLevel loud", "ConnectTimeout ten",
                        "ProxyJump bastion:x1", "Port 0", "Bogus yes", "Ciphers no-such-cipher" }));
        }
        QByteArray text;
        for (const QByteArray &line : qAsConst(lines))
            text += line + '\n';
        return text;
    }

    QByteArray matchCriteria()
    {
        const QByteArray me = accountName().toUtf8();
        return RandomConfig::matchCriteria(
            { "alpha", "*.example", "db1,web*", "!beta,*", "h?", "*" }, { "bob", me, "*" }, { "nobody", me });
    }

    void addOptions(QList<QByteArray> *lines, int count)
    {
        for (; count > 0; --count) {
            const QList<QByteArray> options
                = { "Hostname " + pick(QList<QByteArray> { "gw.example", "%h.lan", "DB.Example", "10.0.0.7" }),
                      "User " + pick(QList<QByteArray> { "alice", "bob", "root" }),
                      "Port " + pick(QList<QByteArray> { "22", "922", "https", "0022" }),
                      "ProxyJump " + pick(QList<QByteArray> { "bastion", "jo@b:2222", "10.1.1.1", "none" }),
                      "Compression yes", "ServerAliveInterval 30", "StrictHostKeyChecking accept-new", "SendEnv LANG",
                      "Ciphers aes128-ctr", "ForwardAgent no" };
            *lines << "  " + pick(options);
        }
    }
};

} // namespace

class TestAccountConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatedTreesReadAsSshReadsThem();
};

void TestAccountConfig::initTestCase()
{
    if (!qEnvironmentVariableIsSet("KESTRUNE_TEST_ACCOUNT_HOME"))
        QSKIP("ssh reads the account's home: runs as a throwaway user, under root (ctest tst_accountconfig_account)");
}

void TestAccountConfig::generatedTreesReadAsSshReadsThem()
{
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_TEST_SEED")
                             ? quint32(qEnvironmentVariableIntValue("KESTRUNE_TEST_SEED"))
                             : 20261217;
    const int trees
        = qEnvironmentVariableIsSet("KESTRUNE_TEST_TREES") ? qEnvironmentVariableIntValue("KESTRUNE_TEST_TREES") : 150;
    const QDir home(accountHome());
    QVERIFY(home.exists());
    const QString user = accountName();
    TreeMaker maker(seed);
    int compared = 0;
    int refused = 0;
    for (int n = 0; n < trees; ++n) {
        // A fresh tree each time: the old one goes.
        for (const QString &top : { QStringLiteral(".ssh"), QStringLiteral("extra") })
            QVERIFY(QFileInfo(home.filePath(top)).isDir()
                        ? QDir(home.filePath(top)).removeRecursively()
                        : (!QFileInfo::exists(home.filePath(top)) || QFile::remove(home.filePath(top))));
        const TreeMaker::Tree tree = maker.make();
        QString listing;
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
        const auto failure = [&](const QString &what) {
            return QStringLiteral("seed %1, tree %2: %3\n%4").arg(seed).arg(n).arg(what, listing).toUtf8();
        };

        // The rows as the list reads them, and as ssh says.
        SavedHostsReader reader;
        const HostSources sources = HostSources::forAccount();
        ConfigReader config;
        const QString entryFolder = QDir::cleanPath(sources.entryFolder);
        const QVector<AliasSettings> offered = reader.takenAliases(
            config.read({ { sources.userConfig, true, true }, { sources.systemConfig, false, false } }, user,
                [&](const QString &path) { return QFileInfo(path).absolutePath() == entryFolder; }),
            {});
        QStringList expectedRows;
        for (const QByteArray &alias : tree.aliases) {
            QString error;
            const Resolution resolved = sshResolve(QString(), QString::fromUtf8(alias), &error);
            ++compared;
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
        QStringList listed;
        for (const SavedHost &host : reader.read(sources))
            listed << row(host.host, host.user, host.port, host.jumpHost);
        expectedRows.removeDuplicates();
        std::sort(expectedRows.begin(), expectedRows.end());
        std::sort(listed.begin(), listed.end());
        QVERIFY2(listed == expectedRows,
            failure(QStringLiteral("the list holds %1, not %2")
                        .arg(listed.join(QLatin1String(", ")), expectedRows.join(QLatin1String(", "))))
                .constData());
    }
    qInfo("seed %u: %d trees, %d aliases compared with ssh -G, %d of them refused by ssh", seed, trees, compared,
        refused);
}

QTEST_GUILESS_MAIN(TestAccountConfig)
#include "tst_accountconfig.moc"
