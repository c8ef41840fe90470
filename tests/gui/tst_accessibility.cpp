// The program as a screen reader and the keyboard meet it: every outcome is
// announced, Enter in a field runs the form's default, each dialog opens on a
// visible default, and every control has a name of its own. Every
// accessibility event is recorded; Qt sends them only where its bridge to
// assistive technology is on, so ctest runs this again on X11 with the AT-SPI
// bus, where the rows about events run.

#include "gui/kestrunefixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the screen reader was told: the names of the notifications that were
// announced, or shown.
QStringList announced;
// The buttons whose default state was said to change, with their state then.
QStringList defaultsTold;
// The descriptions that were said to change, as they were then.
QStringList descriptionsTold;

void recordEvent(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().defaultButton && event->object()) {
        if (auto *button = qobject_cast<QPushButton *>(event->object()))
            defaultsTold << button->objectName() + (button->isDefault() ? QStringLiteral(" default") : QString());
    }
    if (event->type() == QAccessible::DescriptionChanged && event->accessibleInterface())
        descriptionsTold << event->accessibleInterface()->text(QAccessible::Description);
    bool announcement = event->type() == QAccessible::ObjectShow;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announcement = announcement || event->type() == QAccessible::Announcement;
#endif
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (announcement && accessible && accessible->role() == QAccessible::Notification)
        announced << accessible->text(QAccessible::Name);
}

// Whether text holds a letter or a digit, rather than punctuation alone.
bool isWord(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { fixture.tearDown(); }

    void statusLabelsAreNotifications();
    void everyStatusIsAnnounced_data();
    void everyStatusIsAnnounced();
    void theWaitIsAnnounced();
    void theWaitIsAnnouncedAgainOnReturn();
    void keyTypesAreExplainedToAScreenReader();
    void keyTypeSaysItsValueWithTheListClosed();
    void theClosedKeyTypeListHasNoFocusedItem();
    void theHostKeyVerdictIsAnnounced();
    void theDefaultButtonStaysConnect();
    void statusLineIsReachedByTheKeyboard();

    void enterInAFieldRunsConnect_data();
    void enterInAFieldRunsConnect();
    void dialogsOpenOnAVisibleDefault_data();
    void dialogsOpenOnAVisibleDefault();
    void everyControlHasANameOfItsOwn_data() { KestruneFixture::addWindowRows(); }
    void everyControlHasANameOfItsOwn();

private:
    KestruneFixture fixture;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

void TestAccessibility::initTestCase()
{
    // Qt sends accessibility events only while its bridge to assistive
    // technology is active, which it becomes once it has found the AT-SPI bus.
    if (qEnvironmentVariableIsSet("KESTRUNE_ACCESSIBILITY_BUS"))
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    previousHandler = QAccessible::installUpdateHandler(recordEvent);
}

void TestAccessibility::cleanupTestCase()
{
    QAccessible::installUpdateHandler(previousHandler);
}

void TestAccessibility::init()
{
    fixture.setUp();
    announced.clear();
}

void TestAccessibility::statusLabelsAreNotifications()
{
    for (const char *name : { "label_infoBox", "label_launchState" }) {
        auto *label = fixture.dialog()->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
    }
}

void TestAccessibility::everyStatusIsAnnounced_data()
{
    QTest::addColumn<QString>("forwards");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("heard"); // HOME stands for the home folder
    QTest::newRow("Test Config with no entry")
        << QString() << QStringList { "pushButton_testConfig" } << QStringList { "Config file not found." };
    // The same text again is announced again, though the label's text stays.
    QTest::newRow("Send Key twice") << QString() << QStringList { "pushButton_sendKey", "pushButton_sendKey" }
                                    << QStringList { "Key file not found.", "Key file not found." };
    QTest::newRow("Write Config that ssh uses") << QString() << QStringList { "pushButton_writeConfig" }
                                                << QStringList { "Saved to HOME/.ssh/config.d/alice-gateway" };
    QTest::newRow("Write Config with a forward refused")
        << QStringLiteral("-L 5432:db") << QStringList { "pushButton_writeConfig" }
        << QStringList { "Not saved: \"-L 5432:db\" is not of the form -L [address:]port:host:hostport or -L "
                         "[address:]port:socket." };
    QTest::newRow("Open Tunnel of an entry without forwards")
        << QString() << QStringList { "pushButton_writeConfig", "pushButton_openTunnel" }
        << QStringList { "Saved to HOME/.ssh/config.d/alice-gateway",
               "This entry holds no forwards: fill in Forwards, then Write Config." };
}

void TestAccessibility::everyStatusIsAnnounced()
{
    if (!QAccessible::isActive())
        KESTRUNE_SKIP("Qt sends no accessibility events here; ctest runs this on X11 with the AT-SPI bus");
    QFETCH(QString, forwards);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, heard);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.lineEdit("lineEdit_forwards")->setText(forwards);
    announced.clear();
    for (const QString &button : clicks)
        fixture.click(qPrintable(button));
    heard.replaceInStrings(QStringLiteral("HOME"), fixture.home());
    QCOMPARE(announced, heard);
    // No dialog: ssh uses the entry.
    QCOMPARE(fixture.openDialogsWith("buttonBox_includeWindow").size(), 0);
}

void TestAccessibility::theWaitIsAnnounced()
{
    if (!QAccessible::isActive())
        KESTRUNE_SKIP("Qt sends no accessibility events here; ctest runs this on X11 with the AT-SPI bus");
    fixture.click("pushButton_connectionsMenu");
    fixture.waitUntilIdle();
    QCOMPARE(announced, (QStringList { "Waiting for the terminal window \"SSH: Connections Menu\" to close.",
                            "Every window that Kestrune opened is closed now." }));
}

void TestAccessibility::theWaitIsAnnouncedAgainOnReturn()
{
    if (!QAccessible::isActive())
        KESTRUNE_SKIP("Qt sends no accessibility events here; ctest runs this on X11 with the AT-SPI bus");
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server, where windows are activated (ctest runs this on Xvfb)");
    QTemporaryDir hold;
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(hold.filePath(QStringLiteral("release"))));
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::mouseClick(fixture.button("pushButton_connectionsMenu"), Qt::LeftButton);
    const QString waiting = QStringLiteral("Waiting for the terminal window \"SSH: Connections Menu\" to close.");
    QTRY_COMPARE(announced, QStringList { waiting });
    // Nothing in the disabled window takes the focus: Where Am I reads the
    // window itself, which says what it waits for.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description), waiting);
    // Away to another window (the terminal, say), and back.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    announced.clear();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_COMPARE(announced, QStringList { waiting });
    QFile release(hold.filePath(QStringLiteral("release")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    announced.clear();
    fixture.waitUntilIdle();
    qunsetenv("RECORDER_HOLD_UNTIL");
    // Its end is said, as the line goes, and the window describes no wait.
    QTRY_COMPARE(announced, QStringList { QStringLiteral("Every window that Kestrune opened is closed now.") });
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Description), QString());
    // Once the launch has ended, coming back says nothing.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    announced.clear();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::qWait(100);
    QCOMPARE(announced, QStringList());
}

// Qt's combo box gives a screen reader no value to read while its list is
// closed: its description says the type chosen, on focus and as it changes.
void TestAccessibility::keyTypeSaysItsValueWithTheListClosed()
{
    auto *keyType = fixture.dialog()->findChild<QComboBox *>(QStringLiteral("comboBox_keyType"));
    QVERIFY(keyType);
    QAccessibleInterface *combo = QAccessible::queryAccessibleInterface(keyType);
    QCOMPARE(combo->text(QAccessible::Description),
        QStringLiteral("RSA 4096 is chosen: Generate Key makes a key pair of this type."));
    fixture.dialog()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.dialog()));
    keyType->setFocus();
    QTRY_VERIFY(keyType->hasFocus());
    descriptionsTold.clear();
    announced.clear();
    QTest::keyClick(keyType, Qt::Key_Down);
    QVERIFY(!keyType->view()->isVisible());
    QCOMPARE(keyType->currentText(), QStringLiteral("Ed25519"));
    const QString ed25519 = QStringLiteral("Ed25519 is chosen: Generate Key makes a key pair of this type.");
    QCOMPARE(combo->text(QAccessible::Description), ed25519);
    // A screen reader speaks no changed description: a notification says it.
    if (QAccessible::isActive()) {
        QCOMPARE(descriptionsTold, QStringList { ed25519 });
        QCOMPARE(announced, QStringList { ed25519 });
    }
    QTest::keyClick(keyType, Qt::Key_Up);
    const QString rsa = QStringLiteral("RSA 4096 is chosen: Generate Key makes a key pair of this type.");
    QCOMPARE(combo->text(QAccessible::Description), rsa);
    if (QAccessible::isActive())
        QCOMPARE(announced, (QStringList { ed25519, rsa }));
    // A type the user did not choose here (a saved setting, say) is not said.
    fixture.lineEdit("lineEdit_user")->setFocus();
    keyType->setCurrentIndex(1);
    QCOMPARE(announced.size(), QAccessible::isActive() ? 2 : 0);
}

// Qt calls a list's current item focused, shown or not; a screen reader
// that looks for the focus where nothing has it would land on an item of
// the closed list. Closed, it has no current item; opened, the type chosen.
void TestAccessibility::theClosedKeyTypeListHasNoFocusedItem()
{
    auto *keyType = fixture.dialog()->findChild<QComboBox *>(QStringLiteral("comboBox_keyType"));
    QVERIFY(keyType);
    keyType->setCurrentIndex(1);
    for (int round = 0; round < 2; ++round) {
        keyType->showPopup();
        QTRY_VERIFY(keyType->view()->isVisible());
        QCOMPARE(keyType->view()->currentIndex().row(), 1);
        keyType->hidePopup();
        QTRY_VERIFY(!keyType->view()->isVisible());
        QTRY_VERIFY(!keyType->view()->currentIndex().isValid());
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(keyType->view());
        QVERIFY(list && list->tableInterface());
        for (int row = 0; row < keyType->count(); ++row)
            QVERIFY(!list->tableInterface()->cellAt(row, 0)->state().focused);
        QCOMPARE(keyType->currentIndex(), 1);
    }
}

// The host is asked off the window's thread: that it is, and then the
// verdict, are said as they come, the focus staying in the field for the
// fingerprint.
void TestAccessibility::theHostKeyVerdictIsAnnounced()
{
    if (!QAccessible::isActive())
        KESTRUNE_SKIP("Qt sends no accessibility events here; ctest runs this on X11 with the AT-SPI bus");
    announced.clear();
    QWidget *dialog = fixture.openWindow(QStringLiteral("hostkey"));
    QVERIFY(dialog);
    QTRY_COMPARE(announced,
        (QStringList { "Asking the host for its key…",
            "No key of this host is known yet: check the offered fingerprint another way, then paste it below to "
            "trust it." }));
    QVERIFY(dialog->focusWidget());
    QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("lineEdit_verifiedFingerprint"));
    // A paste is answered by the line under the field, said as it changes.
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_verifiedFingerprint"));
    announced.clear();
    field->setText(QStringLiteral("SHA256:") + QString(43, QLatin1Char('A')));
    QCOMPARE(announced,
        QStringList { QStringLiteral("This names another key than the one the host offers: do not trust it.") });
    field->setText(QStringLiteral("SHA256:"));
    QCOMPARE(announced.last(), QStringLiteral("This is neither a SHA256 fingerprint nor a public key line."));
    QCOMPARE(announced.size(), 2);
}

// The default button is Connect wherever the focus is, so that the default
// a screen reader names is the one Enter presses outside a button: Qt tells
// it nothing when a focused button takes the default and gives it back. Enter
// on a focused button presses that button.
void TestAccessibility::theDefaultButtonStaysConnect()
{
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QPushButton *about = fixture.button("pushButton_about");
    QPushButton *connect = fixture.button("pushButton_connectSsh");
    about->setFocus();
    QTRY_VERIFY(about->hasFocus());
    QVERIFY(connect->isDefault());
    QVERIFY(!about->isDefault());
    defaultsTold.clear();
    QTest::keyClick(about, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_infoBox"));
    QVERIFY(connect->isDefault());
    QCOMPARE(defaultsTold, QStringList());
    const QList<QPushButton *> defaults = [dialog] {
        QList<QPushButton *> found;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isDefault())
                found << button;
        }
        return found;
    }();
    QCOMPARE(defaults, QList<QPushButton *> { connect });
    about->setFocus();
    QTest::keyClick(about, Qt::Key_Return);
    QTRY_COMPARE(fixture.dialogsWith("label_version").size(), 1);
    QCOMPARE(fixture.launches().size(), 0);
}

// Each key type's explanation is its tooltip, which no screen reader reads,
// and its list item's description, which one does.
void TestAccessibility::keyTypesAreExplainedToAScreenReader()
{
    auto *keyType = fixture.dialog()->findChild<QComboBox *>(QStringLiteral("comboBox_keyType"));
    QVERIFY(keyType);
    keyType->showPopup();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(keyType->view());
    QVERIFY(list);
    QStringList described;
    for (int row = 0; row < keyType->count(); ++row) {
        QAccessibleInterface *item = list->tableInterface() ? list->tableInterface()->cellAt(row, 0) : list->child(row);
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), keyType->itemText(row));
        described << item->text(QAccessible::Description);
        QCOMPARE(described.last(), keyType->itemData(row, Qt::ToolTipRole).toString());
    }
    keyType->hidePopup();
    QCOMPARE(described.first(), QStringLiteral("Choose RSA for hosts and policies that accept no other type of key."));
}

// A screen reader speaks the focused object's name: Tab reaches the status
// line, so that the hint before the first action, and the last message after
// it, can be heard again.
void TestAccessibility::statusLineIsReachedByTheKeyboard()
{
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    fixture.button("pushButton_about")->setFocus();
    QTest::keyClick(fixture.button("pushButton_about"), Qt::Key_Tab, Qt::ShiftModifier);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("label_infoBox"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused);
    QVERIFY(accessible->state().focusable && accessible->state().focused);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Fill in user, host and port, then pick an action."));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_sendKey");
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Key file not found."));
}

void TestAccessibility::enterInAFieldRunsConnect_data()
{
    // Keys pressed, from the port field, before Enter in the field they leave focused.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("field");
    QTest::newRow("none") << QList<int>() << "lineEdit_port";
    // Through the jump host, the forwards, the check box, the key type, all
    // thirteen buttons, the box that keeps the form usable and the status
    // line, and back.
    QList<int> round;
    for (int i = 0; i < 22; ++i)
        round << Qt::Key_Tab;
    QTest::newRow("a whole Tab round") << round << "lineEdit_port";
    QTest::newRow("Shift+Tab") << QList<int> { int(Qt::ShiftModifier | Qt::Key_Tab) } << "lineEdit_hostname";
    QTest::newRow("Alt+U") << QList<int> { int(Qt::AltModifier | Qt::Key_U) } << "lineEdit_user";
}

void TestAccessibility::enterInAFieldRunsConnect()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, field);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    fixture.lineEdit("lineEdit_port")->setFocus();
    for (const int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~int(Qt::KeyboardModifierMask)),
            Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), field);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    fixture.waitUntilIdle();
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].inner, (QStringList { "ssh", "-p", "922", "alice@gateway" }));
}

void TestAccessibility::dialogsOpenOnAVisibleDefault_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button"); // the default's text
    QTest::newRow("notice") << "notice"
                            << "OK";
    QTest::newRow("confirmation") << "confirmation"
                                  << "&Keep";
    QTest::newRow("about") << "about"
                           << "&Close";
}

// Enter and Space act on the focused default; each of these closes the
// dialog and changes nothing else.
void TestAccessibility::dialogsOpenOnAVisibleDefault()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Space }) {
        QWidget *dialog = fixture.openWindow(window);
        QVERIFY(dialog);
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *focused = qobject_cast<QPushButton *>(dialog->focusWidget());
        QVERIFY2(focused, qPrintable(dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString()));
        QVERIFY(focused->isVisible());
        QVERIFY(focused->isDefault());
        QCOMPARE(focused->text(), button);
        const QByteArray entry = fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway"));
        QTest::keyClick(focused, key);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway")), entry);
        QCOMPARE(fixture.launches().size(), 0);
    }
}

// A screen reader says each control by its name: none is empty or mere
// punctuation, and no two in a window share one.
void TestAccessibility::everyControlHasANameOfItsOwn()
{
    QFETCH(QString, window);
    QWidget *shown = fixture.openWindow(window);
    QVERIFY(shown);
    QStringList problems;
    QStringList names;
    QList<QAccessibleInterface *> pending { QAccessible::queryAccessibleInterface(shown) };
    while (!pending.isEmpty()) {
        QAccessibleInterface *accessible = pending.takeFirst();
        // A combo box's list is reached only once it opens; its rows repeat
        // the box's own name, which is the item chosen.
        if (accessible->role() != QAccessible::ComboBox) {
            for (int i = 0; i < accessible->childCount(); ++i)
                pending << accessible->child(i);
        }
        const QAccessible::State state = accessible->state();
        if (!state.focusable || state.invisible)
            continue;
        const QString name = accessible->text(QAccessible::Name);
        const QString what = accessible->object() ? accessible->object()->objectName() : QString();
        if (!isWord(name))
            problems << QStringLiteral("%1 is named \"%2\"").arg(what, name);
        else if (names.contains(name))
            problems << QStringLiteral("two controls are named \"%1\"").arg(name);
        names << name;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    QVERIFY2(!names.isEmpty(), "the walk found no control");
}

KESTRUNE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
