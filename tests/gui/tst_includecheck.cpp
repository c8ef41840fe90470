// After Write Config, ssh itself is asked whether `ssh ALIAS` reaches the
// entry; when not, a dialog says why and may add the one missing line to
// ~/.ssh/config. ssh reads the configuration of the account's home, so the
// rows about that file run as a throwaway user whose home this test owns.

#include "core/entry/entrycheck.h"
#include "core/system/homefolder.h"
#include "gui/kestrunefixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestIncludeCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void whatSshMakesOfTheEntry_data();
    void whatSshMakesOfTheEntry();
    void theTunnelIsCheckedWithTheEntry_data();
    void theTunnelIsCheckedWithTheEntry();
    void checkThatCannotBeMadeShowsNothing_data();
    void checkThatCannotBeMadeShowsNothing();
    void hungSshLeavesNothingRunning();
    void newWriteAbandonsTheRunningCheck();
    void writeThatStopsEarlyLeavesTheRunningCheck_data();
    void writeThatStopsEarlyLeavesTheRunningCheck();
    void notNowChangesNothing();
    void dialogThatOpensDuringALaunchWaitsForIt();
    void dialogOpensOnWhatItOffers_data();
    void dialogOpensOnWhatItOffers();

    void addTheLine_data();
    void addTheLine();
    void addTheLineChecksWhereTheEntryLeadsAgain();
    void addTheLineRefusesWhatItCannotChange_data();
    void addTheLineRefusesWhatItCannotChange();
    void earlierLineWins_data();
    void earlierLineWins();
    void dialogAboutAnEarlierEntryGoes();

private:
    // The open include dialog, or null.
    QWidget *includeDialog() const;
    QString reason() const;
    QPushButton *dialogButton(QDialogButtonBox::StandardButton which) const;
    // Makes ssh read the account's own ~/.ssh/config, as it does for a user,
    // with a fresh ~/.ssh; false when this process cannot (see the file comment).
    bool useTheAccountsHome();
    // Writes a file of the user's own with this mode; false if that failed.
    static bool writeOwnFile(const QString &path, const QByteArray &content, mode_t mode);
    static QByteArray contentOf(const QString &path);
    // The temporary files that a failed or finished write left behind.
    static QStringList temporaryFilesLeft();
    void writeEntry();
    EntryCheck *entryCheck() const { return fixture.dialog()->findChild<EntryCheck *>(); }
    QString entry() const { return homeFolder() + QStringLiteral("/.ssh/config.d/alice-gateway"); }
    QString userConfig() const { return homeFolder() + QStringLiteral("/.ssh/config"); }

    KestruneFixture fixture;
};

QWidget *TestIncludeCheck::includeDialog() const
{
    const QList<QWidget *> open = fixture.openDialogsWith("buttonBox_includeWindow");
    return open.size() == 1 ? open.first() : nullptr;
}

QString TestIncludeCheck::reason() const
{
    QWidget *dialog = includeDialog();
    auto *label = dialog ? dialog->findChild<QLabel *>(QStringLiteral("label_includeReason")) : nullptr;
    return label ? label->text() : QString();
}

QPushButton *TestIncludeCheck::dialogButton(QDialogButtonBox::StandardButton which) const
{
    QWidget *dialog = includeDialog();
    auto *box = dialog ? dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_includeWindow")) : nullptr;
    return box ? box->button(which) : nullptr;
}

bool TestIncludeCheck::useTheAccountsHome()
{
    if (!qEnvironmentVariableIsSet("KESTRUNE_TEST_ACCOUNT_HOME"))
        return false;
    const QString home = accountHome();
    qputenv("HOME", QFile::encodeName(home));
    // The real ssh, reading the real ~/.ssh/config; nothing is launched here.
    qunsetenv("RECORDER_SSH_CONFIG");
    qputenv("PATH", "/usr/bin:/bin");
    QDir(home + QStringLiteral("/.ssh")).removeRecursively();
    return QDir().mkpath(home + QStringLiteral("/.ssh"));
}

bool TestIncludeCheck::writeOwnFile(const QString &path, const QByteArray &content, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QByteArray TestIncludeCheck::contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList TestIncludeCheck::temporaryFilesLeft()
{
    // The writer's temporary file lies beside the file it replaces: in
    // ~/.ssh, or in the home for the file that ~/.ssh/config links to.
    QStringList left;
    for (const QString &folder : { homeFolder() + QStringLiteral("/.ssh"), homeFolder() }) {
        const QStringList names
            = QDir(folder).entryList({ QStringLiteral(".kestrune-??????") }, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : names)
            left << folder + QLatin1Char('/') + name;
    }
    return left;
}

void TestIncludeCheck::writeEntry()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
}

void TestIncludeCheck::whatSshMakesOfTheEntry_data()
{
    // What the test's ssh configuration holds (HOME stands for the test's
    // home), and what the window shows after Write Config.
    QTest::addColumn<QByteArray>("sshConfig");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("reasonHas"); // empty: no dialog
    const QByteArray included("Include HOME/.ssh/config.d/*\n");
    QTest::newRow("ssh reaches it") << included << "gateway" << QString();
    // IdentityFile and IdentitiesOnly yes: ssh still reaches the entry's values.
    QTest::newRow("the entry names its key") << included << "gateway" << QString();
    // ssh reports these in a form of its own, which still is the entry's host.
    QTest::newRow("host name in other case") << included << "GateWay" << QString();
    QTest::newRow("numeric address in another form") << included << "127.1" << QString();
    QTest::newRow("IPv6 address in capitals") << included << "2001:DB8::1" << QString();
    QTest::newRow("IPv6 address with a zone") << included << "FE80::1%lo" << QString();
    QTest::newRow("ssh reads another home")
        << QByteArray("# nothing\n") << "gateway" << QStringLiteral("the account's home");
    QTest::newRow("ssh would go through a jump host")
        << QByteArray("Host *\n    ProxyJump other\n") << "gateway" << QStringLiteral(" on port 22, through other.");
    QTest::newRow("an alias ssh refuses on its command line")
        << included << "my host"
        << QStringLiteral("ssh refuses \"alice-my host\" as a destination: hostname contains invalid characters.");
    QTest::newRow("an alias ssh takes for USER@HOST")
        << included << "gw@example" << QStringLiteral("ssh reads \"alice-gw@example\" as a user and a host");
    // The user's own block for the name typed applies to "ssh gateway", never
    // to "ssh alice-gateway".
    QTest::newRow("a name of the user's that leads elsewhere")
        << QByteArray("Include HOME/.ssh/config.d/*\nHost gateway\n    HostName 10.73.3.2\n") << "gateway"
        << QStringLiteral("The entry does not lead where the form does: \"ssh alice-gateway\" goes to gateway, port "
                          "922; \"ssh gateway\" goes to 10.73.3.2, port 922.");
    QTest::newRow("an error in the configuration")
        << QByteArray("BogusKeyword yes\nInclude HOME/.ssh/config.d/*\n") << "gateway"
        << QStringLiteral("ssh reports an error in its configuration, which stops every ssh command: ");
}

void TestIncludeCheck::whatSshMakesOfTheEntry()
{
    QFETCH(QByteArray, sshConfig);
    QFETCH(QString, host);
    QFETCH(QString, reasonHas);
    fixture.writeFile(QStringLiteral("ssh_config"), sshConfig.replace("HOME", QFile::encodeName(fixture.home())));
    const bool namesKey = QTest::currentDataTag() == QByteArray("the entry names its key");
    if (namesKey)
        fixture.writeFile(QStringLiteral(".ssh/alice-") + host, "key\n");
    fixture.fill(QStringLiteral("alice"), host, QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
    const QString saved = fixture.homePath(QStringLiteral(".ssh/config.d/alice-") + host);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + saved);
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-") + host).contains("\n    IdentitiesOnly yes\n"),
        namesKey);
    if (reasonHas.isEmpty()) {
        QVERIFY(!includeDialog());
        return;
    }
    QVERIFY(includeDialog());
    QVERIFY2(reason().contains(reasonHas), qPrintable(reason()));
    // Adding the line cannot help here: the dialog only explains.
    QVERIFY(!dialogButton(QDialogButtonBox::Ok)->isVisible());
    QCOMPARE(dialogButton(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Close"));
    if (QTest::currentDataTag() == QByteArray("an error in the configuration"))
        QVERIFY2(reason().contains(QStringLiteral("Bad configuration option: boguskeyword")), qPrintable(reason()));
    else if (QByteArray(QTest::currentDataTag()).startsWith("an alias")
             || QByteArray(QTest::currentDataTag()).startsWith("a name of the user's"))
        QVERIFY2(!reason().contains(QStringLiteral(" would reach ")), qPrintable(reason()));
    else
        QVERIFY2(reason().contains(QStringLiteral("\"ssh alice-gateway\" would reach alice-gateway as ")),
            qPrintable(reason()));
}

void TestIncludeCheck::theTunnelIsCheckedWithTheEntry_data()
{
    // The test's ssh configuration, as above, and what the dialog says
    // after Write Config of an entry with forwards, each part in turn.
    QTest::addColumn<QByteArray>("sshConfig");
    QTest::addColumn<QStringList>("reasonHas"); // empty: no dialog
    QTest::newRow("ssh reaches both") << QByteArray("Include HOME/.ssh/config.d/*\n") << QStringList();
    QTest::newRow("a forward of the user's for every host")
        << QByteArray("Include HOME/.ssh/config.d/*\nHost *\n    LocalForward 9999 other:1\n")
        << QStringList { "\"ssh alice-gateway-tunnel\" reaches the entry's tunnel, but other lines of your "
                         "configuration change its forwards: ssh opens dynamicforward 1080, localforward 5432 "
                         "[localhost]:5432, localforward 9999 [other]:1; the tunnel's block holds dynamicforward "
                         "1080, localforward 5432 [localhost]:5432." };
    QTest::newRow("a forward cleared for every host")
        << QByteArray("Host *\n    ClearAllForwardings yes\nInclude HOME/.ssh/config.d/*\n")
        << QStringList { "\"ssh alice-gateway-tunnel\" reaches the entry's tunnel, but other lines of your "
                         "configuration clear its forwards: ssh opens none; the tunnel's block holds dynamicforward "
                         "1080, localforward 5432 [localhost]:5432." };
    QTest::newRow("a user for every tunnel, first")
        << QByteArray("Host *-tunnel\n    User zed\nHost *\nInclude HOME/.ssh/config.d/*\n")
        << QStringList { "but earlier lines of its configuration set other values first.",
               "\"ssh alice-gateway-tunnel\" would reach gateway as zed on port 922." };
}

// After "Saved to", the entry's tunnel must reach its own block too, with
// its forwards as written, or the dialog says which alias ssh does not
// reach and why.
void TestIncludeCheck::theTunnelIsCheckedWithTheEntry()
{
    QFETCH(QByteArray, sshConfig);
    QFETCH(QStringList, reasonHas);
    fixture.writeFile(QStringLiteral("ssh_config"), sshConfig.replace("HOME", QFile::encodeName(fixture.home())));
    fixture.lineEdit("lineEdit_forwards")->setText(QStringLiteral("-L 5432:localhost:5432 -D 1080"));
    writeEntry();
    QCOMPARE(fixture.status(),
        QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway")));
    if (reasonHas.isEmpty()) {
        QVERIFY(!includeDialog());
        return;
    }
    QVERIFY(includeDialog());
    for (const QString &part : reasonHas)
        QVERIFY2(reason().contains(part), qPrintable(reason()));
}

void TestIncludeCheck::checkThatCannotBeMadeShowsNothing_data()
{
    QTest::addColumn<QByteArray>("sshConfig");
    QTest::addColumn<bool>("withoutSsh");
    // A check given up is shown by hungSshLeavesNothingRunning, and by the
    // entry check's own test.
    QTest::newRow("no ssh on PATH") << QByteArray("# nothing\n") << true;
}

void TestIncludeCheck::checkThatCannotBeMadeShowsNothing()
{
    QFETCH(QByteArray, sshConfig);
    QFETCH(bool, withoutSsh);
    fixture.writeFile(QStringLiteral("ssh_config"), sshConfig);
    QTemporaryDir emptyPath;
    if (withoutSsh)
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
    QElapsedTimer timer;
    timer.start();
    writeEntry();
    const qint64 took = timer.elapsed();
    QCOMPARE(fixture.status(),
        QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway")));
    QVERIFY(!includeDialog());
    // Given up, not waited for: sleep 30 would take half a minute.
    QVERIFY2(took < 10000, qPrintable(QString::number(took)));
}

// While ssh hangs, the window goes on; given up, ssh ends with all it started.
void TestIncludeCheck::hungSshLeavesNothingRunning()
{
    QTemporaryDir standins;
    QVERIFY(QFile::link(QStringLiteral(HANGING_SSH), standins.filePath(QStringLiteral("ssh"))));
    qputenv("HANG_DIR", QFile::encodeName(standins.path()));
    qputenv("PATH", QFile::encodeName(standins.path()) + ':' + qgetenv("PATH"));
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(50);

    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry());
    QTRY_VERIFY(pidInFile(standins.filePath(QStringLiteral("ssh.pid"))) != 0);
    const qint64 ssh = pidInFile(standins.filePath(QStringLiteral("ssh.pid")));
    const qint64 child = pidInFile(standins.filePath(QStringLiteral("child.pid")));
    QVERIFY(isProcessRunning(ssh) && isProcessRunning(child));
    const int ticksBefore = ticks;
    QTRY_VERIFY(ticks >= ticksBefore + 10);
    QVERIFY(entryCheck()->isRunning());
    QVERIFY(fixture.dialog()->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!entryCheck()->isRunning(), 5000);
    QTRY_VERIFY2_WITH_TIMEOUT(!isProcessRunning(ssh) && !isProcessRunning(child),
        qPrintable(QStringLiteral("still running: ssh %1, its child %2")
                       .arg(isProcessRunning(ssh))
                       .arg(isProcessRunning(child))),
        5000);
    QVERIFY(!includeDialog());
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry());
    qunsetenv("HANG_DIR");
}

void TestIncludeCheck::newWriteAbandonsTheRunningCheck()
{
    // ssh takes a second for any alias but bob-gateway, and then reads
    // another user first: a dialog, unless the check is abandoned.
    fixture.writeFile(QStringLiteral("ssh_config"),
        "Match exec \"test %n != bob-gateway && sleep 1\"\n    User zed\nMatch all\nInclude "
            + QFile::encodeName(fixture.home()) + "/.ssh/config.d/*\n");
    fixture.fill(QStringLiteral("carol"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QVERIFY2(reason().contains(QStringLiteral("would reach gateway as zed")), qPrintable(reason()));
    QTest::keyClick(includeDialog(), Qt::Key_Escape);
    QVERIFY(!includeDialog());

    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
    QVERIFY(entryCheck()->isRunning());
    fixture.fill(QStringLiteral("bob"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(
        fixture.status(), QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/bob-gateway")));
    // Past the second that alice-gateway's check would have taken.
    QTest::qWait(1500);
    QVERIFY2(!includeDialog(), qPrintable(reason()));
}

void TestIncludeCheck::writeThatStopsEarlyLeavesTheRunningCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the form incomplete") << "empty form";
    QTest::newRow("the confirmation answered Keep") << "keep";
}

void TestIncludeCheck::writeThatStopsEarlyLeavesTheRunningCheck()
{
    // A Write Config that writes nothing has no reason to end the check of
    // the entry written before, whose verdict (or the re-check after Add the
    // Line) would never come.
    QFETCH(QString, how);
    fixture.writeFile(QStringLiteral("ssh_config"), "Match exec \"sleep 1\"\n    User zed\nMatch all\nInclude "
                                                        + QFile::encodeName(fixture.home()) + "/.ssh/config.d/*\n");
    fixture.writeFile(QStringLiteral(".ssh/config.d/bob-gateway"), "Host bob-gateway\n    User bob\n");
    fixture.fill(QStringLiteral("carol"), QStringLiteral("gateway"), QStringLiteral("22"));
    QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
    QVERIFY(entryCheck()->isRunning());
    if (how == QLatin1String("keep")) {
        fixture.fill(QStringLiteral("bob"), QStringLiteral("gateway"), QStringLiteral("22"));
        QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
        const QList<QWidget *> confirmations = fixture.openDialogsWith("buttonBox_configWindow");
        QCOMPARE(confirmations.size(), 1);
        QTest::keyClick(confirmations.first(), Qt::Key_Escape);
    } else {
        fixture.fill(QString(), QString(), QString());
        QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
    }
    QVERIFY(entryCheck()->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(includeDialog(), 5000);
    QVERIFY2(reason().contains(QStringLiteral("would reach gateway as zed")), qPrintable(reason()));
}

void TestIncludeCheck::dialogOpensOnWhatItOffers_data()
{
    // The test's ssh configuration (HOME stands for the test's home), or the
    // account's own ~/.ssh/config for the rows that need it; the host; and
    // the button that opens focused as the default.
    QTest::addColumn<QByteArray>("sshConfig");
    QTest::addColumn<QByteArray>("ownConfig"); // null: none of the account's own
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("offered");
    QTest::newRow("ssh reads another home")
        << QByteArray("# nothing\n") << QByteArray() << "gateway" << QStringLiteral("&Close");
    QTest::newRow("an error in the configuration")
        << QByteArray("BogusKeyword yes\n") << QByteArray() << "gateway" << QStringLiteral("&Close");
    QTest::newRow("an alias ssh refuses")
        << QByteArray("Include HOME/.ssh/config.d/*\n") << QByteArray() << "my host" << QStringLiteral("&Close");
    QTest::newRow("an alias ssh takes for USER@HOST")
        << QByteArray("Include HOME/.ssh/config.d/*\n") << QByteArray() << "gw@example" << QStringLiteral("&Close");
    QTest::newRow("ssh does not read the entry")
        << QByteArray() << QByteArray("") << "gateway" << QStringLiteral("&Add the Line");
    QTest::newRow("an earlier line wins") << QByteArray() << QByteArray("Host *\n    User zed\nInclude config.d/*\n")
                                          << "gateway" << QStringLiteral("&Add the Line");
}

// The dialog opens with the focus on the button it offers, a visible one,
// which is its default, and Enter does what that button says.
void TestIncludeCheck::dialogOpensOnWhatItOffers()
{
    QFETCH(QByteArray, sshConfig);
    QFETCH(QByteArray, ownConfig);
    QFETCH(QString, host);
    QFETCH(QString, offered);
    const bool adds = offered == QLatin1String("&Add the Line");
    if (!ownConfig.isNull()) {
        if (!useTheAccountsHome())
            KESTRUNE_SKIP(
                "ssh reads the account's home: runs as a throwaway user, under root (ctest tst_includecheck_account)");
        QVERIFY(writeOwnFile(userConfig(), ownConfig, 0600));
    } else {
        fixture.writeFile(QStringLiteral("ssh_config"), sshConfig.replace("HOME", QFile::encodeName(fixture.home())));
    }
    fixture.fill(QStringLiteral("alice"), host, QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
    QWidget *dialog = includeDialog();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *focused = qobject_cast<QPushButton *>(dialog->focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->text(), offered);
    QVERIFY(focused->isVisible());
    QVERIFY(focused->isDefault());
    for (QPushButton *other : dialog->findChildren<QPushButton *>())
        QVERIFY2(other == focused || !other->isDefault(), qPrintable(other->text()));
    // Tab goes round what the dialog shows: a button it does not offer never
    // takes the focus, where a screen reader would announce it and Space
    // would do what the focused one does.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now);
        QVERIFY2(now->isVisible(), qPrintable(now->objectName() + QLatin1Char(' ') + now->property("text").toString()));
        auto *accessible = QAccessible::queryAccessibleInterface(now);
        QVERIFY(accessible && !accessible->state().invisible);
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            QVERIFY2(button->focusPolicy() == Qt::NoFocus, qPrintable(button->text()));
    }
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    fixture.waitUntilIdle();
    QVERIFY(!includeDialog());
    QCOMPARE(contentOf(userConfig()).startsWith("Include config.d/*\n"), adds);
}

void TestIncludeCheck::notNowChangesNothing()
{
    fixture.writeFile(QStringLiteral("ssh_config"), "# nothing\n");
    writeEntry();
    QWidget *first = includeDialog();
    QVERIFY(first);
    // A second write replaces the dialog: one of its kind.
    writeEntry();
    QCOMPARE(fixture.openDialogsWith("buttonBox_includeWindow").size(), 1);
    const QString status = fixture.status();
    QTest::keyClick(includeDialog(), Qt::Key_Escape);
    QVERIFY(!includeDialog());
    QCOMPARE(fixture.status(), status);
    QVERIFY(!QFileInfo::exists(fixture.homePath(QStringLiteral(".ssh/config"))));
}

// The verdict comes in the background: when it comes while a terminal is
// open, its dialog is disabled like every other window until the terminal
// closes, so that it never looks usable while its buttons do nothing.
void TestIncludeCheck::dialogThatOpensDuringALaunchWaitsForIt()
{
    fixture.writeFile(QStringLiteral("ssh_config"), "# nothing\n");
    const QString release = fixture.homePath(QStringLiteral("release"));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    QTest::mouseClick(fixture.button("pushButton_writeConfig"), Qt::LeftButton);
    QVERIFY(entryCheck()->isRunning());
    QTest::mouseClick(fixture.button("pushButton_connectSsh"), Qt::LeftButton);
    QVERIFY(!fixture.dialog()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(includeDialog(), 10000);
    QWidget *dialog = includeDialog();
    QVERIFY2(!dialog->isEnabled(), "the dialog is usable while the terminal is open");
    QTest::mouseClick(dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(userConfig()));

    fixture.writeFile(QStringLiteral("release"), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.dialog()->isEnabled(), 10000);
    QVERIFY(dialog->isEnabled());
    QTest::mouseClick(dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    fixture.waitUntilIdle();
    QVERIFY(contentOf(userConfig()).startsWith("Include config.d/*\n"));
}

// After Add the Line, ssh is asked again as after the write: whether the
// entry leads where the form does too. A block of the user's for the host
// that the entry cannot carry (a ProxyCommand) keeps the dialog open with
// that reason, never "now reaches the entry" alone.
void TestIncludeCheck::addTheLineChecksWhereTheEntryLeadsAgain()
{
    if (!useTheAccountsHome())
        KESTRUNE_SKIP(
            "ssh reads the account's home: runs as a throwaway user, under root (ctest tst_includecheck_account)");
    QVERIFY(writeOwnFile(userConfig(), "Host gateway\n    ProxyCommand nc %h %p\n", 0600));
    writeEntry();
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry());
    QVERIFY2(reason().startsWith(QStringLiteral("ssh does not read %1: ").arg(entry())), qPrintable(reason()));
    QPushButton *add = dialogButton(QDialogButtonBox::Ok);
    QVERIFY(add && add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    fixture.waitUntilIdle();
    QTRY_VERIFY(reason().startsWith(QLatin1String("The entry does not lead where the form does")));
    QVERIFY2(reason().contains(QLatin1String("They differ in proxycommand too.")), qPrintable(reason()));
    QVERIFY(!fixture.status().contains(QLatin1String("now reaches the entry")));
    QVERIFY(contentOf(userConfig()).startsWith("Include config.d/*\n"));
}

void TestIncludeCheck::addTheLine_data()
{
    // ~/.ssh/config before (null: none), and after Add the Line.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("why"); // how the reason ends, after "ssh does not read ENTRY: "
    const QString missingLine
        = QStringLiteral("CONFIG has no line \"Include config.d/*\" before its first Host or Match line.");
    QTest::newRow("no file") << QByteArray() << QByteArray("Include config.d/*\n") << false
                             << QStringLiteral("CONFIG does not exist.");
    QTest::newRow("an empty file") << QByteArray("") << QByteArray("Include config.d/*\n") << false << missingLine;
    const QByteArray own("# mine\n\nHost work\n    User me\nMatch host x\n    Port 2\n");
    QTest::newRow("comments, blank lines, blocks")
        << own << QByteArray("Include config.d/*\n") + own << false << missingLine;
    QTest::newRow("the line after a Host line")
        << QByteArray("Host x\nInclude config.d/*\n") << QByteArray("Include config.d/*\nHost x\nInclude config.d/*\n")
        << false
        << QStringLiteral("the line \"Include config.d/*\" in CONFIG comes after a Host or Match line, so it "
                          "belongs to that block and applies only where the block does.");
    QTest::newRow("CRLF line ends") << QByteArray("Host x\r\n  User y\r\n")
                                    << QByteArray("Include config.d/*\r\nHost x\r\n  User y\r\n") << false
                                    << missingLine;
    QTest::newRow("no final line break") << QByteArray("Host x") << QByteArray("Include config.d/*\nHost x") << false
                                         << missingLine;
    QTest::newRow("a symbolic link") << own << QByteArray("Include config.d/*\n") + own << true << missingLine;
}

void TestIncludeCheck::addTheLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, throughLink);
    QFETCH(QString, why);
    if (!useTheAccountsHome())
        KESTRUNE_SKIP(
            "ssh reads the account's home: runs as a throwaway user, under root (ctest tst_includecheck_account)");
    const QString target = throughLink ? homeFolder() + QStringLiteral("/dotfiles-ssh-config") : userConfig();
    if (!before.isNull())
        QVERIFY(writeOwnFile(target, before, 0640));
    if (throughLink)
        QVERIFY(QFile::link(target, userConfig()));

    writeEntry();
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry());
    const QString expected = QStringLiteral("ssh does not read %1: ").arg(entry())
                             + QString(why).replace(QLatin1String("CONFIG"), userConfig());
    QVERIFY2(reason().startsWith(expected + QLatin1String("\n")), qPrintable(reason()));
    QPushButton *add = dialogButton(QDialogButtonBox::Ok);
    QVERIFY(add && add->isVisible());
    QCOMPARE(add->text(), QStringLiteral("&Add the Line"));
    QCOMPARE(dialogButton(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Not Now"));
    QTest::mouseClick(add, Qt::LeftButton);
    fixture.waitUntilIdle();

    QVERIFY(!includeDialog());
    QCOMPARE(fixture.status(),
        QStringLiteral("Added \"Include config.d/*\" to %1: \"ssh alice-gateway\" now reaches the entry.")
            .arg(userConfig()));
    QCOMPARE(contentOf(target), after);
    QCOMPARE(modeOf(target), before.isNull() ? mode_t(0600) : mode_t(0640));
    QCOMPARE(QFileInfo(userConfig()).isSymLink(), throughLink);
    QCOMPARE(temporaryFilesLeft(), QStringList());

    // Written again: the line is there, so nothing is offered or added.
    writeEntry();
    QVERIFY(!includeDialog());
    QCOMPARE(contentOf(target), after);
}

void TestIncludeCheck::addTheLineRefusesWhatItCannotChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("statusHas");
    QTest::newRow("a folder in its place") << "folder"
                                           << "is not a regular file.";
    QTest::newRow("a file this user cannot write") << "read-only"
                                                   << "cannot write ";
}

void TestIncludeCheck::addTheLineRefusesWhatItCannotChange()
{
    QFETCH(QString, kind);
    QFETCH(QString, statusHas);
    if (!useTheAccountsHome())
        KESTRUNE_SKIP(
            "ssh reads the account's home: runs as a throwaway user, under root (ctest tst_includecheck_account)");
    const QByteArray own("Host x\n");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(userConfig()));
    else
        QVERIFY(writeOwnFile(userConfig(), own, 0400));
    writeEntry();
    QPushButton *add = dialogButton(QDialogButtonBox::Ok);
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    fixture.waitUntilIdle();
    QVERIFY2(fixture.status().startsWith(QStringLiteral("Not changed: ")), qPrintable(fixture.status()));
    QVERIFY2(fixture.status().contains(statusHas), qPrintable(fixture.status()));
    if (kind != QLatin1String("folder"))
        QCOMPARE(contentOf(userConfig()), own);
    QCOMPARE(temporaryFilesLeft(), QStringList());
}

void TestIncludeCheck::earlierLineWins_data()
{
    // How $HOME spells the account's home.
    QTest::addColumn<QString>("spelling");
    QTest::newRow("as the account's home") << "same";
    QTest::newRow("with a trailing slash") << "slash";
    QTest::newRow("through a symbolic link") << "link";
}

void TestIncludeCheck::earlierLineWins()
{
    QFETCH(QString, spelling);
    if (!useTheAccountsHome())
        KESTRUNE_SKIP(
            "ssh reads the account's home: runs as a throwaway user, under root (ctest tst_includecheck_account)");
    if (spelling == QLatin1String("slash")) {
        qputenv("HOME", QFile::encodeName(accountHome() + QLatin1Char('/')));
    } else if (spelling == QLatin1String("link")) {
        const QString link = accountHome() + QStringLiteral("/same-home");
        QVERIFY(QFile::link(QStringLiteral("."), link));
        qputenv("HOME", QFile::encodeName(link));
    }
    // The Include belongs to the Host * block, whose User comes first. It
    // names the folder as the password database spells the home, so that ssh
    // names the entry's file so too, whatever $HOME says.
    const QByteArray own("Host *\n    User zed\nInclude " + QFile::encodeName(accountHome()) + "/.ssh/config.d/*\n");
    QVERIFY(writeOwnFile(userConfig(), own, 0600));
    writeEntry();
    QVERIFY2(reason().startsWith(QStringLiteral("ssh reads %1, but earlier lines").arg(entry())), qPrintable(reason()));
    QVERIFY2(reason().contains(QStringLiteral("\"ssh alice-gateway\" would reach gateway as zed on port 922.")),
        qPrintable(reason()));
    QTest::mouseClick(dialogButton(QDialogButtonBox::Ok), Qt::LeftButton);
    fixture.waitUntilIdle();
    QVERIFY(!includeDialog());
    QCOMPARE(contentOf(userConfig()), QByteArray("Include config.d/*\n") + own);
}

// The dialog speaks of the entry written last: a later write that ssh uses
// closes the one about an earlier entry, whose button would act on this one.
void TestIncludeCheck::dialogAboutAnEarlierEntryGoes()
{
    fixture.writeFile(
        QStringLiteral("ssh_config"), "Include " + QFile::encodeName(fixture.home()) + "/.ssh/config.d/bob-*\n");
    writeEntry();
    QVERIFY2(reason().contains(QStringLiteral("alice-gateway")), qPrintable(reason()));
    fixture.fill(QStringLiteral("bob"), QStringLiteral("beta"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(
        fixture.status(), QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/bob-beta")));
    QVERIFY2(!includeDialog(), qPrintable(reason()));
}

KESTRUNE_TEST_MAIN(TestIncludeCheck)
#include "tst_includecheck.moc"
