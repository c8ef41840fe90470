// A launch lasts as long as the window the user sees, with the real
// xfce4-terminal and gedit on an X server and a D-Bus session, beside a
// terminal or an editor window of the user's own, opened before or after
// Kestrune's. Both programs hand a new window to an instance that runs
// already, unless told not to; the user's window must neither end Kestrune's
// wait early nor keep it waiting.

#include "gui/kestrunefixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <csignal>

class TestRealWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { fixture.setUp(); }
    void cleanup();

    void launchLastsAsLongAsItsWindow_data();
    void launchLastsAsLongAsItsWindow();
    void twoSessionsAtOnce();

private:
    // The visible windows whose title matches the pattern (xdotool's syntax).
    QStringList windows(const QString &titlePattern) const;
    // Whether, within ms, one window of that title shows and stays the only
    // one for three looks in a row: a program starting may map a window,
    // unmap it and map it again.
    bool oneWindowStays(const QString &titlePattern, int ms) const;
    void startOwnWindow(const QString &program);

    KestruneFixture fixture;
    QList<qint64> ownPrograms;
};

void TestRealWindows::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server (QT_QPA_PLATFORM=xcb); ctest runs it on Xvfb");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        KESTRUNE_SKIP("needs a D-Bus session, on which the programs find their running instances");
}

void TestRealWindows::cleanup()
{
    for (const qint64 pid : qAsConst(ownPrograms))
        ::kill(pid_t(pid), SIGTERM);
    ownPrograms.clear();
    // A window of Kestrune's that a failed row left open outlives the main
    // window, as sessions do: it would be counted by the next row.
    for (const QString &title : { QStringLiteral("^SSH: "), QStringLiteral("alice-gateway") }) {
        for (const QString &window : windows(title))
            QProcess::execute(QStringLiteral(XWINDOW_SCRIPT), { QStringLiteral("close"), window });
        QTRY_VERIFY_WITH_TIMEOUT(windows(title).isEmpty(), 10000);
    }
    fixture.tearDown();
}

QStringList TestRealWindows::windows(const QString &titlePattern) const
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
        { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern });
    search.waitForFinished(10000);
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool TestRealWindows::oneWindowStays(const QString &titlePattern, int ms) const
{
    QElapsedTimer waited;
    waited.start();
    int looks = 0;
    while (waited.elapsed() < ms) {
        looks = windows(titlePattern).size() == 1 ? looks + 1 : 0;
        if (looks == 3)
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestRealWindows::startOwnWindow(const QString &program)
{
    // As the user starts them from the desktop: no option of Kestrune's.
    const QStringList arguments = program == QLatin1String("xfce4-terminal")
                                      ? QStringList { QStringLiteral("-T"), QStringLiteral("My own terminal"),
                                            QStringLiteral("-e"), QStringLiteral("sleep 600") }
                                      : QStringList { fixture.homePath(QStringLiteral("my-notes.txt")) };
    qint64 pid = 0;
    QVERIFY(QProcess::startDetached(program, arguments, fixture.home(), &pid));
    ownPrograms << pid;
    const QString title = program == QLatin1String("xfce4-terminal") ? QStringLiteral("^My own terminal$")
                                                                     : QStringLiteral("my-notes.txt");
    // A first start in a new session, on a busy machine, takes its time.
    QVERIFY(oneWindowStays(title, 60000));
}

void TestRealWindows::launchLastsAsLongAsItsWindow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("ownFirst"); // the user's own window opens before Kestrune's
    QTest::newRow("own terminal opened before") << "xfce4-terminal" << true;
    QTest::newRow("own terminal opened after") << "xfce4-terminal" << false;
    QTest::newRow("own editor opened before") << "gedit" << true;
    QTest::newRow("own editor opened after") << "gedit" << false;
}

void TestRealWindows::launchLastsAsLongAsItsWindow()
{
    QFETCH(QString, program);
    QFETCH(bool, ownFirst);
    fixture.useRealPrograms();
    fixture.writeFile(QStringLiteral("my-notes.txt"), "notes\n");
    fixture.writeFile(QStringLiteral("bin/kestrune-menu.sh"), "#!/bin/sh\necho 'the menu'\n");
    QVERIFY(QFile::setPermissions(fixture.homePath(QStringLiteral("bin/kestrune-menu.sh")),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString entry = fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"));
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), "Host alice-gateway\n    Hostname gateway\n");
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    const bool terminal = program == QLatin1String("xfce4-terminal");
    // Kestrune's window, by its title: the terminal's is Kestrune's own; gedit's names the file.
    const QString kestrunes = terminal ? QStringLiteral("^SSH: Connections Menu$") : QStringLiteral("alice-gateway");
    const QString owns = terminal ? QStringLiteral("^My own terminal$") : QStringLiteral("my-notes.txt");

    if (ownFirst)
        startOwnWindow(program);
    Kestrune *dialog = fixture.dialog();
    QTest::mouseClick(
        fixture.button(terminal ? "pushButton_connectionsMenu" : "pushButton_editConfig"), Qt::LeftButton);
    QVERIFY(!dialog->isEnabled());
    QVERIFY2(oneWindowStays(kestrunes, 60000), qPrintable(windows(kestrunes).join(QLatin1Char(' '))));
    if (!ownFirst)
        startOwnWindow(program);
    // A launch handed to another instance would have ended by now.
    QTest::qWait(1500);
    QVERIFY2(!dialog->isEnabled(), "Kestrune was enabled again while its window was open");

    const QString window = windows(kestrunes).value(0);
    QElapsedTimer sinceClose;
    sinceClose.start();
    QVERIFY(QProcess::startDetached(QStringLiteral(XWINDOW_SCRIPT), { QStringLiteral("close"), window }));
    QTRY_VERIFY_WITH_TIMEOUT(windows(kestrunes).isEmpty(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(dialog->isEnabled(), "Kestrune stayed disabled after its window closed", 5000);
    qInfo("%s: enabled %lld ms after the close was asked for", QTest::currentDataTag(), sinceClose.elapsed());
    QVERIFY(oneWindowStays(owns, 60000));
    QVERIFY(QFileInfo::exists(entry));
}

void TestRealWindows::twoSessionsAtOnce()
{
    // With the box ticked: a second session while the first is open, the
    // form typed into and clicked meanwhile, and the list of open windows
    // following each close. Ports on loopback where nothing listens, so
    // that ssh ends at once and each terminal holds its window open.
    fixture.useRealPrograms();
    Kestrune *dialog = fixture.dialog();
    auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"));
    auto *state = dialog->findChild<QLabel *>(QStringLiteral("label_launchState"));
    QVERIFY(box && state);
    box->setChecked(true);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("127.0.0.1"), QStringLiteral("1"));
    QTest::mouseClick(fixture.button("pushButton_connectSsh"), Qt::LeftButton);
    QVERIFY(oneWindowStays(QStringLiteral("^SSH: alice@127\\.0\\.0\\.1$"), 60000));
    QVERIFY(dialog->isEnabled());

    // Real keys and a real click, on the form of the window that stays usable.
    fixture.fill(QString(), QString(), QStringLiteral("1"));
    QProcess keys;
    keys.start(QStringLiteral("sh"),
        { QStringLiteral("-c"),
            QStringLiteral("xdotool windowactivate --sync %1 2>/dev/null || xdotool windowfocus --sync %1; "
                           "xdotool key alt+u; xdotool type --delay 30 bob; xdotool key alt+h; "
                           "xdotool type --delay 30 127.0.0.2")
                .arg(dialog->winId()) });
    QVERIFY(keys.waitForFinished(20000) && keys.exitCode() == 0);
    QTRY_COMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("127.0.0.2"));
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("bob"));
    const QPoint connect = fixture.button("pushButton_connectSsh")->mapToGlobal(QPoint(10, 10));
    QProcess click;
    click.start(
        QStringLiteral("sh"), { QStringLiteral("-c"),
                                  // Above the terminal, which opened where the window manager (none here) left it.
                                  QStringLiteral("xdotool windowraise %1; xdotool mousemove --sync %2 %3 click 1")
                                      .arg(dialog->winId())
                                      .arg(connect.x())
                                      .arg(connect.y()) });
    QVERIFY(click.waitForFinished(20000) && click.exitCode() == 0);
    QVERIFY(oneWindowStays(QStringLiteral("^SSH: bob@127\\.0\\.0\\.2$"), 60000));
    QCOMPARE(windows(QStringLiteral("^SSH: alice@127\\.0\\.0\\.1$")).size(), 1);
    QTRY_COMPARE(state->text(), QStringLiteral("Open: SSH: alice@127.0.0.1, SSH: bob@127.0.0.2."));
    qInfo("two sessions open: %s", qPrintable(state->text()));

    QVERIFY(QProcess::startDetached(QStringLiteral(XWINDOW_SCRIPT),
        { QStringLiteral("close"), windows(QStringLiteral("^SSH: alice@127\\.0\\.0\\.1$")).value(0) }));
    QTRY_COMPARE_WITH_TIMEOUT(state->text(), QStringLiteral("Open: SSH: bob@127.0.0.2."), 10000);
    QCOMPARE(windows(QStringLiteral("^SSH: bob@127\\.0\\.0\\.2$")).size(), 1);
    QVERIFY(QProcess::startDetached(QStringLiteral(XWINDOW_SCRIPT),
        { QStringLiteral("close"), windows(QStringLiteral("^SSH: bob@127\\.0\\.0\\.2$")).value(0) }));
    QTRY_VERIFY_WITH_TIMEOUT(state->text().isEmpty(), 10000);
    QVERIFY(windows(QStringLiteral("^SSH: ")).isEmpty());
}

KESTRUNE_TEST_MAIN(TestRealWindows)
#include "tst_realwindows.moc"
