// The launcher alone: the signals it gives, the windows it disables while a
// program runs (one that opens meanwhile too), and what it starts, with the
// recording stand-in as the terminal and the editor.

#include "core/system/shellquote.h"
#include "gui/launcher.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

// Each test gets a fresh records directory and a PATH with STANDIN_DIR first from init, and
// cleanup undoes both, so no record or release file carries over from one test to the next.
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
    void launchesThatKeepTheWindowsUsableRunSideBySide();
    void popupThatRefusesToCloseEndsNoLaunch();

private:
    // The file that, once it exists, lets the held stand-in end.
    QString release() const { return records->filePath(QStringLiteral("release")); }
    void letItEnd() const;
    // Lets the one held launch whose argument vector holds word end alone.
    void close(const QString &word) const;

    // The directory where the launched recorders write one numbered .argv file per start, and
    // where the release file and the .close files that let them end are created; it is replaced in
    // every init.
    std::unique_ptr<QTemporaryDir> records;
    // PATH as it was before init prepended STANDIN_DIR; cleanup restores it, which also undoes the
    // PATH that programThatCannotStartEndsTheLaunch narrows to the records directory.
    QByteArray savedPath;
};

void TestLauncher::init()
{
    records = std::make_unique<QTemporaryDir>();
    QVERIFY(records->isValid());
    savedPath = qgetenv("PATH");
    // Putting STANDIN_DIR first makes xfce4-terminal and gedit resolve to the recording programs
    // there rather than to any installed ones.
    qputenv("PATH", QByteArray(STANDIN_DIR) + ':' + savedPath);
    qputenv("RECORDER_DIR", QFile::encodeName(records->path()));
    // These are set in this process's environment so that programs it starts can read them: where
    // to record, and which file to wait for before exiting.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release()));
}

void TestLauncher::cleanup()
{
    qputenv("PATH", savedPath);
    qunsetenv("RECORDER_DIR");
    qunsetenv("RECORDER_HOLD_UNTIL");
    // Deleting the temporary directory removes every record and the release file before the next
    // init makes a new one.
    records.reset();
}

// Opening the file for writing creates it empty, and its existence lets every held launch end at
// once, not only one; tests call this only after checking what holds while the program still runs.
void TestLauncher::letItEnd() const
{
    QFile file(release());
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestLauncher::close(const QString &word) const
{
    // The stand-ins number their records in the order they start, which
    // need not be the order of the launches.
    const QDir dir(records->path());
    // Each record holds the argument vector separated by NUL bytes, so the word has to equal one
    // whole argument, such as the title "SSH: a@b" passed after -T, and not merely appear inside
    // one.
    for (const QString &name : dir.entryList({ QStringLiteral("*.argv") }, QDir::Files)) {
        QFile argv(dir.filePath(name));
        QVERIFY(argv.open(QIODevice::ReadOnly));
        if (!argv.readAll().split('\0').contains(word.toUtf8()))
            continue;
        // chopped(5) strips ".argv", so a record named 3.argv is answered by creating 3.close
        // beside it.
        QFile close(dir.filePath(name.chopped(5) + QStringLiteral(".close")));
        QVERIFY(close.open(QIODevice::WriteOnly));
        return;
    }
    // Reached only when no record holds the word, for example because that launch has not started
    // its program yet.
    QFAIL(qPrintable(QStringLiteral("no launch of %1").arg(word)));
}

void TestLauncher::argumentVectors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // The command is joined into a single shell string by shellJoin and passed as the one argument
    // after -e, with the window title after -T.
    QTest::newRow("a command in a held terminal of its own")
        << Launcher::terminalArguments(QStringLiteral("SSH: a@b"), { "ssh", "-p", "22", "a@b" })
        << QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: a@b", "--hold", "-e",
               shellJoin({ "ssh", "-p", "22", "a@b" }) };
    // No shell is involved here, so the path with a space stays one unquoted argument.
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
    // A window disabled before the launch must still be disabled after it, so the launcher has to
    // leave alone the windows it did not disable itself.
    alreadyDisabled.setEnabled(false);
    alreadyDisabled.show();

    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") });
    // The started signal has already been emitted when startInTerminal returns, so it can be
    // counted without waiting.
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
    // The dialog was never closed, so it is deleted here by hand; deleting a null pointer would do
    // nothing.
    delete watched.data();
}

void TestLauncher::programThatCannotStartEndsTheLaunch()
{
    QDialog main;
    main.show();
    // PATH now names only the empty records directory, so xfce4-terminal cannot be found; cleanup
    // puts the saved PATH back.
    qputenv("PATH", QFile::encodeName(records->path()));
    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    // The expected warning is declared ahead of the call, and a test whose ignored message never
    // arrives fails, so this also checks that the warning is printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^kestrune: cannot start xfce4-terminal: ")));
    launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") });
    QCOMPARE(started.count(), 1);
    // started and ended both come from the one failed start; QTRY allows ended to arrive after the
    // call returns.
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
    // Waiting for the first record makes sure the first program is really running before the
    // second start is tried.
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

void TestLauncher::launchesThatKeepTheWindowsUsableRunSideBySide()
{
    QDialog main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Launcher launcher;
    QSignalSpy started(&launcher, &Launcher::started);
    QSignalSpy ended(&launcher, &Launcher::ended);
    const auto usable = Launcher::Mode::KeepWindowsUsable;
    const int first = launcher.startInTerminal(
        QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") }, usable);
    const int second = launcher.startInTerminal(QStringLiteral("Send SSH Key: a-b"),
        { QStringLiteral("ssh-copy-id"), QStringLiteral("a@b") }, usable, "/k/a-b");
    const int editor = launcher.startEditor(QStringLiteral("/h/e"), usable);
    QVERIFY(first > 0 && second > 0 && editor > 0);
    QCOMPARE(QSet<int>({ first, second, editor }).size(), 3);
    QCOMPARE(started.count(), 3);
    // The second argument of started is the launch id, matching what startInTerminal returned.
    QCOMPARE(started.at(1).at(1).toInt(), second);
    QVERIFY(main.isEnabled());
    QVERIFY(launcher.isRunning() && !launcher.isLocking());
    QStringList windows;
    for (const Launcher::Open &open : launcher.openLaunches())
        windows << open.window;
    QCOMPARE(windows, (QStringList { "SSH: a@b", "Send SSH Key: a-b", "/h/e" }));
    QCOMPARE(launcher.launchUsing(QStringLiteral("/k/a-b")).id, second);
    QCOMPARE(launcher.launchUsing(QStringLiteral("/h/e")).id, editor);
    // A path that no open launch uses yields an id of 0.
    QCOMPARE(launcher.launchUsing(QStringLiteral("/k/other")).id, 0);
    QTRY_COMPARE(QDir(records->path()).entryList({ QStringLiteral("*.argv") }, QDir::Files).size(), 3);

    // A launch that locks may start beside them, and then nothing else.
    const int locking
        = launcher.startInTerminal(QStringLiteral("SSH: c@d"), { QStringLiteral("ssh"), QStringLiteral("c@d") });
    QVERIFY(locking > 0);
    QVERIFY(launcher.isLocking());
    QVERIFY(!main.isEnabled());
    QCOMPARE(launcher.startInTerminal(QStringLiteral("SSH: e@f"), { QStringLiteral("ssh") }, usable), 0);
    QTRY_COMPARE(QDir(records->path()).entryList({ QStringLiteral("*.argv") }, QDir::Files).size(), 4);

    // Each ends alone, and says which it was.
    close(QStringLiteral("Send SSH Key: a-b"));
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), second);
    // Once a launch has ended, launchUsing no longer finds it by its path.
    QCOMPARE(launcher.launchUsing(QStringLiteral("/k/a-b")).id, 0);
    // The locking launch is still open, so the windows stay disabled until it too ends.
    QVERIFY(!main.isEnabled());
    close(QStringLiteral("SSH: c@d"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 20000);
    QCOMPARE(ended.last().first().toInt(), locking);
    QVERIFY(main.isEnabled());
    QVERIFY(launcher.isRunning() && !launcher.isLocking());
    // The release file ends the two launches still held, the first terminal and the editor, which
    // brings ended to 4.
    letItEnd();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 4, 20000);
    QVERIFY(!launcher.isRunning());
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
    // A popup that is open when the launch starts and ignores its close event must neither stop
    // the start nor keep the launch from finishing once its program exits.
    QVERIFY(launcher.startInTerminal(QStringLiteral("SSH: a@b"), { QStringLiteral("ssh"), QStringLiteral("a@b") }));
    QCOMPARE(started.count(), 1);
    QVERIFY(!main.isEnabled());
    letItEnd();
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.isRunning(), 20000);
    // Closing the popup is refused, so it is hidden instead.
    popup.hide();
}

// QTEST_MAIN provides a QApplication, which the dialogs, focus and popup handling here need.
QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
