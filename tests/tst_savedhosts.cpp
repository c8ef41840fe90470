// The reader of the saved host entries, without a window: what it makes of
// one file, as ssh does, and of a folder of them. The differential test
// compares many more files with ssh itself.

#include "homefolder.h"
#include "savedhosts.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flattens each entry to host|user|port, adding |jumpHost only when it is not empty, so a test can
// compare whole lists as strings in the order given; for example host h, user me, port 22 and jump
// host jo@b:2222,c become "h|me|22|jo@b:2222,c", and an empty jump host gives just "h|me|22".
QStringList rows(const QVector<SavedHost> &hosts)
{
    QStringList list;
    for (const SavedHost &host : hosts)
        list << host.host + QLatin1Char('|') + host.user + QLatin1Char('|') + host.port
                    + (host.jumpHost.isEmpty() ? QString() : QLatin1Char('|') + host.jumpHost);
    return list;
}

} // namespace

// Each test function works in a fresh temporary home folder, so files written by one test never
// reach the next.
class TestSavedHosts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before every test function and every data row; replacing the pointer
    // destroys the earlier QTemporaryDir, which removes its folder.
    void init();

    void readsEntriesAsSshDoes_data();
    void readsEntriesAsSshDoes();
    void skipsWhatItCannotRead();
    void readsChangedFilesAgain();

private:
    // Valid only after init has made the home folder.
    QString homePath(const QString &relative) const { return home->filePath(relative); }
    // Creates any missing parent folders and truncates, so writing a file again replaces its whole
    // text, which readsChangedFilesAgain depends on; a failed check only returns from this helper,
    // but the test is still marked failed.
    void writeFile(const QString &relative, const QByteArray &content) const;

    // Held by pointer so that init can swap in a new folder for each test.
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
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Each row names the file text and the rows expected from it.
void TestSavedHosts::readsEntriesAsSshDoes_data()
{
    // A file's text, and the entries read from it as host|user|port, in the
    // order of its aliases; a missing User is the local account's name ("me"
    // here). The differential test compares many more files with ssh itself.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("as Write Config writes it") << QByteArray(
        "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n    IdentityFile /k\n"
        "    IdentitiesOnly yes\n") << QStringList { "gateway|alice|922" };
    // ProxyJump is kept exactly as written, and the missing User and Port become me and 22.
    QTest::newRow("a jump host") << QByteArray("Host a\n  Hostname h\n  ProxyJump jo@b:2222,c\n")
                                 << QStringList { "h|me|22|jo@b:2222,c" };
    // The first value found for an alias wins, so b1 from Host a shadows b2 from the later Host *.
    QTest::newRow("the first ProxyJump wins")
        << QByteArray("Host a\n  ProxyJump b1\nHost *\n  ProxyJump b2\n") << QStringList { "a|me|22|b1" };
    // none still counts as the first value, so the later b2 is never taken and the row has no jump
    // field.
    QTest::newRow("ProxyJump none is no jump host")
        << QByteArray("Host a\n  ProxyJump none\nHost *\n  ProxyJump b2\n") << QStringList { "a|me|22" };
    // ssh takes whichever of the two comes first.
    QTest::newRow("a ProxyCommand first hides ProxyJump")
        << QByteArray("Host a\n  ProxyCommand nc %h %p\n  ProxyJump b\n") << QStringList { "a|me|22" };
    // Keywords match in any case, and = may separate a keyword from its value, with or without
    // tabs and spaces around it.
    QTest::newRow("= separators, tabs, keywords in any case")
        << QByteArray("host=a-gw\n\tHOSTNAME = gw\nuSeR\t=\talice\nPORT=2222\n") << QStringList { "gw|alice|2222" };
    // Both kinds of quotes are removed, and a backslash keeps the quote after it, giving it's and
    // say "hi".
    QTest::newRow("quoted values with quotes and escapes")
        << QByteArray("Host x\n  Hostname 'it\\'s'\n  User \"say \\\"hi\\\"\"\n  Port \"22\"\n")
        << QStringList { "it's|say \"hi\"|22" };
    // ssh refuses such a destination, so it gives nothing for the alias.
    QTest::newRow("an alias with a space") << QByteArray("Host \"a b\"\n  Hostname h\n") << QStringList();
    // A Host name containing @ gives no entry.
    QTest::newRow("an alias that is USER@HOST") << QByteArray("Host a@b\n  Hostname h\n") << QStringList();
    // %h expands to the alias and %% to one %, so %h.example%%eth0 becomes gw.example%eth0.
    QTest::newRow("%% and %h in Hostname")
        << QByteArray("Host gw\n  Hostname %h.example%%eth0\n") << QStringList { "gw.example%eth0|me|22" };
    // %p in a Hostname drops only alias a; b still gives h2.
    QTest::newRow("another % token stops ssh for that alias alone")
        << QByteArray("Host a\n  Hostname h%p\nHost b\n  Hostname h2\n") << QStringList { "h2|me|22" };
    // The file's bytes are read as UTF-8 and compared with QString::fromUtf8 of the same bytes.
    QTest::newRow("non-ASCII") << QByteArray(
        "Host \xc3\xa9-h\n  Hostname \"h\xc3\xb4te\"\n  User \xc3\xa9l\xc3\xa8ve\n")
                               << QStringList { QString::fromUtf8("h\xc3\xb4te|\xc3\xa9l\xc3\xa8ve|22") };
    // Values belong only to their own section: Port 2 reaches two, and one keeps 22.
    QTest::newRow("two Host sections") << QByteArray(
        "Host one\n  Hostname h1\n  User u1\nHost two\n  Hostname h2\n  Port 2\n")
                                       << QStringList { "h1|u1|22", "h2|me|2" };
    // A repeated keyword keeps its first value: h1 and u1.
    QTest::newRow("first value wins") << QByteArray("Host a\n  Hostname h1\n  Hostname h2\n  User u1\n  User u2\n")
                                      << QStringList { "h1|u1|22" };
    // A returns in a third section: its Hostname stays h1 from the first section, User u2 fills
    // the gap, h2 is ignored, and the rows follow the order in which the aliases first appear, a
    // then b.
    QTest::newRow("a second section for the alias adds what the first lacks")
        << QByteArray("Host a\n  Hostname h1\nHost b\n  User ub\nHost a\n  User u2\n  Hostname h2\n")
        << QStringList { "h1|u2|22", "b|ub|22" };
    // Port 2 at the top is read before Port 3 under Host a, so it wins.
    QTest::newRow("lines before the first Host apply to every alias")
        << QByteArray("User global\nPort 2\nHost a\n  Hostname h\n  Port 3\n") << QStringList { "h|global|2" };
    // User star is read first and beats mine; Port 7 comes only from the trailing Host *.
    QTest::newRow("Host * before and after the entry")
        << QByteArray("Host *\n  User star\nHost a\n  Hostname h\n  User mine\nHost *\n  Port 7\n")
        << QStringList { "h|star|7" };
    // ab matches a? but !ab excludes it, so ab keeps port 22, while ac takes Port 5; the pattern
    // aliases themselves give no rows.
    QTest::newRow("patterns and negations")
        << QByteArray("Host *.example a? !ab\n  Port 5\nHost ab\n  Hostname h\nHost ac\n  Hostname h2\n")
        << QStringList { "h|me|22", "h2|me|5" };
    // GW and gw are separate aliases: only GW gets Port 5, and gw gets Hostname h.
    QTest::newRow("Host patterns match the alias in its own case")
        << QByteArray("Host GW\n  Port 5\nHost gw\n  Hostname h\n") << QStringList { "GW|me|5", "h|me|22" };
    QTest::newRow("no Hostname: the alias is the host")
        << QByteArray("Host a\n  User u\n  Port 2\n") << QStringList { "a|u|2" };
    // A service name is turned into its number: https gives 443.
    QTest::newRow("a service name as the port")
        << QByteArray("Host a\n  Hostname h\n  Port https\n") << QStringList { "h|me|443" };
    // A numeric port keeps its text: 022 stays 022 and is not turned into 22.
    QTest::newRow("the port as written, when it is a number")
        << QByteArray("Host a\n  Hostname h\n  Port 022\n") << QStringList { "h|me|022" };
    // Port 9 applies, so the first Match line holds for host h.example against *.EXAMPLE and for
    // originalhost A against alias a; the second line, !host h.example, fails, so User other never
    // applies.
    QTest::newRow("Match host, originalhost, user, localuser") << QByteArray(
        "Host a\n  Hostname h.example\nMatch host *.EXAMPLE originalhost A user me localuser me\n"
        "  Port 9\nMatch !host h.example\n  User other\n") << QStringList { "h.example|me|9" };
    // host nothing fails first, so the line is skipped and its exec is not run; Match all comes
    // before Host a, so User all wins.
    QTest::newRow("Match all, and a Match exec that a failed criterion skips")
        << QByteArray("Match host nothing exec \"false\"\n  Port 1\nMatch all\n  User all\nHost a\n  Hostname h\n")
        << QStringList { "h|all|22" };
    // Both aliases take Port 4 from the Host h.example section and User late from Match final on
    // the second reading, even though a's Hostname is written H.example.
    QTest::newRow("Match final reads the file again, against the host name")
        << QByteArray("Host a\n  Hostname H.example\nHost h.example\n  Port 4\nMatch final\n  User late\n")
        << QStringList { "H.example|late|4", "h.example|late|4" };
    // What these give, ssh alone can tell: they are left out (the reader of a
    // folder asks ssh about the value).
    QTest::newRow("a value that only ssh judges") << QByteArray("Host a\n  Ciphers aes128-ctr\n") << QStringList();
    // A Match exec that would have to run gives no entries for the whole file.
    QTest::newRow("a Match exec that ssh would run")
        << QByteArray("Match exec \"true\"\n  Port 1\nHost a\n  Hostname h\n") << QStringList();
    // Canonicalisation drops alias a, while b, which does not use it, still gives h2.
    QTest::newRow("host name canonicalisation")
        << QByteArray("Host a\n  Hostname h\n  CanonicalizeHostname yes\nHost b\n  Hostname h2\n")
        << QStringList { "h2|me|22" };
    // Whole-line comments, trailing # comments and blank lines are all ignored.
    QTest::newRow("comments and blank lines")
        << QByteArray("# mine\n\nHost a # the gateway\n  # note\n  Hostname h # trailing\n\n")
        << QStringList { "h|me|22" };
    QTest::newRow("CRLF line ends") << QByteArray("Host a\r\n  Hostname h\r\n  User u\r\n") << QStringList { "h|u|22" };
    // Names containing * or ? are patterns, not hosts, so they give no rows.
    QTest::newRow("pattern aliases offer nothing")
        << QByteArray("Host *.example\n  Hostname h\nHost gw?\n  Hostname h\n") << QStringList();
    QTest::newRow("negated alias") << QByteArray("Host !bad\n  Hostname h\n") << QStringList();
    // b takes Hostname h from the shared line and User ub from its own section.
    QTest::newRow("several aliases on one line")
        << QByteArray("Host a b\n  Hostname h\nHost b\n  User ub\n") << QStringList { "h|me|22", "h|ub|22" };
    // Only the plain name db1 is offered; *.lan is a pattern and !db2 a negation.
    QTest::newRow("a name beside a pattern")
        << QByteArray("Host db1 *.lan !db2\n  User u\n") << QStringList { "db1|u|22" };
    QTest::newRow("a numeric address in ssh's own form")
        << QByteArray("Host a\n  HostName 0022\nHost b\n  HostName 127.1\nHost c\n  HostName 2001:DB8::1\n")
        << QStringList { "0.0.0.18|me|22", "127.0.0.1|me|22", "2001:DB8::1|me|22" };
    QTest::newRow("an empty file") << QByteArray() << QStringList();
    QTest::newRow("three names on one line")
        << QByteArray("Host a b c\n  User u\n") << QStringList { "a|u|22", "b|u|22", "c|u|22" };
    // Valid values of keywords that the reader does not report still leave the entry standing.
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
    // One unknown keyword empties the whole file, even when it sits in another alias's section.
    QTest::newRow("an unknown keyword") << QByteArray("Host a\n  Hostname h\nHost b\n  Bogus 1\n") << QStringList();
    // The pattern bog* covers Bogus, so the file is read as usual.
    QTest::newRow("an unknown keyword that IgnoreUnknown names")
        << QByteArray("IgnoreUnknown bog*\nHost a\n  Hostname h\n  Bogus 1\n") << QStringList { "h|me|22" };
    // Port 0 is outside 1 to 65535 and makes the file give nothing, including alias a.
    QTest::newRow("a bad port anywhere") << QByteArray("Host a\n  Hostname h\nHost b\n  Port 0\n") << QStringList();
    QTest::newRow("an empty Hostname") << QByteArray("Host a\n  Hostname \"\"\n") << QStringList();
    QTest::newRow("a second argument") << QByteArray("Host a\n  User u v\n") << QStringList();
    // A value is checked even in a section that alias a never matches.
    QTest::newRow("a bad value of another keyword, where the alias does not look")
        << QByteArray("Host a\n  Hostname h\nHost b\n  Compression maybe\n") << QStringList();
    QTest::newRow("a bad flag") << QByteArray("Host a\n  IdentitiesOnly sure\n") << QStringList();
    QTest::newRow("a bad time") << QByteArray("Host a\n  ConnectTimeout 5x\n") << QStringList();
    QTest::newRow("a jump host that ssh cannot read")
        << QByteArray("Host a\n  Hostname h\nHost b\n  ProxyJump bastion:x1\n") << QStringList();
    QTest::newRow("a SendEnv that sets a value") << QByteArray("Host a\n  SendEnv A=b\n") << QStringList();
    // all must stand alone on a Match line; here it has another criterion after it.
    QTest::newRow("a bad Match condition")
        << QByteArray("Match all host x\n  Port 1\nHost a\n  Hostname h\n") << QStringList();
}

// Parses with me as the local account name, so every row with a missing User expects me.
void TestSavedHosts::readsEntriesAsSshDoes()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QCOMPARE(rows(parseSavedHosts(content, QStringLiteral("me"))), expected);
}

// Builds a folder full of awkward entries; the reader must return only the readable plain files.
void TestSavedHosts::skipsWhatItCannotRead()
{
    const QString folder = homePath(QStringLiteral(".ssh/config.d"));
    writeFile(QStringLiteral(".ssh/config.d/ok"), "Host a\n  Hostname ok\n  User u\n");
    // An empty file adds nothing.
    writeFile(QStringLiteral(".ssh/config.d/empty"), QByteArray());
    // Hidden files, files in hidden folders and files in subfolders are all left out.
    writeFile(QStringLiteral(".ssh/config.d/.hidden"), "Host b\n  Hostname hidden\n");
    writeFile(QStringLiteral(".ssh/config.d/.old/entry"), "Host c\n  Hostname in-hidden-folder\n");
    writeFile(QStringLiteral(".ssh/config.d/folder/entry"), "Host d\n  Hostname in-folder\n");
    // 1024 * 1024 bytes of # after the entry; although they are all comment, the file is left out.
    QByteArray big("Host e\n  Hostname big\n");
    big.append(QByteArray(1024 * 1024, '#'));
    writeFile(QStringLiteral(".ssh/config.d/big"), big);
    // The explicit length of 18 keeps the embedded NUL bytes that a plain C string would cut off;
    // nothing from this file is expected.
    writeFile(QStringLiteral(".ssh/config.d/broken"), QByteArray("\xff\xfe\0\0Host \"\n\0garbage", 18));
    // A link to a missing file gives nothing.
    QVERIFY(QFile::link(folder + QStringLiteral("/missing"), folder + QStringLiteral("/dangling")));
    // A FIFO with no writer would block on open; the expected list leaves it out, and this test
    // only finishes if the reader does not wait on it.
    QVERIFY(::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0600) == 0);
    writeFile(QStringLiteral(".ssh/config.d/unreadable"), "Host f\n  Hostname unreadable\n");
    // Mode 0 makes the file unreadable for anyone but root.
    QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/unreadable")).constData(), 0) == 0);
    writeFile(QStringLiteral(".ssh/elsewhere"), "Host g\n  Hostname through-link\n");
    // A link to a file outside the folder is followed, which gives the through-link row.
    QVERIFY(QFile::link(homePath(QStringLiteral(".ssh/elsewhere")), folder + QStringLiteral("/linked")));

    SavedHostsReader reader;
    // Entries without a User take the account name that accountName() returns.
    QStringList expected { "ok|u|22", "through-link|" + accountName() + "|22" };
    // Root reads any file: the unreadable one cannot be made so for it.
    if (::geteuid() == 0)
        expected.append("unreadable|" + accountName() + "|22");
    QCOMPARE(rows(reader.read(folder)), expected);
}

// One reader object reads the same folder twice; the second read must show the edited, removed and
// added files.
void TestSavedHosts::readsChangedFilesAgain()
{
    const QString folder = homePath(QStringLiteral(".ssh/config.d"));
    writeFile(QStringLiteral(".ssh/config.d/one"), "Host a\n  Hostname one\n  User u\n");
    writeFile(QStringLiteral(".ssh/config.d/two"), "Host b\n  Hostname two\n  User u\n");
    SavedHostsReader reader;
    QCOMPARE(rows(reader.read(folder)), (QStringList { "one|u|22", "two|u|22" }));
    // Rewriting one changes its Hostname, and the second read must show one-changed, not one.
    writeFile(QStringLiteral(".ssh/config.d/one"), "Host a\n  Hostname one-changed\n  User u\n");
    // two is removed and must drop out of the second read.
    QVERIFY(QFile::remove(folder + QStringLiteral("/two")));
    writeFile(QStringLiteral(".ssh/config.d/three"), "Host c\n  Hostname three\n  User u\n  Port 3\n");
    // Port 3 from the new file three shows up in the result.
    QCOMPARE(rows(reader.read(folder)), (QStringList { "one-changed|u|22", "three|u|3" }));
}

QTEST_GUILESS_MAIN(TestSavedHosts)
#include "tst_savedhosts.moc"
