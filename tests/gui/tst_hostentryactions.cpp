// Write Config with its confirmation, and Test, View and Edit Config, with the
// real forms: the files written, the status text and the programs started.

#include "gui/kestrunefixture.h"
#include "lib/sshresolve.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// An entry as the user might have written it by hand, with a comment line and a ForwardAgent line
// that a write from the form never produces, and a Hostname other than the form's "gateway". Tests
// compare against it byte for byte to show a file was left alone, or check that none of it
// survives a replacement.
const QByteArray handMade = "# kept by hand\nHost alice-gateway\n    Hostname old.example\n    ForwardAgent yes\n";

} // namespace

// Qt Test calls init before and cleanup after every test function and every data row, so each row
// starts on a fresh fixture. Each *_data slot supplies the rows for the slot of the same name
// without the suffix.
class TestHostEntryActions : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void firstWriteCreatesThePrivateEntry_data();
    void firstWriteCreatesThePrivateEntry();
    void keyLine_data();
    void keyLine();
    void secondWriteAsksFirst();
    void declinedConfirmationWritesNothing_data();
    void declinedConfirmationWritesNothing();
    void confirmedWriteReplacesTheWholeFile();
    void confirmationSaysWhatItDoes();
    void confirmationShowsWhatWouldChange_data();
    void confirmationShowsWhatWouldChange();
    void newConfirmationReplacesAnOpenOne();
    void confirmationWritesTheEntryItWasShownFor();
    void replaceRefusesAFileChangedMeanwhile_data();
    void replaceRefusesAFileChangedMeanwhile();
    void writeRefusesTheEntryTheEditorHoldsBeforeAsking();
    void refusedValuesWriteNothing_data();
    void refusedValuesWriteNothing();
    void refusedValueIsReportedBeforeAnyConfirmation();
    void failedWriteIsReported();
    void missingConfirmationFormReplacesNothing();
    void dialogWithoutAPartIsNotShown_data();
    void dialogWithoutAPartIsNotShown();
    void replacedEntryKeepsItsModeLessOthersWrite_data();
    void replacedEntryKeepsItsModeLessOthersWrite();

    void savedEntryActionsStartTheirPrograms();
    void savedEntryActionsUseTheEntryDerivedLast();
    void savedEntryActionsUseTheEntryTheFormShows_data();
    void savedEntryActionsUseTheEntryTheFormShows();
    void editorThatCannotStartIsReportedOnStandardError();
    void configNotFound_data();
    void configNotFound();

private:
    // Absolute path of an alias's entry under the fixture's home. The default, alice-gateway, is
    // the alias writeAliceGateway derives by joining user alice and host gateway with a hyphen.
    QString entryPath(const QString &alias = QStringLiteral("alice-gateway")) const
    {
        return fixture.homePath(QStringLiteral(".ssh/config.d/") + alias);
    }
    // Returns the entry's bytes as read back through the fixture, so comparisons test exactly what
    // was written.
    QByteArray entry(const QString &alias = QStringLiteral("alice-gateway")) const
    {
        return fixture.readFile(QStringLiteral(".ssh/config.d/") + alias);
    }
    QWidget *confirmation() const;
    void writeAliceGateway();

    KestruneFixture fixture;
};

// Returns null both when no confirmation is open and when more than one is. So
// QVERIFY(confirmation()) also proves there is no duplicate window.
QWidget *TestHostEntryActions::confirmation() const
{
    const QList<QWidget *> open = fixture.openDialogsWith("buttonBox_configWindow");
    return open.size() == 1 ? open.first() : nullptr;
}

// Fills user alice, host gateway and port 922, then clicks Write Config. Where no entry exists
// yet, the tests expect the file to be written at once. Where one exists, they expect a
// confirmation to open instead.
void TestHostEntryActions::writeAliceGateway()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
}

void TestHostEntryActions::firstWriteCreatesThePrivateEntry_data()
{
    // Three masks: 022 clears group and other write, 002 leaves group write, and 0 clears nothing.
    // The entry must still come out 0600 and its folders 0700 under each, so the modes cannot
    // depend on the process umask.
    QTest::addColumn<int>("umask");
    QTest::newRow("umask 022") << 022;
    QTest::newRow("group-writable umask 002") << 002;
    QTest::newRow("umask 0") << 0;
}

void TestHostEntryActions::firstWriteCreatesThePrivateEntry()
{
    QFETCH(int, umask);
    // umask returns the old mask. It is restored right after the write, so only the write runs
    // under the row's mask and later rows keep the process's own.
    const mode_t previous = ::umask(mode_t(umask));
    writeAliceGateway();
    ::umask(previous);
    // A first write for an alias has no file to replace, so no confirmation window may exist at
    // all.
    QCOMPARE(fixture.dialogsWith("buttonBox_configWindow").size(), 0);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
    QCOMPARE(entry(), QByteArray("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"));
    // The entry is readable and writable by its owner alone, and both .ssh and .ssh/config.d are
    // owner-only. This is checked after a umask of 0, which would otherwise leave everything open.
    QCOMPARE(modeOf(entryPath()), mode_t(0600));
    QCOMPARE(modeOf(fixture.homePath(QStringLiteral(".ssh/config.d"))), mode_t(0700));
    QCOMPARE(modeOf(fixture.homePath(QStringLiteral(".ssh"))), mode_t(0700));
    // Writing an entry starts no program.
    QCOMPARE(fixture.launches().size(), 0);
}

void TestHostEntryActions::keyLine_data()
{
    QTest::addColumn<bool>("ticked");
    // The key path is ~/.ssh/<alias>, the same name as the entry file.
    QTest::addColumn<QString>("key"); // what lies at the key path: "file", "link", "folder" or "none"
    // named: whether the written entry must carry the IdentityFile and IdentitiesOnly lines.
    QTest::addColumn<bool>("named");

    // Only a ticked box with a regular file, or a link to one, names the key. A folder at the key
    // path or no key at all does not. An unticked box never names one.
    QTest::newRow("ticked, key present") << true << "file" << true;
    QTest::newRow("ticked, key is a link to a file") << true << "link" << true;
    QTest::newRow("ticked, no key") << true << "none" << false;
    QTest::newRow("ticked, folder at the key path") << true << "folder" << false;
    QTest::newRow("unticked, key present") << false << "file" << false;
    QTest::newRow("unticked, no key") << false << "none" << false;
}

void TestHostEntryActions::keyLine()
{
    QFETCH(bool, ticked);
    QFETCH(QString, key);
    QFETCH(bool, named);
    const QString keyPath = fixture.homePath(QStringLiteral(".ssh/alice-gateway"));
    if (key == QLatin1String("file")) {
        fixture.writeFile(QStringLiteral(".ssh/alice-gateway"), "key\n");
    } else if (key == QLatin1String("link")) {
        fixture.writeFile(QStringLiteral("keys/k"), "key\n");
        QVERIFY(QDir().mkpath(fixture.homePath(QStringLiteral(".ssh"))));
        // On Unix QFile::link makes a symbolic link, so the key path itself is a link whose target
        // is the file under keys.
        QVERIFY(QFile::link(fixture.homePath(QStringLiteral("keys/k")), keyPath));
    } else if (key == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(keyPath));
    }
    // The box is first set to the opposite state, so one click must toggle it to the row's value.
    // The check after the click then proves the click landed where the box takes clicks.
    fixture.keyBox()->setChecked(!ticked);
    // Clicked on its box, where a user clicks (the widget is wider than what takes clicks).
    QStyleOptionButton box;
    box.initFrom(fixture.keyBox());
    // subElementRect gives the indicator's rectangle in the box's own coordinates, so its centre
    // is a point a click there toggles.
    const QRect indicator
        = fixture.keyBox()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, fixture.keyBox());
    QTest::mouseClick(fixture.keyBox(), Qt::LeftButton, Qt::NoModifier, indicator.center());
    QCOMPARE(fixture.keyBox()->isChecked(), ticked);
    writeAliceGateway();

    // The key lines, when present, follow the Port line in this order.
    QByteArray expected = "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n";
    if (named)
        expected += "    IdentityFile " + QFile::encodeName(keyPath) + "\n    IdentitiesOnly yes\n";
    QCOMPARE(entry(), expected);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
    // ssh offers the named key alone, whatever an agent holds; without a
    // key, as ssh does by default.
    QString error;
    // The written entry is resolved alone for its alias. An error means the file cannot be read as
    // ssh reads it.
    const Resolution resolved = sshResolve(entryPath(), QStringLiteral("alice-gateway"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(resolved.value(QStringLiteral("identitiesonly")), named ? QStringLiteral("yes") : QStringLiteral("no"));
}

void TestHostEntryActions::secondWriteAsksFirst()
{
    // The first write creates the file silently. The second finds the file there and must ask.
    writeAliceGateway();
    const QString statusAfterFirst = fixture.status();
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    // The confirmation is not modal, so the main window keeps taking input while it is open.
    QVERIFY(!static_cast<QDialog *>(dialog)->isModal());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_configFile"))->text(), entryPath());
    // Said as the dialog opens: a screen reader passes over a line of fewer
    // than three words there.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog->findChild<QLabel *>(QStringLiteral("label_configFile")))
                 ->text(QAccessible::Name),
        "The entry's file: " + entryPath());
    // Asking changes no status: the line still shows the first write's "Saved to".
    QCOMPARE(fixture.status(), statusAfterFirst);
    // The main window stays usable while the confirmation is open.
    fixture.click("pushButton_connectSsh");
    // One launch from Connect proves the main window answered a click while the confirmation
    // stayed open.
    QCOMPARE(fixture.launches().size(), 1);
}

void TestHostEntryActions::declinedConfirmationWritesNothing_data()
{
    // The three ways a user can turn the confirmation down, each of which must act like Keep.
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("window closed") << "close";
    QTest::newRow("Escape key") << "escape";
}

void TestHostEntryActions::declinedConfirmationWritesNothing()
{
    QFETCH(QString, how);
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    fixture.click("pushButton_about"); // leaves the status label as it was
    const QString statusBefore = fixture.status();
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    if (how == QLatin1String("cancel")) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    } else if (how == QLatin1String("close")) {
        dialog->close();
    } else {
        // Pressed while a button of the confirmation has the focus.
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
        // Escape reaches the dialog through its focused OK button and rejects it.
        QTest::keyClick(buttons->button(QDialogButtonBox::Ok), Qt::Key_Escape);
    }
    // Declining hides the dialog, leaves the hand-made file unchanged byte for byte, and sets no
    // status. So nothing was written and nothing was reported.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(entry(), handMade);
    QCOMPARE(fixture.status(), statusBefore);
}

void TestHostEntryActions::confirmedWriteReplacesTheWholeFile()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // The whole file is replaced: the comment, ForwardAgent and old.example lines are gone, not
    // merged into the new entry.
    QCOMPARE(entry(), QByteArray("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"));
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
}

// Its buttons say what they do; Enter keeps the file, which may hold the
// user's own edits, and Alt+R replaces it.
void TestHostEntryActions::confirmationSaysWhatItDoes()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QPushButton *replace = buttons->button(QDialogButtonBox::Ok);
    QPushButton *keep = buttons->button(QDialogButtonBox::Cancel);
    // The ampersand marks the mnemonic: Alt+R for Replace and Alt+K for Keep.
    QCOMPARE(replace->text(), QStringLiteral("&Replace"));
    QCOMPARE(keep->text(), QStringLiteral("&Keep"));
    // The accept and reject roles are what make Escape and closing the window act as Keep.
    QCOMPARE(buttons->buttonRole(replace), QDialogButtonBox::AcceptRole);
    QCOMPARE(buttons->buttonRole(keep), QDialogButtonBox::RejectRole);
    // The window must really be active before the default button and focus are checked, or
    // keyboard events go elsewhere.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(keep->isDefault());
    QVERIFY(!replace->isDefault());
    QCOMPARE(dialog->focusWidget(), keep);
    // Return presses the default button, Keep, so the file keeps the user's edits.
    QTest::keyClick(keep, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(entry(), handMade);

    writeAliceGateway();
    dialog = confirmation();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Alt+R presses Replace through its mnemonic. The dialog's hiding is polled, and the fixture's
    // wait lets the write settle before the file is read.
    QTest::keyClick(dialog, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!dialog->isVisible());
    fixture.waitUntilIdle();
    QCOMPARE(entry(), QByteArray("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"));
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
}

void TestHostEntryActions::confirmationShowsWhatWouldChange_data()
{
    // The entry as it is, the form (user, host, port, jump host), and what the
    // confirmation says would change (KEY stands for the key's path).
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QStringList>("form");
    QTest::addColumn<QStringList>("changes");
    // The entry these rows start from, with port 2201. The forms differ from it in one field or in
    // none.
    const QByteArray gateway = "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 2201\n";
    QTest::newRow("another port, the same alias")
        << gateway << QStringList { "alice", "gateway", "2202", "" }
        << QStringList { "The port is 2201 in the entry now, and would be 2202." };
    // When nothing differs, the label says so rather than being empty.
    QTest::newRow("nothing differs") << gateway << QStringList { "alice", "gateway", "2201", "" }
                                     << QStringList { "The entry holds these same values now." };
    // alice and b-c make the alias of a-b and c.
    QTest::newRow("another user and host, the same alias")
        << QByteArray("Host a-b-c\n    Hostname c\n    User a-b\n    Port 22\n") << QStringList { "a", "b-c", "22", "" }
        << QStringList { "The host is c in the entry now, and would be b-c.",
               "The user is a-b in the entry now, and would be a." };
    QTest::newRow("a key and a jump host")
        << QByteArray(gateway + "    IdentityFile /old/key\n    IdentitiesOnly yes\n")
        << QStringList { "alice", "gateway", "2201", "bastion" }
        << QStringList { "The entry names the key /old/key now, and would name KEY.",
               "The entry reaches the host directly now, and would go through bastion." };
    // When the existing entry cannot be resolved, no field changes are listed. The refusal is
    // said, and the unknown line is shown as removed.
    QTest::newRow("an entry that ssh refuses")
        << QByteArray("Host alice-gateway\n    Bogus yes\n") << QStringList { "alice", "gateway", "22", "" }
        << QStringList { "What the entry holds now cannot be read as ssh reads it.",
               "Replacing it removes these lines, which the new entry does not hold:", "    Bogus yes" };

    // What Replace removes of the user's, named line by line.
    const QString removes = QStringLiteral("Replacing it removes these lines, which the new entry does not hold:");
    const QByteArray own = "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 2201\n";
    const QStringList same { "alice", "gateway", "2201", "" };
    QTest::newRow("one hand-written line")
        << QByteArray(own + "    ForwardAgent yes\n") << same << QStringList { removes, "    ForwardAgent yes" };
    QByteArray eleven = own;
    QStringList firstTen { removes };
    // Eleven extra lines are built, but the label lists only the first ten and then counts the
    // rest: 11 − 10 = 1 gives "… and 1 more line.".
    for (int i = 1; i <= 11; ++i) {
        eleven += QByteArray("    ServerAliveInterval ") + QByteArray::number(i) + '\n';
        if (i <= 10)
            firstTen << QStringLiteral("    ServerAliveInterval %1").arg(i);
    }
    QTest::newRow("eleven hand-written lines") << eleven << same << (firstTen << "… and 1 more line.");
    // A comment at the top of the file is also a line Replace removes. It is shown with the same
    // four-space indent as the other lines.
    QTest::newRow("a comment") << QByteArray("# the lab's gateway\n" + own) << same
                               << QStringList { removes, "    # the lab's gateway" };
    // The second block's lines are shown with a four-space indent even where the file indents with
    // two. So listed lines are trimmed and re-indented.
    QTest::newRow("a second Host block") << QByteArray(own + "\nHost other\n  User bob\n") << same
                                         << QStringList { removes, "    Host other", "    User bob" };
    QTest::newRow("an Include") << QByteArray(own + "    Include extra.conf\n") << same
                                << QStringList { removes, "    Include extra.conf" };
    // ssh takes the first value of a keyword, so the change is judged against Port 2201. The
    // second Port line is listed among what Replace removes.
    QTest::newRow("a keyword twice, and a change")
        << QByteArray(own + "    Port 2202\n") << QStringList { "alice", "gateway", "2203", "" }
        << QStringList { "The port is 2201 in the entry now, and would be 2203.", removes, "    Port 2202" };
    QTest::newRow("a line that only ssh can judge")
        << QByteArray(own + "    LocalForward 8080 localhost:80\n") << QStringList { "alice", "gateway", "2202", "" }
        << QStringList { "The port is 2201 in the entry now, and would be 2202.", removes,
               "    LocalForward 8080 localhost:80" };
    // KEY is replaced by the real key path before the file is written. The file then matches what
    // a write from this form produces, so no change and no removed line is listed.
    QTest::newRow("exactly what Kestrune writes, a key and a jump host too")
        << QByteArray(own + "    ProxyJump bastion\n    IdentityFile KEY\n    IdentitiesOnly yes\n")
        << QStringList { "alice", "gateway", "2201", "bastion" }
        << QStringList { "The entry holds these same values now." };
    // ssh takes 127.1 and 127.0.0.1 for one host, and 0922 for port 922.
    QTest::newRow("a host and a port spelt otherwise")
        << QByteArray("Host alice-127.1\n    Hostname 127.0.0.1\n    User alice\n    Port 0922\n")
        << QStringList { "alice", "127.1", "922", "" } << QStringList { "The entry holds these same values now." };
}

void TestHostEntryActions::confirmationShowsWhatWouldChange()
{
    QFETCH(QByteArray, existing);
    QFETCH(QStringList, form);
    QFETCH(QStringList, changes);
    // The alias joins user and host with a hyphen, as the application derives it. For example,
    // "alice" and "127.1" give alice-127.1.
    const QString alias = form[0] + QLatin1Char('-') + form[1];
    const QString key = fixture.homePath(QStringLiteral(".ssh/") + alias);
    // The placeholder is filled in before the file is written, so the existing entry holds the
    // real key path.
    existing.replace("KEY", key.toUtf8());
    fixture.writeFile(QStringLiteral(".ssh/config.d/") + alias, existing);
    // A key file is created only for rows with a jump host, the rows whose expected text names the
    // key.
    if (!form[3].isEmpty())
        fixture.writeFile(QStringLiteral(".ssh/") + alias, "key\n");
    fixture.lineEdit("lineEdit_jumpHost")->setText(form[3]);
    fixture.fill(form[0], form[1], form[2]);
    fixture.click("pushButton_writeConfig");
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    // The expected lines get the same key path as the file.
    changes.replaceInStrings(QStringLiteral("KEY"), key);
    auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_configChanges"));
    QVERIFY(label && label->isVisible());
    // The label shows the change lines joined by line breaks, in the row's order.
    QCOMPARE(label->text(), changes.join(QLatin1Char('\n')));
    // A screen reader hears which file, and what would change, once each:
    // it reads the labels of a dialog that opens, and its description.
    const QString path = fixture.homePath(QStringLiteral(".ssh/config.d/") + alias);
    // The dialog's description plus the name of each visible static text child approximates what a
    // screen reader announces as the dialog opens.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(dialog);
    QString heard = window->text(QAccessible::Description);
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::StaticText && window->child(i)->state().invisible == false)
            heard += QLatin1Char('\n') + window->child(i)->text(QAccessible::Name);
    // The path must be heard exactly once, neither left out nor repeated by both a label and the
    // description.
    QCOMPARE(heard.count(path), 1);
    QStringList lines = heard.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    for (const QString &change : qAsConst(changes))
        QCOMPARE(lines.count(change.trimmed()), 1);
    // Showing the confirmation writes nothing: the file still holds the existing bytes with the
    // key path filled in.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/") + alias), existing);
}

void TestHostEntryActions::newConfirmationReplacesAnOpenOne()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    writeAliceGateway();
    writeAliceGateway();
    // dialogsWith counts windows whether open or not. Exactly one after two writes means the first
    // confirmation was replaced, not merely hidden behind a second.
    QCOMPARE(fixture.dialogsWith("buttonBox_configWindow").size(), 1);
    QVERIFY(confirmation());
}

void TestHostEntryActions::confirmationWritesTheEntryItWasShownFor()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    // The jump host is set before the first write, so the entry the confirmation was shown for
    // carries ProxyJump bastion.
    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("bastion"));
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);

    // Meanwhile another host is derived, and the form changes again.
    fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("2222"));
    fixture.click("pushButton_generateKey");
    fixture.fill(QStringLiteral("carol"), QStringLiteral("third"), QStringLiteral("1"));
    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("other-bastion"));

    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Replace writes the values from when the confirmation opened, including bastion. Carol's form
    // and other-bastion play no part.
    QCOMPARE(entry(),
        QByteArray("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n    ProxyJump bastion\n"));
    // Deriving bob-other with Generate Key wrote no entry for it.
    QVERIFY(!QFileInfo::exists(entryPath(QStringLiteral("bob-other"))));
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());

    // With the form emptied, Test Config acts on the entry derived last: the one written.
    fixture.fill(QString(), QString(), QString());
    fixture.click("pushButton_testConfig");
    const QList<Launch> launches = fixture.launches();
    // Two launches: the first from Generate Key, the second from Test Config.
    QCOMPARE(launches.size(), 2);
    // argv[3] is the window title that follows "-T". inner is the command the terminal runs.
    QCOMPARE(launches[1].argv.value(3), QStringLiteral("SSH: alice-gateway"));
    QCOMPARE(launches[1].inner, (QStringList { "ssh", "alice-gateway" }));
}

void TestHostEntryActions::refusedValuesWriteNothing_data()
{
    // Each row holds the form's values and the exact status the refusal must show.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");

    // A line break in a field would let the pasted text become an ssh directive of its own.
    QTest::newRow("pasted directive in host") << "alice"
                                              << "gateway\nProxyCommand touch pwned"
                                              << "22"
                                              << "Not saved: the host contains a line break.";
    QTest::newRow("tab in user") << "al\tice"
                                 << "gateway"
                                 << "22"
                                 << "Not saved: the user contains a tab.";
    // Ports are accepted only from 1 to 65535, so "abc" and "0" are both refused with their own
    // text quoted.
    QTest::newRow("port abc") << "alice"
                              << "gateway"
                              << "abc"
                              << "Not saved: the port \"abc\" is not a number from 1 to 65535.";
    QTest::newRow("port 0") << "alice"
                            << "gateway"
                            << "0"
                            << "Not saved: the port \"0\" is not a number from 1 to 65535.";
    // Wildcard and negation are judged on the derived alias, user and host joined, not on either
    // field alone.
    QTest::newRow("wildcard host") << "alice"
                                   << "*"
                                   << "22"
                                   << "Not saved: the alias \"alice-*\" contains \"*\", which ssh reads as a wildcard.";
    QTest::newRow("negated alias")
        << "!alice"
        << "gateway"
        << "22"
        << "Not saved: the alias \"!alice-gateway\" begins with \"!\", which ssh reads as a negation.";
}

void TestHostEntryActions::refusedValuesWriteNothing()
{
    QFETCH(QString, user);
    QFETCH(QString, hostname);
    QFETCH(QString, port);
    QFETCH(QString, message);
    fixture.fill(user, hostname, port);
    fixture.click("pushButton_writeConfig");
    // The status names the first refused value.
    QCOMPARE(fixture.status(), message);
    // No file exists for the alias, and config.d holds nothing. QDir::entryList also gives an
    // empty list for a folder that does not exist, so this holds whether or not the folder was
    // made.
    QVERIFY(!QFileInfo::exists(entryPath(user + QLatin1Char('-') + hostname)));
    QCOMPARE(QDir(fixture.homePath(QStringLiteral(".ssh/config.d"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList {});
}

void TestHostEntryActions::refusedValueIsReportedBeforeAnyConfirmation()
{
    // An existing entry for the alias: the refusal comes first, and the file stays.
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    // 65536 is one past the largest port.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("65536"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Not saved: the port \"65536\" is not a number from 1 to 65535."));
    // The refusal comes before any confirmation: none exists, and the hand-made file is untouched.
    QCOMPARE(fixture.dialogsWith("buttonBox_configWindow").size(), 0);
    QCOMPARE(entry(), handMade);

    // A key path ssh would expand is refused once the box names the key.
    fixture.writeFile(QStringLiteral(".ssh/alice-${HOME}"), "key\n");
    fixture.keyBox()->setChecked(true);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("${HOME}"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(),
        QStringLiteral(
            "Not saved: the key path \"%1\" contains \"${\", which ssh would expand as an environment variable.")
            .arg(fixture.homePath(QStringLiteral(".ssh/alice-${HOME}"))));
    // The refusal wrote no entry for that alias.
    QVERIFY(!QFileInfo::exists(entryPath(QStringLiteral("alice-${HOME}"))));
}

void TestHostEntryActions::replaceRefusesAFileChangedMeanwhile_data()
{
    // What happens to the file while the confirmation is open, in the
    // editor Edit Config opens or by another program; empty: nothing.
    QTest::addColumn<QByteArray>("edited");
    // inTheEditor: the change is made while Edit Config's editor is open. replaced: whether
    // Replace must still write.
    QTest::addColumn<bool>("inTheEditor");
    QTest::addColumn<bool>("replaced");
    // An untouched file is replaced as usual.
    QTest::newRow("unchanged") << QByteArray() << false << true;
    // A save that rewrites identical bytes still allows Replace, so only a change of content
    // counts.
    QTest::newRow("saved unchanged in the editor") << handMade << true << true;
    QTest::newRow("a forward added in the editor") << handMade + "    LocalForward 2354 localhost:5432\n"
                                                   << true << false;
    // A rewrite of equal length is still refused, so the check looks at more than the file's size.
    QTest::newRow("rewritten by another program, same length")
        << QByteArray(handMade).replace("old.example", "new.example") << false << false;
}

void TestHostEntryActions::replaceRefusesAFileChangedMeanwhile()
{
    QFETCH(QByteArray, edited);
    QFETCH(bool, inTheEditor);
    QFETCH(bool, replaced);
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    // With the box unticked, the expected replacement carries no key lines.
    fixture.keyBox()->setChecked(false);
    // The editor's window stays until the test closes it.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(fixture.homePath(QStringLiteral("never"))));
    // Edit Config stays usable while the confirmation is open.
    fixture.dialog()->findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"))->setChecked(true);
    writeAliceGateway();
    QWidget *dialog = confirmation();
    QVERIFY(dialog);
    if (inTheEditor) {
        // Edit Config opens the entry itself in gedit, started standalone.
        fixture.click("pushButton_editConfig");
        QTRY_COMPARE(fixture.launches().size(), 1);
        QCOMPARE(fixture.launches().first().argv, QStringList({ "gedit", "--standalone", entryPath() }));
    }
    // The edit is written while the confirmation and, in editor rows, the editor are open, as a
    // save from there would be.
    if (!edited.isEmpty())
        fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), edited);
    if (inTheEditor) {
        // The editor's window closes: the line that lists it goes.
        fixture.closeLaunch(0);
        QTRY_VERIFY(fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"))->text().isEmpty());
    }
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Rows that allow the replacement get the form's entry and the usual status, and end here.
    if (replaced) {
        QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
        QCOMPARE(entry(), QByteArray("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"));
        return;
    }
    // The refusal names the file and tells the user to write again to see its new content. The
    // file keeps the edit.
    QCOMPARE(fixture.status(),
        QStringLiteral("Not saved: %1 changed since the confirmation opened; Write Config again to see what it holds "
                       "now.")
            .arg(entryPath()));
    QCOMPARE(entry(), edited);
}

void TestHostEntryActions::writeRefusesTheEntryTheEditorHoldsBeforeAsking()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    fixture.dialog()->findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"))->setChecked(true);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // The editor's window stays until the test closes it.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(fixture.homePath(QStringLiteral("never"))));
    fixture.click("pushButton_editConfig");
    QTRY_COMPARE(fixture.launches().size(), 1);
    fixture.click("pushButton_writeConfig");
    // With the entry open in the editor, Write Config refuses at once, before any confirmation is
    // shown.
    QCOMPARE(fixture.status(), QStringLiteral("Not saved: %1 is still open in the editor.").arg(entryPath()));
    QVERIFY(fixture.openDialogsWith("buttonBox_configWindow").isEmpty());
    QCOMPARE(entry(), handMade);
    // The held editor is closed, and its launch waited on until finished, so it does not outlive
    // the test.
    fixture.closeLaunch(0);
    QTRY_VERIFY(fixture.launches().first().finished);
}

void TestHostEntryActions::failedWriteIsReported()
{
    // A plain file stands where the config.d folder must be, so the entry cannot be created
    // beneath it.
    fixture.writeFile(QStringLiteral(".ssh/config.d"), "not a folder\n");
    writeAliceGateway();
    QCOMPARE(fixture.status(),
        QStringLiteral("Not saved: %1 is not a folder.").arg(fixture.homePath(QStringLiteral(".ssh/config.d"))));
    // The blocking file is left exactly as it was.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d")), QByteArray("not a folder\n"));
}

void TestHostEntryActions::missingConfirmationFormReplacesNothing()
{
    FormsWithout forms(QStringLiteral("overwrite_config-dialog.ui"));
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    // The warning is declared in advance. Qt Test then fails the test if it is not printed, and it
    // also fails on any warning not declared.
    QTest::ignoreMessage(
        QtWarningMsg, "kestrune: cannot read the form ui/overwrite_config-dialog.ui: No such file or directory");
    writeAliceGateway();
    // Without its form the confirmation cannot ask, so the existing file is kept and the status
    // says why.
    QCOMPARE(entry(), handMade);
    QCOMPARE(fixture.status(),
        QStringLiteral("Not saved: %1 exists, and the confirmation to replace it cannot be shown. The form "
                       "ui/overwrite_config-dialog.ui cannot be loaded, so its window cannot be shown.")
            .arg(entryPath()));
}

void TestHostEntryActions::dialogWithoutAPartIsNotShown_data()
{
    // The form, the widget it lacks, the button that opens its window, and
    // the status line, where FORM stands for the form's path.
    QTest::addColumn<QString>("form");
    // widget: the object name the form lacks. button: the main-window button that opens the form's
    // window.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("status");
    // ENTRY and FORM are placeholders, filled with the entry's path and ui/<form>.
    QTest::newRow("confirmation without buttons")
        << "overwrite_config-dialog.ui"
        << "buttonBox_configWindow"
        << "pushButton_writeConfig"
        << "Not saved: ENTRY exists, and the confirmation to replace it cannot be shown. The form FORM lacks "
           "buttonBox_configWindow, so its window cannot be shown.";
    QTest::newRow("host key dialog without buttons")
        << "host_key-dialog.ui"
        << "buttonBox_hostKey"
        << "pushButton_hostKey"
        << "The form FORM lacks buttonBox_hostKey, so its window cannot be shown.";
    QTest::newRow("host key dialog without its field")
        << "host_key-dialog.ui"
        << "lineEdit_verifiedFingerprint"
        << "pushButton_hostKey"
        << "The form FORM lacks lineEdit_verifiedFingerprint, so its window cannot be shown.";
}

void TestHostEntryActions::dialogWithoutAPartIsNotShown()
{
    QFETCH(QString, form);
    QFETCH(QString, widget);
    QFETCH(QString, button);
    QFETCH(QString, status);
    // An existing entry is needed, or Write Config would write without opening the confirmation at
    // all.
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    FormsWithout forms(QString(), { widget }, form);
    fixture.reopenWindow();
    // For the host-key rows the status becomes, for example, "The form ui/host_key-dialog.ui lacks
    // buttonBox_hostKey, so its window cannot be shown."
    const QString message = QString(status)
                                .replace(QLatin1String("ENTRY"), entryPath())
                                .replace(QLatin1String("FORM"), QStringLiteral("ui/") + form);
    QTest::ignoreMessage(
        QtWarningMsg, qPrintable(QStringLiteral("kestrune: ") + message.mid(message.indexOf("The form"))));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click(qPrintable(button));
    QCOMPARE(fixture.status(), message);
    // No window of that form, with or without the part.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(window == fixture.dialog() || !window->isVisible(), qPrintable(window->windowTitle()));
    // None of these rows may touch the existing entry.
    QCOMPARE(entry(), handMade);
}

void TestHostEntryActions::replacedEntryKeepsItsModeLessOthersWrite_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Group and other write bits are dropped and all other bits kept. For example, 0666 & ~022
    // gives 0644, while 0640 and 0400 carry no write bit to drop.
    QTest::newRow("0666 becomes 0644") << 0666 << 0644;
    QTest::newRow("0620 becomes 0600") << 0620 << 0600;
    QTest::newRow("0664 becomes 0644") << 0664 << 0644;
    QTest::newRow("0640 stays") << 0640 << 0640;
    QTest::newRow("0400 stays") << 0400 << 0400;
}

void TestHostEntryActions::replacedEntryKeepsItsModeLessOthersWrite()
{
    QFETCH(int, before);
    QFETCH(int, after);
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), handMade);
    QCOMPARE(::chmod(QFile::encodeName(entryPath()).constData(), mode_t(before)), 0);
    // A mask of 0 ensures the modes seen come from the replacement itself, not from the umask.
    const mode_t previous = ::umask(0);
    writeAliceGateway();
    QVERIFY(confirmation());
    // confirmation() is looked up again and must find the same single dialog.
    auto *buttons = confirmation()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ::umask(previous);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entryPath());
    QCOMPARE(modeOf(entryPath()), mode_t(after));

    // ssh checks the mode of every file it includes, and stops for every host
    // on one that others may write.
    fixture.writeFile(QStringLiteral(".ssh/config"), "Include config.d/*\n");
    QString error;
    const Resolution resolved
        = sshResolve(fixture.homePath(QStringLiteral(".ssh/config")), QStringLiteral("alice-gateway"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(resolved.value(QStringLiteral("port")), QStringLiteral("922"));
}

void TestHostEntryActions::savedEntryActionsStartTheirPrograms()
{
    writeAliceGateway();
    const QString statusAfterWrite = fixture.status();
    fixture.click("pushButton_testConfig");
    fixture.click("pushButton_viewConfig");
    fixture.click("pushButton_editConfig");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 3);
    // -T sets the title, and --hold keeps the terminal open after its command ends. -e takes one
    // string in which each argument is single-quoted, and inner is that string split back into
    // words.
    QCOMPARE(launches[0].argv, (QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: alice-gateway",
                                   "--hold", "-e", "'ssh' 'alice-gateway'" }));
    QCOMPARE(launches[0].inner, (QStringList { "ssh", "alice-gateway" }));
    QCOMPARE(
        launches[1].argv, (QStringList { "xfce4-terminal", "--disable-server", "-T",
                              "View SSH Config File: " + entryPath(), "--hold", "-e", "'cat' '" + entryPath() + "'" }));
    QCOMPARE(launches[1].inner, (QStringList { "cat", entryPath() }));
    QCOMPARE(launches[2].argv, (QStringList { "gedit", "--standalone", entryPath() }));
    // The editor is started with standard input at end of file.
    QCOMPARE(launches[2].stdinState, QStringLiteral("eof"));
    // Starting the three programs changes no status.
    QCOMPARE(fixture.status(), statusAfterWrite);
}

void TestHostEntryActions::savedEntryActionsUseTheEntryDerivedLast()
{
    // This write makes alice-gateway the entry derived last. The steps after it must not move
    // that.
    writeAliceGateway();
    // Neither an emptied form, a failed check, nor Connect to another host moves them.
    fixture.fill(QString(), QString(), QString());
    fixture.click("pushButton_writeConfig");
    fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
    fixture.click("pushButton_connectSsh");
    fixture.fill(QString(), QString(), QString());
    fixture.click("pushButton_testConfig");
    const QList<Launch> launches = fixture.launches();
    // Two launches: Connect to bob-other first, then Test Config, which still targets
    // alice-gateway.
    QCOMPARE(launches.size(), 2);
    QCOMPARE(launches[1].argv.value(3), QStringLiteral("SSH: alice-gateway"));
    QCOMPARE(launches[1].inner, (QStringList { "ssh", "alice-gateway" }));
}

void TestHostEntryActions::savedEntryActionsUseTheEntryTheFormShows_data()
{
    QTest::addColumn<QString>("action");
    // HOME is replaced by fixture.home() before comparing.
    QTest::addColumn<QStringList>("argv"); // HOME stands for the home folder
    QTest::newRow("Test Config") << "pushButton_testConfig"
                                 << QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: bob-beta", "--hold",
                                        "-e", "'ssh' 'bob-beta'" };
    QTest::newRow("View Config") << "pushButton_viewConfig"
                                 << QStringList { "xfce4-terminal", "--disable-server", "-T",
                                        "View SSH Config File: HOME/.ssh/config.d/bob-beta", "--hold", "-e",
                                        "'cat' 'HOME/.ssh/config.d/bob-beta'" };
    QTest::newRow("Edit Config") << "pushButton_editConfig"
                                 << QStringList { "gedit", "--standalone", "HOME/.ssh/config.d/bob-beta" };
}

// Right after start, and after another entry was derived, they act on the
// entry of the form as it is shown.
void TestHostEntryActions::savedEntryActionsUseTheEntryTheFormShows()
{
    QFETCH(QString, action);
    QFETCH(QStringList, argv);
    // bob-beta's entry is written directly, so the application never derived it. The action must
    // find it from the form alone.
    fixture.writeFile(QStringLiteral(".ssh/config.d/bob-beta"), "Host bob-beta\n    Hostname beta\n");
    fixture.fill(QStringLiteral("bob"), QStringLiteral("beta"), QStringLiteral("22"));
    // This is the first of three clicks on the same form: at start, after alice-gateway was
    // derived, and with a jump host added.
    fixture.click(qPrintable(action));
    writeAliceGateway();
    fixture.fill(QStringLiteral("bob"), QStringLiteral("beta"), QStringLiteral("22"));
    fixture.click(qPrintable(action));
    // A jump host that no action may use takes no part in the entry's name.
    writeAliceGateway();
    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("bad host"));
    fixture.fill(QStringLiteral("bob"), QStringLiteral("beta"), QStringLiteral("22"));
    fixture.click(qPrintable(action));
    const QList<Launch> launches = fixture.launches();
    // Each of the three clicks launches once, and all three start the same program with the same
    // arguments.
    QCOMPARE(launches.size(), 3);
    argv.replaceInStrings(QStringLiteral("HOME"), fixture.home());
    QCOMPARE(launches[0].argv, argv);
    QCOMPARE(launches[1].argv, argv);
    QCOMPARE(launches[2].argv, argv);
}

void TestHostEntryActions::editorThatCannotStartIsReportedOnStandardError()
{
    writeAliceGateway();
    const QString statusAfterWrite = fixture.status();
    QTemporaryDir emptyPath;
    // PATH names only an empty temporary folder, so gedit cannot be found and cannot start.
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    // The failure goes to standard error as a warning, matched by pattern since the reason's text
    // varies.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^kestrune: cannot start gedit: .+")));
    fixture.click("pushButton_editConfig");
    // The status line still shows the write's result, so the failure is not reported there.
    QCOMPARE(fixture.status(), statusAfterWrite);
}

void TestHostEntryActions::configNotFound_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("action");
    // Five situations for each of three actions gives fifteen rows. addRow fills %s with the
    // action's name.
    for (const char *action : { "pushButton_testConfig", "pushButton_viewConfig", "pushButton_editConfig" }) {
        QTest::addRow("at start, %s", action) << "start" << action;
        QTest::addRow("entry deleted after writing, %s", action) << "deleted" << action;
        QTest::addRow("key action for a host without entry, %s", action) << "other host" << action;
        QTest::addRow("the form names a host without entry, %s", action) << "form" << action;
        QTest::addRow("folder at the entry path, %s", action) << "folder" << action;
    }
}

void TestHostEntryActions::configNotFound()
{
    QFETCH(QString, situation);
    QFETCH(QString, action);
    // Each branch leaves the form or the entry derived last pointing at an alias with no entry
    // file.
    if (situation == QLatin1String("deleted")) {
        writeAliceGateway();
        QVERIFY(QFile::remove(entryPath()));
    } else if (situation == QLatin1String("other host")) {
        writeAliceGateway();
        fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
        // A key action on bob-other, after alice-gateway's write, is another thing that may not
        // move the entry derived last.
        fixture.click("pushButton_testKeys");
    } else if (situation == QLatin1String("form")) {
        writeAliceGateway();
        fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
    } else if (situation == QLatin1String("folder")) {
        // A folder stands at the entry's path, and Generate Key derives alice-gateway, whose
        // "file" is then that folder.
        QVERIFY(QDir().mkpath(entryPath()));
        fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
        fixture.click("pushButton_generateKey");
    }
    // Launches are counted first, since the setup steps may already have started programs.
    const int launchesBefore = fixture.launches().size();
    fixture.click(qPrintable(action));
    QCOMPARE(fixture.status(), QStringLiteral("Config file not found."));
    // Each action only reports the missing file and starts nothing.
    QCOMPARE(fixture.launches().size(), launchesBefore);
}

KESTRUNE_TEST_MAIN(TestHostEntryActions)
#include "tst_hostentryactions.moc"
