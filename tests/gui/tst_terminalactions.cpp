// The programs the actions start, as they reach the terminal: the exact
// argument vector of xfce4-terminal, and the inner command as the terminal
// itself splits it.

#include "gui/kestrunefixture.h"
#include "lib/sshresolve.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds the argument vector that the tests expect for an action run in a terminal. The title sits
// at index 3, where the tests read it with argv.value(3). The whole inner command is the single
// last item after "-e", with each word in single quotes, as the terminal must split it.
QStringList terminalArguments(const QString &title, const QString &command)
{
    return { "xfce4-terminal", "--disable-server", "-T", title, "--hold", "-e", command };
}

// Gives this machine's host name, which the tests expect ssh-keygen to receive after "-C" as the
// key's comment.
QString machineName()
{
    // The buffer starts zeroed and gethostname is given one byte less than its size, so the name
    // stays NUL-terminated even when it is cut short. The return value is not checked, so a failed
    // call yields an empty name, which generateKeyRunsKeygenForTheHostKey rejects.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QString::fromLocal8Bit(name);
}

} // namespace

// Drives the application's window through KestruneFixture and compares what each button starts, as
// recorded in fixture.launches(), with the expected vectors. A launch holds argv, the words the
// terminal split from its "-e" string (inner), what was executed (ran), error text, stdin state
// and whether it finished.
class TestTerminalActions : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and before each row of a data-driven one, so
    // every row starts from a freshly set-up fixture and an empty list of launches.
    void init() { fixture.setUp(); }
    // Undoes setUp after each row, including rows that failed or were skipped partway.
    void cleanup() { fixture.tearDown(); }

    void everyLaunchIsAnInstanceOfItsOwn_data();
    void everyLaunchIsAnInstanceOfItsOwn();
    void connectOpensSshInAHeldTerminal();
    void hostileValuesReachSshAsOneArgument_data();
    void hostileValuesReachSshAsOneArgument();
    void connectionsMenuNeedsNoForm();
    void withoutHomeTheAccountsHomeIsUsed_data();
    void withoutHomeTheAccountsHomeIsUsed();
    void noActionStartsUntilTheLaunchEnds();
    // The rows come from the fixture and fill the "window" column that
    // everyWindowWaitsForTheLaunch fetches.
    void everyWindowWaitsForTheLaunch_data() { KestruneFixture::addWindowRows(); }
    void everyWindowWaitsForTheLaunch();
    void launchedProgramReadsNoOpenPipe();
    void terminalThatCannotStartIsReportedOnStandardError();

    void generateKeyRunsKeygenForTheHostKey_data();
    void generateKeyRunsKeygenForTheHostKey();
    void jumpHostReachesEveryActionThatReachesTheHost_data();
    void jumpHostReachesEveryActionThatReachesTheHost();
    void refusedJumpHostStartsAndWritesNothing_data();
    void refusedJumpHostStartsAndWritesNothing();
    void generateKeyMakesTheChosenType_data();
    void generateKeyMakesTheChosenType();
    void generateKeyMakesTheKeyFolder_data();
    void generateKeyMakesTheKeyFolder();
    void realKeyGeneratorSavesTheKeyUnderAnotherHome();
    void sendKeyUsesTheFormsPort();
    void testKeysLogsInWithTheKeyAlone();
    void missingKeyStartsNothing_data();
    void missingKeyStartsNothing();
    void linkToAKeyCounts();
    void failedSendKeyMovesSavedEntryActionsToTheNewAlias();
    void statusMessageStaysAcrossSilentActions();
    void openTunnelOpensTheForwardsWriteConfigSaved();

private:
    // Writes both halves of a key pair named after the alias, so that the actions which refuse to
    // start without a key file go ahead.
    void writeKey(const QString &alias);
    // The file that the commands injected through the form would create, were
    // they run by a shell: "cd; touch pwned" in the user and host (which may
    // not hold "/"), or touch with this path, put for @PWNED@, in the port.
    QString injectionTarget() const { return fixture.homePath(QStringLiteral("pwned")); }
    // The value is taken by copy, so only the returned string has every "@PWNED@" replaced by the
    // full path of the injection target; the data row itself stays unchanged.
    QString withInjectionTarget(QString value) const
    {
        return value.replace(QLatin1String("@PWNED@"), injectionTarget());
    }

    // Owns the window under test, its temporary home and the record of launches; init and cleanup
    // reset it around every row.
    KestruneFixture fixture;
};

void TestTerminalActions::writeKey(const QString &alias)
{
    // Only whether the files exist matters to the actions; their contents are never read as a real
    // key.
    fixture.writeFile(QStringLiteral(".ssh/") + alias, "private key\n");
    fixture.writeFile(QStringLiteral(".ssh/") + alias + QStringLiteral(".pub"), "public key\n");
}

void TestTerminalActions::everyLaunchIsAnInstanceOfItsOwn_data()
{
    // The argument vector each action starts, for alice at gateway, port 922;
    // HOME stands for the home folder, MACHINE for this machine's name.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("argv");
    // Builds the same vector as terminalArguments, so each row below states only its title and its
    // quoted inner command.
    const auto terminal = [](const QString &title, const QString &command) {
        return QStringList { "xfce4-terminal", "--disable-server", "-T", title, "--hold", "-e", command };
    };
    // Connect takes the port and destination from the form, so its title names alice@gateway
    // rather than the alias.
    QTest::newRow("Connect") << "pushButton_connectSsh"
                             << terminal("SSH: alice@gateway", "'ssh' '-p' '922' 'alice@gateway'");
    QTest::newRow("Connections Menu") << "pushButton_connectionsMenu"
                                      << terminal("SSH: Connections Menu", "'HOME/bin/kestrune-menu.sh'");
    // The key path and the title use the alias "alice-gateway", which joins the user and the host
    // name with "-".
    QTest::newRow("Generate Key") << "pushButton_generateKey"
                                  << terminal("Generate SSH Keys: alice-gateway",
                                         "'ssh-keygen' '-t' 'rsa' '-b' '4096' '-C' 'MACHINE' '-f' "
                                         "'HOME/.ssh/alice-gateway'");
    // The PreferredAuthentications list puts publickey last, so ssh-copy-id logs in by password
    // before the key is installed.
    QTest::newRow("Send Key") << "pushButton_sendKey"
                              << terminal("Send SSH Key: alice-gateway",
                                     "'ssh-copy-id' '-i' 'HOME/.ssh/alice-gateway' '-o' "
                                     "'PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,"
                                     "hostbased,publickey' '-p' '922' 'alice@gateway'");
    // Test Keys is expected to carry the same window title as Send Key; its command allows the one
    // key only, with no agent.
    QTest::newRow("Test Keys") << "pushButton_testKeys"
                               << terminal("Send SSH Key: alice-gateway",
                                      "'ssh' '-v' '-p' '922' '-o' 'IdentitiesOnly=yes' '-o' "
                                      "'PreferredAuthentications=publickey' '-o' 'AddKeysToAgent=no' "
                                      "'-i' 'HOME/.ssh/alice-gateway' "
                                      "'alice@gateway'");
    // Test Config and Open Tunnel pass only the alias, so ssh takes everything else from the saved
    // entry; the tunnel uses the alias with "-tunnel" added.
    QTest::newRow("Test Config") << "pushButton_testConfig" << terminal("SSH: alice-gateway", "'ssh' 'alice-gateway'");
    QTest::newRow("Open Tunnel") << "pushButton_openTunnel"
                                 << terminal("Tunnel: alice-gateway", "'ssh' 'alice-gateway-tunnel'");
    QTest::newRow("View Config") << "pushButton_viewConfig"
                                 << terminal("View SSH Config File: HOME/.ssh/config.d/alice-gateway",
                                        "'cat' 'HOME/.ssh/config.d/alice-gateway'");
    // Edit Config is started directly, without a terminal; "--standalone" gives it an editor
    // instance of its own.
    QTest::newRow("Edit Config") << "pushButton_editConfig"
                                 << QStringList { "gedit", "--standalone", "HOME/.ssh/config.d/alice-gateway" };
}

// Each program is an instance of its own, which ends with its window, never a
// window handed to a terminal or an editor that runs already.
void TestTerminalActions::everyLaunchIsAnInstanceOfItsOwn()
{
    QFETCH(QString, action);
    QFETCH(QStringList, argv);
    // The key and an entry holding both the alias and its tunnel alias are written first, so that
    // every row's action finds what it needs and starts.
    writeKey(QStringLiteral("alice-gateway"));
    fixture.writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), "Host alice-gateway\nHost alice-gateway-tunnel\n");
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Derives the entry's names for the actions on the saved entry.
    fixture.click("pushButton_sendKey");
    // The count is taken after Send Key, which may itself start a launch, so that exactly one new
    // launch is checked: the one made by the row's action.
    const int before = fixture.launches().size();
    fixture.click(qPrintable(action));
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), before + 1);
    // The placeholders are replaced only in the expected vector. For example,
    // "'HOME/bin/kestrune-menu.sh'" becomes the fixture's real home followed by
    // "/bin/kestrune-menu.sh", inside the quotes.
    argv.replaceInStrings(QStringLiteral("HOME"), fixture.home());
    argv.replaceInStrings(QStringLiteral("MACHINE"), machineName());
    QCOMPARE(launches.last().argv, argv);
}

void TestTerminalActions::connectOpensSshInAHeldTerminal()
{
    // Checks both the vector handed to the terminal and the words the terminal splits from it. The
    // status line must stay as it was, since a launch that works reports nothing.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    const QString statusBefore = fixture.status();
    fixture.click("pushButton_connectSsh");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].argv,
        terminalArguments(QStringLiteral("SSH: alice@gateway"), QStringLiteral("'ssh' '-p' '922' 'alice@gateway'")));
    QCOMPARE(launches[0].inner, (QStringList { "ssh", "-p", "922", "alice@gateway" }));
    QCOMPARE(fixture.status(), statusBefore);
}

// Each row gives a user, a host name and a port that a shell or ssh might split or run as a
// command. A "@PWNED@" in the port becomes the path of the injection target.
void TestTerminalActions::hostileValuesReachSshAsOneArgument_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("port");

    QTest::newRow("space") << "alice"
                           << "my host"
                           << "22";
    QTest::newRow("quotes") << "it's"
                            << "\"gw\""
                            << "2'2";
    QTest::newRow("semicolon and ampersands") << "a"
                                              << "gw; cd; touch pwned && echo"
                                              << "22; touch @PWNED@";
    QTest::newRow("command substitution") << "$(cd; touch pwned)"
                                          << "`cd; touch pwned`"
                                          << "$(touch @PWNED@)";
    QTest::newRow("backslashes") << "a\\"
                                 << "\\gw\\'"
                                 << "\\";
    QTest::newRow("tab and newline") << "a\tb"
                                     << "gw\nProxyCommand cd; touch pwned"
                                     << "2\n2";
    QTest::newRow("glob and comment") << "*"
                                      << "gw #x"
                                      << "?";
    QTest::newRow("non-ASCII") << "\u00e9l\u00e8ve"
                               << "\u65e5\u672c"
                               << "\U0001F511";
    // Without quoting, ssh would read this port as an option that runs a command; it must arrive
    // as the plain value of "-p" instead.
    QTest::newRow("port that looks like an option") << "a"
                                                    << "gw"
                                                    << "-oProxyCommand=touch @PWNED@";
}

void TestTerminalActions::hostileValuesReachSshAsOneArgument()
{
    QFETCH(QString, user);
    QFETCH(QString, hostname);
    QFETCH(QString, port);
    // Replaced before fill, so the form, the expected words and the check for the file all use the
    // same full path.
    port = withInjectionTarget(port);
    fixture.fill(user, hostname, port);
    fixture.click("pushButton_connectSsh");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    // An empty innerError means the terminal split the "-e" string without a quoting error, even
    // for backslashes, quotes and newlines.
    QCOMPARE(launches[0].innerError, QString());
    // For example, the row "semicolon and ampersands" gives the single argument "a@gw; cd; touch
    // pwned && echo", which ssh must receive as one word.
    const QString destination = user + QLatin1Char('@') + hostname;
    // The title carries the raw destination, unquoted, because it is an argument of its own.
    QCOMPARE(launches[0].argv.value(3), QStringLiteral("SSH: ") + destination);
    // Both the split words and the words actually run must be exactly the four expected ones, with
    // no value broken up or merged.
    QCOMPARE(launches[0].inner, (QStringList { "ssh", "-p", port, destination }));
    QCOMPARE(launches[0].ran, (QStringList { "ssh", "-p", port, destination }));
    // The fourth check: whichever field carried an injected command, nothing may have created the
    // file it names.
    QVERIFY2(!QFileInfo::exists(injectionTarget()), "an injected command ran");
}

void TestTerminalActions::connectionsMenuNeedsNoForm()
{
    // An empty form would make the actions that need a user and host open their notice. The menu
    // must open none of these and still start its script.
    fixture.fill(QString(), QString(), QString());
    fixture.click("pushButton_connectionsMenu");
    QCOMPARE(fixture.openDialogsWith("pushButton_userHostname").size(), 0);
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    const QString script = fixture.home() + QStringLiteral("/bin/kestrune-menu.sh");
    QCOMPARE(launches[0].argv,
        terminalArguments(QStringLiteral("SSH: Connections Menu"), QLatin1Char('\'') + script + QLatin1Char('\'')));
    // The script path is the only word, so the terminal runs it with no arguments.
    QCOMPARE(launches[0].inner, QStringList { script });
}

void TestTerminalActions::withoutHomeTheAccountsHomeIsUsed_data()
{
    // The two rows cover HOME being removed and HOME being set to an empty string.
    QTest::addColumn<bool>("unset"); // else empty
    QTest::newRow("HOME unset") << true;
    QTest::newRow("HOME empty") << false;
}

// As ssh and GLib do; Qt alone would use "/".
void TestTerminalActions::withoutHomeTheAccountsHomeIsUsed()
{
    QFETCH(bool, unset);
    const passwd *account = ::getpwuid(::getuid());
    // The expected path is built from the account's home, so the test needs one that is present
    // and not empty.
    QVERIFY(account && account->pw_dir && *account->pw_dir);
    // Only the environment of this test process changes; the fixture then derives the home it uses
    // without HOME.
    if (unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", "");
    fixture.click("pushButton_connectionsMenu");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    // With no usable HOME, the script must be looked up under the home from the password database.
    QCOMPARE(launches[0].inner, QStringList { QFile::decodeName(account->pw_dir) + "/bin/kestrune-menu.sh" });
}

void TestTerminalActions::noActionStartsUntilTheLaunchEnds()
{
    // RECORDER_HOLD_UNTIL names a file; the launch stays unfinished until that file appears, which
    // keeps the window in its waiting state for as long as the test needs.
    const QString release = fixture.homePath(QStringLiteral("release"));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    const QString entry = fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    Kestrune *dialog = fixture.dialog();
    dialog->activateWindow();
    // The window must be active before the port field can hold the focus that the checks below
    // compare.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QLineEdit *port = fixture.lineEdit("lineEdit_port");
    port->setFocus();
    const QString statusBefore = fixture.status();

    // A mnemonic's click animates for 100 ms: this one began before the
    // launch, and ends while it runs.
    fixture.button("pushButton_writeConfig")->animateClick();
    // An animated click leaves the focus where it was, so the port field keeps it.
    QCOMPARE(QApplication::focusWidget(), port);
    fixture.button("pushButton_connectSsh")->click(); // as its mnemonic would, leaving the focus
    // The window must be disabled as soon as the launch starts, before the launch is even
    // recorded.
    QVERIFY2(!dialog->isEnabled(), "the window stayed enabled during the launch");
    QTRY_COMPARE(fixture.launches().size(), 1);
    // Waiting 300 ms lets the 100 ms animation end while the launch still runs.
    QTest::qWait(300);
    // Typing into a field of a disabled window must change nothing; the port stays "22".
    QTest::keyClicks(port, QStringLiteral("9"));
    QCOMPARE(fixture.launches().size(), 1);
    QVERIFY(!fixture.launches()[0].finished);
    // The Write Config click that ended during the launch must be dropped rather than acted on.
    QVERIFY2(!QFileInfo::exists(entry), "a click that ended during the launch wrote the entry");
    QCOMPARE(port->text(), QStringLiteral("22"));

    fixture.writeFile(QStringLiteral("release"), QByteArray());
    // Writing the release file ends the launch; the window may take up to 10 seconds to be enabled
    // again.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isEnabled(), 10000);
    QVERIFY(fixture.launches()[0].finished);
    // Once enabled, the window gives the focus back to the field that held it before the launch.
    QCOMPARE(QApplication::focusWidget(), port);
    // The dropped click is not replayed later: the entry is still not written after the launch
    // ends.
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(fixture.status(), statusBefore);

    // Once it has ended, a click is acted on as ever.
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Saved to ") + entry);
    QCOMPARE(fixture.launches().size(), 1);
}

void TestTerminalActions::everyWindowWaitsForTheLaunch()
{
    QFETCH(QString, window);
    // Another window of the application is opened first, so the check covers windows other than
    // the main one.
    QWidget *open = fixture.openWindow(window);
    QVERIFY(open);
    const QString release = fixture.homePath(QStringLiteral("release"));
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    const QString statusBefore = fixture.status();
    // A real mouse click is used, so the disabled state is checked while the launch is held.
    QTest::mouseClick(fixture.button("pushButton_connectionsMenu"), Qt::LeftButton);
    // Both the main window and the extra window must be disabled while the launch runs.
    QVERIFY(!fixture.dialog()->isEnabled());
    QVERIFY(!open->isEnabled());
    // The main window says what it waits for, beside the status it keeps.
    auto *waiting = fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"));
    // The label names the terminal window by its title; the status line keeps what it said before.
    QVERIFY(waiting && !waiting->text().isEmpty());
    QCOMPARE(waiting->text(), QStringLiteral("Waiting for the terminal window \"SSH: Connections Menu\" to close."));
    QCOMPARE(fixture.status(), statusBefore);
    QTRY_COMPARE(fixture.launches().size(), 1);
    fixture.writeFile(QStringLiteral("release"), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.dialog()->isEnabled(), 10000);
    // After the launch the extra window is enabled again and still shown, not closed.
    QVERIFY(open->isEnabled());
    QVERIFY(open->isVisible());
    // The waiting text is cleared once the launch ends.
    QVERIFY(waiting->text().isEmpty());
    QCOMPARE(fixture.status(), statusBefore);
}

void TestTerminalActions::launchedProgramReadsNoOpenPipe()
{
    fixture.click("pushButton_connectionsMenu");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    // "eof" means the launched program found its standard input at end of file at once, rather
    // than an open pipe that it could block on.
    QCOMPARE(launches[0].stdinState, QStringLiteral("eof"));
}

void TestTerminalActions::terminalThatCannotStartIsReportedOnStandardError()
{
    // PATH is set to a new, empty directory, so xfce4-terminal cannot be found. QTemporaryDir
    // removes the directory when the test returns.
    QTemporaryDir emptyPath;
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    const QString statusBefore = fixture.status();
    // The warning must match this pattern, or QtTest fails the test; the reason after the colon
    // may be any text.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^kestrune: cannot start xfce4-terminal: .+")));
    fixture.click("pushButton_connectSsh");
    // The failure goes to standard error only: the status line stays unchanged, and the window
    // stays shown and enabled rather than waiting for a launch that never began.
    QCOMPARE(fixture.status(), statusBefore);
    QVERIFY(fixture.dialog()->isVisible());
    QVERIFY(fixture.dialog()->isEnabled());
}

void TestTerminalActions::generateKeyRunsKeygenForTheHostKey_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hostname");

    QTest::newRow("ordinary") << "alice"
                              << "gateway";
    // Gives the alias "a b-gw;$(cd;touch pwned) 'q\"\\", which must still reach ssh-keygen as a
    // single "-f" path.
    QTest::newRow("hostile names stay one key path") << "a b"
                                                     << "gw;$(cd;touch pwned) 'q\"\\";
}

void TestTerminalActions::generateKeyRunsKeygenForTheHostKey()
{
    QFETCH(QString, user);
    QFETCH(QString, hostname);
    fixture.fill(user, hostname, QStringLiteral("922"));
    fixture.click("pushButton_generateKey");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    // The alias joins the user and host name with "-", as the key path and the title both expect.
    const QString alias = user + QLatin1Char('-') + hostname;
    // Compares everything before the inner command; the command itself is checked word by word
    // below.
    QCOMPARE(launches[0].argv.mid(0, 6),
        (QStringList { "xfce4-terminal", "--disable-server", "-T", "Generate SSH Keys: " + alias, "--hold", "-e" }));
    const QString key = fixture.home() + QStringLiteral("/.ssh/") + alias;
    const QStringList keygen = { "ssh-keygen", "-t", "rsa", "-b", "4096", "-C", machineName(), "-f", key };
    QCOMPARE(launches[0].inner, keygen);
    QCOMPARE(launches[0].ran, keygen);
    // Guards against an empty host name, which would still match when both sides of the comparison
    // are built from it.
    QVERIFY(!machineName().isEmpty());
    QVERIFY2(!QFileInfo::exists(injectionTarget()), "an injected command ran");
}

void TestTerminalActions::generateKeyMakesTheKeyFolder_data()
{
    // The umask in force while the action runs; the column "present" says what lies at ~/.ssh.
    QTest::addColumn<int>("umask");
    QTest::addColumn<QString>("present"); // what lies at ~/.ssh: "nothing", "folder" or "file"

    QTest::newRow("no folder, umask 022") << 022 << "nothing";
    QTest::newRow("no folder, umask 0") << 0 << "nothing";
    QTest::newRow("folder there") << 022 << "folder";
    QTest::newRow("a file in its place") << 022 << "file";
    // This row uses makeUnwritable, so Generate Key must find that it cannot create a file in the
    // folder.
    QTest::newRow("a folder this user cannot write to") << 022 << "read-only folder";
}

// Makes the folder one that this user cannot create files in: by its mode,
// or, for root, whom no mode stops, by mounting it read-only in the mount
// namespace of its own that ctest gives this test (KESTRUNE_TEST_OWN_MOUNTS).
// Returns the reason a write then fails with, or an empty string (and skips).
static QString makeUnwritable(const QString &folder)
{
    // Encoded once, since both the chmod path and the mount path need the local byte form.
    const QByteArray path = QFile::encodeName(folder);
    // A mode of 0500 leaves the owner read and search rights but no write right. The EACCES text
    // is what the application's refusal message is expected to include.
    if (::geteuid() != 0) {
        ::chmod(path.constData(), 0500);
        return QString::fromLocal8Bit(std::strerror(EACCES));
    }
    // Root without a mount namespace of its own gets the empty string, and the caller then skips
    // the row.
    if (qEnvironmentVariableIsEmpty("KESTRUNE_TEST_OWN_MOUNTS"))
        return {};
    // A remount with MS_RDONLY acts on a mount point, so the folder is first bind-mounted onto
    // itself and then remounted read-only. Either failure ends the whole run through qFatal.
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0
        || ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        qFatal("cannot mount %s read-only: %s", path.constData(), std::strerror(errno));
    // The EROFS text is what a write into the read-only mount fails with.
    return QString::fromLocal8Bit(std::strerror(EROFS));
}

void TestTerminalActions::jumpHostReachesEveryActionThatReachesTheHost_data()
{
    QTest::addColumn<QString>("jumpHost"); // "(no field)": a form without the field
    QTest::addColumn<QString>("asSshPrintsIt"); // ssh -G's proxyjump for it; empty: none
    // With no jump host, ssh -G prints no proxyjump line, and sshResolve is expected to give an
    // empty value.
    QTest::newRow("the field empty") << ""
                                     << "";
    QTest::newRow("a form without the field") << "(no field)"
                                              << "";
    QTest::newRow("one hop") << "bastion"
                             << "bastion";
    QTest::newRow("user@host:port") << "jo@b.example.org:2222"
                                    << "jo@b.example.org:2222";
    QTest::newRow("two hops") << "bastion,jo@[2001:db8::1]:22"
                              << "bastion,jo@[2001:db8::1]:22";
    QTest::newRow("an ssh:// address") << "ssh://jo@b:22"
                                       << "jo@b:22";
}

// The same vectors as without a jump host, with one pair added; the titles,
// names and paths stay, and actions that do not reach the host ignore it.
void TestTerminalActions::jumpHostReachesEveryActionThatReachesTheHost()
{
    QFETCH(QString, jumpHost);
    QFETCH(QString, asSshPrintsIt);
    // Created before reopenWindow and held to the end of the test, so the window reopened from the
    // forms lacks the jump host label and field, as the next check confirms.
    std::unique_ptr<FormsWithout> forms;
    if (jumpHost == QLatin1String("(no field)")) {
        forms = std::make_unique<FormsWithout>(QString(), QStringList { "label_jumpHost", "lineEdit_jumpHost" });
        fixture.reopenWindow();
        QVERIFY(!fixture.dialog()->findChild<QLineEdit *>(QStringLiteral("lineEdit_jumpHost")));
        // Cleared, so that no "-J" or ProxyJump is expected for this row.
        jumpHost.clear();
    } else {
        fixture.lineEdit("lineEdit_jumpHost")->setText(jumpHost);
    }
    // ssh itself takes the value as a jump host.
    QProcess ssh;
    ssh.start(QStringLiteral("/usr/bin/ssh"),
        QStringList { "-G", "-F", "/dev/null" } + (jumpHost.isEmpty() ? QStringList() : QStringList { "-J", jumpHost })
            + QStringList { "x" });
    QVERIFY(ssh.waitForFinished(10000));
    QCOMPARE(ssh.exitCode(), 0);
    const QStringList printed = QString::fromUtf8(ssh.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(printed.filter(QRegularExpression(QStringLiteral("^proxyjump "))),
        asSshPrintsIt.isEmpty() ? QStringList() : QStringList { "proxyjump " + asSshPrintsIt });

    // The ssh commands take the jump host as "-J", while ssh-copy-id gets it as the option
    // "ProxyJump=" through "-o".
    const QStringList jump = jumpHost.isEmpty() ? QStringList() : QStringList { "-J", jumpHost };
    const QStringList jumpOption = jumpHost.isEmpty() ? QStringList() : QStringList { "-o", "ProxyJump=" + jumpHost };
    writeKey(QStringLiteral("alice-gateway"));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Nine clicks give eight launches: Write Config starts nothing. Indices 0 to 7 are Connect,
    // Generate Key, Send Key, Test Keys, Test Config, View Config, Edit Config and the menu.
    for (const char *action : { "pushButton_connectSsh", "pushButton_generateKey", "pushButton_sendKey",
             "pushButton_testKeys", "pushButton_writeConfig", "pushButton_testConfig", "pushButton_viewConfig",
             "pushButton_editConfig", "pushButton_connectionsMenu" })
        fixture.click(action);
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 8);
    const QString key = fixture.home() + QStringLiteral("/.ssh/alice-gateway");
    const QString entry = fixture.home() + QStringLiteral("/.ssh/config.d/alice-gateway");
    // Titles are checked for the first six launches. Edit Config has no terminal, and the menu's
    // vector is checked through its inner command.
    const QStringList titles
        = { "SSH: alice@gateway", "Generate SSH Keys: alice-gateway", "Send SSH Key: alice-gateway",
              "Send SSH Key: alice-gateway", "SSH: alice-gateway", "View SSH Config File: " + entry };
    for (int i = 0; i < titles.size(); ++i)
        QCOMPARE(launches[i].argv.value(3), titles[i]);
    // The "-J" pair goes right after "ssh" and before the port, leaving the rest of the vector as
    // it is without a jump host.
    QCOMPARE(launches[0].ran, (QStringList { "ssh" } + jump + QStringList { "-p", "922", "alice@gateway" }));
    // Generating a key does not reach the host, so it must take no jump host.
    QCOMPARE(
        launches[1].ran, (QStringList { "ssh-keygen", "-t", "rsa", "-b", "4096", "-C", machineName(), "-f", key }));
    QCOMPARE(launches[2].ran,
        (QStringList { "ssh-copy-id", "-i", key } + jumpOption
            + QStringList { "-o",
                "PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey", "-p",
                "922", "alice@gateway" }));
    QCOMPARE(launches[3].ran,
        (QStringList { "ssh", "-v" } + jump
            + QStringList { "-p", "922", "-o", "IdentitiesOnly=yes", "-o", "PreferredAuthentications=publickey", "-o",
                "AddKeysToAgent=no", "-i", key, "alice@gateway" }));
    // Test Config and View Config pass only the alias or the file, so the jump host reaches them
    // through the entry rather than their arguments.
    QCOMPARE(launches[4].ran, (QStringList { "ssh", "alice-gateway" }));
    QCOMPARE(launches[5].ran, (QStringList { "cat", entry }));
    QCOMPARE(launches[6].argv, (QStringList { "gedit", "--standalone", entry }));
    QCOMPARE(launches[7].inner, QStringList { fixture.home() + "/bin/kestrune-menu.sh" });

    // The entry goes through the jump host too, and ssh reads it so.
    QByteArray expected = "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n";
    if (!jumpHost.isEmpty())
        expected += "    ProxyJump " + jumpHost.toUtf8() + "\n";
    expected += "    IdentityFile " + QFile::encodeName(key) + "\n    IdentitiesOnly yes\n";
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway")), expected);
    QString error;
    const Resolution resolved = sshResolve(entry, QStringLiteral("alice-gateway"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(resolved.value(QStringLiteral("proxyjump")), asSshPrintsIt);
}

void TestTerminalActions::refusedJumpHostStartsAndWritesNothing_data()
{
    // The column "problem" holds the exact text the notice must show for the refused value.
    QTest::addColumn<QString>("jumpHost");
    QTest::addColumn<QString>("problem"); // empty: the check leaves the value to ssh
    QTest::newRow("white space") << "bastion other"
                                 << "The jump host contains white space, which would split it in two.";
    QTest::newRow("a tab") << "bastion\tother"
                           << "The jump host contains white space, which would split it in two.";
    // The line break would otherwise begin a ProxyCommand line in a written entry.
    QTest::newRow("a line break") << "bastion\nProxyCommand x"
                                  << "The jump host contains white space, which would split it in two.";
    QTest::newRow("a control character") << "bas\u0001tion"
                                         << "The jump host contains a control character, which no host name holds.";
    QTest::newRow("a double quote")
        << "\"bastion\""
        << "The jump host contains a quote or a backslash, which ssh would read as quoting.";
    QTest::newRow("a single quote")
        << "bas'tion"
        << "The jump host contains a quote or a backslash, which ssh would read as quoting.";
    QTest::newRow("a backslash") << "bas\\tion"
                                 << "The jump host contains a quote or a backslash, which ssh would read as quoting.";
    // The value uses "@" instead of "/", since it tests the leading dash, not the path.
    QTest::newRow("a leading dash") << "-oProxyCommand=touch@pwned"
                                    << "The jump host begins with \"-\", which ssh would take for an option.";
    QTest::newRow("an empty hop")
        << "a,,b"
        << "The jump host has an empty hop: a comma at its start or end, or two commas in a row.";
    QTest::newRow("a trailing comma")
        << "a,"
        << "The jump host has an empty hop: a comma at its start or end, or two commas in a row.";
    // In an entry, ssh expands % tokens in the jump host, so the value would not reach it as
    // typed.
    QTest::newRow("a % token, which the command it becomes expands")
        << "b%h"
        << "The jump host contains \"%\", which ssh would not pass on as typed: it belongs in no host name.";
    QTest::newRow("a #, which ends the value")
        << "b#c"
        << "The jump host contains \"#\", which ssh would not pass on as typed: it belongs in no host name.";
    QTest::newRow("a shell character")
        << "b;touch"
        << "The jump host contains \";\", which ssh would not pass on as typed: it belongs in no host name.";
    QTest::newRow("a wildcard")
        << "b*"
        << "The jump host contains \"*\", which ssh would not pass on as typed: it belongs in no "
           "host name.";
    // The check passes it, and ssh refuses it in the terminal: a port that is no number.
    QTest::newRow("ssh is the judge") << "bastion:x1"
                                      << "";
}

void TestTerminalActions::refusedJumpHostStartsAndWritesNothing()
{
    QFETCH(QString, jumpHost);
    QFETCH(QString, problem);
    QProcess ssh;
    // ssh's own verdict on the value is taken for every row, but it is used only by the row that
    // the check lets through.
    ssh.start(QStringLiteral("/usr/bin/ssh"), { "-G", "-F", "/dev/null", "-J", jumpHost, "x" });
    QVERIFY(ssh.waitForFinished(10000));
    fixture.lineEdit("lineEdit_jumpHost")->setText(jumpHost);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    const QString statusBefore = fixture.status();
    // Both Connect and Write Config are tried with the same value, so the refusal must stop a
    // launch and a write alike.
    fixture.click("pushButton_connectSsh");
    fixture.click("pushButton_writeConfig");
    // The value passed the check: Connect starts ssh with "-J", and Write Config does not raise
    // the count of launches above one. ssh refuses the port "x1" itself, with "Invalid -J
    // argument".
    if (problem.isEmpty()) {
        QCOMPARE(fixture.launches().size(), 1);
        QCOMPARE(fixture.launches()[0].ran, (QStringList { "ssh", "-J", jumpHost, "-p", "922", "alice@gateway" }));
        QVERIFY2(ssh.exitCode() != 0, "ssh takes the value");
        QVERIFY2(ssh.readAllStandardError().contains("Invalid -J argument"), "ssh refuses it otherwise");
        return;
    }
    // A refused value starts nothing, writes no entry and leaves the status line alone. Instead,
    // exactly one notice is open, and its problem label holds the expected text.
    QCOMPARE(fixture.launches().size(), 0);
    QVERIFY(!QFileInfo::exists(fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"))));
    QCOMPARE(fixture.status(), statusBefore);
    const QList<QWidget *> notices = fixture.openDialogsWith("pushButton_userHostname");
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first()->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems"))->text(), problem);
}

void TestTerminalActions::generateKeyMakesTheChosenType_data()
{
    // The item to choose in the key type box; -1 means a form without the box.
    QTest::addColumn<int>("item"); // of the key type box; -1: a form without the box
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("type");
    QTest::newRow("RSA 4096, the first item") << 0 << "RSA 4096" << QStringList { "-t", "rsa", "-b", "4096" };
    QTest::newRow("Ed25519") << 1 << "Ed25519" << QStringList { "-t", "ed25519" };
    QTest::newRow("Ed25519 on a security key")
        << 2 << "Ed25519 on a security key (FIDO2)" << QStringList { "-t", "ed25519-sk" };
    // Without the box, Generate Key uses RSA 4096, the same as the first item.
    QTest::newRow("a form without the box") << -1 << "" << QStringList { "-t", "rsa", "-b", "4096" };
}

// The type changes what ssh-keygen makes, and nothing else: the key path,
// the title, and what Send Key and Test Keys run stay as they are.
void TestTerminalActions::generateKeyMakesTheChosenType()
{
    QFETCH(int, item);
    QFETCH(QString, text);
    QFETCH(QStringList, type);
    std::unique_ptr<FormsWithout> forms;
    if (item < 0) {
        // Held to the end of the test, so the reopened window lacks the key type label and box, as
        // the check confirms.
        forms = std::make_unique<FormsWithout>(QString(), QStringList { "label_keyType", "comboBox_keyType" });
        fixture.reopenWindow();
        QVERIFY(!fixture.dialog()->findChild<QComboBox *>(QStringLiteral("comboBox_keyType")));
    } else {
        auto *box = fixture.dialog()->findChild<QComboBox *>(QStringLiteral("comboBox_keyType"));
        QVERIFY(box);
        // The box must hold three items and start at the first one, RSA 4096.
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentIndex(), 0);
        box->setCurrentIndex(item);
        QCOMPARE(box->currentText(), text);
        // Each type carries a tooltip, so the row also checks that the chosen item's tooltip is
        // not empty.
        QVERIFY(!box->itemData(item, Qt::ToolTipRole).toString().isEmpty());
    }
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_generateKey");
    // The key files are written only after Generate Key, so that Send Key and Test Keys find a key
    // to use.
    writeKey(QStringLiteral("alice-gateway"));
    fixture.click("pushButton_sendKey");
    fixture.click("pushButton_testKeys");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 3);
    const QString key = fixture.home() + QStringLiteral("/.ssh/alice-gateway");
    QCOMPARE(launches[0].argv.value(3), QStringLiteral("Generate SSH Keys: alice-gateway"));
    // For example, the Ed25519 row expects "ssh-keygen -t ed25519 -C MACHINE -f key", with no "-b"
    // pair.
    const QStringList keygen = QStringList { "ssh-keygen" } + type + QStringList { "-C", machineName(), "-f", key };
    QCOMPARE(launches[0].ran, keygen);
    // Send Key and Test Keys must run exactly as in the other tests, whatever type was chosen.
    QCOMPARE(launches[1].ran,
        (QStringList { "ssh-copy-id", "-i", key, "-o",
            "PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey", "-p", "922",
            "alice@gateway" }));
    QCOMPARE(launches[2].ran,
        (QStringList { "ssh", "-v", "-p", "922", "-o", "IdentitiesOnly=yes", "-o", "PreferredAuthentications=publickey",
            "-o", "AddKeysToAgent=no", "-i", key, "alice@gateway" }));
}

// ssh-keygen makes ~/.ssh itself only where $HOME is the home of the password
// database; under any other home its key could not be saved.
void TestTerminalActions::generateKeyMakesTheKeyFolder()
{
    QFETCH(int, umask);
    QFETCH(QString, present);
    // The key folder under the fixture's home; each row decides what lies there before Generate
    // Key runs.
    const QString folder = fixture.homePath(QStringLiteral(".ssh"));
    QString refusal;
    if (present == QLatin1String("read-only folder")) {
        QVERIFY(QDir().mkpath(folder));
        refusal = makeUnwritable(folder);
        // An empty reason means root outside a mount namespace of its own, where nothing would
        // stop the write.
        if (refusal.isEmpty())
            KESTRUNE_SKIP("root may write to any folder; ctest runs this row again in a mount namespace of its own");
    } else if (present == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(folder));
        // Set to 0750, so that the final check can tell whether the existing folder kept its own
        // mode.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    } else if (present == QLatin1String("file")) {
        // A regular file in place of the folder, which Generate Key must leave untouched.
        fixture.writeFile(QStringLiteral(".ssh"), "not a folder\n");
    }
    fixture.fill(QStringLiteral("carol"), QStringLiteral("gateway"), QStringLiteral("22"));
    const QString statusBefore = fixture.status();
    // The umask changes only around the click, so anything the application creates then is made
    // under the row's mask. The previous mask is put back right away.
    const mode_t previous = ::umask(mode_t(umask));
    fixture.click("pushButton_generateKey");
    ::umask(previous);

    if (present == QLatin1String("file")) {
        // The status names the path that is not a folder; nothing is launched, and the file keeps
        // its contents.
        QCOMPARE(fixture.status(), QStringLiteral("Not generated: %1 is not a folder.").arg(folder));
        QCOMPARE(fixture.launches().size(), 0);
        QCOMPARE(fixture.readFile(QStringLiteral(".ssh")), QByteArray("not a folder\n"));
        return;
    }
    if (!refusal.isEmpty()) {
        ::umount(QFile::encodeName(folder).constData());
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        // For example, as a user that is not root: "Not generated: cannot write to the folder
        // HOME/.ssh: " followed by the EACCES text and a full stop.
        QCOMPARE(
            fixture.status(), QStringLiteral("Not generated: cannot write to the folder %1: %2.").arg(folder, refusal));
        QCOMPARE(fixture.launches().size(), 0);
        return;
    }
    // When the folder can be used, the status stays unchanged and ssh-keygen is launched.
    QCOMPARE(fixture.status(), statusBefore);
    QCOMPARE(fixture.launches().size(), 1);
    // Index 8 is the "-f" value: the words at 0 to 7 are ssh-keygen, -t, rsa, -b, 4096, -C, the
    // machine name and -f.
    QCOMPARE(fixture.launches()[0].ran.value(8), folder + QStringLiteral("/carol-gateway"));
    QVERIFY(QFileInfo(folder).isDir());
    // A folder that was there keeps its mode.
    QCOMPARE(modeOf(folder), present == QLatin1String("folder") ? mode_t(0750) : mode_t(0700));
}

void TestTerminalActions::realKeyGeneratorSavesTheKeyUnderAnotherHome()
{
    // The real ssh-keygen, run by the stand-in terminal, under a $HOME that is
    // not the account's home. It reads its empty passphrase from standard
    // input (/dev/null) where there is neither a terminal nor a display.
    QTemporaryDir terminalOnly;
    // PATH holds only the directory with this xfce4-terminal link, followed by the system
    // directories. The link is therefore the terminal that the action starts, and ssh-keygen comes
    // from /usr/bin or /bin.
    QVERIFY(QFile::link(QStringLiteral(STANDIN_DIR "/xfce4-terminal"), terminalOnly.filePath("xfce4-terminal")));
    qputenv("PATH", QFile::encodeName(terminalOnly.path()) + ":/usr/bin:/bin");
    // DISPLAY is saved and removed only for the click, then set again if it had a value.
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    fixture.fill(QStringLiteral("carol"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_generateKey");
    if (!display.isEmpty())
        qputenv("DISPLAY", display);

    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    // An empty execError means the terminal managed to execute ssh-keygen.
    QCOMPARE(launches[0].execError, QString());
    const QString key = fixture.homePath(QStringLiteral(".ssh/carol-gateway"));
    QVERIFY2(QFileInfo(key).isFile() && QFileInfo(key + QStringLiteral(".pub")).isFile(), "ssh-keygen saved no key");
    QFile publicKey(key + QStringLiteral(".pub"));
    QVERIFY(publicKey.open(QIODevice::ReadOnly));
    const QByteArray line = publicKey.readAll().trimmed();
    // The default type gives an "ssh-rsa " line, and it must end with the machine name passed
    // after "-C".
    QVERIFY2(line.startsWith("ssh-rsa ") && line.endsWith(" " + machineName().toUtf8()), line.constData());
}

void TestTerminalActions::sendKeyUsesTheFormsPort()
{
    writeKey(QStringLiteral("alice-gateway"));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    fixture.click("pushButton_sendKey");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    const QString key = fixture.home() + QStringLiteral("/.ssh/alice-gateway");
    // Puts publickey last, so the first login, which copies the key, uses a password.
    const QString passwordFirst
        = QStringLiteral("PreferredAuthentications=keyboard-interactive,password,gssapi-with-mic,hostbased,publickey");
    // The vector is checked quoted, as the terminal receives it, and also as the words that ran.
    QCOMPARE(launches[0].argv,
        terminalArguments(QStringLiteral("Send SSH Key: alice-gateway"),
            QStringLiteral("'ssh-copy-id' '-i' '%1' '-o' '%2' '-p' '922' 'alice@gateway'").arg(key, passwordFirst)));
    QCOMPARE(
        launches[0].ran, (QStringList { "ssh-copy-id", "-i", key, "-o", passwordFirst, "-p", "922", "alice@gateway" }));
}

void TestTerminalActions::testKeysLogsInWithTheKeyAlone()
{
    writeKey(QStringLiteral("alice-gateway"));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Send Key runs first, so the two launches can be compared: index 0 is Send Key and index 1 is
    // Test Keys.
    fixture.click("pushButton_sendKey");
    fixture.click("pushButton_testKeys");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 2);
    const QString key = fixture.home() + QStringLiteral("/.ssh/alice-gateway");
    QCOMPARE(launches[1].argv.value(3), QStringLiteral("Send SSH Key: alice-gateway"));
    QCOMPARE(launches[1].ran,
        (QStringList { "ssh", "-v", "-p", "922", "-o", "IdentitiesOnly=yes", "-o", "PreferredAuthentications=publickey",
            "-o", "AddKeysToAgent=no", "-i", key, "alice@gateway" }));
    // The key, port and destination that Send Key used.
    QCOMPARE(launches[0].ran.value(2), key);
    // From index 5, Send Key gives "-p", "922" and the destination: 0 to 4 are ssh-copy-id, -i,
    // the key, -o and the authentication option.
    QCOMPARE(launches[0].ran.mid(5), (QStringList { "-p", "922", "alice@gateway" }));
}

void TestTerminalActions::missingKeyStartsNothing_data()
{
    QTest::addColumn<QString>("present"); // what lies at ~/.ssh/alice-gateway*
    QTest::addColumn<QString>("action");

    // Four states for each of two actions give eight rows; addRow fills "%s" with the button's
    // name.
    for (const char *action : { "pushButton_sendKey", "pushButton_testKeys" }) {
        QTest::addRow("no key, %s", action) << "nothing" << action;
        QTest::addRow("only the public half, %s", action) << "public" << action;
        QTest::addRow("a folder at the key path, %s", action) << "folder" << action;
        QTest::addRow("a dangling link at the key path, %s", action) << "dangling" << action;
    }
}

void TestTerminalActions::missingKeyStartsNothing()
{
    QFETCH(QString, present);
    QFETCH(QString, action);
    const QString key = fixture.homePath(QStringLiteral(".ssh/alice-gateway"));
    // In every state, no regular private key file exists at the key path: only the public half, a
    // folder, or a link to a file that does not exist.
    if (present == QLatin1String("public"))
        fixture.writeFile(QStringLiteral(".ssh/alice-gateway.pub"), "public key\n");
    else if (present == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(key));
    else if (present == QLatin1String("dangling"))
        QVERIFY(QDir().mkpath(fixture.homePath(QStringLiteral(".ssh"))) && QFile::link(key + "-gone", key));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click(qPrintable(action));
    // Each state gives the same message, and no launch starts.
    QCOMPARE(fixture.status(), QStringLiteral("Key file not found."));
    QCOMPARE(fixture.launches().size(), 0);
}

void TestTerminalActions::linkToAKeyCounts()
{
    fixture.writeFile(QStringLiteral("keys/real"), "private key\n");
    QVERIFY(QDir().mkpath(fixture.homePath(QStringLiteral(".ssh"))));
    // The private key is reached through a symbolic link to a regular file.
    QVERIFY(QFile::link(
        fixture.homePath(QStringLiteral("keys/real")), fixture.homePath(QStringLiteral(".ssh/alice-gateway"))));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_testKeys");
    QCOMPARE(fixture.launches().size(), 1);
    // The link counts as a key, so Test Keys launches and does not report a missing key.
    QVERIFY(fixture.status() != QStringLiteral("Key file not found."));
}

void TestTerminalActions::failedSendKeyMovesSavedEntryActionsToTheNewAlias()
{
    // First an entry is saved for alice-gateway.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QCOMPARE(fixture.status(),
        QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway")));

    // The form now names bob at other, so Send Key and Test Config look for bob-other's key and
    // entry, not for the saved alice-gateway ones.
    fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
    fixture.click("pushButton_sendKey");
    QCOMPARE(fixture.status(), QStringLiteral("Key file not found."));
    fixture.click("pushButton_testConfig");
    QCOMPARE(fixture.status(), QStringLiteral("Config file not found."));
    // Neither action starts anything while the new alias has no key or entry.
    QCOMPARE(fixture.launches().size(), 0);
}

void TestTerminalActions::statusMessageStaysAcrossSilentActions()
{
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_sendKey");
    // This message is set first, then four actions run that report nothing.
    QCOMPARE(fixture.status(), QStringLiteral("Key file not found."));
    fixture.click("pushButton_connectSsh");
    fixture.click("pushButton_connectionsMenu");
    fixture.click("pushButton_generateKey");
    fixture.click("pushButton_about");
    QCOMPARE(fixture.status(), QStringLiteral("Key file not found."));
    // Connect, the menu and Generate Key each launch once; About adds no launch, and the message
    // stays.
    QCOMPARE(fixture.launches().size(), 3);
}

// Open Tunnel runs the tunnel that Write Config wrote with the forwards,
// under its alias, so that the entry's key and jump host are used; without
// the entry, or with an entry that has no tunnel, it starts nothing.
void TestTerminalActions::openTunnelOpensTheForwardsWriteConfigSaved()
{
    auto *forwards = fixture.lineEdit("lineEdit_forwards");
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Before Write Config there is no entry for the tunnel to come from.
    fixture.click("pushButton_openTunnel");
    QCOMPARE(fixture.status(), QStringLiteral("Config file not found."));
    fixture.click("pushButton_writeConfig");
    fixture.click("pushButton_openTunnel");
    // An entry written with an empty Forwards field holds no tunnel, so Open Tunnel starts
    // nothing.
    QCOMPARE(fixture.status(), QStringLiteral("This entry holds no forwards: fill in Forwards, then Write Config."));
    QCOMPARE(fixture.launches().size(), 0);

    // A forward that ssh would not read as typed writes nothing.
    const QByteArray plain = fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway"));
    forwards->setText(QStringLiteral("-L 5432:db:5432 -L 99999:db:5432"));
    fixture.click("pushButton_writeConfig");
    // The first refused forward is named, and the whole write is stopped, including the valid "-L
    // 5432:db:5432".
    QCOMPARE(fixture.status(),
        QStringLiteral("Not saved: \"-L 99999:db:5432\" has a port that is not a number from 1 to 65535."));
    // A refused write opens no confirmation.
    QVERIFY(fixture.openDialogsWith("buttonBox_configWindow").isEmpty());
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway")), plain);

    fixture.lineEdit("lineEdit_jumpHost")->setText(QStringLiteral("bastion"));
    forwards->setText(QStringLiteral("-L 5432:localhost:5432 -D 1080"));
    fixture.click("pushButton_writeConfig");
    // A write with forwards asks for confirmation first; the entry is written only after Ok is
    // clicked.
    const QList<QWidget *> confirmations = fixture.openDialogsWith("buttonBox_configWindow");
    QCOMPARE(confirmations.size(), 1);
    QTest::mouseClick(confirmations.first()
                          ->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"))
                          ->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    // Lets the write that follows Ok finish before the status and the file are read.
    fixture.waitUntilIdle();
    const QString path = fixture.homePath(QStringLiteral(".ssh/config.d/alice-gateway"));
    // Only the start of the status is compared, since it may go on past the path.
    QVERIFY2(fixture.status().startsWith(QStringLiteral("Saved to ") + path), qPrintable(fixture.status()));
    // The tunnel gets a Host block of its own under the "-tunnel" alias, with the same host, user,
    // port and jump host. "-L 5432:localhost:5432" becomes "LocalForward 5432 localhost:5432", and
    // "-D 1080" becomes "DynamicForward 1080". SessionType none and ExitOnForwardFailure yes are
    // added to the tunnel's block only.
    QCOMPARE(fixture.readFile(QStringLiteral(".ssh/config.d/alice-gateway")),
        QByteArray("Host alice-gateway\n"
                   "    Hostname gateway\n"
                   "    User alice\n"
                   "    Port 922\n"
                   "    ProxyJump bastion\n"
                   "\n"
                   "Host alice-gateway-tunnel\n"
                   "    Hostname gateway\n"
                   "    User alice\n"
                   "    Port 922\n"
                   "    ProxyJump bastion\n"
                   "    SessionType none\n"
                   "    ExitOnForwardFailure yes\n"
                   "    LocalForward 5432 localhost:5432\n"
                   "    DynamicForward 1080\n"));

    // The form may name the entry or not: the tunnel is the entry's.
    fixture.fill(QString(), QString(), QStringLiteral("922"));
    // With the user and host fields cleared, the tunnel still comes from the saved entry, under
    // the alias in the title.
    fixture.click("pushButton_openTunnel");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 1);
    QCOMPARE(launches[0].argv,
        terminalArguments(QStringLiteral("Tunnel: alice-gateway"), QStringLiteral("'ssh' 'alice-gateway-tunnel'")));
    // ssh receives only the tunnel alias, so it takes the forwards, port and jump host from the
    // entry.
    QCOMPARE(launches[0].ran, (QStringList { "ssh", "alice-gateway-tunnel" }));
}

KESTRUNE_TEST_MAIN(TestTerminalActions)
#include "tst_terminalactions.moc"
