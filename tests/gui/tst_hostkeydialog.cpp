// Verify Host Key in the main window, on the host key stand-ins (ssh) and
// the real ssh-keygen: the form checked first, the dialog's texts in each
// state, the arguments of each run, and Trust This Key, which only a pasted
// text that names the offered key enables.

#include "gui/hostkeydialog.h"
#include "gui/kestrunefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A host's keys, as "TYPE BASE64", with their fingerprints.
const QByteArray oldKey = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHVJ5X7N9LBwTb85VNmJx42IdvyE9BhWUBmMonpK/Gz8";
// Each fingerprint must be the one the dialog shows for the key beside it, since the tests compare
// them as text against the labels; changing a key means changing its fingerprint with it.
const QString oldFingerprint = QStringLiteral("SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ");
const QByteArray newKey = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIBaPTkNhGEaj1ijaLWrzywREENPVXjH5TUyzcI4rHg1Z";
const QString newFingerprint = QStringLiteral("SHA256:3cs77L8xFKRNc8miXjrDAuLIEdtDzbUK0k/dcr+FHBA");

} // namespace

// QtTest runs every private slot in turn, with init before and cleanup after each test function
// and each data row, so every row starts from the fixture's setUp state.
class TestHostKeyDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void theFormIsCheckedFirst();
    // QtTest runs the test once for each row added by its _data slot, and the test reads the
    // columns by name with QFETCH.
    void dialogSaysWhatIsKnownAndOffered_data();
    void dialogSaysWhatIsKnownAndOffered();
    void onlyTheOfferedKeyCanBeTrusted_data();
    void onlyTheOfferedKeyCanBeTrusted();
    void aPasteWhereNothingCanBeTrustedSaysSo();
    void theLinesAreReachedByTab();
    void trustReplacesTheKeyAndSaysSo();
    void enterClosesAndTrustsNothing();
    void noFileOfTheUsersIsNoFileToTrustIn();
    void openingAgainReplacesTheDialog();
    void closingTheMainWindowClosesTheDialogAndTrustsNothing();
    void formWithoutTheButtonWorksAsBefore();

private:
    // Fills the form, clicks Verify Host Key and waits for the verdict.
    QWidget *openFor(const QString &jumpHost = QString());
    // Yields "(none)" for a label that is missing, hidden or empty alike, so one expected string
    // covers all three cases.
    QString text(const char *label) const;
    // Looked up again on each call because opening the check a second time leaves a different
    // dialog in place.
    QLineEdit *pasteField() const;
    // Finds Trust by its accept role in the dialog's button box rather than by its text.
    QPushButton *trustButton() const;

    // Shared by all slots, but set up and torn down around each one.
    KestruneFixture fixture;
};

// Returns whatever dialog the fixture holds after the verdict, or null, which callers test with
// QVERIFY; the empty default clears a jump host left over from an earlier call.
QWidget *TestHostKeyDialog::openFor(const QString &jumpHost)
{
    // Set before fill, so the click sees the jump host along with the user, host and port.
    fixture.lineEdit("lineEdit_jumpHost")->setText(jumpHost);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_hostKey");
    fixture.waitForHostKeyVerdict();
    return fixture.hostKeyDialog();
}

QString TestHostKeyDialog::text(const char *label) const
{
    auto *found = fixture.hostKeyDialog()->findChild<QLabel *>(QLatin1String(label));
    // For example, the known-keys label while a second check runs counts as "(none)" whether it is
    // hidden or blank.
    return found && found->isVisible() && !found->text().isEmpty() ? found->text() : QStringLiteral("(none)");
}

QLineEdit *TestHostKeyDialog::pasteField() const
{
    return fixture.hostKeyDialog()->findChild<QLineEdit *>(QStringLiteral("lineEdit_verifiedFingerprint"));
}

QPushButton *TestHostKeyDialog::trustButton() const
{
    auto *buttons = fixture.hostKeyDialog()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_hostKey"));
    // The first button with AcceptRole wins; qobject_cast gives null if it is not a QPushButton.
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(button);
    }
    // Reached only when the box has no accept-role button.
    return nullptr;
}

// An empty host name must stop the check before any dialog or run. An empty hostKeyCalls list
// shows that ssh was never started.
void TestHostKeyDialog::theFormIsCheckedFirst()
{
    // The offered key does not matter here because no run should ever happen.
    fixture.useHostKeyStandins(oldKey + '\n');
    fixture.fill(QStringLiteral("alice"), QString(), QStringLiteral("922"));
    fixture.click("pushButton_hostKey");
    // Exactly one dialog holding pushButton_userHostname: the form's own complaint about the
    // missing host.
    QCOMPARE(fixture.openDialogsWith("pushButton_userHostname").size(), 1);
    QVERIFY(!fixture.hostKeyDialog());
    QCOMPARE(fixture.hostKeyCalls(), QList<QStringList>());
    // A jump host that the form refuses is not passed on either.
    fixture.openDialogsWith("pushButton_userHostname").first()->close();
    // ssh reads an argument that begins with '-' as an option, so the form must refuse this
    // outright rather than pass it on.
    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("-oProxyCommand=evil"));
    // User, host and port are valid now, so only the jump host can be what stops the check.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_hostKey");
    QVERIFY(!fixture.hostKeyDialog());
    QCOMPARE(fixture.hostKeyCalls(), QList<QStringList>());
}

// An empty knownHosts or systemKnownHosts means that file is not written at all; an empty error
// means the check succeeds.
void TestHostKeyDialog::dialogSaysWhatIsKnownAndOffered_data()
{
    QTest::addColumn<QByteArray>("knownHosts");
    QTest::addColumn<QByteArray>("systemKnownHosts");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("known");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("verdict");
    // Every row's ssh offers newKey, so one offered text serves all rows except the unreachable
    // one.
    const QString offersNew = QStringLiteral("The host offers:\nED25519 ") + newFingerprint;
    // Port 922 is not ssh's default, so ssh names the host [gateway]:922 in known-hosts files.
    QTest::newRow("first use") << QByteArray() << QByteArray() << QString() << "No key is known for [gateway]:922."
                               << offersNew
                               << "No key of this host is known yet: check the offered fingerprint another way, then "
                                  "paste it below to trust it.";
    // The comment line ahead of the entry must not hide the entry or change the verdict.
    QTest::newRow("rebuilt") << "# mine\n[gateway]:922 " + oldKey + "\n"
                             << QByteArray() << QString() << "Known keys:\nED25519 " + oldFingerprint << offersNew
                             << "The host's key differs from the one you trust. This happens when the host was "
                                "rebuilt, and also when someone is in between: check the new fingerprint another way "
                                "before you trust it.";
    QTest::newRow("the same") << "[gateway]:922 " + newKey + "\n"
                              << QByteArray() << QString() << "Known keys:\nED25519 " + newFingerprint << offersNew
                              << "The host offers the key that you trust.";
    // "HOME" is replaced by the fixture's home in the test, because the path is not known when the
    // rows are built.
    QTest::newRow("known in the system's file")
        << QByteArray() << "[gateway]:922 " + newKey + "\n"
        << QString()
        << "Known keys:\nED25519 " + newFingerprint + ", in HOME/ssh_known_hosts, which Kestrune does not change"
        << offersNew << "The host offers the key that you trust.";
    // The revoked key is still listed as known, with its marker, but the verdict refuses it.
    QTest::newRow("revoked") << "@revoked [gateway]:922 " + newKey + "\n"
                             << QByteArray() << QString()
                             << "Known keys:\nED25519 " + newFingerprint + ", marked revoked" << offersNew
                             << "The key the host offers is marked revoked: it is never trusted.";
    // The error text goes into HOSTKEY_ERROR. No key is offered, so that label is "(none)", and
    // the verdict quotes ssh's message word for word.
    QTest::newRow("unreachable") << "[gateway]:922 " + oldKey + "\n"
                                 << QByteArray() << "ssh: connect to host gateway port 922: Connection refused"
                                 << "Known keys:\nED25519 " + oldFingerprint << "(none)"
                                 << "The host could not be reached. ssh says: ssh: connect to host gateway port 922: "
                                    "Connection refused";
}

void TestHostKeyDialog::dialogSaysWhatIsKnownAndOffered()
{
    QFETCH(QByteArray, knownHosts);
    QFETCH(QByteArray, systemKnownHosts);
    QFETCH(QString, error);
    QFETCH(QString, known);
    QFETCH(QString, offered);
    QFETCH(QString, verdict);
    // The offered key is the same in every row; only the files and the error change.
    fixture.useHostKeyStandins(newKey + '\n');
    // With no file written in "first use", the end of the test can require that .ssh was never
    // created.
    if (!knownHosts.isEmpty())
        fixture.writeFile(QStringLiteral(".ssh/known_hosts"), knownHosts);
    if (!systemKnownHosts.isEmpty())
        fixture.writeFile(QStringLiteral("ssh_known_hosts"), systemKnownHosts);
    if (!error.isEmpty())
        qputenv("HOSTKEY_ERROR", error.toUtf8());
    QVERIFY(openFor());
    // The name label gives the full path of the user's file under the fixture's home, even when
    // that file does not exist yet.
    QCOMPARE(text("label_hostKeyName"), QStringLiteral("ssh keeps this host's key as [gateway]:922 in %1.")
                                            .arg(fixture.homePath(QStringLiteral(".ssh/known_hosts"))));
    // replace changes the fetched copy in place, which is then compared.
    QCOMPARE(text("label_knownKeys"), known.replace(QStringLiteral("HOME"), fixture.home()));
    QCOMPARE(text("label_offeredKeys"), offered);
    QCOMPARE(text("label_hostKeyVerdict"), verdict);
    QCOMPARE(fixture.hostKeyDialog()->windowTitle(), QStringLiteral("Kestrune: Host Key"));
    // Trust starts disabled in every row, even "the same", because nothing has been pasted yet.
    QVERIFY(!trustButton()->isEnabled());
    // Nothing changes by looking.
    if (knownHosts.isEmpty())
        QVERIFY(!QFile::exists(fixture.homePath(QStringLiteral(".ssh"))));
    else
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")), knownHosts);
}

void TestHostKeyDialog::onlyTheOfferedKeyCanBeTrusted_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("said");
    const QString names = QStringLiteral("This names the key that the host offers.");
    const QString another = QStringLiteral("This names another key than the one the host offers: do not trust it.");
    // The three accepted forms: the bare fingerprint, a line as ssh-keygen -l prints it, and the
    // public key line with a comment.
    QTest::newRow("its fingerprint") << newFingerprint << true << names;
    QTest::newRow("ssh-keygen -l's line") << "256 " + newFingerprint + " root@gateway (ED25519)" << true << names;
    QTest::newRow("its public key line") << QString::fromLatin1(newKey + " root@gateway") << true << names;
    QTest::newRow("the known, old fingerprint") << oldFingerprint << false << another;
    // Only the last character differs and the length is the same, so the whole text must be
    // compared, not just its shape.
    QTest::newRow("one character off") << newFingerprint.chopped(1) + "B" << false << another;
    // Three characters short, it is no longer read as a fingerprint at all, so the message says so
    // instead of calling it another key.
    QTest::newRow("cut short") << newFingerprint.chopped(3) << false
                               << "This is neither a SHA256 fingerprint nor a public key line.";
    // An empty field shows no message under it.
    QTest::newRow("nothing") << "" << false << "(none)";
    // A man in the middle's tries: the old key is the attacker's here.
    const QString moreThanOne = QStringLiteral("This paste names more than one key: paste one fingerprint.");
    // The key in the line is the offered one, yet the extra fingerprint in its comment must still
    // refuse the paste.
    QTest::newRow("the true line with the other fingerprint as its comment")
        << QString::fromLatin1(newKey) + " " + oldFingerprint << false << moreThanOne;
    // Putting the true fingerprint last does not help: any second key refuses the paste.
    QTest::newRow("the other fingerprint, then the true one")
        << oldFingerprint + " " + newFingerprint << false << moreThanOne;
    // A marked line names the true key but must not count as trusting it.
    QTest::newRow("a revoked line of the true key")
        << "@revoked * " + QString::fromLatin1(newKey) << false
        << "This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste one "
           "fingerprint.";
    // A leading host name makes it a known-hosts entry, not a bare public key line, so it is
    // refused.
    QTest::newRow("a known-hosts line of the true key")
        << "gateway " + QString::fromLatin1(newKey) << false
        << "This line has options or names before the key type: paste one fingerprint, or the public key line alone.";
}

void TestHostKeyDialog::onlyTheOfferedKeyCanBeTrusted()
{
    QFETCH(QString, pasted);
    QFETCH(bool, enabled);
    QFETCH(QString, said);
    // The file trusts oldKey while the host offers newKey: the "rebuilt" state, where trusting is
    // possible.
    fixture.useHostKeyStandins(newKey + '\n');
    const QByteArray before = "[gateway]:922 " + oldKey + "\n";
    fixture.writeFile(QStringLiteral(".ssh/known_hosts"), before);
    QVERIFY(openFor());
    // Opening puts the focus in the paste field, ready for the paste.
    QVERIFY(pasteField()->hasFocus());
    // keyClicks types one character at a time, so the button and the message are checked after the
    // last one.
    QTest::keyClicks(pasteField(), pasted);
    QCOMPARE(trustButton()->isEnabled(), enabled);
    QCOMPARE(text("label_fingerprintMatch"), said);
    if (!enabled) {
        // A click on a disabled button does nothing; waiting until idle shows that no save
        // started.
        QTest::mouseClick(trustButton(), Qt::LeftButton);
        fixture.waitUntilIdle();
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")), before);
    }
    // Nothing that names the key enables the button for a revoked one, and
    // the line under the field says why.
    fixture.writeFile(QStringLiteral(".ssh/known_hosts"), "@revoked [gateway]:922 " + newKey + "\n");
    // A new check reads the revoked entry, and this test looks up the field of the new dialog.
    QVERIFY(openFor());
    QTest::keyClicks(pasteField(), pasted);
    QVERIFY(!trustButton()->isEnabled());
    // Every non-empty paste, right or wrong, gets the revoked message; only an empty field shows
    // none.
    QCOMPARE(text("label_fingerprintMatch"),
        pasted.isEmpty() ? QStringLiteral("(none)")
                         : QStringLiteral("The key the host offers is marked revoked: it is never trusted."));
}

// Where no key can be trusted, a paste is answered with why, not silence.
void TestHostKeyDialog::aPasteWhereNothingCanBeTrustedSaysSo()
{
    // The check fails, so even the right fingerprint cannot enable Trust.
    fixture.useHostKeyStandins(newKey + '\n');
    qputenv("HOSTKEY_ERROR", "ssh: connect to host gateway port 922: Connection refused");
    QVERIFY(openFor());
    QTest::keyClicks(pasteField(), newFingerprint);
    QVERIFY(!trustButton()->isEnabled());
    QCOMPARE(
        text("label_fingerprintMatch"), QStringLiteral("No key can be trusted here now: the lines above say why."));
}

// The lines of what ssh knows and what the host offers are reached by Tab,
// each once it has a text, before the field; empty ones are not.
void TestHostKeyDialog::theLinesAreReachedByTab()
{
    fixture.useHostKeyStandins(newKey + '\n');
    QVERIFY(openFor());
    QWidget *dialog = fixture.hostKeyDialog();
    // Tab and Shift+Tab move focus only in an active window, so the test waits for activation
    // first.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(pasteField()->hasFocus());
    QStringList reached;
    // Four Shift+Tabs from the field walk back through the four labels, nearest first.
    for (int i = 0; i < 4; ++i) {
        // Each press goes to whatever widget holds focus now, so it starts where the last one
        // landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(
        reached, (QStringList { "label_hostKeyVerdict", "label_offeredKeys", "label_knownKeys", "label_hostKeyName" }));
    // The line under the field, empty, is passed over.
    pasteField()->setFocus();
    // Tab forward passes over the empty match label and lands on Close.
    QTest::keyClick(pasteField(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(),
        static_cast<QWidget *>(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)));
}

void TestHostKeyDialog::trustReplacesTheKeyAndSaysSo()
{
    fixture.useHostKeyStandins(newKey + '\n');
    // A comment, the old entry for [gateway]:922, and another host's entry with no final newline.
    const QByteArray before = "# mine\n[gateway]:922 " + oldKey + "\ndb1 " + oldKey;
    fixture.writeFile(QStringLiteral(".ssh/known_hosts"), before);
    // The jump host has to show up as -J bastion in the check's ssh runs below.
    QVERIFY(openFor(QStringLiteral("bastion")));
    QTest::keyClicks(pasteField(), newFingerprint);
    QVERIFY(trustButton()->isEnabled());
    // Runs from here on belong to the save and to the check that follows it.
    const int runsBefore = fixture.hostKeyCalls().size();
    QTest::mouseClick(trustButton(), Qt::LeftButton);
    const QString file = fixture.homePath(QStringLiteral(".ssh/known_hosts"));
    QTRY_COMPARE(fixture.status(),
        QStringLiteral("Host key saved for [gateway]:922 in %1; the earlier file is %1.old.").arg(file));
    // The old [gateway]:922 entry is gone, the other lines keep their order, the last one gains a
    // newline, and the new entry comes at the end.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")),
        "# mine\ndb1 " + oldKey + "\n[gateway]:922 " + newKey + "\n");
    // The .old file holds the exact earlier bytes, including the missing final newline.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts.old")), before);
    // The dialog asks again, from the field, and no longer names the keys
    // known before while it does; then it trusts what it saved.
    QVERIFY(pasteField()->hasFocus());
    QCOMPARE(text("label_knownKeys"), QStringLiteral("(none)"));
    // The repeated check now finds the saved key, clears the field and disables Trust again.
    QCOMPARE(fixture.waitForHostKeyVerdict(), QStringLiteral("The host offers the key that you trust."));
    QCOMPARE(pasteField()->text(), QString());
    QVERIFY(!trustButton()->isEnabled());
    // Every run, in order: the check, the save's search, the check again.
    const QString destination = QStringLiteral("alice@gateway");
    const QList<QStringList> calls = fixture.hostKeyCalls();
    const QStringList config { "ssh", "-G", "-p", "922", "-J", "bastion", destination };
    const QStringList search { "ssh-keygen", "-l", "-F", "[gateway]:922", "-f", file };
    // Trust adds exactly four runs, starting with the save's search and then the new check's ssh
    // -G.
    QCOMPARE(calls.size(), runsBefore + 4);
    QCOMPARE(calls.at(0), config);
    QCOMPARE(calls.at(1), search);
    // Only the last seven arguments are compared, so options before them may change. The run
    // limits ssh to ed25519 host keys and gives true as the command.
    QCOMPARE(calls.at(2).mid(calls.at(2).size() - 7),
        (QStringList { "HostKeyAlgorithms=ssh-ed25519", "-p", "922", "-J", "bastion", destination, "true" }));
    QCOMPARE(calls.at(runsBefore), search);
    QCOMPARE(calls.at(runsBefore + 1), config);
}

void TestHostKeyDialog::enterClosesAndTrustsNothing()
{
    fixture.useHostKeyStandins(newKey + '\n');
    QVERIFY(openFor());
    QWidget *dialog = fixture.hostKeyDialog();
    QTest::keyClicks(pasteField(), newFingerprint);
    QVERIFY(trustButton()->isEnabled());
    // Return in the field, with Trust enabled, closes the dialog instead of trusting.
    QTest::keyClick(pasteField(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    fixture.waitUntilIdle();
    // No known-hosts file is created, so nothing was saved.
    QVERIFY(!QFile::exists(fixture.homePath(QStringLiteral(".ssh/known_hosts"))));
}

void TestHostKeyDialog::noFileOfTheUsersIsNoFileToTrustIn()
{
    fixture.useHostKeyStandins(newKey + '\n');
    // The configuration then reports UserKnownHostsFile none, so there is no file of the user's to
    // save into.
    qputenv("HOSTKEY_CONFIG_LINES", "userknownhostsfile none");
    QVERIFY(openFor());
    QCOMPARE(text("label_hostKeyName"),
        QStringLiteral("ssh knows this host's key as [gateway]:922, but keeps it in no file of yours: your "
                       "configuration says UserKnownHostsFile none."));
    QTest::keyClicks(pasteField(), newFingerprint);
    QVERIFY(!trustButton()->isEnabled());
}

void TestHostKeyDialog::openingAgainReplacesTheDialog()
{
    fixture.useHostKeyStandins(newKey + '\n');
    QVERIFY(openFor());
    QVERIFY(openFor());
    // The second open leaves one dialog with the host-key button box, not two.
    QCOMPARE(fixture.dialogsWith("buttonBox_hostKey").size(), 1);
    // A check still running when the dialog goes ends with it.
    qputenv("HOSTKEY_HANG", "1");
    fixture.click("pushButton_hostKey");
    const QString pidFile = fixture.homePath(QStringLiteral("hostkey-records/hanging.pid"));
    // Polls until the file holds a process id, which shows the hanging run has started.
    QTRY_VERIFY(pidInFile(pidFile) > 0);
    fixture.hostKeyDialog()->close();
    // Closing the dialog has to end that process; QTRY_VERIFY polls until it is gone.
    QTRY_VERIFY(!isProcessRunning(pidInFile(pidFile)));
}

void TestHostKeyDialog::closingTheMainWindowClosesTheDialogAndTrustsNothing()
{
    fixture.useHostKeyStandins(newKey + '\n');
    const QByteArray before = "[gateway]:922 " + oldKey + "\n";
    fixture.writeFile(QStringLiteral(".ssh/known_hosts"), before);
    QVERIFY(openFor());
    // The right fingerprint pasted, Trust enabled, and then the main window closes.
    QTest::keyClicks(pasteField(), newFingerprint);
    QVERIFY(trustButton()->isEnabled());
    // fixture.dialog() is the main window; closing it must take the host-key dialog with it.
    fixture.dialog()->close();
    QVERIFY(fixture.dialogsWith("buttonBox_hostKey").isEmpty());
    // No top-level window may stay visible; a failure reports the window's title.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    fixture.waitUntilIdle();
    // The enabled Trust was never pressed, so the file is unchanged.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/known_hosts")), before);
    // A check still running ends with it.
    fixture.reopenWindow();
    qputenv("HOSTKEY_HANG", "1");
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_hostKey");
    const QString pidFile = fixture.homePath(QStringLiteral("hostkey-records/hanging.pid"));
    QTRY_VERIFY(pidInFile(pidFile) > 0);
    // Closing the main window during the check has to end the hanging process too.
    fixture.dialog()->close();
    QTRY_VERIFY(!isProcessRunning(pidInFile(pidFile)));
}

void TestHostKeyDialog::formWithoutTheButtonWorksAsBefore()
{
    // The window is built from a form that lacks the host-key button, and reopenWindow loads it.
    FormsWithout forms(QString(), { QStringLiteral("pushButton_hostKey") });
    fixture.reopenWindow();
    QVERIFY(!fixture.dialog()->findChild<QPushButton *>(QStringLiteral("pushButton_hostKey")));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_connectSsh");
    // Connecting still launches exactly once without the button.
    QCOMPARE(fixture.launches().size(), 1);
}

KESTRUNE_TEST_MAIN(TestHostKeyDialog)
#include "tst_hostkeydialog.moc"
