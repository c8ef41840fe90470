// The program under a German locale: its windows and messages are German,
// while terminal titles and commands stay exactly as they are in every locale.
// Run with LANG=de_DE.UTF-8.

#include "kestrunefixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The fixture is set up again before each test function and torn down after it.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void mainWindowIsGerman_data();
    void mainWindowIsGerman();
    void statusMessagesAreGerman();
    void noticeIsGerman();
    void confirmationIsGerman();
    void aboutIsGerman();
    void mnemonicsAreUniqueInEachWindow_data();
    void mnemonicsAreUniqueInEachWindow();
    void terminalTitlesAndCommandsStayAsTheyAre();
    void launchStateIsGerman();

private:
    KestruneFixture fixture;
};

void TestTranslations::initTestCase()
{
    // If initTestCase fails, QtTest runs none of the other tests, so a wrong locale stops the
    // whole run at this point.
    QVERIFY2(QLocale().language() == QLocale::German, "run this test under LANG=de_DE.UTF-8");
}

// Each row gives an object name, the property to read and the German text expected; & marks the
// mnemonic letter.
void TestTranslations::mainWindowIsGerman_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");

    QTest::newRow("user label") << "label_user"
                                << "text"
                                << "Ben&utzer:";
    QTest::newRow("host field's tooltip") << "lineEdit_hostname"
                                          << "toolTip"
                                          << "Der entfernte Host: ein Name oder eine Adresse";
    QTest::newRow("key box") << "checkBox_addKeyToConfig"
                             << "text"
                             << "Schlüssel in den &Eintrag aufnehmen";
    QTest::newRow("Connect") << "pushButton_connectSsh"
                             << "text"
                             << "&Verbinden";
    QTest::newRow("Connect's tooltip") << "pushButton_connectSsh"
                                       << "toolTip"
                                       << "Öffnet ein Terminalfenster mit: ssh -p PORT BENUTZER@HOST";
    QTest::newRow("Generate Key") << "pushButton_generateKey"
                                  << "text"
                                  << "Schlüssel er&zeugen";
    QTest::newRow("Write Config") << "pushButton_writeConfig"
                                  << "text"
                                  << "Eintrag sch&reiben";
    QTest::newRow("Edit Config") << "pushButton_editConfig"
                                 << "text"
                                 << "Eintrag &bearbeiten";
    QTest::newRow("About") << "pushButton_about"
                           << "text"
                           << "&Über";
    QTest::newRow("status label") << "label_infoBox"
                                  << "text"
                                  << "Benutzer, Host und Port eintragen, dann eine Aktion wählen.";
}

void TestTranslations::mainWindowIsGerman()
{
    QFETCH(QString, objectName);
    QFETCH(QString, property);
    QFETCH(QString, text);
    QWidget *widget = fixture.dialog()->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // The property is read by its name through Qt's property system, so text and toolTip share one
    // test.
    QCOMPARE(widget->property(qPrintable(property)).toString(), text);
}

void TestTranslations::statusMessagesAreGerman()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // No key file exists yet, so Send Key reports that it cannot find it.
    fixture.click("pushButton_sendKey");
    QCOMPARE(fixture.status(), QStringLiteral("Schlüsseldatei nicht gefunden."));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(),
        QStringLiteral("Gespeichert in ") + fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway")));
    // Each fill replaces all three fields; a newline in the host is refused before anything is
    // written.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway\nProxyCommand x"), QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Nicht gespeichert: Der Host enthält einen Zeilenumbruch."));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("abc"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Nicht gespeichert: Der Port „abc“ ist keine Zahl von 1 bis 65535."));
    fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
    // Only the status left after View Config is checked; bob has no entry in this home.
    fixture.click("pushButton_testKeys");
    fixture.click("pushButton_viewConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Host-Eintrag nicht gefunden."));
}

void TestTranslations::noticeIsGerman()
{
    // Opened with the form empty, the notice lists one line for each empty field.
    QWidget *notice = fixture.openWindow(QStringLiteral("notice"));
    QVERIFY(notice);
    QCOMPARE(notice->windowTitle(), QStringLiteral("Kestrune: Formular prüfen"));
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems"))->text(),
        QStringLiteral("Das Feld „Benutzer“ ist leer.\nDas Feld „Host“ ist leer.\nDas Feld „Port“ ist leer."));
    fixture.fill(QStringLiteral("-alice"), QStringLiteral("a/b"), QStringLiteral("22"));
    fixture.click("pushButton_connectSsh");
    // value(0) returns null when no such dialog opened, and the QVERIFY below catches that.
    notice = fixture.openDialogsWith("pushButton_userHostname").value(0);
    QVERIFY(notice);
    QCOMPARE(notice->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems"))->text(),
        QStringLiteral("Der Benutzername beginnt mit „-“; ein Werkzeug würde ihn als Option verstehen.\n"
                       "Der Host enthält „/“; seine Eintrags- und Schlüsseldateien lägen dann außerhalb ihrer "
                       "Ordner."));
}

void TestTranslations::confirmationIsGerman()
{
    QWidget *confirmation = fixture.openWindow(QStringLiteral("confirmation"));
    QVERIFY(confirmation);
    QCOMPARE(confirmation->windowTitle(), QStringLiteral("Kestrune: Host-Eintrag ersetzen?"));
    auto *buttons = confirmation->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    // The Ok and Cancel buttons carry their own German labels: Replace and Keep.
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("&Ersetzen"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("&Behalten"));
}

void TestTranslations::aboutIsGerman()
{
    QWidget *about = fixture.openWindow(QStringLiteral("about"));
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("Über Kestrune"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("label_version"))->text(),
        QStringLiteral("Version " KESTRUNE_VERSION));
    // Standard buttons come from Qt's own translation.
    QCOMPARE(about->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_about"))
                 ->button(QDialogButtonBox::Close)
                 ->text(),
        QStringLiteral("Schließen"));
    // The German text is longer: the dialog makes room for all of it.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Sizes count only once the window is shown, which is why the exposed wait comes first.
    auto *description = about->findChild<QLabel *>(QStringLiteral("label_description"));
    // The label must be at least as tall as its wrapped text needs at its current width.
    QVERIFY(description->height() >= description->heightForWidth(description->width()));
}

void TestTranslations::mnemonicsAreUniqueInEachWindow_data()
{
    // Uses the same window rows as the other tests, so each window is checked under German too.
    KestruneFixture::addWindowRows();
}

void TestTranslations::mnemonicsAreUniqueInEachWindow()
{
    QFETCH(QString, window);
    fixture.verifyMnemonics(window);
}

void TestTranslations::terminalTitlesAndCommandsStayAsTheyAre()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_connectSsh");
    fixture.click("pushButton_generateKey");
    fixture.click("pushButton_connectionsMenu");
    const QList<Launch> launches = fixture.launches();
    // The three clicks are recorded in order: connect, key generation, connections menu.
    QCOMPARE(launches.size(), 3);
    // The title after -T and the single-quoted command stay as they are in every locale.
    QCOMPARE(launches[0].argv, (QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: alice@gateway",
                                   "--hold", "-e", "'ssh' '-p' '922' 'alice@gateway'" }));
    // Index 3 is the value after -T, the terminal's title.
    QCOMPARE(launches[1].argv.value(3), QStringLiteral("Generate SSH Keys: alice-gateway"));
    QCOMPARE(launches[1].inner.mid(0, 6), (QStringList { "ssh-keygen", "-t", "rsa", "-b", "4096", "-C" }));
    QCOMPARE(launches[2].argv.value(3), QStringLiteral("SSH: Connections Menu"));
}

void TestTranslations::launchStateIsGerman()
{
    const QString release = fixture.homePath(QStringLiteral("release"));
    // The launch stays open until the release file exists, so the waiting label can be checked
    // while it shows.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    QTest::mouseClick(fixture.button("pushButton_connectionsMenu"), Qt::LeftButton);
    auto *waiting = fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"));
    QVERIFY(waiting && waiting->isVisible());
    // The title stays as it is in every language.
    QCOMPARE(
        waiting->text(), QStringLiteral("Warten, bis das Terminalfenster „SSH: Connections Menu“ geschlossen wird."));
    // Creating the release file ends the launch; once idle, the label must be hidden again.
    fixture.writeFile(QStringLiteral("release"), QByteArray());
    fixture.waitUntilIdle();
    QVERIFY(!waiting->isVisible());
}

KESTRUNE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
