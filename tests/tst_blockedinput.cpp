// What the window does with input that reaches it while a launch blocks it,
// on a real X server with real key and mouse events (xdotool), since the
// window system, not Qt, keeps such input for later.

#include "kestrunefixture.h"

#include <QPushButton>
#include <QtTest>

class TestBlockedInput : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void inputDuringALaunchIsDropped();

private:
    KestruneFixture fixture;
};

void TestBlockedInput::inputDuringALaunchIsDropped()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QPushButton *write = fixture.button("pushButton_writeConfig");
    const QPoint target = write->mapToGlobal(write->rect().center());
    const QString moveToWrite = QStringLiteral("xdotool mousemove %1 %2").arg(target.x()).arg(target.y());
    const QString entry = fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"));

    // The stand-in terminal stays until the release file exists. Meanwhile
    // another process presses the Generate Key shortcut again, clicks Write
    // Config, and presses its shortcut, then closes the "terminal".
    const QString release = fixture.homePath(QStringLiteral("release"));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    const QString script = QStringLiteral("until [ -e \"$RECORDER_DIR/000.argv\" ]; do sleep 0.1; done; sleep 0.5;"
                                          "xdotool key alt+g; %1 click 1; xdotool key alt+w; sleep 1; touch '%2'")
                               .arg(moveToWrite, release);
    QProcess input;
    input.start(QStringLiteral("sh"), { QStringLiteral("-c"), script });
    QVERIFY(input.waitForStarted());
    fixture.click("pushButton_generateKey");
    QTRY_COMPARE_WITH_TIMEOUT(input.state(), QProcess::NotRunning, 30000);
    QCOMPARE(input.exitCode(), 0);

    // Anything the window system still held would be delivered now.
    QTest::qWait(1500);
    QCOMPARE(fixture.launches().size(), 1);
    QVERIFY2(!QFileInfo::exists(entry), "a click made during the launch wrote the entry afterwards");

    // Input made once the launch has ended is acted on as ever.
    QProcess click;
    click.start(QStringLiteral("sh"), { QStringLiteral("-c"), moveToWrite + QStringLiteral(" click 1") });
    QVERIFY(click.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(entry), 10000);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry);
    QCOMPARE(fixture.launches().size(), 1);
}

KESTRUNE_TEST_MAIN(TestBlockedInput)
#include "tst_blockedinput.moc"
