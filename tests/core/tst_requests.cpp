// The requests alone: for each action, what a form makes of it (the window
// title, the argument list, the file it uses, where it stops), with no
// window and no stand-in; and the save of an entry, which refuses a file
// that changed since the confirmation showed it.

#include "core/actions/requests.h"
#include "core/entry/hostentry.h"
#include "lib/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Lets HostForm travel in QTest data columns, which argumentLists and refusals both fetch by
// value.
Q_DECLARE_METATYPE(HostForm)

class TestRequests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void argumentLists_data();
    void argumentLists();
    void refusals_data();
    void refusals();
    void savedEntryFallsBackOnTheOneUsedLast();
    void generateKeyMakesItsFolderOnlyWhenPrepared();
    void writeConfigNamesTheKeyOnlyWhereAsked();
    void saveRefusesAFileChangedMeanwhile_data();
    void saveRefusesAFileChangedMeanwhile();

private:
    // Resolves a path relative to the temporary folder that serves as HOME for the test in
    // progress; it is valid only after init has made dir.
    QString home(const QString &path) const { return dir->filePath(path); }

    // Made anew by init before each test function, so files written by one test never reach the
    // next; replacing the pointer drops the previous folder.
    std::unique_ptr<QTemporaryDir> dir;
    // The caller's HOME, kept so that cleanup can put it back after init, and some tests, point
    // HOME elsewhere.
    QByteArray savedHome;
};

namespace {

// Builds a form with only the fields these requests read. The jump host defaults to none and the
// key type to RSA 4096, which is why the "generate RSA" row names no type.
HostForm form(const QString &user, const QString &host, const QString &port, const QString &jump = QString(),
    KeyType type = KeyType::Rsa4096)
{
    HostForm form;
    form.user = user;
    form.hostname = host;
    form.port = port;
    form.jumpHost = jump;
    form.keyType = type;
    return form;
}

using MakeRequest = std::function<Request(const HostForm &)>;

// The request makers by the button they serve; the entry actions act on the form's entry.
const QHash<QString, MakeRequest> &makers()
{
    // Built once, on the first call. Each test row names one of these keys, and calling the empty
    // std::function of a key that is not here would throw, so a new action needs an entry both
    // here and in the data.
    static const QHash<QString, MakeRequest> all = {
        { QStringLiteral("connect"), &connectRequest },
        { QStringLiteral("menu"), [](const HostForm &) { return connectionsMenuRequest(); } },
        { QStringLiteral("hostKey"), &hostKeyRequest },
        { QStringLiteral("generate"), [](const HostForm &f) { return generateKeyRequest(f, QStringLiteral("desk")); } },
        { QStringLiteral("send"), &sendKeyRequest },
        { QStringLiteral("test"), &testKeysRequest },
        { QStringLiteral("write"), [](const HostForm &f) { return writeConfigRequest(f, true); } },
        { QStringLiteral("testConfig"), [](const HostForm &f) { return testConfigRequest(f); } },
        { QStringLiteral("viewConfig"), [](const HostForm &f) { return viewConfigRequest(f); } },
        { QStringLiteral("editConfig"), [](const HostForm &f) { return editConfigRequest(f); } },
    };
    return all;
}

} // namespace

void TestRequests::init()
{
    // Each test gets its own folder. A failed QVERIFY returns from init, and QtTest counts that as
    // a failure of the test about to run.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    savedHome = qgetenv("HOME");
    // Every request resolves its key and entry paths from HOME, so pointing HOME at the temporary
    // folder makes them land in it; the expected values are written against dir->path() for that
    // reason.
    qputenv("HOME", QFile::encodeName(dir->path()));
    // The key and the entry of alice-gateway exist; those of others do not.
    QVERIFY(writeTestFile(home(QStringLiteral(".ssh/alice-gateway")), "key\n"));
    QVERIFY(writeTestFile(home(QStringLiteral(".ssh/config.d/alice-gateway")), "Host alice-gateway\n"));
}

void TestRequests::cleanup()
{
    // Restores HOME even when a test moved it to a subfolder, as
    // generateKeyMakesItsFolderOnlyWhenPrepared does.
    qputenv("HOME", savedHome);
}

void TestRequests::argumentLists_data()
{
    // The action, the form (user, host, port, jump host, key type), and what
    // it asks for: the title, the command with HOME for the home folder, and
    // the file it holds; "editor" for the title where it opens the editor.
    QTest::addColumn<QString>("action");
    QTest::addColumn<HostForm>("values");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("file");

    // Port 922 rather than 22 makes the -p argument visible in every command.
    const HostForm alice = form("alice", "gateway", "922");
    // Two hops in one jump string, one with a user and a port, check that the value is passed
    // through whole as a single argument.
    const HostForm jumped = form("alice", "gateway", "922", "ops@bastion:2222,jump2");
    const QString key = QStringLiteral("HOME/.ssh/alice-gateway");
    const QString entry = QStringLiteral("HOME/.ssh/config.d/alice-gateway");

    QTest::newRow("connect") << "connect" << alice << "SSH: alice@gateway"
                             << QStringList { "ssh", "-p", "922", "alice@gateway" } << "";
    QTest::newRow("connect through jump hosts")
        << "connect" << jumped << "SSH: alice@gateway"
        << QStringList { "ssh", "-J", "ops@bastion:2222,jump2", "-p", "922", "alice@gateway" } << "";
    QTest::newRow("connections menu") << "menu" << alice << "SSH: Connections Menu"
                                      << QStringList { "HOME/bin/kestrune-menu.sh" } << "";
    // hostKey yields an argument list with no program name and an empty title, and it puts -p
    // before -J, the reverse of connect.
    QTest::newRow("host key question") << "hostKey" << jumped << ""
                                       << QStringList { "-p", "922", "-J", "ops@bastion:2222,jump2", "alice@gateway" }
                                       << "";
    // With "desk" as the comment supplied by makers(), the key path HOME/.ssh/alice-gateway is
    // both the -f argument and the file the request holds.
    QTest::newRow("generate RSA") << "generate" << alice << "Generate SSH Keys: alice-gateway"
                                  << QStringList { "ssh-keygen", "-t", "rsa", "-b", "4096", "-C", "desk", "-f", key }
                                  << key;
    QTest::newRow("generate Ed25519") << "generate" << form("alice", "gateway", "922", QString(), KeyType::Ed25519)
                                      << "Generate SSH Keys: alice-gateway"
                                      << QStringList { "ssh-keygen", "-t", "ed25519", "-C", "desk", "-f", key } << key;
    QTest::newRow("generate on a security key")
        << "generate" << form("alice", "gateway", "922", QString(), KeyType::Ed25519SecurityKey)
        << "Generate SSH Keys: alice-gateway"
        << QStringList { "ssh-keygen", "-t", "ed25519-sk", "-C", "desk", "-f", key } << key;
    // Puts the password methods before publickey for ssh-copy-id; both send rows use it.
    const QString passwordFirst
        = QStringLiteral("PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey");
    QTest::newRow("send key") << "send" << alice << "Send SSH Key: alice-gateway"
                              << QStringList { "ssh-copy-id", "-i", key, "-o", passwordFirst, "-p", "922",
                                     "alice@gateway" }
                              << key;
    QTest::newRow("send key through jump hosts")
        << "send" << jumped << "Send SSH Key: alice-gateway"
        << QStringList { "ssh-copy-id", "-i", key, "-o", "ProxyJump=ops@bastion:2222,jump2", "-o", passwordFirst, "-p",
               "922", "alice@gateway" }
        << key;
    // Restricts the test login to the one key file and keeps the key out of the agent, so a
    // successful login shows that this key alone works.
    const QStringList keyAlone { "-o", "IdentitiesOnly=yes", "-o", "PreferredAuthentications=publickey", "-o",
        "AddKeysToAgent=no", "-i", key };
    QTest::newRow("test keys") << "test" << alice << "Send SSH Key: alice-gateway"
                               << QStringList { "ssh", "-v", "-p", "922" } + keyAlone + QStringList { "alice@gateway" }
                               << key;
    QTest::newRow("test keys through jump hosts")
        << "test" << jumped << "Send SSH Key: alice-gateway"
        << QStringList { "ssh", "-v", "-J", "ops@bastion:2222,jump2", "-p", "922" } + keyAlone
               + QStringList { "alice@gateway" }
        << key;
    // Write config runs no command: the request holds only the entry path it will write under
    // .ssh/config.d.
    QTest::newRow("write config") << "write" << jumped << "" << QStringList() << entry;
    QTest::newRow("test config") << "testConfig" << jumped << "SSH: alice-gateway"
                                 << QStringList { "ssh", "alice-gateway" } << "";
    // Viewing runs cat on the entry and puts the entry path in the title; inHome expands HOME in
    // both places.
    QTest::newRow("view config") << "viewConfig" << alice << "View SSH Config File: " + entry
                                 << QStringList { "cat", entry } << "";
    QTest::newRow("edit config") << "editConfig" << alice << "" << QStringList() << entry;
}

void TestRequests::argumentLists()
{
    QFETCH(QString, action);
    QFETCH(HostForm, values);
    QFETCH(QString, title);
    QFETCH(QStringList, command);
    QFETCH(QString, file);
    // Runs the maker for the row's action. On an unexpected refusal, the message joins the refusal
    // and the form problems so that the failure shows why.
    const Request request = makers().value(action)(values);
    QVERIFY2(!request.isRefused(), qPrintable(request.refusal + request.formProblems.join(QLatin1Char(' '))));
    // Replaces every occurrence of HOME in the expected text with the temporary folder, since the
    // requests return absolute paths; an empty expected string stays empty.
    const auto inHome = [this](QString text) { return text.replace(QLatin1String("HOME"), dir->path()); };
    QCOMPARE(request.title, inHome(title));
    QStringList expected;
    // Expands each argument on its own, because key and entry paths appear inside the list.
    for (const QString &argument : command)
        expected << inHome(argument);
    QCOMPARE(request.command, expected);
    QCOMPARE(request.file, inHome(file));
}

void TestRequests::refusals_data()
{
    // The action, the form, and how it is refused: the form's problems for
    // the notice, or the sentence for the status line (HOME for the home).
    QTest::addColumn<QString>("action");
    QTest::addColumn<HostForm>("values");
    QTest::addColumn<QStringList>("formProblems");
    QTest::addColumn<QString>("refusal");

    const QStringList noUser { "The user is empty." };
    // Each of these six actions must reject an empty user with the same single problem and no
    // status sentence; the rows are named like "connect, no user".
    for (const char *action : { "connect", "hostKey", "generate", "send", "test", "write" })
        QTest::addRow("%s, no user", action)
            << QString::fromLatin1(action) << form("", "gateway", "922") << noUser << "";
    // A space in the jump host is a form problem, because the value would become two arguments.
    QTest::newRow("connect, jump host with a space")
        << "connect" << form("alice", "gateway", "922", "a b")
        << QStringList { "The jump host contains white space, which would split it in two." } << "";
    // bob has no key in the temporary home, so send and test refuse with a status sentence and
    // report no form problems.
    QTest::newRow("send, no key") << "send" << form("bob", "gateway", "22") << QStringList() << "Key file not found.";
    QTest::newRow("test, no key") << "test" << form("bob", "gateway", "22") << QStringList() << "Key file not found.";
    // A line break in the host is refused by the write as a status sentence, not as a form
    // problem.
    QTest::newRow("write, host with a line break") << "write" << form("alice", "gate\nway", "922") << QStringList()
                                                   << "Not saved: the host contains a line break.";
    for (const char *action : { "testConfig", "viewConfig", "editConfig" }) {
        QTest::addRow("%s, no entry", action)
            << QString::fromLatin1(action) << form("bob", "gateway", "22") << QStringList() << "Config file not found.";
        // An empty form names no entry at all, and the three config actions refuse it with the
        // same sentence they use for a missing file.
        QTest::addRow("%s, no entry named", action)
            << QString::fromLatin1(action) << HostForm() << QStringList() << "Config file not found.";
    }
}

void TestRequests::refusals()
{
    QFETCH(QString, action);
    QFETCH(HostForm, values);
    QFETCH(QStringList, formProblems);
    QFETCH(QString, refusal);
    // Same dispatch as argumentLists, except that here every row must come back refused.
    const Request request = makers().value(action)(values);
    QVERIFY(request.isRefused());
    QCOMPARE(request.formProblems, formProblems);
    QCOMPARE(request.refusal, refusal);
    // One refused by the form acts on no entry.
    if (!formProblems.isEmpty())
        QVERIFY(!request.entryDestination);
}

void TestRequests::savedEntryFallsBackOnTheOneUsedLast()
{
    // A send for alice-gateway, whose key exists, records the destination it acted on, including
    // the jump host.
    const Request used = sendKeyRequest(form("alice", "gateway", "922", "bastion"));
    QVERIFY(used.entryDestination);
    // A form that names no entry acts on the one used last, jump host and all.
    const Destination target = savedEntry(form("", "", "922"), *used.entryDestination);
    QCOMPARE(target.entryName(), QStringLiteral("alice-gateway"));
    QCOMPARE(target.jumpHost, QStringLiteral("bastion"));
    // The carried-over destination goes straight into testConfigRequest, which connects by the
    // entry alias.
    QCOMPARE(testConfigRequest(target).command, QStringList({ "ssh", "alice-gateway" }));
    // One that does names its own, even where it has no file.
    QCOMPARE(savedEntry(form("bob", "db", "22"), target).entryName(), QStringLiteral("bob-db"));
    // Connect acts on no entry.
    QVERIFY(!connectRequest(form("bob", "db", "22")).entryDestination);
}

void TestRequests::generateKeyMakesItsFolderOnlyWhenPrepared()
{
    // HOME points at a folder without .ssh, so the request must name a folder that does not exist
    // yet.
    qputenv("HOME", QFile::encodeName(home(QStringLiteral("fresh"))));
    QVERIFY(QDir().mkpath(home(QStringLiteral("fresh"))));
    const Request request = generateKeyRequest(form("alice", "gateway", "922"), QStringLiteral("desk"));
    QCOMPARE(request.folder, home(QStringLiteral("fresh/.ssh")));
    // Building it changes nothing.
    QVERIFY(!QFileInfo::exists(request.folder));
    // An empty string from prepareFolder means success; this call, and not the building of the
    // request, creates the folder.
    QCOMPARE(prepareFolder(request), QString());
    QVERIFY(QFileInfo(request.folder).isDir());
    // The mask holds the group bits (0x0070) and the other bits (0x0007) of QFileDevice. Expecting
    // none of them means the new .ssh is open to its owner alone.
    QCOMPARE(QFile::permissions(request.folder) & 0x0077, QFileDevice::Permissions());
    // Where the folder cannot be made, the refusal says why.
    QVERIFY(writeTestFile(home(QStringLiteral("blocked/.ssh")), "a file\n"));
    qputenv("HOME", QFile::encodeName(home(QStringLiteral("blocked"))));
    const QString refusal = prepareFolder(generateKeyRequest(form("alice", "gateway", "922"), QStringLiteral("desk")));
    QVERIFY2(refusal.startsWith(QLatin1String("Not generated: ")), qPrintable(refusal));
}

void TestRequests::writeConfigNamesTheKeyOnlyWhereAsked()
{
    const QString key = home(QStringLiteral(".ssh/alice-gateway"));
    // The key exists for alice-gateway, so asking for it names the key's full path; passing false
    // names no key even though one exists.
    QCOMPARE(writeConfigRequest(form("alice", "gateway", "922"), true).entry.identityFile, key);
    QCOMPARE(writeConfigRequest(form("alice", "gateway", "922"), false).entry.identityFile, QString());
    // No key file, no key named.
    QCOMPARE(writeConfigRequest(form("bob", "gateway", "922"), true).entry.identityFile, QString());
    // The jump host reaches the entry, and the entry lives at .ssh/config.d/ under the alias
    // user-host.
    const Request request = writeConfigRequest(form("alice", "gateway", "922", "bastion"), true);
    QCOMPARE(request.entry.path(), home(QStringLiteral(".ssh/config.d/alice-gateway")));
    QCOMPARE(request.entry.alias, QStringLiteral("alice-gateway"));
    QCOMPARE(request.entry.jumpHost, QStringLiteral("bastion"));
    // A template whose %1 the caller fills with a path, used when the entry is open in the editor.
    QCOMPARE(request.inUseRefusal, QStringLiteral("Not saved: %1 is still open in the editor."));
}

void TestRequests::saveRefusesAFileChangedMeanwhile_data()
{
    // The file when the confirmation opened (none: no file), what another
    // program leaves there before the click (none: removed), and whether
    // the entry is written.
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<bool>("written");
    // A null QByteArray marks "no file". QByteArray("") in the "emptied" row is empty but not
    // null, so that row does write an empty file.
    const QByteArray none;
    const QByteArray handMade = "Host alice-gateway\n    Hostname gateway\n";
    QTest::newRow("unchanged") << handMade << handMade << true;
    QTest::newRow("a line added in the editor") << handMade << handMade + "    LocalForward 2354 localhost:5432\n"
                                                << false;
    // Changing one letter keeps the size, so only a comparison of the content, not of the length,
    // can see the change.
    QTest::newRow("same size, other text")
        << handMade << QByteArray(handMade).replace("gateway\n", "gatewaz\n") << false;
    QTest::newRow("emptied") << handMade << QByteArray("") << false;
    QTest::newRow("removed") << handMade << none << false;
    // With no file shown and none there now, nothing has changed and the save goes ahead.
    QTest::newRow("no file before, none now") << none << none << true;
    QTest::newRow("no file before, one now") << none << handMade << false;
}

void TestRequests::saveRefusesAFileChangedMeanwhile()
{
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, meanwhile);
    QFETCH(bool, written);
    // carol has no entry in the temporary home, so the path starts out absent, and only the row's
    // meanwhile content puts a file there.
    const Request request = writeConfigRequest(form("carol", "gateway", "922"), false);
    const QString path = request.entry.path();
    if (!meanwhile.isNull())
        QVERIFY(writeTestFile(path, meanwhile));
    // The shown content becomes the optional that saveHostEntry compares with the file on disk;
    // nullopt says that the confirmation showed no file.
    const std::optional<QByteArray> before = shown.isNull() ? std::nullopt : std::optional<QByteArray>(shown);
    const QString error = saveHostEntry(request.entry, before);
    if (written) {
        QCOMPARE(error, QString());
        // On success the file holds exactly the entry's text in UTF-8.
        QCOMPARE(readTestFile(path), request.entry.text().toUtf8());
        return;
    }
    QCOMPARE(
        error, QStringLiteral("%1 changed since the confirmation opened; Write Config again to see what it holds now.")
                   .arg(path));
    // A refused save leaves untouched whatever the other program put there. readTestFile reports
    // "(missing)" for an absent file, so a removed file must stay removed.
    QCOMPARE(readTestFile(path), meanwhile.isNull() ? QByteArray("(missing)") : meanwhile);
}

QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
