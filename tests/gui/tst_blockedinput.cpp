// What the window does while a launch runs, on a real X server with real key
// and mouse events (xdotool) and messages sent as a window manager sends
// them: input starts nothing, the window answers, and it closes as ever.
// Run once as it is, and once with an input method (ibus), which hands keys
// back late over D-Bus.

#include "gui/kestrunefixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestBlockedInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { fixture.setUp(); }
    void cleanup();

    void inputMethodIsInUse();
    void inputDuringALaunchStartsNothing_data();
    void inputDuringALaunchStartsNothing();
    void windowAnswersAndCloses_data();
    void windowAnswersAndCloses();

private:
    // Runs the shell script, with xdotool and the helpers at hand, and waits for its end.
    void runInput(const QString &script);
    QString pointAt(const char *buttonObjectName) const;

    KestruneFixture fixture;
    QString release;
};

void TestBlockedInput::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
}

namespace {

// The input context that ibus hands keys to now, or an empty string.
QString currentIbusContext()
{
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--address"), qEnvironmentVariable("IBUS_ADDRESS"),
            QStringLiteral("--dest"), QStringLiteral("org.freedesktop.IBus"), QStringLiteral("--object-path"),
            QStringLiteral("/org/freedesktop/IBus"), QStringLiteral("--method"),
            QStringLiteral("org.freedesktop.DBus.Properties.Get"), QStringLiteral("org.freedesktop.IBus"),
            QStringLiteral("CurrentInputContext") });
    if (!gdbus.waitForFinished(10000) || gdbus.exitCode() != 0)
        return QString();
    return QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed();
}

} // namespace

// Under with-ibus.sh: a focused field of this program is the input context
// ibus serves, so that keys take the input method's way round.
void TestBlockedInput::inputMethodIsInUse()
{
    if (!qEnvironmentVariableIsSet("KESTRUNE_EXPECT_IBUS"))
        KESTRUNE_SKIP("runs under tests/lib/with-ibus.sh, which starts an input method");
    const QString before = currentIbusContext();
    QVERIFY2(!before.isEmpty(), "the ibus daemon does not answer");
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    fixture.lineEdit("lineEdit_hostname")->setFocus();
    QTRY_VERIFY2_WITH_TIMEOUT(currentIbusContext() != before, "ibus serves no input context of this program", 10000);
}

void TestBlockedInput::cleanup()
{
    // A held stand-in must not outlive the test.
    if (!release.isEmpty())
        fixture.writeFile(QStringLiteral("release"), QByteArray());
    release.clear();
    fixture.tearDown();
}

void TestBlockedInput::runInput(const QString &script)
{
    QProcess input;
    input.setProcessChannelMode(QProcess::ForwardedChannels);
    input.start(QStringLiteral("sh"), { QStringLiteral("-ec"), script });
    QVERIFY(input.waitForStarted());
    // The event loop runs meanwhile, as the program's own does.
    QTRY_COMPARE_WITH_TIMEOUT(input.state(), QProcess::NotRunning, 60000);
    QCOMPARE(input.exitStatus(), QProcess::NormalExit);
    QCOMPARE(input.exitCode(), 0);
}

QString TestBlockedInput::pointAt(const char *buttonObjectName) const
{
    QPushButton *button = fixture.button(buttonObjectName);
    const QPoint target = button->mapToGlobal(button->rect().center());
    return QStringLiteral("xdotool mousemove %1 %2").arg(target.x()).arg(target.y());
}

void TestBlockedInput::inputDuringALaunchStartsNothing_data()
{
    // How the launch (Generate Key) starts, and the input made while its
    // terminal is open; both are xdotool commands.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("during");
    const QString clickGenerate = QStringLiteral("%GENERATE% click 1");
    QTest::newRow("a click on Write Config") << clickGenerate << QStringLiteral("%WRITE% click 1");
    QTest::newRow("Alt+W") << clickGenerate << QStringLiteral("xdotool key alt+w");
    // Focus stays in the field, where an input method takes the keys.
    QTest::newRow("Alt+G, then Alt+W while it runs")
        << QStringLiteral("xdotool key alt+g") << QStringLiteral("xdotool key alt+w");
    QTest::newRow("Alt+G, then Alt+W 20 ms later") << QStringLiteral("xdotool key --delay 20 alt+g alt+w") << QString();
    QTest::newRow("typing into a field") << clickGenerate
                                         << QStringLiteral("%HOST% click 1; xdotool type --delay 30 xyz");
    QTest::newRow("Return on the focused button") << clickGenerate << QStringLiteral("xdotool key Return");
}

void TestBlockedInput::inputDuringALaunchStartsNothing()
{
    QFETCH(QString, start);
    QFETCH(QString, during);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    // Where keys take an input method's way round, and a mnemonic too.
    host->setFocus();
    const QPoint hostPoint = host->mapToGlobal(host->rect().center());
    const auto withPointers = [&](QString script) {
        return script.replace(QLatin1String("%GENERATE%"), pointAt("pushButton_generateKey"))
            .replace(QLatin1String("%WRITE%"), pointAt("pushButton_writeConfig"))
            .replace(QLatin1String("%HOST%"),
                QStringLiteral("xdotool mousemove %1 %2").arg(hostPoint.x()).arg(hostPoint.y()));
    };
    const QString entry = fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"));

    // The stand-in terminal stays until the release file exists.
    release = fixture.homePath(QStringLiteral("release"));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    runInput(withPointers(QStringLiteral("%1\n"
                                         "until [ -e \"$RECORDER_DIR/000.argv\" ]; do sleep 0.05; done\n"
                                         "sleep 0.5\n"
                                         "%2\n"
                                         "sleep 1\n"
                                         "touch '%3'\n")
                              .arg(start, during, release)));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isEnabled(), 10000);
    // Keys an input method still held, or a late mnemonic, would act now.
    QTest::qWait(1500);

    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].ran.value(0), QStringLiteral("ssh-keygen"));
    QVERIFY2(!QFileInfo::exists(entry), "input made during the launch wrote the entry");
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("alice"));
    QCOMPARE(host->text(), QStringLiteral("gateway"));
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("22"));

    // Input made once the launch has ended is acted on as ever.
    runInput(withPointers(QStringLiteral("%WRITE% click 1")));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(entry), 10000);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry);
    QCOMPARE(fixture.launches().size(), 1);
}

void TestBlockedInput::windowAnswersAndCloses_data()
{
    // What keeps the program busy: a terminal it opened, or an ssh that
    // does not answer the entry check after Write Config.
    QTest::addColumn<QString>("busy");
    QTest::newRow("during a launch") << "launch";
    QTest::newRow("during the entry check") << "entry check";
}

// The program itself, as the desktop sees it: while the terminal it started
// is open, or while ssh does not answer, its window answers the window
// manager's ping, and the close control ends it, without ending the terminal,
// and with the ssh it asked, and all that ssh started.
void TestBlockedInput::windowAnswersAndCloses()
{
    QFETCH(QString, busy);
    const bool launch = busy == QLatin1String("launch");
    release = fixture.homePath(QStringLiteral("release"));
    QTemporaryDir standins;
    QVERIFY(QFile::link(QStringLiteral(HANGING_SSH), standins.filePath(QStringLiteral("ssh"))));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RECORDER_HOLD_UNTIL"), release);
    environment.insert(QStringLiteral("HANG_DIR"), standins.path());
    if (!launch)
        environment.insert(QStringLiteral("PATH"), standins.path() + QLatin1Char(':') + environment.value("PATH"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(KESTRUNE_BINARY), QStringList());
    QVERIFY(program.waitForStarted());
    const QString makeBusy = launch ? QStringLiteral("xdotool key alt+m\n"
                                                     "until [ -e \"$RECORDER_DIR/000.argv\" ]; do sleep 0.05; done\n")
                                    : QStringLiteral("xdotool key alt+u; xdotool type alice\n"
                                                     "xdotool key alt+h; xdotool type gateway\n"
                                                     "xdotool key alt+w\n"
                                                     "until [ -e '%1/ssh.pid' ]; do sleep 0.05; done\n")
                                          .arg(standins.path());
    const QString script = QStringLiteral(
        "window=$(xdotool search --sync --all --onlyvisible --pid %1 --name '^Kestrune$' | tail -n 1)\n"
        "xdotool windowfocus --sync \"$window\"\n"
        "%3"
        "sleep 0.5\n"
        "%2 ping \"$window\" 1\n"
        "%2 close \"$window\"\n")
                               .arg(program.processId())
                               .arg(QStringLiteral(XWINDOW_SCRIPT), makeBusy);
    runInput(script);
    // Ended already, or soon: closing its window ends the program.
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 10000);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    if (!launch) {
        QVERIFY(QFileInfo::exists(fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"))));
        for (const char *name : { "ssh.pid", "child.pid" }) {
            const qint64 pid = pidInFile(standins.filePath(QLatin1String(name)));
            QVERIFY(pid != 0);
            QTRY_VERIFY2_WITH_TIMEOUT(!isProcessRunning(pid), name, 5000);
        }
        return;
    }
    // The terminal outlives the program: it is still there to see its release.
    QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].inner.value(0), fixture.home() + QStringLiteral("/bin/kestrune-menu.sh"));
    QVERIFY(!launches[0].finished);
    fixture.writeFile(QStringLiteral("release"), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.launches().value(0).finished, 10000);
}

KESTRUNE_TEST_MAIN(TestBlockedInput)
#include "tst_blockedinput.moc"
