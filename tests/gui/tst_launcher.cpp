// The launcher alone: the signals it gives, the windows it disables while a
// program runs (one that opens meanwhile too), and what it starts, with the
// recording stand-in as the terminal and the editor.

#include "core/system/shellquote.h"
#include "gui/launcher.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void argumentVectors_data();
    void argumentVectors();
    void launchDisablesEveryWindowUntilItEnds();
    void windowShownDuringALaunchIsDisabledToo();
    void programThatCannotStartEndsTheLaunch();
    void launchDuringALaunchStartsNothing();
    void popupThatRefusesToCloseEndsNoLaunch();

private:
    // The file that, once it exists, lets the held stand-in end.
    QString release() const { return records->filePath(QStringLiteral("release")); }
    void letItEnd() const;

    std::unique_ptr<QTemporaryDir> records;
    QByteArray savedPath;
};

void TestLauncher::init()
{
    records = std::make_unique<QTemporaryDir>();
    QVERIFY(records->isValid());
    savedPath = qgetenv("PATH");
    qputenv("PATH", QByteArray(STANDIN_DIR) + ':' + savedPath);
    qputenv("RECORDER_DIR", QFile::encodeName(records->path()));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release()));
}

void TestLauncher::cleanup()
{
    qputenv("PATH", savedPath);
    qunsetenv("RECORDER_DIR");
    qunsetenv("RECORDER_HOLD_UNTIL");
    records.reset();
}

void TestLauncher::letItEnd() const
{
    QFile file(release());
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestLauncher::argumentVectors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a command in a held terminal of its own")
        << Launcher::terminalArguments(QStringLiteral("SSH: a@b"), { "ssh", "-p", "22", "a@b" })
        << QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: a@b", "--hold", "-e",
               shellJoin({ "ssh", "-p", "22", "a@b" }) };
    QTest::newRow("the editor of its own") << Launcher::editorArguments(QStringLiteral("/h/.ssh/config.d/a b"))
                                           << QStringList { "gedit", "--standalone", "/h/.ssh/config.d/a b" };
}

void TestLauncher::argumentVectors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(arguments, expected);
}

void TestLauncher::launchDisablesEveryWindowUntilItEnds()
{
    QDialog main;
    auto *layout = new QVBoxLayout(&main);
    auto *first = new QLineEdit(&main);
    auto *second = new QLineEdit(&main);
    layout->addWidget(first);
    layout->addWidget(second);
    QDialog other;
    main.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    second->setFocus();
    QDialog alreadyDisabled;
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();

    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") });
    QCOMPARE(started.count(), 1);
    QCOMPARE(
        started.first().first().toString(), QStringLiteral("Waiting for the terminal window \"SSH: a@b\" to close."));
    QVERIFY(launcher.isRunning());
    QVERIFY(!main.isEnabled());
    QVERIFY(!other.isEnabled());
    // The program runs until its window closes, however long that takes.
    QTest::qWait(300);
    QCOMPARE(ended.count(), 0);
    QVERIFY(!main.isEnabled());

    letItEnd();
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.count(), 1);
    QVERIFY(!launcher.isRunning());
    QVERIFY(main.isEnabled());
    QVERIFY(other.isEnabled());
    // A window that was disabled before stays so, and the focus is where it was.
    QVERIFY(!alreadyDisabled.isEnabled());
    QCOMPARE(main.focusWidget(), second);

    // The editor, likewise.
    QFile::remove(release());
    launcher.startEditor(QStringLiteral("/h/e"));
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.last().first().toString(), QStringLiteral("Waiting for the editor window of /h/e to close."));
    QVERIFY(!main.isEnabled());
    letItEnd();
    QVERIFY(ended.wait(20000));
    QVERIFY(main.isEnabled());
}

void TestLauncher::windowShownDuringALaunchIsDisabledToo()
{
    QDialog main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Launcher launcher;
    QSignalSpy ended(&launcher, &Launcher::ended);
    launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") });

    // A dialog whose cause came in the background, such as a check's verdict.
    auto *later = new QDialog;
    later->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> watched(later);
    later->show();
    QVERIFY(QTest::qWaitForWindowExposed(later));
    QVERIFY2(!later->isEnabled(), "a window shown during the launch is usable");

    letItEnd();
    QVERIFY(ended.wait(20000));
    QVERIFY(main.isEnabled());
    QVERIFY(watched && watched->isEnabled());
    // After the launch, a new window is left alone.
    QDialog afterwards;
    afterwards.show();
    QVERIFY(afterwards.isEnabled());
    delete watched.data();
}

void TestLauncher::programThatCannotStartEndsTheLaunch()
{
    QDialog main;
    main.show();
    qputenv("PATH", QFile::encodeName(records->path()));
    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^kestrune: cannot start xfce4-terminal: ")));
    launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") });
    QCOMPARE(started.count(), 1);
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!launcher.isRunning());
    QVERIFY(main.isEnabled());
}

void TestLauncher::launchDuringALaunchStartsNothing()
{
    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    QVERIFY(launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") }));
    QTRY_COMPARE(QDir(records->path()).entryList({ QStringLiteral("*.argv") }, QDir::Files).size(), 1);
    // A second start, by any caller, would have killed the first terminal.
    QVERIFY(!launcher.startInTerminal(QStringLiteral("SSH: c@d"), { QStringLiteral("ssh"), QStringLiteral("c@d") }));
    QVERIFY(!launcher.startEditor(QStringLiteral("/h/e")));
    QCOMPARE(started.count(), 1);
    QTest::qWait(300);
    QCOMPARE(ended.count(), 0);
    QVERIFY(launcher.isRunning());
    QCOMPARE(QDir(records->path()).entryList({ QStringLiteral("*.argv") }, QDir::Files).size(), 1);
    letItEnd();
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.count(), 1);
}

// A popup that ignores its close event.
class StubbornPopup final : public QWidget
{
public:
    StubbornPopup()
        : QWidget(nullptr, Qt::Popup)
    { }

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

void TestLauncher::popupThatRefusesToCloseEndsNoLaunch()
{
    QDialog main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    StubbornPopup popup;
    popup.show();
    QTRY_COMPARE(QApplication::activePopupWidget(), &popup);
    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QVERIFY(launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") }));
    QCOMPARE(started.count(), 1);
    QVERIFY(!main.isEnabled());
    letItEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.isRunning(), 20000);
    popup.hide();
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
