// The entry check alone: the verdict it gives by its signal for what ssh
// makes of an alias, its time limit, and the checks it abandons. ssh is the
// real one, reading the test's configuration in place of the account's
// (through the recording stand-in, see recorder.c).

#include "core/entry/entrycheck.h"
#include "core/system/homefolder.h"
#include "lib/entries.h"
#include "lib/processes.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Runs EntryCheck against ssh in a temporary directory and checks the AliasReading it sends
// through finished, with Q_DECLARE_METATYPE letting Verdict serve as a data column. Before every
// test function and data row, init points PATH at STANDIN_DIR, RECORDER_SSH_CONFIG at the
// directory's ssh_config and HOME at the account's home, then writes the entry a-gw. Each test
// writes its own ssh_config (and sometimes entries) before calling start() and waiting on a
// QSignalSpy. The data-driven tests map configurations to verdicts and to what ssh reports; the
// others cover the time limit, a missing ssh, cancel() and a second start(). cleanup restores the
// environment.
Q_DECLARE_METATYPE(AliasReading::Verdict)

class TestEntryCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verdicts_data();
    void verdicts();
    void theEntryMustLeadWhereTheFormDoes_data();
    void theEntryMustLeadWhereTheFormDoes();
    void theTunnelIsCheckedToo_data();
    void theTunnelIsCheckedToo();
    void hungSshIsGivenUpWithAllItStarted();
    void missingSshGivesNoVerdict();
    void cancelledCheckGivesNoVerdict();
    void newCheckAbandonsTheRunningOne();

private:
    void writeFile(const QString &name, const QByteArray &content) const;
    // Path of the entry init writes (Host a-gw, Hostname gw, User a, Port 922); tests that do not
    // rewrite it rely on that content.
    QString entry() const { return dir->filePath(QStringLiteral("config.d/a-gw")); }

    // Fresh for each test function and data row; resetting it in cleanup deletes everything
    // written there.
    std::unique_ptr<QTemporaryDir> dir;
    // Restored in cleanup; the hung and missing-ssh tests also build their own PATH from it.
    QByteArray savedPath;
    QByteArray savedHome;
};

void TestEntryCheck::init()
{
    // Registered so QSignalSpy can hold finished's argument as a QVariant, which
    // value<AliasReading>() reads back.
    qRegisterMetaType<AliasReading>("AliasReading");
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    savedPath = qgetenv("PATH");
    savedHome = qgetenv("HOME");
    // Putting STANDIN_DIR first makes its programs win over those of the same name further along
    // the original PATH.
    qputenv("PATH", QByteArray(STANDIN_DIR) + ':' + savedPath);
    qputenv("RECORDER_SSH_CONFIG", QFile::encodeName(dir->filePath(QStringLiteral("ssh_config"))));
    // ssh reads the configuration of the account's home: $HOME is that home,
    // unless a row says otherwise. Nothing is written there.
    qputenv("HOME", QFile::encodeName(accountHome()));
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("config.d")));
    // Port 922 differs from ssh's default 22, so a reading with 922 shows ssh used this entry,
    // while readings with 22 show it did not.
    writeFile(QStringLiteral("config.d/a-gw"), "Host a-gw\n    Hostname gw\n    User a\n    Port 922\n");
}

void TestEntryCheck::cleanup()
{
    qputenv("PATH", savedPath);
    qputenv("HOME", savedHome);
    qunsetenv("RECORDER_SSH_CONFIG");
    qunsetenv("HANG_DIR");
    // Deletes the temporary directory with every file written into it.
    dir.reset();
}

void TestEntryCheck::writeFile(const QString &name, const QByteArray &content) const
{
    QFile file(dir->filePath(name));
    // Truncate makes a rewrite of ssh_config or a-gw replace init's content entirely.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestEntryCheck::verdicts_data()
{
    // The user's configuration, with ENTRIES for the entry folder; the alias;
    // the verdict, with what ssh would use (host|user|port) or the start of
    // its message.
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("alias");
    // True moves HOME to the temporary directory instead of the account's home before the check.
    QTest::addColumn<bool>("otherHome");
    QTest::addColumn<AliasReading::Verdict>("verdict");
    // host|user|port with |jumphost appended when one is set; empty means the values are not
    // compared.
    QTest::addColumn<QString>("used");
    // A substring expected in reading.error; empty means the error must be empty.
    QTest::addColumn<QString>("error");
    // ssh falls back to the local account name for User, so rows where the entry goes unread
    // expect it.
    const QString me = accountName();
    QTest::newRow("ssh reaches the entry")
        << QByteArray("Include ENTRIES/*\n") << "a-gw" << false << AliasReading::Reached << "gw|a|922"
        << "";
    // ssh keeps the first value it obtains for an option, so Host * supplies ProxyJump other ahead
    // of the entry, which still supplies gw, a and 922: gw|a|922|other with EarlierWins.
    QTest::newRow("an earlier line sets a jump host")
        << QByteArray("Host *\n    ProxyJump other\nInclude ENTRIES/*\n") << "a-gw" << false
        << AliasReading::EarlierWins << "gw|a|922|other"
        << "";
    // b-gw is written in verdicts() itself with no Port, so 22, and with ProxyJump bastion.
    QTest::newRow("ssh reaches the entry and its jump host")
        << QByteArray("Include ENTRIES/*\n") << "b-gw" << false << AliasReading::Reached << "gw|b|22|bastion"
        << "";
    // The entry is never included, so ssh uses the alias itself as the host name: a-gw|me|22.
    QTest::newRow("ssh does not read it")
        << QByteArray("# nothing\n") << "a-gw" << false << AliasReading::NotRead << "a-gw|" + me + "|22"
        << "";
    // User zed is set before the Include, so ssh keeps zed over the entry's a: gw|zed|922.
    QTest::newRow("an earlier line wins") << QByteArray("Host *\n    User zed\nInclude ENTRIES/*\n") << "a-gw" << false
                                          << AliasReading::EarlierWins << "gw|zed|922"
                                          << "";
    QTest::newRow("ssh reads another home")
        << QByteArray("# nothing\n") << "a-gw" << true << AliasReading::OtherHome << "a-gw|" + me + "|22"
        << "";
    QTest::newRow("an error in the configuration")
        << QByteArray("Bogus yes\nInclude ENTRIES/*\n") << "a-gw" << false << AliasReading::ConfigError << ""
        << "Bad configuration option: bogus";
    QTest::newRow("an alias ssh refuses")
        << QByteArray("Include ENTRIES/*\n") << "a gw" << false << AliasReading::AliasUnusable << ""
        << "hostname contains invalid characters";
    // ssh splits a@gw into user a and host gw, so no Host block named a@gw can apply; no error
    // text is expected.
    QTest::newRow("an alias ssh takes for USER@HOST")
        << QByteArray("Include ENTRIES/*\n") << "a@gw" << false << AliasReading::AliasUnusable << ""
        << "";
}

void TestEntryCheck::theEntryMustLeadWhereTheFormDoes_data()
{
    // The user's own lines (the entry's Include first), the entry a-gw as
    // written for a, gw, 922, and the verdict, with where ssh takes the form's
    // destination (host|port) and what else differs.
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<AliasReading::Verdict>("verdict");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("differences");
    QTest::newRow("a host of no block of the user's") << QByteArray() << AliasReading::Reached << "" << QStringList();
    QTest::newRow("a name of the user's with its own HostName")
        << QByteArray("Host gw\n    HostName 10.73.3.2\n") << AliasReading::LeadsElsewhere << "10.73.3.2|922"
        << QStringList();
    // These options leave the address at gw|922 but still change how gw is reached, so both are
    // listed, by lowercase name.
    QTest::newRow("a name of the user's with a ProxyCommand and a HostKeyAlias")
        << QByteArray("Host gw\n    ProxyCommand nc -X 5 -x proxy:1080 %h %p\n    HostKeyAlias gateway-key\n")
        << AliasReading::LeadsElsewhere << "gw|922" << QStringList { "proxycommand", "hostkeyalias" };
    // An option like ServerAliveInterval for every host does not move the destination, so the
    // verdict stays Reached.
    QTest::newRow("a block of the user's for every host")
        << QByteArray("Host *\n    ServerAliveInterval 30\n") << AliasReading::Reached << "" << QStringList();
}

void TestEntryCheck::theEntryMustLeadWhereTheFormDoes()
{
    QFETCH(QByteArray, config);
    QFETCH(AliasReading::Verdict, verdict);
    QFETCH(QString, destination);
    QFETCH(QStringList, differences);
    writeFile(
        QStringLiteral("ssh_config"), "Include " + QFile::encodeName(dir->filePath("config.d")) + "/*\n" + config);
    Destination form;
    form.user = QStringLiteral("a");
    form.hostname = QStringLiteral("gw");
    form.port = QStringLiteral("922");
    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    check.start(QStringLiteral("a-gw"), entry(), form);
    QVERIFY(finished.wait(10000));
    const auto reading = finished.first().first().value<AliasReading>();
    QCOMPARE(reading.verdict, verdict);
    // The destination fields are compared only for LeadsElsewhere.
    if (verdict == AliasReading::LeadsElsewhere) {
        QCOMPARE(reading.destinationName, QStringLiteral("gw"));
        QCOMPARE(reading.destination.hostname + '|' + reading.destination.port, destination);
        QCOMPARE(reading.hostname, QStringLiteral("gw"));
        QCOMPARE(reading.differences, differences);
    }
}

void TestEntryCheck::theTunnelIsCheckedToo_data()
{
    // The user's configuration, INCLUDE where the entries' Include stands;
    // the verdict, the alias it is about, and the forwards ssh opens for the
    // tunnel where they differ from its block's.
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<AliasReading::Verdict>("verdict");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QStringList>("forwards");
    QTest::newRow("both reached") << QByteArray("INCLUDE\n") << AliasReading::Reached << "a-gw" << QStringList();
    // Host *-tunnel gives the tunnel alias User zed first; the following Host * lets the Include
    // apply to every host, so a-gw itself is reached and the verdict concerns a-gw-tunnel.
    QTest::newRow("a block of the user's before the tunnel's")
        << QByteArray("Host *-tunnel\n    User zed\nHost *\nINCLUDE\n") << AliasReading::EarlierWins << "a-gw-tunnel"
        << QStringList();
    // LocalForward lines add up across matching blocks, so the tunnel opens a third forward;
    // forwards lists all of them in the form ssh prints, hosts in brackets.
    QTest::newRow("a forward that the user's lines add")
        << QByteArray("INCLUDE\nHost *\n    LocalForward 9999 other:1\n") << AliasReading::ForwardsDiffer
        << "a-gw-tunnel"
        << QStringList { "dynamicforward 1080", "localforward 5432 [localhost]:5432", "localforward 9999 [other]:1" };
    // User zed before the Include affects a-gw as well, and the reading is about a-gw, not its
    // tunnel.
    QTest::newRow("the entry itself first")
        << QByteArray("Host *\n    User zed\nINCLUDE\n") << AliasReading::EarlierWins << "a-gw" << QStringList();
}

void TestEntryCheck::theTunnelIsCheckedToo()
{
    QFETCH(QByteArray, config);
    QFETCH(AliasReading::Verdict, verdict);
    QFETCH(QString, alias);
    QFETCH(QStringList, forwards);
    writeFile(QStringLiteral("ssh_config"),
        config.replace("INCLUDE", "Include " + QFile::encodeName(dir->filePath("config.d")) + "/*"));
    // The entry built here carries the -L and -D options, and its text replaces init's a-gw file
    // so that file also holds the tunnel's block.
    const HostEntry entry = entryFor(QStringLiteral("a"), QStringLiteral("gw"), QStringLiteral("922"),
        QStringLiteral("-L 5432:localhost:5432 -D 1080"));
    writeFile(QStringLiteral("config.d/a-gw"), entry.text().toUtf8());
    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    // Passed true here; the rows expect readings about a-gw-tunnel as well as a-gw.
    check.start(entry.alias, this->entry(), Destination(entry), true);
    QVERIFY(finished.wait(10000));
    const auto reading = finished.first().first().value<AliasReading>();
    // Compared as int so a mismatch prints the two numbers.
    QCOMPARE(int(reading.verdict), int(verdict));
    QCOMPARE(reading.alias, alias);
    QCOMPARE(reading.entryPath, this->entry());
    QCOMPARE(reading.forwards, forwards);
    if (verdict == AliasReading::ForwardsDiffer)
        QCOMPARE(
            reading.writtenForwards, (QStringList { "dynamicforward 1080", "localforward 5432 [localhost]:5432" }));
}

void TestEntryCheck::verdicts()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, alias);
    QFETCH(bool, otherHome);
    QFETCH(AliasReading::Verdict, verdict);
    QFETCH(QString, used);
    QFETCH(QString, error);
    writeFile(QStringLiteral("ssh_config"), config.replace("ENTRIES", QFile::encodeName(dir->filePath("config.d"))));
    writeFile(QStringLiteral("config.d/b-gw"), "Host b-gw\n    Hostname gw\n    User b\n    ProxyJump bastion\n");
    // Only b-gw has its own file; the other aliases, including the unusable ones, are checked
    // against a-gw's path.
    const QString entryPath = dir->filePath(QStringLiteral("config.d/") + (alias == "b-gw" ? alias : "a-gw"));
    if (otherHome)
        qputenv("HOME", QFile::encodeName(dir->path()));

    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    // Called without a form, unlike the tunnel and destination tests.
    check.start(alias, entryPath);
    QVERIFY(check.isRunning());
    // The verdict comes from the event loop, never from start() itself.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!check.isRunning());
    const auto reading = finished.first().first().value<AliasReading>();
    QCOMPARE(reading.verdict, verdict);
    QCOMPARE(reading.alias, alias);
    QCOMPARE(reading.entryPath, entryPath);
    if (!used.isEmpty())
        QCOMPARE(reading.hostname + '|' + reading.user + '|' + reading.port
                     + (reading.jumpHost.isEmpty() ? QString() : '|' + reading.jumpHost),
            used);
    if (error.isEmpty())
        QCOMPARE(reading.error, QString());
    else
        QVERIFY2(reading.error.contains(error), qPrintable(reading.error));
}

void TestEntryCheck::hungSshIsGivenUpWithAllItStarted()
{
    // A stand-in for ssh that never answers, with a child of its own.
    QTemporaryDir standins;
    QVERIFY(QFile::link(QStringLiteral(HANGING_SSH), standins.filePath(QStringLiteral("ssh"))));
    qputenv("HANG_DIR", QFile::encodeName(standins.path()));
    qputenv("PATH", QFile::encodeName(standins.path()) + ':' + savedPath);

    // The second argument is the limit for ssh, here 300; the elapsed-time check below expects the
    // verdict well under 2000 ms.
    EntryCheck check(nullptr, 300);
    QSignalSpy finished(&check, &EntryCheck::finished);
    QElapsedTimer timer;
    timer.start();
    check.start(QStringLiteral("a-gw"), entry());
    // The hanging program writes its child's pid to child.pid in HANG_DIR.
    QTRY_VERIFY(QFileInfo::exists(standins.filePath(QStringLiteral("child.pid"))));
    QFile pidFile(standins.filePath(QStringLiteral("child.pid")));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 child = pidFile.readAll().trimmed().toLongLong();
    // The child must be alive before the limit, or the later check that it has ended would prove
    // nothing.
    QVERIFY(isProcessRunning(child));

    QVERIFY(finished.wait(5000));
    // Finishing under 2 s shows the limit, not ssh, ended the wait.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().value<AliasReading>().verdict, AliasReading::Unknown);
    QVERIFY(!check.isRunning());
    // The whole session ends with ssh: its child too.
    QTRY_VERIFY2_WITH_TIMEOUT(!isProcessRunning(child), "the child of the hung ssh still runs", 5000);
}

void TestEntryCheck::missingSshGivesNoVerdict()
{
    QTemporaryDir empty;
    // PATH holds only an empty directory, so no ssh can start; finished must still come, with
    // Unknown.
    qputenv("PATH", QFile::encodeName(empty.path()));
    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    check.start(QStringLiteral("a-gw"), entry());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().value<AliasReading>().verdict, AliasReading::Unknown);
}

void TestEntryCheck::cancelledCheckGivesNoVerdict()
{
    writeFile(QStringLiteral("ssh_config"), "# nothing\n");
    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    check.start(QStringLiteral("a-gw"), entry());
    // Cancelled at once, before the event loop has run.
    check.cancel();
    QVERIFY(!check.isRunning());
    // 1.5 s of silence shows a cancelled check emits nothing, not even Unknown.
    QVERIFY(!finished.wait(1500));
}

void TestEntryCheck::newCheckAbandonsTheRunningOne()
{
    // ssh takes a second for any alias but b-gw: the first check still runs
    // when the second starts, and only the second gives a verdict.
    writeFile(QStringLiteral("config.d/b-gw"), "Host b-gw\n    Hostname gw\n    User b\n");
    writeFile(
        QStringLiteral("ssh_config"), "Match exec \"test %n != b-gw && sleep 1\"\n    User zed\nMatch all\nInclude "
                                          + QFile::encodeName(dir->filePath(QStringLiteral("config.d"))) + "/*\n");
    EntryCheck check;
    QSignalSpy finished(&check, &EntryCheck::finished);
    check.start(QStringLiteral("a-gw"), entry());
    // 200 ms is well inside the 1 s sleep, so the a-gw check is still busy.
    QTest::qWait(200);
    check.start(QStringLiteral("b-gw"), dir->filePath(QStringLiteral("config.d/b-gw")));
    QVERIFY(finished.wait(10000));
    // This further 1.5 s spans the time the abandoned a-gw ssh would have finished, so it proves
    // that check stays silent.
    QVERIFY(!finished.wait(1500));
    QCOMPARE(finished.count(), 1);
    const auto reading = finished.first().first().value<AliasReading>();
    QCOMPARE(reading.alias, QStringLiteral("b-gw"));
    QCOMPARE(reading.verdict, AliasReading::Reached);
}

QTEST_GUILESS_MAIN(TestEntryCheck)
#include "tst_entrycheck.moc"
