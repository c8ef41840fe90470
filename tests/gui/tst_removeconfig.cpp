// Remove Config with its confirmation, on the real forms: what the window
// names, what goes to the Trash and what the Trash says of it, the known-hosts
// lines taken off, and every refusal, with nothing moved.

#include "gui/kestrunefixture.h"
#include "lib/files.h"

#include <algorithm>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the main window through Remove Config and checks its confirmation, its effect on files
// under the test home's .ssh and Trash, and its refusals; init writes the same entry, key pair and
// known_hosts before each test.
class TestRemoveConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void confirmationNamesWhatWouldGo();
    void movedFilesCanBeRestored_data();
    void movedFilesCanBeRestored();
    void aLinkGoesAndItsTargetStays();
    void refusalsMoveNothing_data();
    void refusalsMoveNothing();
    void escapeAndEnterKeepEverything();

private:
    QWidget *confirmation() const;
    QLabel *label(const char *name) const;
    QCheckBox *box(const char *name) const;
    void openForAliceGateway();
    void move();
    // Every path the tests compare is absolute under the fixture's home, so it matches what the
    // window and the status line print.
    QString path(const QString &relative) const { return fixture.homePath(relative); }
    // Matches the freedesktop Trash layout under the home: info/ holds one NAME.trashinfo per
    // moved file, and files/ holds the file itself as NAME.
    QString trash(const QString &relative) const { return path(QStringLiteral(".local/share/Trash/") + relative); }

    KestruneFixture fixture;
    QByteArray savedDataHome;
    // The same key text goes into the .pub file and into every known_hosts line, so only the host
    // field decides which known_hosts lines are taken off.
    QByteArray ed25519 = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHVJ5X7N9LBwTb85VNmJx42IdvyE9BhWUBmMonpK/Gz8";
    // A complete entry for alice@gateway on port 922; the comment line and ForwardAgent are the
    // two lines the confirmation must list as not written by Kestrune.
    QByteArray handMade = "# kept by hand\nHost alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"
                          "    ForwardAgent yes\n";
};

void TestRemoveConfig::init()
{
    fixture.setUp();
    // The Trash of the test's home, whatever the desktop's is.
    savedDataHome = qgetenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME unset, the Trash falls to the default .local/share/Trash under the home.
    qunsetenv("XDG_DATA_HOME");
    // ssh -G, asked as Verify Host Key asks, names the known keys [gateway]:922.
    fixture.useHostKeyStandins(QByteArray());
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    fixture.writeFile(QStringLiteral(".ssh/alice-gateway"), "private\n");
    fixture.writeFile(QStringLiteral(".ssh/alice-gateway.pub"), ed25519 + " alice@desk\n");
    fixture.writeFile(QStringLiteral(".ssh/known_hosts"),
        "# mine\n[gateway]:922 " + ed25519 + "\ngw.example,[gateway]:922 " + ed25519 + "\n[gateway]:* " + ed25519
            + "\n@revoked [gateway]:922 " + ed25519 + "\ndb " + ed25519 + "\n");
}

void TestRemoveConfig::cleanup()
{
    // qgetenv gives a null array when the variable was unset, so a variable that was set but empty
    // is put back as empty rather than dropped.
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
    fixture.tearDown();
}

QWidget *TestRemoveConfig::confirmation() const
{
    const QList<QWidget *> open = fixture.openDialogsWith("buttonBox_remove");
    // Null when no dialog, or more than one, shows the remove button box, so
    // QVERIFY(confirmation()) also proves there is exactly one.
    return open.size() == 1 ? open.first() : nullptr;
}

QLabel *TestRemoveConfig::label(const char *name) const
{
    // Only valid while a confirmation is open, since confirmation() is dereferenced without a
    // check.
    return confirmation()->findChild<QLabel *>(QLatin1String(name));
}

QCheckBox *TestRemoveConfig::box(const char *name) const
{
    return confirmation()->findChild<QCheckBox *>(QLatin1String(name));
}

void TestRemoveConfig::openForAliceGateway()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_removeConfig");
    // The port 922 filled in here is what makes the known-hosts lookup name [gateway]:922.
    QVERIFY(confirmation());
    // The known keys are looked up as it opens.
    QTRY_VERIFY(box("checkBox_removeHostKeys")->isEnabled());
}

void TestRemoveConfig::move()
{
    auto *buttons = confirmation()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_remove"));
    // The Ok button is the one labelled "Move to &Trash"; a click on it carries out the removal
    // with whatever the boxes hold.
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TestRemoveConfig::confirmationNamesWhatWouldGo()
{
    openForAliceGateway();
    QCOMPARE(confirmation()->windowTitle(), QStringLiteral("Kestrune: Remove Config"));
    // Asked as Verify Host Key asks, then read: no host is asked.
    const QList<QStringList> calls = fixture.hostKeyCalls();
    // The first recorded call is the ssh -G query with the form's port and user@host.
    QCOMPARE(calls.first(), QStringList({ "ssh", "-G", "-p", "922", "alice@gateway" }));
    // No recorded call ends with "true".
    QVERIFY(std::none_of(calls.begin(), calls.end(), [](const QStringList &call) { return call.last() == "true"; }));
    const QString entry = path(QStringLiteral(".ssh/config.d/alice-gateway"));
    const QString known = path(QStringLiteral(".ssh/known_hosts"));
    QCOMPARE(label("label_removeFiles")->text(), entry);
    // Only the hand-made lines are quoted. Host, Hostname, User and Port are not, because they
    // match what the form would write.
    QCOMPARE(label("label_removeOwnLines")->text(),
        QStringLiteral("The entry holds lines that Kestrune does not write, which go with it:\n    # kept by hand\n"
                       "    ForwardAgent yes"));
    // Both extras start unticked, so by default only the entry would go.
    QVERIFY(!box("checkBox_removeKeyPair")->isChecked());
    QVERIFY(!box("checkBox_removeHostKeys")->isChecked());
    box("checkBox_removeKeyPair")->setChecked(true);
    box("checkBox_removeHostKeys")->setChecked(true);
    // The marker line and the pattern line are not the host's own: they stay, unnamed.
    QCOMPARE(label("label_removeFiles")->text(),
        QStringList({ entry, path(QStringLiteral(".ssh/alice-gateway")), path(QStringLiteral(".ssh/alice-gateway.pub")),
                        QStringLiteral("%1, line 2: \"[gateway]:922 %2\"").arg(known, QString::fromLatin1(ed25519)),
                        QStringLiteral("%1, line 3: \"gw.example,[gateway]:922 %2\", which keeps its other names and "
                                       "loses [gateway]:922")
                            .arg(known, QString::fromLatin1(ed25519)) })
            .join(QLatin1Char('\n')));
    // Cancel is the default, and has the focus.
    auto *buttons = confirmation()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_remove"));
    // Being the default, Cancel is what Return triggers, which escapeAndEnterKeepEverything relies
    // on.
    QVERIFY(buttons->button(QDialogButtonBox::Cancel)->isDefault());
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Move to &Trash"));
}

void TestRemoveConfig::movedFilesCanBeRestored_data()
{
    QTest::addColumn<bool>("keyPair");
    QTest::addColumn<bool>("hostKeys");
    // The key pair can go without the known keys. No row ticks the known keys alone.
    QTest::newRow("the entry alone") << false << false;
    QTest::newRow("with the key pair") << true << false;
    QTest::newRow("with the key pair and the known keys") << true << true;
}

void TestRemoveConfig::movedFilesCanBeRestored()
{
    QFETCH(bool, keyPair);
    QFETCH(bool, hostKeys);
    const QByteArray knownBefore = fixture.readFile(QStringLiteral(".ssh/known_hosts"));
    openForAliceGateway();
    box("checkBox_removeKeyPair")->setChecked(keyPair);
    box("checkBox_removeHostKeys")->setChecked(hostKeys);
    move();
    QStringList files { path(QStringLiteral(".ssh/config.d/alice-gateway")) };
    if (keyPair)
        files << path(QStringLiteral(".ssh/alice-gateway")) << path(QStringLiteral(".ssh/alice-gateway.pub"));
    // For example, with only the entry: "Moved to the Trash: HOME/.ssh/config.d/alice-gateway."
    QString status = QStringLiteral("Moved to the Trash: %1.").arg(files.join(QLatin1String(", ")));
    if (keyPair)
        status += QStringLiteral(" The key may still be in ~/.ssh/authorized_keys on gateway.");
    const QString known = path(QStringLiteral(".ssh/known_hosts"));
    if (hostKeys)
        status += QStringLiteral(" %1 no longer holds a key for [gateway]:922; the earlier file is %1.old.").arg(known);
    QCOMPARE(fixture.status(), status);
    // Each file is in the Trash, with where it came from; none is where it was.
    QStringList cameFrom;
    // Each info file is checked for a Path= line and a DeletionDate= line, and for its matching
    // file under files/.
    for (const QString &info : QDir(trash(QStringLiteral("info"))).entryList(QDir::Files)) {
        const QByteArray text = readTestFile(trash(QStringLiteral("info/") + info));
        QVERIFY2(text.startsWith("[Trash Info]\nPath="), text.constData());
        const QString original = QString::fromUtf8(text.split('\n').value(1).mid(5));
        QVERIFY2(text.split('\n').value(2).startsWith("DeletionDate="), text.constData());
        // chopped(10) strips ".trashinfo" to give the name used under files/.
        QVERIFY(QFileInfo::exists(trash(QStringLiteral("files/") + info.chopped(10))));
        cameFrom << original;
    }
    // Trash order is whatever entryList returns, so both lists are sorted before they are
    // compared.
    cameFrom.sort();
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(cameFrom, sorted);
    for (const QString &file : files)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    // The Trash folder must not be readable by other users.
    QCOMPARE(QFileInfo(trash(QString())).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
    if (!keyPair)
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/alice-gateway")), QByteArray("private\n"));
    if (hostKeys)
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")),
            "# mine\ngw.example " + ed25519 + "\n[gateway]:* " + ed25519 + "\n@revoked [gateway]:922 " + ed25519
                + "\ndb " + ed25519 + "\n");
    else
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")), knownBefore);
    // The form keeps its values, so that Write Config makes the entry again.
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("gateway"));
    // Restored as a file manager restores it: back where it was, as it was.
    QVERIFY(QFile::rename(trash(QStringLiteral("files/alice-gateway")), files.first()));
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway")), handMade);
}

void TestRemoveConfig::aLinkGoesAndItsTargetStays()
{
    const QString target = path(QStringLiteral("kept/alice-gateway"));
    fixture.writeFile(QStringLiteral("kept/alice-gateway"), handMade);
    const QString entry = path(QStringLiteral(".ssh/config.d/alice-gateway"));
    // The entry is replaced by a symlink to a file outside .ssh, which the removal must not touch.
    QVERIFY(QFile::remove(entry));
    QVERIFY(QFile::link(target, entry));
    openForAliceGateway();
    QCOMPARE(label("label_removeFiles")->text(), QStringLiteral("%1, a link to %2, which stays").arg(entry, target));
    move();
    QCOMPARE(fixture.status(),
        QStringLiteral("Moved to the Trash: %1. %1 was a link: the link went, and %2 stays.").arg(entry, target));
    // exists() follows links, so isSymLink() is checked too; a dangling link left behind would
    // fail that check.
    QVERIFY(!QFileInfo(entry).isSymLink() && !QFileInfo::exists(entry));
    // The Trash holds the link itself, not a copy of its target.
    QVERIFY(QFileInfo(trash(QStringLiteral("files/alice-gateway"))).isSymLink());
    QCOMPARE(fixture.readFile(QStringLiteral("kept/alice-gateway")), handMade);
}

void TestRemoveConfig::refusalsMoveNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("status"); // ENTRY for the entry's path, KEY for the key's, HOME for the home
    QTest::newRow("no entry") << "no entry"
                              << "Config file not found.";
    QTest::newRow("the entry open in the editor") << "editor"
                                                  << "Not removed: ENTRY is still open in the editor.";
    QTest::newRow("the key in use")
        << "key in use"
        << "Not removed: KEY is still in use by the window \"Send SSH Key: alice-gateway\".";
    QTest::newRow("the entry changed meanwhile")
        << "changed"
        << "Not removed: ENTRY changed since the confirmation opened; Remove Config again to see what it "
           "holds now.";
    QTest::newRow("no Trash to be had") << "no trash"
                                        << "Not removed: HOME/.local/share is not a folder.";
}

void TestRemoveConfig::refusalsMoveNothing()
{
    QFETCH(QString, how);
    QFETCH(QString, status);
    // Ticked so that a window opened by the editor or by Send Key leaves the form enabled, and
    // Remove Config can still be clicked.
    fixture.dialog()->findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"))->setChecked(true);
    fixture.keyBox()->setChecked(false);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    const QByteArray knownBefore = fixture.readFile(QStringLiteral(".ssh/known_hosts"));
    if (how == QLatin1String("no entry"))
        QVERIFY(QFile::remove(path(QStringLiteral(".ssh/config.d/alice-gateway"))));
    // A window stays until the test closes it.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(path(QStringLiteral("never"))));
    if (how == QLatin1String("editor")) {
        fixture.click("pushButton_editConfig");
        QTRY_COMPARE(fixture.launches().size(), 1);
    }
    if (how == QLatin1String("key in use")) {
        fixture.click("pushButton_sendKey");
        QTRY_COMPARE(fixture.launches().size(), 1);
    }
    if (how == QLatin1String("no trash"))
        fixture.writeFile(QStringLiteral(".local/share"), "not a folder\n");
    fixture.click("pushButton_removeConfig");
    // With no entry, Remove Config reports "Config file not found." and opens no confirmation, so
    // this branch is skipped.
    if (confirmation()) {
        QTRY_VERIFY(box("checkBox_removeHostKeys")->isEnabled());
        box("checkBox_removeKeyPair")->setChecked(true);
        box("checkBox_removeHostKeys")->setChecked(true);
        // Written after the confirmation read the entry and before Move, so the move must notice
        // that the content differs.
        if (how == QLatin1String("changed"))
            fixture.writeFile(
                QStringLiteral(".ssh/config.d/alice-gateway"), handMade + "    LocalForward 2354 db:5432\n");
        move();
    }
    // The placeholders in the data rows become real paths, for example ENTRY becomes
    // HOME/.ssh/config.d/alice-gateway.
    QCOMPARE(fixture.status(), QString(status)
                                   .replace(QLatin1String("ENTRY"), path(QStringLiteral(".ssh/config.d/alice-gateway")))
                                   .replace(QLatin1String("KEY"), path(QStringLiteral(".ssh/alice-gateway")))
                                   .replace(QLatin1String("HOME"), fixture.home()));
    // Nothing moved, nothing taken off.
    if (how != QLatin1String("no entry"))
        QVERIFY(QFileInfo::exists(path(QStringLiteral(".ssh/config.d/alice-gateway"))));
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/alice-gateway")), QByteArray("private\n"));
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")), knownBefore);
    // Nothing may appear in the Trash for any refusal, even when both boxes were ticked.
    QVERIFY(!QFileInfo::exists(trash(QStringLiteral("files/alice-gateway"))));
    // Windows opened for the editor or Send Key cases are closed, and the test waits for each
    // launch to finish before cleanup tears down the home.
    for (int i = 0; i < fixture.launches().size(); ++i)
        fixture.closeLaunch(i);
    const auto allEnded = [this] {
        const QList<Launch> launches = fixture.launches();
        return std::all_of(launches.begin(), launches.end(), [](const Launch &launch) { return launch.finished; });
    };
    QTRY_VERIFY(allEnded());
}

void TestRemoveConfig::escapeAndEnterKeepEverything()
{
    // Escape cancels, and Return does too because Cancel is the default. Each pass reopens the
    // confirmation.
    for (const int key : { int(Qt::Key_Escape), int(Qt::Key_Return) }) {
        openForAliceGateway();
        QWidget *dialog = confirmation();
        QTest::keyClick(dialog, Qt::Key(key));
        // The pointer was taken before the key, so this checks the same dialog, now hidden, and
        // the entry is still in place.
        QVERIFY(!dialog->isVisible());
        QVERIFY(QFileInfo::exists(path(QStringLiteral(".ssh/config.d/alice-gateway"))));
    }
}

KESTRUNE_TEST_MAIN(TestRemoveConfig)
#include "tst_removeconfig.moc"
