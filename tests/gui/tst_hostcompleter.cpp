// The host field offers the saved host entries: what typing and choosing in
// the real form do, and the completer alone, whose reading runs on a thread
// of its own. The last test drives the list with real keys on an X server.

#include "core/entry/hostentry.h"
#include "core/system/filewriting.h"
#include "core/system/homefolder.h"
#include "gui/hostcompleter.h"
#include "gui/kestrunefixture.h"
#include "lib/entries.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QSemaphore>
#include <QVBoxLayout>
#include <QtTest>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Keys typed in a field, as a user types them: with the focus there.
void typeIn(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

} // namespace

class TestHostCompleter : public QObject
{
    Q_OBJECT

private slots:
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void typingOffersTheSavedEntries();
    void openingListSaysHowManyRows();
    void downAndEnterFillTheFields();
    void everyNameFindsItsHost_data();
    void everyNameFindsItsHost();
    void anEntryMendedByHandFillsItsOwnName();
    void aRowFillsItsTunnelsForwards();
    void namesThatMatchExecLeavesOutAreSaidOnce();
    void writeConfigLeadsWhereTheNameDoes_data();
    void writeConfigLeadsWhereTheNameDoes();
    void chosenRowSetsOrEmptiesTheJumpHost_data();
    void chosenRowSetsOrEmptiesTheJumpHost();
    void entryWrittenMeanwhileIsOffered();
    void entryRewrittenInPlaceIsOfferedAnew();
    void chosenRowIsTheEntryTheButtonsActOn();
    void numericHostComesBackAsWritten_data();
    void numericHostComesBackAsWritten();
    void textSetFromCodeOpensNoPopup();
    void readingWaitsForTheWindow();
    void heldReadingLeavesTheWindowAnswering();
    void startUpOpensNoEntry();
    void closingNeverWaitsForSsh();

    void realKeysChooseAnEntry();
    void theListIsAsWideAsItsRows();

private:
    QCompleter *completer() const { return fixture.dialog()->findChild<HostCompleter *>()->completer(); }
    // The rows the popup shows now, as their text.
    QStringList shownRows() const;
    void writeEntries() const;
    void writeManyEntries(int count) const;

    KestruneFixture fixture;
};

QStringList TestHostCompleter::shownRows() const
{
    QStringList shown;
    QAbstractItemModel *model = completer()->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data(Qt::DisplayRole).toString();
    return shown;
}

void TestHostCompleter::writeEntries() const
{
    fixture.writeFile(
        QStringLiteral(".ssh/config.d/bob-gateway"), "Host bob-gateway\n  Hostname gateway\n  User bob\n");
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"),
        "Host alice-gateway\n  Hostname gateway\n  User alice\n  Port 922\n");
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway-2"),
        "Host alice-gw2\n  Hostname gateway\n  User alice\n  Port 22\n");
    fixture.writeFile(
        QStringLiteral(".ssh/config.d/carol-Gamma"), "Host carol-Gamma\n  Hostname Gamma\n  User carol\n");
    fixture.writeFile(QStringLiteral(".ssh/config.d/dan-web"), "Host dan-web\n  Hostname web\n  User dan\n");
}

void TestHostCompleter::typingOffersTheSavedEntries()
{
    writeEntries();
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("G"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    // Two users or ports of one host are two rows; by host, user, port. A
    // name of the user's own shows; one that Write Config derives does not.
    QCOMPARE(shownRows(), (QStringList { "Gamma \u2014 carol, port 22", "alice-gw2 \u2014 gateway, alice, port 22",
                              "gateway \u2014 alice, port 922", "gateway \u2014 bob, port 22" }));
    typeIn(host, QStringLiteral("at"));
    QCOMPARE(shownRows().size(), 3);
}

// The list shows no focus of its own: that it opened, and with how many
// rows, is said as it opens, not again as typing narrows it; the status
// line follows what it shows quietly, and says so where it closed.
void TestHostCompleter::openingListSaysHowManyRows()
{
    writeEntries();
    auto *hosts = fixture.dialog()->findChild<HostCompleter *>();
    QSignalSpy opened(hosts, &HostCompleter::listOpened);
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("G"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), 4);
    QCOMPARE(fixture.status(), QStringLiteral("The list of saved hosts opened with 4 hosts; Down goes to the first."));
    typeIn(host, QStringLiteral("at"));
    QCOMPARE(shownRows().size(), 3);
    QCOMPARE(opened.size(), 1);
    // The sentence follows what the list shows, without a count it no longer has.
    QCOMPARE(fixture.status(), QStringLiteral("The list of saved hosts shows 3 hosts; Down goes to the first."));
    QTest::keyClick(completer()->popup(), Qt::Key_Escape);
    QVERIFY(!completer()->popup()->isVisible());
    typeIn(host, QStringLiteral("e"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(1).at(0).toInt(), 3);
    typeIn(host, QStringLiteral("way-x"));
    QVERIFY(!completer()->popup()->isVisible());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(fixture.status(), QStringLiteral("No saved host begins with Gateway-; the list is closed."));
    // Another sentence is not replaced by the list's.
    fixture.click("pushButton_viewConfig");
    const QString other = fixture.status();
    host->clear();
    typeIn(host, QStringLiteral("G"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    typeIn(host, QStringLiteral("x"));
    QCOMPARE(fixture.status(), QStringLiteral("No saved host begins with Gx; the list is closed."));
    host->clear();
    QVERIFY(other != fixture.status());
    // No list opens while a launch has the windows disabled.
    fixture.dialog()->setEnabled(false);
    QMetaObject::invokeMethod(host, "textEdited", Q_ARG(QString, QStringLiteral("G")));
    QTest::qWait(100);
    QVERIFY(!completer()->popup()->isVisible());
    fixture.dialog()->setEnabled(true);
    // One row is spoken in the singular.
    host->clear();
    typeIn(host, QStringLiteral("w"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(fixture.status(), QStringLiteral("The list of saved hosts opened with 1 host; Down goes to the first."));
}

void TestHostCompleter::downAndEnterFillTheFields()
{
    writeEntries();
    fixture.keyBox()->setChecked(false);
    const QString status = fixture.status();
    typeIn(fixture.lineEdit("lineEdit_hostname"), QStringLiteral("gat"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QVERIFY(!completer()->popup()->isVisible());
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("gateway"));
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("alice"));
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("922"));
    // Choosing only fills the form, and says what it filled in.
    QVERIFY(!fixture.keyBox()->isChecked());
    QVERIFY(fixture.status() != status);
    QCOMPARE(fixture.status(),
        QStringLiteral("The jump host is now empty; filled in the host gateway, the user alice and the port 922."));
    QCOMPARE(fixture.launches().size(), 0);
    QVERIFY(!QFileInfo::exists(fixture.homePath(QStringLiteral(".ssh/config.d/alice-gat"))));
}

void TestHostCompleter::everyNameFindsItsHost_data()
{
    // A file of the user's own, what is typed, the rows shown, and the host,
    // user and port that the first row fills in.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("filled");
    const QByteArray lab = "Host web1 web1.lab www\n  Hostname 127.0.0.2\n  User kadmin\n  Port 2202\n"
                           "Host bastion bas *.lab\n  User jump\n";
    const QString web = QStringLiteral("web1, web1.lab, www \u2014 127.0.0.2, kadmin, port 2202");
    // The first name of the line, as written, so that its block applies.
    const QStringList webFilled { "web1", "kadmin", "2202" };
    for (const char *typed : { "web", "w", "WWW", "web1.l" })
        QTest::newRow(qPrintable(QStringLiteral("several names on a line, typing %1").arg(typed)))
            << lab << typed << QStringList { web } << webFilled;
    QTest::newRow("the host itself, with the names it was given") << lab << "127" << QStringList { web } << webFilled;
    // Names beside a pattern, and no Hostname: the first name is the host.
    QTest::newRow("names beside a pattern: bas")
        << lab << "bas" << QStringList { "bas \u2014 jump, port 22", "bastion \u2014 jump, port 22" }
        << QStringList { "bas", "jump", "22" };
    QTest::newRow("a name that only a Host line holds")
        << QByteArray("Host db1\n  User x\n") << "db" << QStringList { "db1 \u2014 x, port 22" }
        << QStringList { "db1", "x", "22" };
    QTest::newRow("no name begins so") << lab << "z" << QStringList() << QStringList();
}

// An entry whose Hostname the user corrected by hand: its row shows where it
// leads, and fills the host its name holds, so that the buttons find it again.
void TestHostCompleter::anEntryMendedByHandFillsItsOwnName()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/ops-db01"),
        "Host ops-db01\n    Hostname 10.73.3.2\n    User ops\n    Port 2311\n");
    typeIn(fixture.lineEdit("lineEdit_hostname"), QStringLiteral("ops"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(shownRows(), QStringList { "ops-db01 \u2014 10.73.3.2, ops, port 2311" });
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("db01"));
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("ops"));
    fixture.click("pushButton_viewConfig");
    QCOMPARE(fixture.launches().size(), 1);
    QCOMPARE(fixture.launches().first().inner,
        QStringList({ "cat", fixture.homePath(QStringLiteral(".ssh/config.d/ops-db01")) }));
}

// A row of an entry with a tunnel fills in its forwards, and says so; a row
// without one empties the field; the tunnel itself is offered by no name.
// Write Config then writes the tunnel again as it was.
void TestHostCompleter::aRowFillsItsTunnelsForwards()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/ops-db01"),
        entryFor(QStringLiteral("ops"), QStringLiteral("db01"), QStringLiteral("2311"),
            QStringLiteral("-L 2354:localhost:5432 -D 1080"))
            .text()
            .toUtf8());
    fixture.writeFile(QStringLiteral(".ssh/config.d/ops-db02"), "Host ops-db02\n    Hostname db02\n    User ops\n");
    QLineEdit *forwards = fixture.lineEdit("lineEdit_forwards");
    forwards->setText(QStringLiteral("-D 9999"));
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("ops"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(shownRows(), (QStringList { "db01 \u2014 ops, port 2311", "db02 \u2014 ops, port 22" }));
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(host->text(), QStringLiteral("db01"));
    QCOMPARE(forwards->text(), QStringLiteral("-L 2354:localhost:5432 -D 1080"));
    QCOMPARE(fixture.status(), QStringLiteral("The jump host is now empty; filled in the host db01, the user ops and "
                                              "the port 2311. The forwards are now -L 2354:localhost:5432 -D 1080."));

    // Written again from the form, the entry is the same: no confirmation names a change.
    fixture.click("pushButton_writeConfig");
    const QList<QWidget *> confirmations = fixture.openDialogsWith("buttonBox_configWindow");
    QCOMPARE(confirmations.size(), 1);
    auto *changes = confirmations.first()->findChild<QLabel *>(QStringLiteral("label_configChanges"));
    QVERIFY(changes);
    QVERIFY2(!changes->text().contains(QLatin1String("forwards")), qPrintable(changes->text()));
    confirmations.first()->close();

    host->clear();
    typeIn(host, QStringLiteral("db0"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(host->text(), QStringLiteral("db02"));
    QCOMPARE(forwards->text(), QString());
    QVERIFY2(fixture.status().endsWith(QLatin1String(" The forwards are now empty.")), qPrintable(fixture.status()));

    // The tunnel's alias is no name of any row.
    host->clear();
    typeIn(host, QStringLiteral("ops-db01-t"));
    QTest::qWait(200);
    QVERIFY(!completer()->popup()->isVisible());
}

// The names for which ssh would run a Match exec command are not offered,
// and the status line says so, with the file and the line, once.
void TestHostCompleter::namesThatMatchExecLeavesOutAreSaidOnce()
{
    fixture.writeFile(QStringLiteral(".ssh/config.d/lab"),
        "Host web1\n    Hostname 10.0.0.1\nHost db.lab\nMatch host *.lab exec \"false\"\n    Port 2\n");
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("w"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(shownRows(), QStringList { "web1 \u2014 10.0.0.1, " + accountName() + ", port 22" });
    QCOMPARE(fixture.status(),
        QStringLiteral("The list of saved hosts opened with 1 host; Down goes to the first. ~/.ssh/config.d/lab, line "
                       "4, runs a command for names matching *.lab: those are not offered."));
    QTest::keyClick(completer()->popup(), Qt::Key_Escape);
    host->clear();
    typeIn(host, QStringLiteral("d"));
    QTest::qWait(300);
    QVERIFY(!completer()->popup()->isVisible());
    host->clear();
    typeIn(host, QStringLiteral("web"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(fixture.status(), QStringLiteral("The list of saved hosts opened with 1 host; Down goes to the first."));
}

void TestHostCompleter::writeConfigLeadsWhereTheNameDoes_data()
{
    // The user's own block for db01, and the entry's lines after its Host
    // line, then what ssh -G says of the entry alone: hostname and proxyjump.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("jumpHost"); // typed in the form
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("status"); // after "Saved to PATH"
    QTest::newRow("a HostName and a ProxyJump of the user's")
        << QByteArray("Host db01\n    HostName 10.73.3.2\n    ProxyJump bastion\n") << ""
        << QByteArray("    Hostname 10.73.3.2\n    User ops\n    Port 2311\n    ProxyJump bastion\n")
        << "; db01 is 10.73.3.2 in your ssh configuration.";
    QTest::newRow("the form's jump host wins over the block's")
        << QByteArray("Host db01\n    HostName 10.73.3.2\n    ProxyJump bastion\n") << "other"
        << QByteArray("    Hostname 10.73.3.2\n    User ops\n    Port 2311\n    ProxyJump other\n")
        << "; db01 is 10.73.3.2 in your ssh configuration.";
    // A ProxyCommand cannot be carried: the host stays as typed, and the
    // entry check says where the two differ.
    QTest::newRow("a ProxyCommand of the user's")
        << QByteArray("Host db01\n    HostName 10.73.3.2\n    ProxyCommand nc %h %p\n") << ""
        << QByteArray("    Hostname db01\n    User ops\n    Port 2311\n") << "";
    QTest::newRow("a block that names no other host")
        << QByteArray("Host db01\n    ServerAliveInterval 30\n") << ""
        << QByteArray("    Hostname db01\n    User ops\n    Port 2311\n") << "";
    // ssh checks the host's key under the block's HostKeyAlias: so must the entry.
    QTest::newRow("a HostName and a HostKeyAlias of the user's")
        << QByteArray("Host db01\n    HostName 10.73.3.2\n    HostKeyAlias db01-key\n") << ""
        << QByteArray("    Hostname 10.73.3.2\n    User ops\n    Port 2311\n    HostKeyAlias db01-key\n")
        << "; db01 is 10.73.3.2 in your ssh configuration.";
    QTest::newRow("a HostKeyAlias alone")
        << QByteArray("Host db01\n    HostKeyAlias db01-key\n") << ""
        << QByteArray("    Hostname db01\n    User ops\n    Port 2311\n    HostKeyAlias db01-key\n") << "";
}

void TestHostCompleter::writeConfigLeadsWhereTheNameDoes()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, jumpHost);
    QFETCH(QByteArray, entry);
    QFETCH(QString, status);
    fixture.writeFile(QStringLiteral(".ssh/config.d/lab"), block);
    fixture.keyBox()->setChecked(false);
    // The list has read the user's names once it offers db01.
    typeIn(fixture.lineEdit("lineEdit_hostname"), QStringLiteral("db"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QTest::keyClick(completer()->popup(), Qt::Key_Escape);
    fixture.fill(QStringLiteral("ops"), QStringLiteral("db01"), QStringLiteral("2311"));
    fixture.lineEdit("lineEdit_jumpHost")->setText(jumpHost);
    fixture.click("pushButton_writeConfig");
    const QString path = fixture.homePath(QStringLiteral(".ssh/config.d/ops-db01"));
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + path + status);
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/ops-db01")), "Host ops-db01\n" + entry);
    // ssh itself reads the entry alone so.
    QProcess ssh;
    ssh.start(QStringLiteral("/usr/bin/ssh"), { "-G", "-F", path, "ops-db01" });
    QVERIFY(ssh.waitForFinished(10000));
    const QByteArray printed = ssh.readAllStandardOutput();
    const QByteArray hostname = entry.split('\n').first().trimmed().split(' ').last();
    QVERIFY2(printed.contains("\nhostname " + hostname.toLower() + '\n'), printed.constData());
    // And where the entry carries the way in, ssh takes the alias where it
    // takes the name, as Connect names it.
    if (block.contains("ProxyCommand"))
        return;
    QProcess direct;
    direct.start(QStringLiteral("/usr/bin/ssh"),
        QStringList { "-G", "-F", fixture.homePath(QStringLiteral(".ssh/config.d/lab")), "-p", "2311", "-l", "ops" }
            + (jumpHost.isEmpty() ? QStringList() : QStringList { "-J", jumpHost }) + QStringList { "db01" });
    QVERIFY(direct.waitForFinished(10000));
    const QByteArray viaName = direct.readAllStandardOutput();
    const auto option = [](const QByteArray &out, const QByteArray &keyword) {
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith(keyword + ' '))
                return line;
        }
        return QByteArray();
    };
    for (const char *keyword : { "hostname", "port", "user", "proxyjump", "hostkeyalias" })
        QCOMPARE(option(printed, keyword), option(viaName, keyword));
}

void TestHostCompleter::everyNameFindsItsHost()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, filled);
    fixture.writeFile(QStringLiteral(".ssh/config.d/lab"), file);
    typeIn(fixture.lineEdit("lineEdit_hostname"), typed);
    if (rows.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(!completer()->popup()->isVisible());
        return;
    }
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(shownRows(), rows);
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QVERIFY(!completer()->popup()->isVisible());
    QCOMPARE((QStringList { fixture.lineEdit("lineEdit_hostname")->text(), fixture.lineEdit("lineEdit_user")->text(),
                 fixture.lineEdit("lineEdit_port")->text() }),
        filled);
}

void TestHostCompleter::chosenRowSetsOrEmptiesTheJumpHost_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("jumpHost");
    QTest::newRow("through a jump host") << QByteArray(
        "Host alice-db1\n  Hostname db1\n  User alice\n  ProxyJump bastion\n")
                                         << "db1 \u2014 alice, port 22, through bastion"
                                         << "bastion";
    QTest::newRow("through two hops") << QByteArray(
        "Host alice-db1\n  Hostname db1\n  User alice\n  ProxyJump jo@b1:2222,b2\n")
                                      << "db1 \u2014 alice, port 22, through jo@b1:2222,b2"
                                      << "jo@b1:2222,b2";
    // The field held another jump host, which the entry does not use.
    QTest::newRow("directly") << QByteArray("Host alice-db1\n  Hostname db1\n  User alice\n")
                              << "db1 \u2014 alice, port 22"
                              << "";
}

void TestHostCompleter::chosenRowSetsOrEmptiesTheJumpHost()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, row);
    QFETCH(QString, jumpHost);
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-db1"), entry);
    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("old-bastion"));
    typeIn(fixture.lineEdit("lineEdit_hostname"), QStringLiteral("db"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QCOMPARE(shownRows(), QStringList { row });
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("db1"));
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("alice"));
    QCOMPARE(fixture.lineEdit("lineEdit_jumpHost")->text(), jumpHost);
    // The status line, which a screen reader hears, says so, the jump host first.
    QCOMPARE(fixture.status(),
        jumpHost.isEmpty()
            ? QStringLiteral("The jump host is now empty; filled in the host db1, the user alice and the port 22.")
            : QStringLiteral("The jump host is now %1; filled in the host db1, the user alice and the port 22.")
                  .arg(jumpHost));
}

void TestHostCompleter::entryWrittenMeanwhileIsOffered()
{
    writeEntries();
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("w"));
    QTRY_COMPARE(shownRows(), QStringList { "web \u2014 dan, port 22" });
    completer()->popup()->hide();

    fixture.fill(QStringLiteral("erin"), QStringLiteral("wiki"), QStringLiteral("2200"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status().left(9), QStringLiteral("Saved to "));
    host->clear();
    typeIn(host, QStringLiteral("w"));
    QTRY_COMPARE(shownRows(), (QStringList { "web \u2014 dan, port 22", "wiki \u2014 erin, port 2200" }));
}

// Saved as nano saves: the same file, opened with O_TRUNC and written, which
// changes nothing in the folder itself.
void TestHostCompleter::entryRewrittenInPlaceIsOfferedAnew()
{
    writeEntries();
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("w"));
    QTRY_COMPARE(shownRows(), QStringList { "web \u2014 dan, port 22" });
    completer()->popup()->hide();

    QFile entry(fixture.homePath(QStringLiteral(".ssh/config.d/dan-web")));
    QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    entry.write("Host dan-web\n  Hostname web\n  User dan\n  Port 2222\n");
    entry.close();
    host->clear();
    typeIn(host, QStringLiteral("w"));
    QTRY_COMPARE(shownRows(), QStringList { "web \u2014 dan, port 2222" });
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("2222"));
}

// Two entries written; the one chosen in the list, not the one written
// last, is where Test Config connects.
void TestHostCompleter::chosenRowIsTheEntryTheButtonsActOn()
{
    fixture.fill(QStringLiteral("proberem"), QStringLiteral("127.0.0.1"), QStringLiteral("2299"));
    fixture.click("pushButton_writeConfig");
    fixture.fill(QStringLiteral("proberem"), QStringLiteral("127.0.0.2"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    host->clear();
    fixture.lineEdit("lineEdit_port")->clear();
    typeIn(host, QStringLiteral("127"));
    QTRY_COMPARE(
        shownRows(), (QStringList { "127.0.0.1 \u2014 proberem, port 2299", "127.0.0.2 \u2014 proberem, port 22" }));
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("2299"));
    fixture.click("pushButton_testConfig");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].argv.value(3), QStringLiteral("SSH: proberem-127.0.0.1"));
    QCOMPARE(launches[0].inner, (QStringList { "ssh", "proberem-127.0.0.1" }));
}

void TestHostCompleter::numericHostComesBackAsWritten_data()
{
    // The host as typed, which ssh reports in another form, and what to type
    // in the host field to find it.
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("typed");
    QTest::newRow("127.1, which ssh reports as 127.0.0.1") << "127.1"
                                                           << "127";
    QTest::newRow("0x7f.1, which ssh reports as 127.0.0.1") << "0x7f.1"
                                                            << "0x";
    QTest::newRow("0022, which ssh reports as 0.0.0.18") << "0022"
                                                         << "00";
}

void TestHostCompleter::numericHostComesBackAsWritten()
{
    // The row of an entry that Write Config wrote fills the host as the
    // entry spells it, so that the buttons derive that entry's name again.
    QFETCH(QString, host);
    QFETCH(QString, typed);
    fixture.keyBox()->setChecked(false);
    fixture.fill(QStringLiteral("alice"), host, QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    const QString entry = fixture.homePath(QStringLiteral(".ssh/config.d/alice-") + host);
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry);
    fixture.fill(QString(), QString(), QString());
    typeIn(fixture.lineEdit("lineEdit_hostname"), typed);
    QTRY_COMPARE(shownRows(), QStringList { host + QStringLiteral(" \u2014 alice, port 22") });
    QTest::keyClick(completer()->popup(), Qt::Key_Down);
    QTest::keyClick(completer()->popup(), Qt::Key_Return);
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), host);
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("alice"));
    fixture.click("pushButton_viewConfig");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].inner, (QStringList { "cat", entry }));
    fixture.waitUntilIdle();

    // Written again from the chosen row: the host is the same host.
    fixture.click("pushButton_writeConfig");
    const QList<QWidget *> confirmations = fixture.openDialogsWith("buttonBox_configWindow");
    QCOMPARE(confirmations.size(), 1);
    auto *changes = confirmations.first()->findChild<QLabel *>(QStringLiteral("label_configChanges"));
    QVERIFY(changes);
    QCOMPARE(changes->text(), QStringLiteral("The entry holds these same values now."));
}

void TestHostCompleter::textSetFromCodeOpensNoPopup()
{
    writeEntries();
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    QTest::qWait(200);
    QVERIFY(!completer()->popup()->isVisible());
}

void TestHostCompleter::writeManyEntries(int count) const
{
    for (int i = 0; i < count; ++i) {
        const QString alias = QStringLiteral("user%1-host%2.example.org").arg(i % 50).arg(i);
        QString error;
        QVERIFY2(replaceFileDurably(fixture.homePath(QStringLiteral(".ssh/config.d/") + alias),
                     hostEntryText(alias, QStringLiteral("host%1.example.org").arg(i),
                         QStringLiteral("user%1").arg(i % 50), QString::number(1000 + i), QString())
                         .toUtf8(),
                     &error),
            qPrintable(error));
    }
}

// The completer alone: nothing is read before its window is shown, then
// the hosts are read once and reported.
void TestHostCompleter::readingWaitsForTheWindow()
{
    writeEntries();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QLineEdit *host = new QLineEdit;
    QLineEdit *user = new QLineEdit;
    QLineEdit *port = new QLineEdit;
    for (QLineEdit *edit : { host, user, port })
        layout->addWidget(edit);
    HostCompleter completer(host, user, port);
    HostSources sources;
    sources.entryFolder = fixture.homePath(QStringLiteral(".ssh/config.d"));
    completer.setSources(sources);
    QAtomicInt readings = 0;
    completer.setReading([&readings](SavedHostsReader &reader, const HostSources &from) {
        readings.fetchAndAddOrdered(1);
        return reader.read(from);
    });
    QSignalSpy read(&completer, &HostCompleter::hostsRead);
    QTest::qWait(300);
    QCOMPARE(readings.loadAcquire(), 0);
    window.show();
    QTRY_COMPARE(read.size(), 1);
    QCOMPARE(read.first().value(0).toInt(), 5);
    QCOMPARE(readings.loadAcquire(), 1);
    // Typed, the list is there at once, and the hosts are read again.
    typeIn(host, QStringLiteral("g"));
    QVERIFY(completer.completer()->popup()->isVisible());
    QTRY_COMPARE(read.size(), 2);
    QCOMPARE(readings.loadAcquire(), 2);
}

// With 10,000 entries and the reading held back, the window goes on handling
// events, and the key typed meanwhile gets its list when the reading ends.
void TestHostCompleter::heldReadingLeavesTheWindowAnswering()
{
    auto *completer = fixture.dialog()->findChild<HostCompleter *>();
    QVERIFY(completer);
    QSignalSpy read(completer, &HostCompleter::hostsRead);
    // The reading of the shown window, before any entry.
    QTRY_VERIFY(read.size() > 0 || completer->completer()->model()->rowCount() == 0);
    QTest::qWait(100);
    read.clear();
    writeManyEntries(10000);
    QSemaphore release;
    completer->setReading([&release](SavedHostsReader &reader, const HostSources &sources) {
        release.acquire();
        return reader.read(sources);
    });
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("host1"));
    QTest::qWait(600);
    QVERIFY2(ticks >= 20, qPrintable(QStringLiteral("the timer fired %1 times in 600 ms").arg(ticks)));
    QVERIFY(!completer->completer()->popup()->isVisible());
    QCOMPARE(read.size(), 0);
    release.release(100);
    QTRY_VERIFY(read.size() > 0);
    QCOMPARE(read.first().value(0).toInt(), 10000);
    QTRY_VERIFY(completer->completer()->popup()->isVisible());
    // host1, host10 to host19, host100 to host199, host1000 to host1999.
    QCOMPARE(completer->completer()->completionCount(), 1111);
    QCOMPARE(host->text(), QStringLiteral("host1"));
}

// Start-up, up to the window shown, opens no entry; the reading once the
// event loop runs does. strace watches this process, with a mark where the
// window has been shown.
void TestHostCompleter::startUpOpensNoEntry()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        KESTRUNE_SKIP("strace is not installed");
    writeEntries();
    // Let strace, a child, trace this process where Yama allows parents only.
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("trace"));
    QProcess strace;
    strace.start(QStringLiteral("strace"), { QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
                                               QStringLiteral("trace=open,openat,openat2"), QStringLiteral("-o"), log,
                                               QStringLiteral("-p"), QString::number(::getpid()) });
    QVERIFY(strace.waitForStarted());
    // Attached once a marked open shows in the trace.
    const QByteArray attached = QFile::encodeName(dir.filePath(QStringLiteral("attached")));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            ::close(::open(attached.constData(), O_RDONLY));
            QFile trace(log);
            return trace.open(QIODevice::ReadOnly) && trace.readAll().contains(attached);
        }(),
        10000);
    {
        // The window shows itself as it is made: start-up ends there.
        Kestrune dialog;
        QVERIFY(dialog.isFormLoaded());
        QVERIFY(dialog.isVisible());
        const QByteArray shown = QFile::encodeName(dir.filePath(QStringLiteral("shown")));
        ::close(::open(shown.constData(), O_RDONLY));
        auto *completer = dialog.findChild<HostCompleter *>();
        QVERIFY(completer);
        QSignalSpy read(completer, &HostCompleter::hostsRead);
        QTRY_COMPARE(read.size(), 1);
        QCOMPARE(read.first().value(0).toInt(), 5);
        strace.terminate();
        QVERIFY(strace.waitForFinished(10000));
        QFile trace(log);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        const QByteArray lines = trace.readAll();
        const int mark = lines.indexOf(shown);
        QVERIFY(mark > 0);
        const QByteArray entries = QFile::encodeName(fixture.homePath(QStringLiteral(".ssh/config.d/")));
        const int first = lines.indexOf(entries, lines.indexOf(attached));
        QVERIFY2(first > mark, "an entry was opened before the window was shown");
    }
}

void TestHostCompleter::closingNeverWaitsForSsh()
{
    // An entry with a value that only ssh can judge: the list asks ssh,
    // which hangs here, as it does behind a slow name service.
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"),
        "Host alice-gateway\n    Hostname gateway\n    User alice\n    Ciphers aes128-ctr\n");
    QTemporaryDir standins;
    QVERIFY(standins.isValid());
    QVERIFY(QFile::link(QStringLiteral(HANGING_SSH), standins.filePath(QStringLiteral("ssh"))));
    qputenv("HANG_DIR", QFile::encodeName(standins.path()));
    qputenv("PATH", QFile::encodeName(standins.path()) + ':' + qgetenv("PATH"));
    fixture.reopenWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(standins.filePath(QStringLiteral("child.pid"))), 5000);
    QTRY_VERIFY(QFileInfo::exists(standins.filePath(QStringLiteral("ssh.pid"))));
    const qint64 ssh = pidInFile(standins.filePath(QStringLiteral("ssh.pid")));
    const qint64 child = pidInFile(standins.filePath(QStringLiteral("child.pid")));
    QVERIFY(isProcessRunning(ssh) && isProcessRunning(child));

    QElapsedTimer closing;
    closing.start();
    fixture.closeWindow();
    const qint64 took = closing.elapsed();
    qInfo("the window closed in %lld ms while ssh hung", took);
    QVERIFY2(took < 200, qPrintable(QStringLiteral("closing took %1 ms").arg(took)));
    // ssh and what it started end with the question's session.
    QTRY_VERIFY(!isProcessRunning(ssh));
    QTRY_VERIFY(!isProcessRunning(child));
}

void TestHostCompleter::realKeysChooseAnEntry()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server (QT_QPA_PLATFORM=xcb); ctest runs it on Xvfb");
    writeEntries();
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    fixture.lineEdit("lineEdit_hostname")->setFocus();
    QProcess keys;
    keys.start(QStringLiteral("sh"),
        { QStringLiteral("-c"),
            QStringLiteral("xdotool type --delay 50 wE; sleep 0.3; xdotool key Down; sleep 0.2; xdotool key Return") });
    QVERIFY(keys.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(keys.state(), QProcess::NotRunning, 20000);
    QCOMPARE(keys.exitCode(), 0);
    QTRY_COMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("dan"));
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("web"));
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("22"));

    // Escape with the list open closes the list; Escape again does nothing,
    // and the window keeps its form as typed.
    const auto press = [](const QString &script) {
        QProcess xdotool;
        xdotool.start(QStringLiteral("sh"), { QStringLiteral("-c"), script });
        return xdotool.waitForFinished(20000) && xdotool.exitCode() == 0;
    };
    QVERIFY(press(QStringLiteral("xdotool key ctrl+a BackSpace; xdotool type --delay 50 g")));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QVERIFY(press(QStringLiteral("xdotool key Escape")));
    QTRY_VERIFY(!completer()->popup()->isVisible());
    QVERIFY(dialog->isVisible());
    QVERIFY(press(QStringLiteral("xdotool key Escape; sleep 0.3")));
    QTest::qWait(200);
    QVERIFY2(dialog->isVisible(), "Escape closed the main window");
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("g"));
    QCOMPARE(fixture.lineEdit("lineEdit_user")->text(), QStringLiteral("dan"));
}

// The list shows each row whole, the user, port and jump host at its end
// too, however narrow the host field; never wider than the screen.
void TestHostCompleter::theListIsAsWideAsItsRows()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        KESTRUNE_SKIP("needs an X server (QT_QPA_PLATFORM=xcb); ctest runs it on Xvfb");
    fixture.writeFile(QStringLiteral(".ssh/config.d/lab"),
        "Host web01 web01.corp.example www\n    Hostname 10.73.2.2\n    User h7-operations\n    Port 2311\n"
        "    ProxyJump ops@bastion.corp.example:2222,jump2.corp.example\n"
        "Host w"
            + QByteArray(400, 'x') + "\n    Hostname far\n");
    QLineEdit *host = fixture.lineEdit("lineEdit_hostname");
    typeIn(host, QStringLiteral("web"));
    QTRY_VERIFY(completer()->popup()->isVisible());
    QAbstractItemView *popup = completer()->popup();
    const QString row = shownRows().value(0);
    QVERIFY2(row.endsWith(QLatin1String("through ops@bastion.corp.example:2222,jump2.corp.example")), qPrintable(row));
    const int needed = QFontMetrics(popup->font()).horizontalAdvance(row);
    QVERIFY2(popup->viewport()->width() >= needed,
        qPrintable(QStringLiteral("%1 px for a row of %2 px").arg(popup->viewport()->width()).arg(needed)));
    QVERIFY(popup->width() > host->width());
    // A row wider than the screen: the list stops at the screen's edge.
    host->clear();
    typeIn(host, QStringLiteral("wx"));
    QTRY_VERIFY(popup->isVisible());
    const QRect screen = host->screen()->availableGeometry();
    QVERIFY2(popup->width() <= screen.width(), qPrintable(QString::number(popup->width())));
    QVERIFY(popup->geometry().right() <= screen.right());
}

KESTRUNE_TEST_MAIN(TestHostCompleter)
#include "tst_hostcompleter.moc"
