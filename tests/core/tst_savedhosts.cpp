// The reader of the saved host entries, without a window: what it makes of
// one file, as ssh does, and of a folder of them. The differential test
// compares many more files with ssh itself.

#include "core/entry/hostentry.h"
#include "core/entry/savedhosts.h"
#include "core/system/homefolder.h"
#include "lib/entries.h"

#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flattens each host to host|user|port, adding |jump only when there is one, so rows compare as
// plain strings. For example, host h, user me, port 22 and jump jo@b:2222,c give
// "h|me|22|jo@b:2222,c".
QStringList rows(const QVector<SavedHost> &hosts)
{
    QStringList list;
    for (const SavedHost &host : hosts)
        list << host.hostname + QLatin1Char('|') + host.user + QLatin1Char('|') + host.port
                    + (host.jumpHost.isEmpty() ? QString() : QLatin1Char('|') + host.jumpHost);
    return list;
}

} // namespace

// Every slot runs against a fresh temporary home made by init; most build a SavedHostsReader from
// HostSources paths under that home, and some install a judge in place of ssh -G.
class TestSavedHosts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readsEntriesAsSshDoes_data();
    void readsEntriesAsSshDoes();
    void skipsWhatItCannotRead();
    void readsChangedFilesAgain();
    void readsTheAccountsFilesAsSshDoes_data();
    void readsTheAccountsFilesAsSshDoes();
    void asksSshOnceWhereOnlySshCanJudge();
    void asksTheRealSshAboutAnEntry();
    void stopsWhenItsThreadIsAskedTo();
    void readsTheAccountsChangedFilesAgain();
    void anEntrysTunnelIsNoRowOfItsOwn();
    void theIndexFindsWhatAScanOfEveryNameFinds();
    void matchExecLeavesOutOnlyTheNamesItRunsFor_data();
    void matchExecLeavesOutOnlyTheNamesItRunsFor();
    void tokensThatSshExpandsAlikeAskSshNothing();

private:
    // Gives the absolute path below the temporary home.
    QString homePath(const QString &relative) const { return home->filePath(relative); }
    // Writes a file below the home, making its folders first; a failed step fails the calling
    // test.
    void writeFile(const QString &relative, const QByteArray &content) const;

    // Replaced in each init, so files written by one test never reach another.
    std::unique_ptr<QTemporaryDir> home;
};

void TestSavedHosts::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    // What ~ and the relative paths of an Include name, as for ssh.
    qputenv("HOME", QFile::encodeName(home->path()));
}

void TestSavedHosts::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString path = homePath(relative);
    // mkpath makes every missing parent, so a nested path such as .ssh/config.d/.old/entry is
    // written in one call.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Checks that the whole content was written, since files of over a megabyte go through here
    // too.
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestSavedHosts::readsEntriesAsSshDoes_data()
{
    // A file's text, and the entries read from it as host|user|port, in the
    // order of its aliases; a missing User is the local account's name ("me"
    // here). The differential test compares many more files with ssh itself.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // The shape that Write Config produces reads back as one row with the written host, user and
    // port; IdentityFile and IdentitiesOnly add nothing to the row.
    QTest::newRow("as Write Config writes it") << QByteArray(
        "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n    IdentityFile /k\n"
        "    IdentitiesOnly yes\n") << QStringList { "gateway|alice|922" };
    QTest::newRow("a jump host") << QByteArray("Host a\n  Hostname h\n  ProxyJump jo@b:2222,c\n")
                                 << QStringList { "h|me|22|jo@b:2222,c" };
    // For alias a, the first ProxyJump seen (b1) is kept, and the later value b2 from Host * is
    // ignored.
    QTest::newRow("the first ProxyJump wins")
        << QByteArray("Host a\n  ProxyJump b1\nHost *\n  ProxyJump b2\n") << QStringList { "a|me|22|b1" };
    // "none" is itself a first value, so it blocks b2 from Host * and the row has no jump host.
    QTest::newRow("ProxyJump none is no jump host")
        << QByteArray("Host a\n  ProxyJump none\nHost *\n  ProxyJump b2\n") << QStringList { "a|me|22" };
    // ssh takes whichever of the two comes first.
    QTest::newRow("a ProxyCommand first hides ProxyJump")
        << QByteArray("Host a\n  ProxyCommand nc %h %p\n  ProxyJump b\n") << QStringList { "a|me|22" };
    QTest::newRow("= separators, tabs, keywords in any case")
        << QByteArray("host=a-gw\n\tHOSTNAME = gw\nuSeR\t=\talice\nPORT=2222\n") << QStringList { "gw|alice|2222" };
    // Inside single quotes an escaped single quote is allowed, and inside double quotes escaped
    // double quotes are; the backslashes are removed, and Port "22" reads as 22.
    QTest::newRow("quoted values with quotes and escapes")
        << QByteArray("Host x\n  Hostname 'it\\'s'\n  User \"say \\\"hi\\\"\"\n  Port \"22\"\n")
        << QStringList { "it's|say \"hi\"|22" };
    // ssh refuses such a destination, so it gives nothing for the alias.
    QTest::newRow("an alias with a space") << QByteArray("Host \"a b\"\n  Hostname h\n") << QStringList();
    QTest::newRow("an alias that is USER@HOST") << QByteArray("Host a@b\n  Hostname h\n") << QStringList();
    // %h becomes the alias gw and %% a single %, which gives gw.example%eth0.
    QTest::newRow("%% and %h in Hostname")
        << QByteArray("Host gw\n  Hostname %h.example%%eth0\n") << QStringList { "gw.example%eth0|me|22" };
    // h%p stops alias a only; b is still read, so the file is not refused as a whole.
    QTest::newRow("another % token stops ssh for that alias alone")
        << QByteArray("Host a\n  Hostname h%p\nHost b\n  Hostname h2\n") << QStringList { "h2|me|22" };
    QTest::newRow("non-ASCII") << QByteArray(
        "Host \xc3\xa9-h\n  Hostname \"h\xc3\xb4te\"\n  User \xc3\xa9l\xc3\xa8ve\n")
                               << QStringList { QString::fromUtf8("h\xc3\xb4te|\xc3\xa9l\xc3\xa8ve|22") };
    QTest::newRow("two Host sections") << QByteArray(
        "Host one\n  Hostname h1\n  User u1\nHost two\n  Hostname h2\n  Port 2\n")
                                       << QStringList { "h1|u1|22", "h2|me|2" };
    QTest::newRow("first value wins") << QByteArray("Host a\n  Hostname h1\n  Hostname h2\n  User u1\n  User u2\n")
                                      << QStringList { "h1|u1|22" };
    // For a, Hostname h1 from the first section wins over h2, while the second section supplies
    // the User that the first lacks. Rows follow the order in which the aliases first appear.
    QTest::newRow("a second section for the alias adds what the first lacks")
        << QByteArray("Host a\n  Hostname h1\nHost b\n  User ub\nHost a\n  User u2\n  Hostname h2\n")
        << QStringList { "h1|u2|22", "b|ub|22" };
    // Port 2 is set before any Host line, so a's later Port 3 is ignored, because the first value
    // wins.
    QTest::newRow("lines before the first Host apply to every alias")
        << QByteArray("User global\nPort 2\nHost a\n  Hostname h\n  Port 3\n") << QStringList { "h|global|2" };
    // Host * sets User star before a's own User mine, so star wins; Port 7 comes from the trailing
    // Host *, since nothing had set a port before it.
    QTest::newRow("Host * before and after the entry")
        << QByteArray("Host *\n  User star\nHost a\n  Hostname h\n  User mine\nHost *\n  Port 7\n")
        << QStringList { "h|star|7" };
    // ab matches a? but is negated by !ab, so it keeps port 22. ac matches a? alone and gets Port
    // 5. *.example matches neither alias.
    QTest::newRow("patterns and negations")
        << QByteArray("Host *.example a? !ab\n  Port 5\nHost ab\n  Hostname h\nHost ac\n  Hostname h2\n")
        << QStringList { "h|me|22", "h2|me|5" };
    // The GW section's Port 5 reaches GW only, not gw, because Host patterns compare case by case.
    QTest::newRow("Host patterns match the alias in its own case")
        << QByteArray("Host GW\n  Port 5\nHost gw\n  Hostname h\n") << QStringList { "GW|me|5", "h|me|22" };
    QTest::newRow("no Hostname: the alias is the host")
        << QByteArray("Host a\n  User u\n  Port 2\n") << QStringList { "a|u|2" };
    // A service name is looked up: https gives 443.
    QTest::newRow("a service name as the port")
        << QByteArray("Host a\n  Hostname h\n  Port https\n") << QStringList { "h|me|443" };
    // A numeric port keeps its text, so 022 is not turned into 22.
    QTest::newRow("the port as written, when it is a number")
        << QByteArray("Host a\n  Hostname h\n  Port 022\n") << QStringList { "h|me|022" };
    // host *.EXAMPLE matches h.example whatever the case, originalhost A matches alias a, and both
    // user and localuser are me, so Port 9 applies. !host h.example fails, so User other does not
    // apply.
    QTest::newRow("Match host, originalhost, user, localuser") << QByteArray(
        "Host a\n  Hostname h.example\nMatch host *.EXAMPLE originalhost A user me localuser me\n"
        "  Port 9\nMatch !host h.example\n  User other\n") << QStringList { "h.example|me|9" };
    // host nothing fails first, so the exec is never reached and does not leave the alias for ssh
    // to judge; Match all then sets User all.
    QTest::newRow("Match all, and a Match exec that a failed criterion skips")
        << QByteArray("Match host nothing exec \"false\"\n  Port 1\nMatch all\n  User all\nHost a\n  Hostname h\n")
        << QStringList { "h|all|22" };
    // On the final pass, Host patterns see the Hostname, so h.example's Port 4 and the late User
    // reach alias a as well.
    QTest::newRow("Match final reads the file again, against the host name")
        << QByteArray("Host a\n  Hostname H.example\nHost h.example\n  Port 4\nMatch final\n  User late\n")
        << QStringList { "H.example|late|4", "h.example|late|4" };
    // What these give, ssh alone can tell: they are left out (the reader of a
    // folder asks ssh about the value).
    QTest::newRow("a value that only ssh judges") << QByteArray("Host a\n  Ciphers aes128-ctr\n") << QStringList();
    QTest::newRow("a Match exec that ssh would run")
        << QByteArray("Match exec \"true\"\n  Port 1\nHost a\n  Hostname h\n") << QStringList();
    QTest::newRow("host name canonicalisation")
        << QByteArray("Host a\n  Hostname h\n  CanonicalizeHostname yes\nHost b\n  Hostname h2\n")
        << QStringList { "h2|me|22" };
    QTest::newRow("comments and blank lines")
        << QByteArray("# mine\n\nHost a # the gateway\n  # note\n  Hostname h # trailing\n\n")
        << QStringList { "h|me|22" };
    QTest::newRow("CRLF line ends") << QByteArray("Host a\r\n  Hostname h\r\n  User u\r\n") << QStringList { "h|u|22" };
    QTest::newRow("pattern aliases offer nothing")
        << QByteArray("Host *.example\n  Hostname h\nHost gw?\n  Hostname h\n") << QStringList();
    QTest::newRow("negated alias") << QByteArray("Host !bad\n  Hostname h\n") << QStringList();
    QTest::newRow("several aliases on one line")
        << QByteArray("Host a b\n  Hostname h\nHost b\n  User ub\n") << QStringList { "h|me|22", "h|ub|22" };
    QTest::newRow("a name beside a pattern")
        << QByteArray("Host db1 *.lan !db2\n  User u\n") << QStringList { "db1|u|22" };
    QTest::newRow("a numeric address in ssh's own form")
        << QByteArray("Host a\n  HostName 0022\nHost b\n  HostName 127.1\nHost c\n  HostName 2001:DB8::1\n")
        << QStringList { "0.0.0.18|me|22", "127.0.0.1|me|22", "2001:DB8::1|me|22" };
    QTest::newRow("an empty file") << QByteArray() << QStringList();
    QTest::newRow("three names on one line")
        << QByteArray("Host a b c\n  User u\n") << QStringList { "a|u|22", "b|u|22", "c|u|22" };
    QTest::newRow("values of other keywords that ssh takes")
        << QByteArray("Host a\n  Compression yes\n  ServerAliveInterval 1m30s\n  StrictHostKeyChecking accept-new\n"
                      "  ForwardAgent no\n  SendEnv LANG LC_*\n  ControlMaster auto\n  ServerAliveCountMax +3\n")
        << QStringList { "a|me|22" };
    // ssh prints the last hop of a jump host in its own form.
    QTest::newRow("a numeric jump host") << QByteArray(
        "Host a\n  ProxyJump j1,10.0.0.1\nHost b\n  ProxyJump [::1]:22\n")
                                         << QStringList { "a|me|22|j1,[10.0.0.1]", "b|me|22|[::1]:22" };
    // ssh skips an Include that names no file.
    QTest::newRow("an Include of a file that is not there")
        << QByteArray("Include not-there ~/not-there-either\nHost a\n  Hostname h\n") << QStringList { "h|me|22" };
    // ssh refuses these files for every alias.
    QTest::newRow("an unterminated quote")
        << QByteArray("Host a\n  Hostname h2\nHost b\n  Hostname \"h\n") << QStringList();
    QTest::newRow("an unknown keyword") << QByteArray("Host a\n  Hostname h\nHost b\n  Bogus 1\n") << QStringList();
    QTest::newRow("an unknown keyword that IgnoreUnknown names")
        << QByteArray("IgnoreUnknown bog*\nHost a\n  Hostname h\n  Bogus 1\n") << QStringList { "h|me|22" };
    // Port 0 under b refuses the whole file, so even a, which never reaches that line, gets no
    // row.
    QTest::newRow("a bad port anywhere") << QByteArray("Host a\n  Hostname h\nHost b\n  Port 0\n") << QStringList();
    QTest::newRow("an empty Hostname") << QByteArray("Host a\n  Hostname \"\"\n") << QStringList();
    // User takes one argument; a second one refuses the file.
    QTest::newRow("a second argument") << QByteArray("Host a\n  User u v\n") << QStringList();
    QTest::newRow("a bad value of another keyword, where the alias does not look")
        << QByteArray("Host a\n  Hostname h\nHost b\n  Compression maybe\n") << QStringList();
    QTest::newRow("a bad flag") << QByteArray("Host a\n  IdentitiesOnly sure\n") << QStringList();
    QTest::newRow("a bad time") << QByteArray("Host a\n  ConnectTimeout 5x\n") << QStringList();
    // A jump host whose port is not a number refuses the file for every alias, not only for b.
    QTest::newRow("a jump host that ssh cannot read")
        << QByteArray("Host a\n  Hostname h\nHost b\n  ProxyJump bastion:x1\n") << QStringList();
    QTest::newRow("a SendEnv that sets a value") << QByteArray("Host a\n  SendEnv A=b\n") << QStringList();
    // all must stand alone on a Match line; with host after it, the line is an error that refuses
    // the file.
    QTest::newRow("a bad Match condition")
        << QByteArray("Match all host x\n  Port 1\nHost a\n  Hostname h\n") << QStringList();
}

void TestSavedHosts::readsEntriesAsSshDoes()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    // parseSavedHosts reads the bytes of one file with "me" as the local account name, which fills
    // in any missing User.
    QCOMPARE(rows(parseSavedHosts(content, QStringLiteral("me"))), expected);
}

void TestSavedHosts::skipsWhatItCannotRead()
{
    const QString folder = homePath(QStringLiteral(".ssh/config.d"));
    writeFile(QStringLiteral(".ssh/config.d/ok"), "Host a\n  Hostname ok\n  User u\n");
    writeFile(QStringLiteral(".ssh/config.d/empty"), QByteArray());
    writeFile(QStringLiteral(".ssh/config.d/.hidden"), "Host b\n  Hostname hidden\n");
    writeFile(QStringLiteral(".ssh/config.d/.old/entry"), "Host c\n  Hostname in-hidden-folder\n");
    writeFile(QStringLiteral(".ssh/config.d/folder/entry"), "Host d\n  Hostname in-folder\n");
    // The big entry is a valid section followed by a megabyte of comment bytes, and it is expected
    // to give no row.
    QByteArray big("Host e\n  Hostname big\n");
    big.append(QByteArray(1024 * 1024, '#'));
    writeFile(QStringLiteral(".ssh/config.d/big"), big);
    // Bytes that do not form a config, including NUL bytes; the explicit length of 18 keeps the
    // QByteArray from stopping at the first NUL.
    writeFile(QStringLiteral(".ssh/config.d/broken"), QByteArray("\xff\xfe\0\0Host \"\n\0garbage", 18));
    // Adds a link to a file that does not exist.
    QVERIFY(QFile::link(folder + QStringLiteral("/missing"), folder + QStringLiteral("/dangling")));
    // Adds a named pipe to the folder; it is expected to give no row.
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600) == 0);
    writeFile(QStringLiteral(".ssh/config.d/unreadable"), "Host f\n  Hostname unreadable\n");
    // Mode 0 makes the file unreadable to everyone except root.
    QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/unreadable")).constData(), 0) == 0);
    writeFile(QStringLiteral(".ssh/elsewhere"), "Host g\n  Hostname through-link\n");
    // A link to a file outside the folder is followed, and its entry is read.
    QVERIFY(QFile::link(homePath(QStringLiteral(".ssh/elsewhere")), folder + QStringLiteral("/linked")));

    SavedHostsReader reader;
    // Only ok and the linked file give rows. Hidden files, files in subfolders (hidden or not),
    // the empty, big and broken files, the dangling link and the pipe give none. The linked entry
    // has no User, so it takes the account name.
    QStringList expected { "ok|u|22", "through-link|" + accountName() + "|22" };
    // Root reads any file: the unreadable one cannot be made so for it.
    if (::geteuid() == 0)
        expected.append("unreadable|" + accountName() + "|22");
    QCOMPARE(rows(reader.read(folder)), expected);
}

void TestSavedHosts::readsChangedFilesAgain()
{
    const QString folder = homePath(QStringLiteral(".ssh/config.d"));
    writeFile(QStringLiteral(".ssh/config.d/one"), "Host a\n  Hostname one\n  User u\n");
    writeFile(QStringLiteral(".ssh/config.d/two"), "Host b\n  Hostname two\n  User u\n");
    SavedHostsReader reader;
    // The first call reads both files.
    QCOMPARE(rows(reader.read(folder)), (QStringList { "one|u|22", "two|u|22" }));
    writeFile(QStringLiteral(".ssh/config.d/one"), "Host a\n  Hostname one-changed\n  User u\n");
    QVERIFY(QFile::remove(folder + QStringLiteral("/two")));
    writeFile(QStringLiteral(".ssh/config.d/three"), "Host c\n  Hostname three\n  User u\n  Port 3\n");
    // The same reader, asked again, shows the edited file, drops the removed one and adds the new
    // one.
    QCOMPARE(rows(reader.read(folder)), (QStringList { "one-changed|u|22", "three|u|3" }));
}

using Files = QMap<QString, QByteArray>;

void TestSavedHosts::readsTheAccountsFilesAsSshDoes_data()
{
    // The files below the home (a path ending in "!" is made writable by
    // others, one ending in "+" by the group, here the user's own),
    // and the rows as host|user|port. The user's file is .ssh/config, the
    // system's is system/ssh_config, with relative Includes against system/.
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("expected");
    // Relative Includes, including the nested one from b.conf, resolve against .ssh. other.txt
    // does not match *.conf, and not-there is skipped. The expected lists here run in host order
    // regardless of case, as B1.example between a2 and e1 shows.
    QTest::newRow("Includes: a glob, ~, relative and nested, a missing file")
        << Files { { ".ssh/config", "Include hosts.d/*.conf ~/extra not-there\nHost top\n  User t\n" },
               { ".ssh/hosts.d/a.conf", "Host a1 a2\n  Port 2\n" },
               { ".ssh/hosts.d/b.conf", "Include nested/*\nHost b1\n  Hostname B1.example\n" },
               { ".ssh/hosts.d/other.txt", "Host skipped\n" }, { ".ssh/nested/n", "Host n1\n  User nested\n" },
               { "extra", "Host e1\n  User extra\n" } }
        << QStringList { "a1|me|2", "a2|me|2", "B1.example|me|22", "e1|extra|22", "n1|nested|22", "top|t|22" };
    // The Include under Host other applies to other alone, so Port 7 reaches other, and x never
    // sees User never.
    QTest::newRow("an Include in a block that does not apply")
        << Files { { ".ssh/config", "Host other\n  Include inc\nHost x\n  Hostname x.example\n" },
               { ".ssh/inc", "Port 7\nHost x\n  User never\n" } }
        << QStringList { "other|me|7", "x.example|me|22" };
    // The system file is read after the user's: u1 keeps its own Port 1 and takes User sys, while
    // sysonly comes from the system's conf.d with host s.
    QTest::newRow("the system's files after the account's") << Files { { ".ssh/config", "Host u1\n  Port 1\n" },
        { "system/ssh_config", "Include conf.d/*.conf\nHost *\n  User sys\n  Port 9\n" },
        { "system/conf.d/s.conf", "Host sysonly\n  Hostname s\n" } }
                                                            << QStringList { "s|sys|9", "u1|sys|1" };
    // b's bad Compression value refuses ~/.ssh/config as a whole, so a is dropped, while the entry
    // folder, read on its own, still gives its row.
    QTest::newRow("a ~/.ssh/config that ssh refuses, beside a good entry")
        << Files { { ".ssh/config", "Host a\n  Hostname mine\nHost b\n  Compression maybe\n" },
               { ".ssh/config.d/e", "Host e\n  Hostname entry\n" } }
        << QStringList { "entry|me|22" };
    // A world-writable included file refuses the whole user file, so not even a is offered.
    QTest::newRow("an included file that others may write to")
        << Files { { ".ssh/config", "Include inc\nHost a\n" }, { ".ssh/inc!", "Host b\n" } } << QStringList();
    QTest::newRow("a ~/.ssh/config that others may write to")
        << Files { { ".ssh/config!", "Host a\n" }, { ".ssh/config.d/e", "Host e\n" } } << QStringList { "e|me|22" };
    // Debian's ssh takes a file that a group of the user's alone may write to.
    QTest::newRow("an included file that the user's own group may write to")
        << Files { { ".ssh/config", "Include inc\nHost a\n" }, { ".ssh/inc+", "Host b\n" } }
        << QStringList { "a|me|22", "b|me|22" };
    // A ~ in an Include of the system file refuses it, and with it the user's a disappears too.
    QTest::newRow("a tilde in the system's Include")
        << Files { { ".ssh/config", "Host a\n" }, { "system/ssh_config", "Include ~/x\n" } } << QStringList();
    // loop includes itself; past the nesting limit the file is refused, and no row remains.
    QTest::newRow("Includes nested too deep")
        << Files { { ".ssh/config", "Host a\nInclude loop\n" }, { ".ssh/loop", "Include loop\n" } } << QStringList();
    // The entries keep their own rows, each read alone; what ~/.ssh/config
    // says of them is for ssh to apply.
    QTest::newRow("the entry folder included")
        << Files { { ".ssh/config", "Host *\n  User everyone\nInclude config.d/*\nHost mine\n" },
               { ".ssh/config.d/e", "Host e\n  Hostname entry\n" } }
        << QStringList { "entry|me|22", "mine|everyone|22" };
    // Rows merge when host, user and port are all equal: a, b and f give h|me|022, while e, c and
    // d give h|me|22. Ports compare as text, so these two stay apart.
    QTest::newRow("the same row from several aliases and files")
        << Files { { ".ssh/config.d/one", "Host a b\n  Hostname h\n  Port 022\nHost e\n  Hostname h\n" },
               { ".ssh/config.d/two", "Host c d\n  Hostname h\n  Port 22\nHost f\n  Hostname h\n  Port 022\n" } }
        << QStringList { "h|me|022", "h|me|22" };
    // The Match exec would run only for b, so b is left out; a shows as h, c shows as itself, and
    // the command never runs.
    QTest::newRow("a Match exec, run for one alias alone") << Files {
        { ".ssh/config", "Host a\n  Hostname h\nMatch originalhost b exec \"touch ~/ran\"\n  Port 1\nHost b c\n" }
    } << QStringList { "c|me|22", "h|me|22" };
}

void TestSavedHosts::readsTheAccountsFilesAsSshDoes()
{
    QFETCH(Files, files);
    QFETCH(QStringList, expected);
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        QString path = file.key();
        // The suffix chooses the mode: "!" gives 0646 (others may write), "+" gives 0664 (the
        // group may write), and anything else gives 0644. For example, .ssh/inc! is written to
        // .ssh/inc with mode 0646.
        const mode_t mode = path.endsWith(QLatin1Char('!')) ? 0646 : path.endsWith(QLatin1Char('+')) ? 0664 : 0644;
        path.remove(QLatin1Char('!'));
        path.remove(QLatin1Char('+'));
        writeFile(path, file.value());
        // The mode is set after writing, because the mode a file is created with depends on the
        // umask.
        QVERIFY(::chmod(QFile::encodeName(homePath(path)).constData(), mode) == 0);
    }
    HostSources sources;
    sources.entryFolder = homePath(QStringLiteral(".ssh/config.d"));
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    sources.systemConfig = homePath(QStringLiteral("system/ssh_config"));
    // The folder that relative Includes of the system file resolve against.
    sources.systemFolder = homePath(QStringLiteral("system"));
    SavedHostsReader reader;
    QStringList asked;
    // A judge that records every question and accepts. These files hold nothing that needs it,
    // which the empty asked list confirms.
    reader.setSshJudge([&asked](const QStringList &arguments) {
        asked << arguments.join(QLatin1Char(' '));
        return true;
    });
    QStringList got = rows(reader.read(sources));
    // Replaces the account name only where it fills the user field, so the expected rows can say
    // "me" on any account.
    got.replaceInStrings(QStringLiteral("|") + accountName() + QStringLiteral("|"), QStringLiteral("|me|"));
    QCOMPARE(got, expected);
    QCOMPARE(asked, QStringList());
    // A file named ran in the home would mean the reader ran the touch from the Match exec row.
    QVERIFY2(!QFileInfo::exists(homePath(QStringLiteral("ran"))), "a Match exec command ran");
}

void TestSavedHosts::asksSshOnceWhereOnlySshCanJudge()
{
    // Ciphers is a value only ssh judges, so a must be asked about.
    writeFile(QStringLiteral(".ssh/config"), "Host a\n  Ciphers aes128-ctr\n");
    writeFile(QStringLiteral(".ssh/config.d/e"), "Host e\n  KexAlgorithms curve25519-sha256\n");
    // f holds such a value too, but also a Match exec that ssh -G would run, so f is neither asked
    // about nor offered.
    writeFile(QStringLiteral(".ssh/config.d/f"), "Host f\n  Ciphers aes128-ctr\nMatch exec true\n");
    HostSources sources;
    sources.entryFolder = homePath(QStringLiteral(".ssh/config.d"));
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    SavedHostsReader reader;
    QStringList asked;
    bool takes = true;
    // takes lets the test change the judge's answer between reads.
    reader.setSshJudge([&](const QStringList &arguments) {
        asked << arguments.join(QLatin1Char(' '));
        return takes;
    });
    const QString entry = homePath(QStringLiteral(".ssh/config.d/e"));
    // Never where ssh -G could run the file's Match exec.
    QCOMPARE(rows(reader.read(sources)), (QStringList { "a|" + accountName() + "|22", "e|" + accountName() + "|22" }));
    // The order of the questions is not fixed, so they are sorted. The user's file is asked about
    // by the alias alone, and the entry by -F with its path and alias.
    asked.sort();
    QCOMPARE(asked, (QStringList { "-F " + entry + " e", "a" }));
    // Unchanged files: ssh is not asked again.
    asked.clear();
    // With both files unchanged, the reader reuses its earlier judgement and asks nothing.
    QCOMPARE(reader.read(sources).size(), 2);
    QCOMPARE(asked, QStringList());
    // A changed file is, and what ssh refuses offers nothing.
    takes = false;
    writeFile(QStringLiteral(".ssh/config.d/e"), "Host e\n  KexAlgorithms no-such-algorithm\n");
    // The changed entry is asked about again and refused, so only a remains; a, unchanged, is not
    // asked about again.
    QCOMPARE(rows(reader.read(sources)), QStringList { "a|" + accountName() + "|22" });
    QCOMPARE(asked, QStringList { "-F " + entry + " e" });
}

// ssh -G itself, from PATH, as the list asks it about an entry.
void TestSavedHosts::asksTheRealSshAboutAnEntry()
{
    // Skipped where no ssh is found on PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("ssh")).isEmpty())
        QSKIP("ssh is not installed");
    writeFile(QStringLiteral(".ssh/config.d/good"), "Host good\n  Ciphers aes128-ctr\n");
    writeFile(QStringLiteral(".ssh/config.d/bad"), "Host bad\n  Ciphers no-such-cipher\n");
    SavedHostsReader reader;
    // Reading a folder path uses ssh -G itself as the judge. aes128-ctr is a cipher ssh knows and
    // no-such-cipher is not, so only good is offered.
    QCOMPARE(
        rows(reader.read(homePath(QStringLiteral(".ssh/config.d")))), QStringList { "good|" + accountName() + "|22" });
}

// A change in any file of the account's, an included one or a new file that
// a glob names, shows at the next reading.
void TestSavedHosts::readsTheAccountsChangedFilesAgain()
{
    writeFile(QStringLiteral(".ssh/config"), "Include hosts.d/*\nHost top\n");
    writeFile(QStringLiteral(".ssh/hosts.d/a"), "Host a\n  Port 1\n");
    HostSources sources;
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    SavedHostsReader reader;
    const QString me = QLatin1Char('|') + accountName() + QLatin1Char('|');
    QCOMPARE(rows(reader.read(sources)), (QStringList { "a" + me + "1", "top" + me + "22" }));
    // A second read with nothing changed gives the same rows.
    QCOMPARE(rows(reader.read(sources)), (QStringList { "a" + me + "1", "top" + me + "22" }));
    writeFile(QStringLiteral(".ssh/hosts.d/a"), "Host a\n  Port 2\n");
    // An edit inside an included file shows at the next read.
    QCOMPARE(rows(reader.read(sources)), (QStringList { "a" + me + "2", "top" + me + "22" }));
    writeFile(QStringLiteral(".ssh/hosts.d/b"), "Host b\n");
    QCOMPARE(rows(reader.read(sources)), (QStringList { "a" + me + "2", "b" + me + "22", "top" + me + "22" }));
    QVERIFY(QFile::remove(homePath(QStringLiteral(".ssh/hosts.d/a"))));
    // Removing a file drops its row.
    QCOMPARE(rows(reader.read(sources)), (QStringList { "b" + me + "22", "top" + me + "22" }));
}

// A window that closes does not wait for the whole folder.
void TestSavedHosts::stopsWhenItsThreadIsAskedTo()
{
    writeFile(QStringLiteral(".ssh/config.d/a"), "Host a\n");
    writeFile(QStringLiteral(".ssh/config.d/b"), "Host b\n");
    const QString folder = homePath(QStringLiteral(".ssh/config.d"));
    QVector<SavedHost> asked;
    QVector<SavedHost> notAsked;
    // The thread asks for its own interruption before reading, so the reader sees the request from
    // the start and returns nothing.
    std::unique_ptr<QThread> stopped(QThread::create([&] {
        QThread::currentThread()->requestInterruption();
        asked = SavedHostsReader().read(folder);
    }));
    // A second thread with no such request reads both files, which shows that the request reaches
    // only its own thread.
    std::unique_ptr<QThread> going(QThread::create([&] { notAsked = SavedHostsReader().read(folder); }));
    stopped->start();
    going->start();
    // Up to ten seconds each. A reader that ignored the request would still finish, so the sizes
    // below decide the test.
    QVERIFY(stopped->wait(10000) && going->wait(10000));
    QCOMPARE(asked.size(), 0);
    QCOMPARE(notAsked.size(), 2);
}

// Defines main for this test program; the member functions defined after it are still slots of
// TestSavedHosts and run like the others.
QTEST_GUILESS_MAIN(TestSavedHosts)
// The tunnel block that Write Config adds is no host of its own: its
// entry's row holds its forwards, which choosing the row fills in, and the
// tunnel's alias names no row. The account's configuration, which includes
// the entries, offers it neither. ssh is not asked: the forwards are lines
// the reader judges itself.
void TestSavedHosts::anEntrysTunnelIsNoRowOfItsOwn()
{
    // The alice entry carries two forwards and a jump host; bob's entry has no forwards and the
    // same jump host.
    writeFile(QStringLiteral(".ssh/config.d/alice-gateway"),
        entryFor(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"),
            QStringLiteral("-L 5432:localhost:5432 -D 1080"), QStringLiteral("bastion"))
            .text()
            .toUtf8());
    writeFile(QStringLiteral(".ssh/config.d/bob-db"), entryFor(QStringLiteral("bob"), QStringLiteral("db"),
                                                          QStringLiteral("922"), QString(), QStringLiteral("bastion"))
                                                          .text()
                                                          .toUtf8());
    // The user's config includes the entry folder and adds a host of its own, so each entry is
    // reached both directly and through the Include.
    writeFile(QStringLiteral(".ssh/config"), "Include config.d/*\nHost own\n  Hostname own.example\n");
    HostSources sources;
    sources.entryFolder = homePath(QStringLiteral(".ssh/config.d"));
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    SavedHostsReader reader;
    QStringList asked;
    reader.setSshJudge([&asked](const QStringList &arguments) {
        asked << arguments.join(QLatin1Char(' '));
        return true;
    });
    const QVector<SavedHost> hosts = reader.read(sources);
    // Each entry gives one row although it is read twice, and the tunnel block gives none; the
    // rows come in host order.
    QCOMPARE(rows(hosts),
        (QStringList { "db|bob|922|bastion", "gateway|alice|922|bastion", "own.example|" + accountName() + "|22" }));
    QCOMPARE(asked, QStringList());
    // hosts.at(0) is bob's row, which has no forwards.
    QCOMPARE(hosts.at(0).forwards, QString());
    QCOMPARE(hosts.at(0).names, QStringList { "bob-db" });
    // The forwards come back as the text that entryFor was given.
    QCOMPARE(hosts.at(1).forwards, QStringLiteral("-L 5432:localhost:5432 -D 1080"));
    QCOMPARE(hosts.at(1).names, QStringList { "alice-gateway" });
    // formHost is the host as the form had it, gateway.
    QCOMPARE(hosts.at(1).formHost, QStringLiteral("gateway"));
    QCOMPARE(hosts.at(2).forwards, QString());
}

// The index gives the rows that a scan of every row's host and names gives,
// in the same order: hosts and names drawn from a seed, in mixed case, with
// shared beginnings, and every prefix of each.
void TestSavedHosts::theIndexFindsWhatAScanOfEveryNameFinds()
{
    // A seed from the environment repeats a failing run; without one, each run draws a new seed,
    // which is printed below.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_SEED") ? qEnvironmentVariableIntValue("KESTRUNE_SEED")
                                                                    : QRandomGenerator::global()->generate();
    qInfo("seed %u (KESTRUNE_SEED=%u repeats it)", seed, seed);
    QRandomGenerator random(seed);
    // Mixed case, shared beginnings, digits, dots and non-ASCII letters, so prefixes cross the
    // joins between parts and case folding is tested beyond ASCII.
    const QStringList parts = { "web", "Web", "db", "DB0", "gw", "10.0.", "h", "host-", "\u00e9t\u00e9", "\u00c9T" };
    const auto word = [&] {
        QString text;
        // bounded(3) gives 0 to 2, so each word has one to three parts; for example, "Web" and
        // "10.0." give "Web10.0.".
        for (int i = 0, n = 1 + random.bounded(3); i < n; ++i)
            text += parts.at(random.bounded(parts.size()));
        return text;
    };
    QVector<SavedHost> hosts;
    for (int row = 0; row < 300; ++row) {
        SavedHost host;
        host.hostname = word();
        // Zero to two names per row, so some rows can be found by hostname alone.
        for (int i = 0, n = random.bounded(3); i < n; ++i)
            host.names << word();
        hosts.append(host);
    }
    const HostNameIndex index(hosts);
    // The empty prefix must give no rows, since the scan below skips it, and "x" occurs in no
    // part, so it must give none either.
    QStringList prefixes = { "", "x" };
    for (const SavedHost &host : qAsConst(hosts)) {
        for (int length = 1; length <= host.hostname.size(); ++length)
            prefixes << host.hostname.left(length).toUpper();
        for (const QString &name : host.names)
            prefixes << name.left(1 + random.bounded(name.size()));
    }
    for (const QString &prefix : qAsConst(prefixes)) {
        QVector<int> scanned;
        const auto begins = [&prefix](const QString &name) { return name.startsWith(prefix, Qt::CaseInsensitive); };
        // The scan runs in row order and adds a row once even when several of its names match, so
        // the comparison also checks the index's order and that it has no duplicates.
        for (int row = 0; !prefix.isEmpty() && row < hosts.size(); ++row) {
            if (begins(hosts[row].hostname) || std::any_of(hosts[row].names.begin(), hosts[row].names.end(), begins))
                scanned << row;
        }
        // The vectors are compared whole, and the failure message names the seed and prefix needed
        // to repeat the case.
        QVERIFY2(index.rowsBeginningWith(prefix) == scanned,
            qPrintable(QStringLiteral("seed %1, prefix %2").arg(seed).arg(prefix)));
    }
}

void TestSavedHosts::matchExecLeavesOutOnlyTheNamesItRunsFor_data()
{
    // The Match line (RAN stands for the folder that the command marks), the
    // names offered, and the names left out with the line's criteria.
    QTest::addColumn<QByteArray>("match");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("criteria");
    QTest::newRow("a host pattern first") << QByteArray("Match host *.lab exec \"touch RAN/%n\"")
                                          << QStringList { "web1", "gw" } << QStringList { "db.lab" } << "host *.lab";
    // gw has no User of its own: the local user is not me.
    QTest::newRow("two criteria first") << QByteArray("Match originalhost gw,db.lab user me exec \"touch RAN/%n\"")
                                        << QStringList { "web1", "gw" } << QStringList { "db.lab" }
                                        << "originalhost gw,db.lab user me";
    // gw and db.lab pass the negation and would run the command; web1 fails it and is offered.
    QTest::newRow("a negated pattern") << QByteArray("Match !originalhost web* exec \"touch RAN/%n\"")
                                       << QStringList { "web1" } << QStringList { "gw", "db.lab" }
                                       << "!originalhost web*";
    // Match host is the Hostname set so far: 10.0.0.1 for web1.
    QTest::newRow("a host pattern against the Hostname")
        << QByteArray("Match !host web* exec \"touch RAN/%n\"") << QStringList()
        << QStringList { "web1", "gw", "db.lab" } << "!host web*";
    // Nothing is checked before the exec, so every name would run it, and the criteria text is
    // empty.
    QTest::newRow("exec first: every name") << QByteArray("Match exec \"touch RAN/%n\" host *.lab") << QStringList()
                                            << QStringList { "web1", "gw", "db.lab" } << "";
    // Only gw passes host gw. The user nobody criterion comes after the exec, so it is not among
    // the criteria, and gw is left out regardless of it.
    QTest::newRow("a criterion that fails after exec")
        << QByteArray("Match host gw exec \"touch RAN/%n\" user nobody") << QStringList { "web1", "db.lab" }
        << QStringList { "gw" } << "host gw";
}

// ssh runs a Match exec command only for the names whose earlier criteria
// on the line match: those are left out, with the line that says why, and
// every other name is offered, though the file holds a value that only ssh
// can judge for each name (a command with a %-token), which ssh is asked about. ssh judges: asked for
// each name offered, it runs no command; asked for a name left out, it does.
void TestSavedHosts::matchExecLeavesOutOnlyTheNamesItRunsFor()
{
    QFETCH(QByteArray, match);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, criteria);
    // A separate folder that the %n command fills with one file per name it runs for.
    QTemporaryDir ran;
    QVERIFY(ran.isValid());
    const QByteArray config = "Host *\n    KnownHostsCommand /bin/true %h\nHost web1\n    Hostname 10.0.0.1\nHost gw\n"
                              "Host db.lab\n    User me\n"
                              + match.replace("RAN", QFile::encodeName(ran.path())) + "\n    Port 2\n";
    writeFile(QStringLiteral(".ssh/config"), config);
    HostSources sources;
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    SavedHostsReader reader;
    QStringList asked;
    // The judge runs ssh -G with the reader's arguments and accepts on exit code 0; the last
    // argument is the name.
    reader.setSshJudge([&asked](const QStringList &arguments) {
        asked << arguments.last();
        QProcess ssh;
        ssh.start(QStringLiteral("/usr/bin/ssh"), QStringList { QStringLiteral("-G") } + arguments);
        return ssh.waitForFinished(10000) && ssh.exitCode() == 0;
    });
    QStringList names;
    for (const SavedHost &host : reader.read(sources))
        names += host.names;
    names.sort();
    offered.sort();
    QCOMPARE(names, offered);
    // ssh was asked for each name offered, and for no other.
    asked.sort();
    QCOMPARE(asked, offered);
    // An empty folder means ssh was never asked about a name whose command would run.
    QCOMPARE(QDir(ran.path()).entryList(QDir::Files), QStringList());
    // Each group of left-out names comes with its file, its line and the criteria that precede the
    // exec.
    const QVector<ConfigAliases::CommandLine> lines = reader.commandLines();
    QCOMPARE(lines.size(), leftOut.isEmpty() ? 0 : 1);
    QCOMPARE(lines.first().path, sources.userConfig);
    QCOMPARE(lines.first().line, 8);
    QCOMPARE(lines.first().criteria, criteria);
    QStringList out = lines.first().aliases;
    out.sort();
    leftOut.sort();
    QCOMPARE(out, leftOut);
    // ssh itself, asked for a name left out, runs the command.
    for (const QString &name : qAsConst(leftOut)) {
        QProcess ssh;
        ssh.start(
            QStringLiteral("/usr/bin/ssh"), { QStringLiteral("-G"), QStringLiteral("-F"), sources.userConfig, name });
        QVERIFY(ssh.waitForFinished(10000));
        QVERIFY2(QFileInfo::exists(ran.filePath(name)), qPrintable(name));
    }
}

// A ControlPath with %-tokens under Host *, common as it is, is judged here:
// ssh -G expands it alike for every name, and is asked nothing. A token that
// ssh does not know, or a variable this environment lacks, is left to ssh.
void TestSavedHosts::tokensThatSshExpandsAlikeAskSshNothing()
{
    // Under Host *, so every name gets the same %r, %h, %p and %k tokens, which ssh expands for
    // each name in the same way.
    QByteArray config = "Host *\n    ControlMaster auto\n    ControlPath ~/.ssh/cm-%r@%h:%p\n"
                        "    UserKnownHostsFile ~/.ssh/known_hosts ~/.ssh/known_hosts.d/%k\n";
    for (int i = 0; i < 300; ++i)
        config += "Host web" + QByteArray::number(i) + "\n    Hostname 10.0." + QByteArray::number(i / 200) + '.'
                  + QByteArray::number(i % 200 + 1) + "\n";
    writeFile(QStringLiteral(".ssh/config"), config);
    HostSources sources;
    sources.userConfig = homePath(QStringLiteral(".ssh/config"));
    SavedHostsReader reader;
    QStringList asked;
    reader.setSshJudge([&asked](const QStringList &arguments) {
        asked << arguments.last();
        return true;
    });
    // All 300 are offered without a single question.
    QCOMPARE(reader.read(sources).size(), 300);
    QCOMPARE(asked, QStringList());

    // Adds a ControlPath for web7 with a token that ssh does not know.
    writeFile(QStringLiteral(".ssh/config"), config + "Host web7\n    ControlPath /tmp/%Z\n");
    SavedHostsReader unknownToken;
    // A fresh reader, so no judgement carries over from the first; this judge refuses web7 alone.
    unknownToken.setSshJudge([&asked](const QStringList &arguments) {
        asked << arguments.last();
        return arguments.last() != QLatin1String("web7");
    });
    // With the unknown token in the file, every one of the 300 names is asked about. asked was
    // empty before, so its size counts only this reader's questions, and web7 is dropped.
    QCOMPARE(unknownToken.read(sources).size(), 299);
    QCOMPARE(asked.size(), 300);
}

#include "tst_savedhosts.moc"
