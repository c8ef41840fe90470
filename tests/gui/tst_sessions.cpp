// Several windows at once: with the box "Keep the form usable while
// terminals are open" ticked, no launch disables the form, each launch is
// followed to its own end, and what may not run twice at once is refused by
// the file it touches. Unticked, or without the box, one launch at a time,
// as ever. The choice is remembered in the user's settings.

#include "gui/kestrunefixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// An action on the form: the button, then the user and the host it is for
// ("connect alice gateway").
struct Action {
    QString button;
    QString user;
    QString host;
};

Action actionOf(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    return { words.value(0), words.value(1), words.value(2) };
}

} // namespace

class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondActionDuringAFirst_data();
    void secondActionDuringAFirst();
    void launchStateLineListsWhatIsOpen();
    void boxDecidesForTheLaunchesThatStartAfterIt();
    void formWithoutTheBoxLaunchesOneAtATime();
    void choiceSurvivesARestart();
    void settingsThatCannotBeWrittenChangeNothingElse();
    void aKeyInUseIsInUseByAnyLinkToIt();

private:
    QCheckBox *box() const
    {
        return fixture.dialog()->findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"));
    }
    // Runs the action, and answers Replace where Write Config asks.
    void run(const Action &action);
    // The files the actions need: keys and entries for the hosts named.
    void prepareFilesFor(const Action &action) const;
    QString keyOf(const Action &action) const
    {
        return fixture.homePath(QStringLiteral(".ssh/%1-%2").arg(action.user, action.host));
    }
    QString entryOf(const Action &action) const
    {
        return fixture.homePath(QStringLiteral(".ssh/config.d/%1-%2").arg(action.user, action.host));
    }

    KestruneFixture fixture;
    std::unique_ptr<QTemporaryDir> hold;
};

void TestSessions::init()
{
    hold = std::make_unique<QTemporaryDir>();
    QVERIFY(hold->isValid());
    fixture.setUp();
    // Every window stays open until the test closes it.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(hold->filePath(QStringLiteral("never"))));
}

void TestSessions::cleanup()
{
    // Every window closed, and its stand-in ended, before the home goes.
    QFile release(hold->filePath(QStringLiteral("never")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    const auto allEnded = [this] {
        const QList<Launch> launches = fixture.launches();
        return std::all_of(launches.cbegin(), launches.cend(), [](const Launch &launch) { return launch.finished; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 10000);
    fixture.tearDown();
}

void TestSessions::prepareFilesFor(const Action &action) const
{
    const QString alias = action.user + QLatin1Char('-') + action.host;
    fixture.writeFile(QStringLiteral(".ssh/") + alias, "key\n");
    // With a tunnel, for Open Tunnel.
    fixture.writeFile(QStringLiteral(".ssh/config.d/") + alias,
        QStringLiteral("Host %1\n    Hostname %2\n    User %3\n    Port 22\n\nHost %1-tunnel\n    Hostname %2\n"
                       "    User %3\n    Port 22\n    SessionType none\n    ExitOnForwardFailure yes\n"
                       "    LocalForward 5432 localhost:5432\n")
            .arg(alias, action.host, action.user)
            .toUtf8());
}

void TestSessions::run(const Action &action)
{
    fixture.fill(action.user, action.host, QStringLiteral("22"));
    const QString button = QStringLiteral("pushButton_") + action.button;
    QTest::mouseClick(fixture.button(button.toLatin1().constData()), Qt::LeftButton);
    if (action.button != QLatin1String("writeConfig"))
        return;
    // Refused before any confirmation, where the entry is in use.
    const QList<QWidget *> confirmations = fixture.openDialogsWith("buttonBox_configWindow");
    if (confirmations.isEmpty())
        return;
    QCOMPARE(confirmations.size(), 1);
    auto *buttons = confirmations.first()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TestSessions::secondActionDuringAFirst_data()
{
    // Whether the box is ticked, the action that opens a window and the one
    // tried while that window is open, and the status line after it: empty
    // where the second starts a window of its own; FILE stands for the path
    // of the key or entry that both use, WINDOW for the first window's title.
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("refusal");

    // One launch at a time: the click reaches a disabled window and starts nothing.
    QTest::newRow("unticked: Connect during a Connect") << false << "connectSsh alice gateway"
                                                        << "connectSsh bob db1"
                                                        << "unchanged";
    QTest::newRow("unticked: Test Config during a Send Key") << false << "sendKey alice gateway"
                                                             << "testConfig alice gateway"
                                                             << "unchanged";

    QTest::newRow("two Connects to two hosts") << true << "connectSsh alice gateway"
                                               << "connectSsh bob db1"
                                               << "";
    QTest::newRow("Connect during a Send Key") << true << "sendKey alice gateway"
                                               << "connectSsh alice gateway"
                                               << "";
    QTest::newRow("Test Config during a Send Key") << true << "sendKey alice gateway"
                                                   << "testConfig alice gateway"
                                                   << "";
    QTest::newRow("View Config during Edit Config of another entry") << true << "editConfig alice gateway"
                                                                     << "viewConfig bob db1"
                                                                     << "";
    QTest::newRow("Edit Config of another entry during Edit Config") << true << "editConfig alice gateway"
                                                                     << "editConfig bob db1"
                                                                     << "";
    QTest::newRow("Send Key for another key during a Send Key") << true << "sendKey alice gateway"
                                                                << "sendKey bob db1"
                                                                << "";

    QTest::newRow("unticked: Open Tunnel during a Connect") << false << "connectSsh alice gateway"
                                                            << "openTunnel alice gateway"
                                                            << "unchanged";
    QTest::newRow("Connect during its entry's tunnel") << true << "openTunnel alice gateway"
                                                       << "connectSsh alice gateway"
                                                       << "";
    QTest::newRow("Edit Config of the entry during its tunnel") << true << "openTunnel alice gateway"
                                                                << "editConfig alice gateway"
                                                                << "";
    QTest::newRow("Open Tunnel of the entry the editor holds") << true << "editConfig alice gateway"
                                                               << "openTunnel alice gateway"
                                                               << "";
    QTest::newRow("the tunnel of another entry during a tunnel") << true << "openTunnel alice gateway"
                                                                 << "openTunnel bob db1"
                                                                 << "";
    QTest::newRow("refused: a second tunnel of the entry")
        << true << "openTunnel alice gateway"
        << "openTunnel alice gateway"
        << "Not opened: the tunnel of this entry is still open in the window \"WINDOW\".";
    QTest::newRow("refused: Generate Key for the key a Send Key window holds")
        << true << "sendKey alice gateway"
        << "generateKey alice gateway"
        << "Not generated: FILE is still in use by the window \"WINDOW\".";
    QTest::newRow("refused: Send Key for the key a Generate Key window holds")
        << true << "generateKey alice gateway"
        << "sendKey alice gateway"
        << "Not sent: FILE is still in use by the window \"WINDOW\".";
    QTest::newRow("refused: Test Keys for the key a Send Key window holds")
        << true << "sendKey alice gateway"
        << "testKeys alice gateway"
        << "Not tested: FILE is still in use by the window \"WINDOW\".";
    // a-b with host c and a with host b-c derive one alias, and share its key.
    QTest::newRow("refused: another form that derives the same key")
        << true << "sendKey a-b c"
        << "testKeys a b-c"
        << "Not tested: FILE is still in use by the window \"WINDOW\".";
    QTest::newRow("refused: Write Config for the entry the editor holds")
        << true << "editConfig alice gateway"
        << "writeConfig alice gateway"
        << "Not saved: FILE is still open in the editor.";
    QTest::newRow("refused: Edit Config for the entry the editor holds")
        << true << "editConfig alice gateway"
        << "editConfig alice gateway"
        << "Not opened: FILE is still open in the editor.";
}

void TestSessions::secondActionDuringAFirst()
{
    QFETCH(bool, ticked);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, refusal);
    const Action before = actionOf(first);
    const Action after = actionOf(second);
    prepareFilesFor(before);
    prepareFilesFor(after);
    fixture.keyBox()->setChecked(false);
    QVERIFY(box());
    box()->setChecked(ticked);
    const QByteArray entryBefore = fixture.readFile(QStringLiteral(".ssh/config.d/") + after.user + '-' + after.host);

    run(before);
    QTRY_COMPARE(fixture.launches().size(), 1);
    QCOMPARE(fixture.dialog()->isEnabled(), ticked);
    const QString status = fixture.status();
    run(after);
    QTest::qWait(300);
    const QList<Launch> launches = fixture.launches();
    if (refusal.isEmpty()) {
        QCOMPARE(launches.size(), 2);
        // Both windows are open at once, the first too.
        QVERIFY(!launches[0].finished && !launches[1].finished);
        QVERIFY(fixture.dialog()->isEnabled());
    } else if (refusal == QLatin1String("unchanged")) {
        QCOMPARE(launches.size(), 1);
        QCOMPARE(fixture.status(), status);
    } else {
        QCOMPARE(launches.size(), 1);
        const bool entry = after.button.contains(QLatin1String("Config"));
        const QString file = entry ? entryOf(after) : keyOf(after);
        const QString window = entry ? file : launches[0].argv.value(3);
        QCOMPARE(fixture.status(),
            QString(refusal).replace(QLatin1String("FILE"), file).replace(QLatin1String("WINDOW"), window));
        // Nothing was written either, and nothing asked first.
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/") + after.user + '-' + after.host), entryBefore);
        QVERIFY(fixture.openDialogsWith("buttonBox_configWindow").isEmpty());
    }
}

void TestSessions::launchStateLineListsWhatIsOpen()
{
    box()->setChecked(true);
    auto *state = fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"));
    QVERIFY(state);
    QVERIFY(state->text().isEmpty());
    // Each recorded before the next starts, so that the records keep their order.
    run({ QStringLiteral("connectSsh"), QStringLiteral("alice"), QStringLiteral("gateway") });
    QTRY_COMPARE(fixture.launches().size(), 1);
    run({ QStringLiteral("connectSsh"), QStringLiteral("bob"), QStringLiteral("db1") });
    QTRY_COMPARE(fixture.launches().size(), 2);
    prepareFilesFor({ QString(), QStringLiteral("carol"), QStringLiteral("web") });
    run({ QStringLiteral("editConfig"), QStringLiteral("carol"), QStringLiteral("web") });
    QTRY_COMPARE(fixture.launches().size(), 3);
    const QString editor = fixture.homePath(QStringLiteral(".ssh/config.d/carol-web"));
    QVERIFY(!state->text().isEmpty());
    QCOMPARE(state->text(), QStringLiteral("Open: SSH: alice@gateway, SSH: bob@db1, %1.").arg(editor));
    // The keyboard reaches the line again, as it reaches the status line.
    QCOMPARE(state->focusPolicy(), Qt::TabFocus);
    QVERIFY(state->height() > 0);
    // Each window closing takes its name out, in any order.
    fixture.closeLaunch(1);
    QTRY_COMPARE(state->text(), QStringLiteral("Open: SSH: alice@gateway, %1.").arg(editor));
    fixture.closeLaunch(2);
    QTRY_COMPARE(state->text(), QStringLiteral("Open: SSH: alice@gateway."));
    fixture.closeLaunch(0);
    QTRY_VERIFY(state->text().isEmpty());
    // Gone to the eye and to the keyboard, though a screen reader still
    // finds it, empty.
    QCOMPARE(state->focusPolicy(), Qt::NoFocus);
    QTRY_COMPARE(state->height(), 0);
}

void TestSessions::boxDecidesForTheLaunchesThatStartAfterIt()
{
    auto *state = fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"));
    box()->setChecked(true);
    run({ QStringLiteral("connectSsh"), QStringLiteral("alice"), QStringLiteral("gateway") });
    QTRY_COMPARE(fixture.launches().size(), 1);
    // Unticked: the open window never locks the form.
    box()->setChecked(false);
    QVERIFY(fixture.dialog()->isEnabled());
    // A launch that starts unticked locks it, until that launch ends.
    run({ QStringLiteral("connectSsh"), QStringLiteral("bob"), QStringLiteral("db1") });
    QTRY_COMPARE(fixture.launches().size(), 2);
    QVERIFY(!fixture.dialog()->isEnabled());
    QCOMPARE(state->text(), QStringLiteral("Waiting for the terminal window \"SSH: bob@db1\" to close."));
    fixture.closeLaunch(1);
    QTRY_VERIFY(fixture.dialog()->isEnabled());
    QTRY_COMPARE(state->text(), QStringLiteral("Open: SSH: alice@gateway."));
    QVERIFY(!fixture.launches()[0].finished);
    fixture.closeLaunch(0);
    QTRY_VERIFY(state->text().isEmpty());
}

void TestSessions::formWithoutTheBoxLaunchesOneAtATime()
{
    FormsWithout forms(QString(), { QStringLiteral("checkBox_keepFormUsable") });
    fixture.reopenWindow();
    QVERIFY(!box());
    run({ QStringLiteral("connectSsh"), QStringLiteral("alice"), QStringLiteral("gateway") });
    QTRY_COMPARE(fixture.launches().size(), 1);
    QVERIFY(!fixture.dialog()->isEnabled());
    run({ QStringLiteral("connectSsh"), QStringLiteral("bob"), QStringLiteral("db1") });
    QTest::qWait(300);
    QCOMPARE(fixture.launches().size(), 1);
    fixture.closeLaunch(0);
    QTRY_VERIFY(fixture.dialog()->isEnabled());
}

void TestSessions::choiceSurvivesARestart()
{
    const QString file = fixture.homePath(QStringLiteral(".config/kestrune/kestrune.conf"));
    QVERIFY(!box()->isChecked());
    QVERIFY(!QFileInfo::exists(file));
    fixture.writeFile(QStringLiteral(".config/kestrune/kestrune.conf"), "[General]\nkeepFormUsable=true\n");
    fixture.reopenWindow();
    QVERIFY(box()->isChecked());
    // Unticked, and so it starts next time.
    box()->setChecked(false);
    QVERIFY2(fixture.readFile(QStringLiteral(".config/kestrune/kestrune.conf")).contains("keepFormUsable=false"),
        fixture.readFile(QStringLiteral(".config/kestrune/kestrune.conf")).constData());
    fixture.reopenWindow();
    QVERIFY(!box()->isChecked());
    box()->setChecked(true);
    fixture.reopenWindow();
    QVERIFY(box()->isChecked());
    // What no program of ours wrote is no choice: the box stays unticked.
    for (const char *value : { "maybe", "yes", "1", "" }) {
        fixture.writeFile(
            QStringLiteral(".config/kestrune/kestrune.conf"), QByteArray("[General]\nkeepFormUsable=") + value + "\n");
        fixture.reopenWindow();
        QVERIFY2(!box()->isChecked(), value);
    }
}

void TestSessions::aKeyInUseIsInUseByAnyLinkToIt()
{
    // bob-gw is a link to alice-gw: one file, whichever name a form gives.
    box()->setChecked(true);
    fixture.keyBox()->setChecked(false);
    fixture.writeFile(QStringLiteral(".ssh/alice-gw"), "key\n");
    QVERIFY(QFile::link(
        fixture.homePath(QStringLiteral(".ssh/alice-gw")), fixture.homePath(QStringLiteral(".ssh/bob-gw"))));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gw"), QStringLiteral("22"));
    fixture.click("pushButton_sendKey");
    QTRY_COMPARE(fixture.launches().size(), 1);
    fixture.fill(QStringLiteral("bob"), QStringLiteral("gw"), QStringLiteral("22"));
    fixture.click("pushButton_generateKey");
    QTest::qWait(200);
    QCOMPARE(fixture.launches().size(), 1);
    QCOMPARE(
        fixture.status(), QStringLiteral("Not generated: %1 is still in use by the window \"Send SSH Key: alice-gw\".")
                              .arg(fixture.homePath(QStringLiteral(".ssh/bob-gw"))));
}

void TestSessions::settingsThatCannotBeWrittenChangeNothingElse()
{
    // A file where the settings folder would be: nothing can be read or written there.
    fixture.writeFile(QStringLiteral(".config/kestrune"), "not a folder\n");
    fixture.reopenWindow();
    QVERIFY(!box()->isChecked());
    const QString file = fixture.homePath(QStringLiteral(".config/kestrune/kestrune.conf"));
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
              if (type == QtWarningMsg && message.startsWith(QLatin1String("kestrune:")))
                  warnings << message;
          });
    box()->setChecked(true);
    // Said once; the box still decides.
    box()->setChecked(false);
    box()->setChecked(true);
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList { QStringLiteral("kestrune: cannot save the settings in %1").arg(file) });
    run({ QStringLiteral("connectSsh"), QStringLiteral("alice"), QStringLiteral("gateway") });
    run({ QStringLiteral("connectSsh"), QStringLiteral("bob"), QStringLiteral("db1") });
    QTRY_COMPARE(fixture.launches().size(), 2);
    QCOMPARE(fixture.readFile(QStringLiteral(".config/kestrune")), QByteArray("not a folder\n"));
}

KESTRUNE_TEST_MAIN(TestSessions)
#include "tst_sessions.moc"
