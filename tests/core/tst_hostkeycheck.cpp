// The host key check alone, on stand-ins for ssh (tests/standins/
// hostkey-ssh.sh) and a recording real ssh-keygen: the exact argument vector
// of every run, the verdicts, the time limit, the temporary folder, and the
// trust that rewrites the user's file.

#include "core/hostkeys/hostkeycheck.h"
#include "core/system/datafiles.h"
#include "lib/files.h"
#include "lib/hostkeystandins.h"
#include "lib/processes.h"
#include "lib/skip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Wraps writeTestFile in QVERIFY2 so that a failed write is recorded as a failure of the running
// test, with the path as the message. Because QVERIFY2 returns only from this helper, the calling
// test goes on after such a failure, and its next comparison fails instead.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY2(writeTestFile(path, content), qPrintable(path));
}

} // namespace

// Tests HostKeyCheck end to end. Each test gets empty HOME, record and temporary folders from
// init(). The keys are made once in initTestCase() and are written into the host's offers file and
// the known-hosts files as each test needs.
class TestHostKeyCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyRunIsAsked_data();
    void everyRunIsAsked();
    void verdicts_data();
    void verdicts();
    void hostThatNeverAnswersIsGivenUp();
    void nothingIsLeftInTheTemporaryFolder();
    void trustReplacesTheKeyLinesAlone();
    void trustTakesOnlyAnOfferedKey();
    void everyHopReadsTheSafeguardsFirst();
    void namesAndFilesThatCannotBeTrusted_data();
    void namesAndFilesThatCannotBeTrusted();
    void failuresOfTheChecksOwnAreNotSshs();
    void aCertificateOfATrustedAuthorityIsItsOwnVerdict();

private:
    // The argument vectors recorded, in call order, program name first.
    QList<QStringList> calls() const;
    // Runs a check of the destination to its end.
    HostKeyReport check(const QStringList &destination, int timeLimitMs = 20000);
    // Maps a path into the current test's HOME folder. It only works between init() and cleanup(),
    // because cleanup() resets homeDir.
    QString home(const QString &path) const { return homeDir->filePath(path); }
    // A host key, as "TYPE BASE64", and its fingerprint.
    QByteArray makeKey(const QString &type, QString *fingerprint);

    // homeDir, recordDir and tempDir are made again in init() and reset in cleanup(). Resetting a
    // QTemporaryDir removes it with its contents, so no test sees another test's files or recorded
    // calls.
    std::unique_ptr<QTemporaryDir> homeDir;
    std::unique_ptr<QTemporaryDir> recordDir;
    std::unique_ptr<QTemporaryDir> tempDir;
    // Lives for the whole test case and holds the key pairs made by makeKey().
    QTemporaryDir keyDir;
    // PATH, HOME and TMPDIR as they were before the first test, restored in each cleanup().
    QByteArray savedPath;
    QByteArray savedHome;
    QByteArray savedTemp;
    // Two different Ed25519 keys, so that a host can offer a key of a known type that is not the
    // known key.
    QByteArray ed25519;
    QByteArray ed25519New;
    QByteArray rsa;
    // Fingerprints as the second word of ssh-keygen -l's output, compared with report.offered in
    // verdicts().
    QString ed25519Fingerprint;
    QString ed25519NewFingerprint;
    QString rsaFingerprint;
};

// Makes a key pair with an empty passphrase: 1024 bits for RSA and 256 for the other types. The
// file name is the type followed by keyDir's current entry count. Each pair adds two files, so
// every call gets a new name.
QByteArray TestHostKeyCheck::makeKey(const QString &type, QString *fingerprint)
{
    const QString file = keyDir.filePath(type + QString::number(QDir(keyDir.path()).count()));
    QProcess keygen;
    keygen.start(
        QStringLiteral("ssh-keygen"), { "-q", "-N", "", "-t", type, "-b", type == "rsa" ? "1024" : "256", "-f", file });
    // The exit status is not checked. A failed run shows up as an empty fingerprint, which
    // initTestCase() checks for the first key.
    keygen.waitForFinished();
    QProcess print;
    print.start(QStringLiteral("ssh-keygen"), { "-l", "-f", file + ".pub" });
    print.waitForFinished();
    *fingerprint = QString::fromLatin1(print.readAllStandardOutput().split(' ').value(1));
    // Keeps only the type and base64 words of the .pub line and drops its comment, so the result
    // can follow a host name on a known-hosts line.
    return readTestFile(file + QStringLiteral(".pub")).split(' ').mid(0, 2).join(' ');
}

// Installs the English translations so that plural messages such as "within 1 second" read as the
// tests expect. It skips the whole test case before any key is made when ssh-keygen is missing.
void TestHostKeyCheck::initTestCase()
{
    // The English plural forms.
    installTranslations(QStringLiteral(KESTRUNE_QM_DIR), QLocale(QLocale::English));
    if (QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")).isEmpty())
        KESTRUNE_SKIP("needs ssh-keygen (package openssh-client)");
    // Saved before init() changes anything, so that cleanup() can restore the values.
    savedPath = qgetenv("PATH");
    savedHome = qgetenv("HOME");
    savedTemp = qgetenv("TMPDIR");
    ed25519 = makeKey(QStringLiteral("ed25519"), &ed25519Fingerprint);
    ed25519New = makeKey(QStringLiteral("ed25519"), &ed25519NewFingerprint);
    rsa = makeKey(QStringLiteral("rsa"), &rsaFingerprint);
    // Also confirms that this ssh-keygen prints SHA256 fingerprints, the form every fingerprint
    // comparison here relies on.
    QVERIFY(ed25519Fingerprint.startsWith(QLatin1String("SHA256:")));
}

// HOME points the user's ~/.ssh into homeDir. HOSTKEY_STANDIN_DIR goes first on PATH, so "ssh" is
// resolved there. HOSTKEY_RECORD_DIR receives each recorded argument vector. TMPDIR places the
// check's temporary folder inside tempDir, where tests can look at it. HOSTKEY_OFFERS names the
// file of keys the host offers.
void TestHostKeyCheck::init()
{
    homeDir = std::make_unique<QTemporaryDir>();
    recordDir = std::make_unique<QTemporaryDir>();
    tempDir = std::make_unique<QTemporaryDir>();
    qputenv("HOME", QFile::encodeName(homeDir->path()));
    qputenv("PATH", QByteArray(HOSTKEY_STANDIN_DIR) + ':' + savedPath);
    qputenv("HOSTKEY_RECORD_DIR", QFile::encodeName(recordDir->path()));
    qputenv("TMPDIR", QFile::encodeName(tempDir->path()));
    qputenv("HOSTKEY_OFFERS", QFile::encodeName(home(QStringLiteral("offers"))));
    // The host offers Ed25519 first, then RSA.
    writeFile(home(QStringLiteral("offers")), ed25519 + '\n' + rsa + '\n');
}

// Runs in the reverse order of init(): first the variables, then the folders. A TMPDIR that was
// set but empty is unset here, because qgetenv returns empty in both cases.
void TestHostKeyCheck::cleanup()
{
    unsetHostKeyStandinVariables();
    qputenv("PATH", savedPath);
    qputenv("HOME", savedHome);
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
    homeDir.reset();
    recordDir.reset();
    tempDir.reset();
}

// Every run recorded since init(), in order, including the runs of earlier checks in the same
// test.
QList<QStringList> TestHostKeyCheck::calls() const
{
    return argvRecords(recordDir->path());
}

// Builds a fresh HostKeyCheck for each call. If finished has already been emitted inside start(),
// the check returns an empty report so that the caller's comparisons fail. This requires the
// signal to come only from the event loop. The wait allows five seconds beyond the check's own
// limit, so a check that keeps its limit never hits this wait.
HostKeyReport TestHostKeyCheck::check(const QStringList &destination, int timeLimitMs)
{
    HostKeyCheck hostKeyCheck(nullptr, timeLimitMs);
    QSignalSpy finished(&hostKeyCheck, &HostKeyCheck::finished);
    hostKeyCheck.start(destination);
    // Nothing comes before the event loop runs.
    if (!finished.isEmpty())
        return HostKeyReport();
    if (!finished.wait(timeLimitMs + 5000))
        return HostKeyReport();
    // The report is the first argument of the first finished emission.
    return finished.at(0).at(0).value<HostKeyReport>();
}

void TestHostKeyCheck::everyRunIsAsked_data()
{
    // Each row gives the known-hosts content of the user's file and the system's file. The markers
    // #RSA# and #ED# stand for the keys made in initTestCase().
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QByteArray>("systemFile");
    QTest::addColumn<QStringList>("destination");
    QTest::addColumn<QStringList>("askedFor"); // a probe each, "" where ssh chooses
    // Nothing known: a single probe without HostKeyAlgorithms, so ssh picks the type.
    QTest::newRow("nothing known") << QByteArray() << QByteArray() << QStringList { "-p", "922", "alice@gateway" }
                                   << QStringList { "" };
    // Only an RSA key is known, so the one probe asks for the RSA signature algorithms alone. The
    // jump host adds no probe of its own.
    QTest::newRow("an RSA key known, through a jump host")
        << QByteArray("[gateway]:922 #RSA#\n") << QByteArray()
        << QStringList { "-p", "922", "-J", "bastion", "alice@gateway" } << QStringList { "rsa-sha2-512,rsa-sha2-256" };
    // One probe per known type, in the order the keys are found: the user's file (RSA) before the
    // system's file (Ed25519). The comment line is skipped.
    QTest::newRow("both types known, one of them in the system's file")
        << QByteArray("# mine\n[gateway]:922 #RSA#\n") << QByteArray("[gateway]:922 #ED#\n")
        << QStringList { "-p", "922", "alice@gateway" } << QStringList { "rsa-sha2-512,rsa-sha2-256", "ssh-ed25519" };
    // On port 22 the name is plain "gateway". The db1 key does not match it, so this row behaves
    // like "nothing known".
    QTest::newRow("port 22, a key of another host known")
        << QByteArray("db1 #ED#\n") << QByteArray() << QStringList { "-p", "22", "alice@gateway" }
        << QStringList { "" };
}

// Checks the name and files in the report, and every recorded run word for word: first ssh -G,
// then one ssh-keygen lookup per file that exists, then the probes.
void TestHostKeyCheck::everyRunIsAsked()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, systemFile);
    QFETCH(QStringList, destination);
    QFETCH(QStringList, askedFor);
    const QString userPath = home(QStringLiteral(".ssh/known_hosts"));
    const QString systemPath = home(QStringLiteral("ssh_known_hosts"));
    // Only non-empty files are written, so an empty column means the file does not exist and is
    // not searched.
    for (const auto &file : { std::make_pair(userPath, userFile), std::make_pair(systemPath, systemFile) }) {
        if (!file.second.isEmpty())
            writeFile(file.first, QByteArray(file.second).replace("#RSA#", rsa).replace("#ED#", ed25519));
    }
    const HostKeyReport report = check(destination);
    // With -p 922 the name is bracketed with its port, "[gateway]:922". With -p 22 it stays
    // "gateway".
    const QString name
        = destination.at(1) == QLatin1String("22") ? QStringLiteral("gateway") : QStringLiteral("[gateway]:922");
    QCOMPARE(report.name, name);
    QCOMPARE(report.file, userPath);
    // The report names the user's file, and then the other files in this order: known_hosts2
    // beside it, then the system file in HOME.
    QCOMPARE(report.otherFiles, (QStringList { home(QStringLiteral(".ssh/known_hosts2")), systemPath }));

    // The lookups use ssh-keygen -l -F with the name, one file each, the user's file first.
    QList<QStringList> expected { QStringList { "ssh", "-G" } + destination };
    for (const auto &file : { std::make_pair(userPath, userFile), std::make_pair(systemPath, systemFile) }) {
        if (!file.second.isEmpty())
            expected << QStringList { "ssh-keygen", "-l", "-F", name, "-f", file.first };
    }
    const QList<QStringList> recorded = calls();
    // Recorded runs = 1 ssh -G + one lookup per written file + one probe per askedFor entry. For
    // example, the row with both types known gives 1 + 2 + 2 = 5.
    QCOMPARE(recorded.size(), expected.size() + askedFor.size());
    QCOMPARE(recorded.mid(0, expected.size()), expected);
    for (int i = 0; i < askedFor.size(); ++i) {
        const QStringList probe = recorded.at(expected.size() + i);
        // The file ssh writes the offered key to: a private temporary folder's.
        const QString knownFile = probe.value(4).mid(QStringLiteral("UserKnownHostsFile=").size());
        QVERIFY2(knownFile.startsWith(tempDir->path() + QStringLiteral("/kestrune-hostkey-")), qPrintable(knownFile));
        // Every hop reads the check's own configuration, beside that file.
        const QString hopConfig = QFileInfo(knownFile).absolutePath() + QStringLiteral("/ssh_config");
        // Every probe carries the same fixed options in this order. There is no global file and no
        // known-hosts command, so only the temporary file is read. accept-new lets ssh write the
        // offered key there. Every way of logging in is off, with BatchMode, so the probe stops
        // after the key exchange. Connection sharing, forwarding, local and remote commands and a
        // terminal are off too. ConnectTimeout is the default of 10 seconds.
        QStringList vector { "ssh", "-F", hopConfig, "-o", "UserKnownHostsFile=" + knownFile, "-o",
            "GlobalKnownHostsFile=/dev/null", "-o", "KnownHostsCommand=none", "-o", "StrictHostKeyChecking=accept-new",
            "-o", "CheckHostIP=no", "-o", "UpdateHostKeys=no", "-o", "BatchMode=yes", "-o", "PubkeyAuthentication=no",
            "-o", "PasswordAuthentication=no", "-o", "KbdInteractiveAuthentication=no", "-o",
            "HostbasedAuthentication=no", "-o", "GSSAPIAuthentication=no", "-o", "ControlMaster=no", "-o",
            "ControlPath=none", "-o", "ClearAllForwardings=yes", "-o", "PermitLocalCommand=no", "-o",
            "RemoteCommand=none", "-o", "RequestTTY=no", "-o", "LogLevel=INFO", "-o", "ConnectTimeout=10" };
        // HostKeyAlgorithms comes after all the fixed options and only when a type is asked for.
        if (!askedFor.at(i).isEmpty())
            vector << "-o"
                   << "HostKeyAlgorithms=" + askedFor.at(i);
        // The destination words follow unchanged, and "true" ends the vector as the remote
        // command. verdicts() counts probes by this last word.
        vector << destination << "true";
        QCOMPARE(probe, vector);
    }
}

void TestHostKeyCheck::verdicts_data()
{
    // The error column is what ssh prints for every probe, passed through HOSTKEY_ERROR. The
    // offered column lists fingerprints by their markers. The probes column is how many probes the
    // check runs.
    QTest::addColumn<QByteArray>("userFile");
    QTest::addColumn<QByteArray>("offers");
    QTest::addColumn<QString>("error"); // what ssh says to every probe
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("offered"); // fingerprints, by name
    QTest::addColumn<int>("probes");
    // The known Ed25519 key offered first: Trusted after one probe.
    QTest::newRow("the known key") << QByteArray("[gateway]:922 #ED#\n") << QByteArray("#ED#\n#RSA#\n") << QString()
                                   << int(HostKeyReport::Trusted) << QStringList { "#ED#" } << 1;
    QTest::newRow("none known") << QByteArray() << QByteArray("#ED#\n#RSA#\n") << QString()
                                << int(HostKeyReport::NoneKnown) << QStringList { "#ED#" } << 1;
    // The host now offers a new Ed25519 key where the old one is known: Changed, and the new key
    // is reported.
    QTest::newRow("rebuilt") << QByteArray("[gateway]:922 #ED#\n") << QByteArray("#EDNEW#\n#RSA#\n") << QString()
                             << int(HostKeyReport::Changed) << QStringList { "#EDNEW#" } << 1;
    // Ed25519 first, while the RSA key known is still the same.
    QTest::newRow("the known RSA key, while Ed25519 comes first")
        << QByteArray("[gateway]:922 #RSA#\n") << QByteArray("#EDNEW#\n#RSA#\n") << QString()
        << int(HostKeyReport::Trusted) << QStringList { "#RSA#" } << 1;
    // Only RSA is known and the host has only the new Ed25519 key. Two probes are expected, and
    // the only key reported is the new Ed25519 one, judged Changed.
    QTest::newRow("a known type the host no longer has")
        << QByteArray("[gateway]:922 #RSA#\n") << QByteArray("#EDNEW#\n") << QString() << int(HostKeyReport::Changed)
        << QStringList { "#EDNEW#" } << 2;
    // The offered key is both revoked and listed plainly. Revoked wins over the plain line.
    QTest::newRow("revoked") << QByteArray("@revoked [gateway]:922 #ED#\n[gateway]:922 #ED#\n") << QByteArray("#ED#\n")
                             << QString() << int(HostKeyReport::Revoked) << QStringList { "#ED#" } << 1;
    // No key is offered. The verdict is Unreachable, and ssh's message is the report's error.
    QTest::newRow("unreachable") << QByteArray("[gateway]:922 #ED#\n") << QByteArray("#ED#\n")
                                 << "ssh: connect to host gateway port 922: Connection refused"
                                 << int(HostKeyReport::Unreachable) << QStringList {} << 1;
    // The jump host's refusal says why; only the destination's own, which
    // every probe meets, is left out.
    QTest::newRow("a jump host that refuses the login")
        << QByteArray("[gateway]:922 #ED#\n") << QByteArray("#ED#\n")
        << "bob@bastion: Permission denied (publickey).\nConnection closed by UNKNOWN port 65535"
        << int(HostKeyReport::Unreachable) << QStringList {} << 1;
    // A jump host whose own key the user's files do not trust.
    QTest::newRow("a jump host of an unknown key")
        << QByteArray("[gateway]:922 #ED#\n") << QByteArray("#ED#\n")
        << "No ED25519 host key is known for bastion and you have requested strict checking.\nHost key verification "
           "failed.\nConnection closed by UNKNOWN port 65535"
        << int(HostKeyReport::JumpHostUnverified) << QStringList {} << 1;
}

// Replaces the markers, runs one check of "-p 922" and compares the verdict, the offered
// fingerprints in order, the lines ssh wrote, ssh's error lines and the number of probes.
void TestHostKeyCheck::verdicts()
{
    QFETCH(QByteArray, userFile);
    QFETCH(QByteArray, offers);
    QFETCH(QString, error);
    QFETCH(int, verdict);
    QFETCH(QStringList, offered);
    QFETCH(int, probes);
    const auto keys = [this](QByteArray text) {
        return text.replace("#EDNEW#", ed25519New).replace("#ED#", ed25519).replace("#RSA#", rsa);
    };
    if (!userFile.isEmpty())
        writeFile(home(QStringLiteral(".ssh/known_hosts")), keys(userFile));
    writeFile(home(QStringLiteral("offers")), keys(offers));
    // Set only for rows with an error. Otherwise ssh prints nothing for the probes.
    if (!error.isEmpty())
        qputenv("HOSTKEY_ERROR", error.toUtf8());
    const HostKeyReport report = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(int(report.verdict), verdict);
    QStringList fingerprints;
    for (const OfferedKey &key : report.offered)
        fingerprints << key.key.fingerprint;
    // The markers in the expected list become the real fingerprints, in the same order as
    // report.offered.
    offered.replaceInStrings(QStringLiteral("#EDNEW#"), ed25519NewFingerprint)
        .replaceInStrings(QStringLiteral("#ED#"), ed25519Fingerprint)
        .replaceInStrings(QStringLiteral("#RSA#"), rsaFingerprint);
    QCOMPARE(fingerprints, offered);
    // The line ssh wrote for the key, as it wrote it.
    for (const OfferedKey &key : report.offered)
        QVERIFY(key.line.startsWith("[gateway]:922 ssh-"));
    // The error is kept as a list of lines. A two-line message gives two entries.
    QCOMPARE(report.error, error.isEmpty() ? QStringList() : error.split(QLatin1Char('\n')));
    int asked = 0;
    // Only probes end with "true". The ssh -G run ends with the destination, and ssh-keygen runs
    // start differently, so neither is counted.
    for (const QStringList &call : calls())
        asked += call.first() == QLatin1String("ssh") && call.last() == QLatin1String("true");
    QCOMPARE(asked, probes);
}

// With HOSTKEY_HANG set, ssh never answers. A limit of 1000 ms must end the check well within 3
// seconds, with TimedOut and the singular English message.
void TestHostKeyCheck::hostThatNeverAnswersIsGivenUp()
{
    qputenv("HOSTKEY_HANG", "1");
    QElapsedTimer timer;
    timer.start();
    const HostKeyReport report = check({ "-p", "922", "alice@gateway" }, 1000);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(int(report.verdict), int(HostKeyReport::TimedOut));
    QCOMPARE(report.error, QStringList { "The host gave no answer within 1 second." });
    // The probe ended with its session.
    const qint64 pid = readTestFile(recordDir->filePath(QStringLiteral("hanging.pid"))).trimmed().toLongLong();
    QVERIFY(pid > 0);
    QTRY_VERIFY(!isProcessRunning(pid));
    // The connect timeout comes from the time limit in whole seconds: the default gives 10, as in
    // the probes' ConnectTimeout=10, and 1000 ms gives 1.
    HostKeyCheck defaults;
    QCOMPARE(defaults.connectTimeoutSeconds(), 10);
    QCOMPARE(HostKeyCheck(nullptr, 1000).connectTimeoutSeconds(), 1);

    // ssh refusing the destination: not asked, with its message.
    qunsetenv("HOSTKEY_HANG");
    // HOSTKEY_CONFIG_ERROR makes ssh -G fail with this message. No probe is run, the verdict is
    // NotAsked, and the message is the report's error.
    qputenv("HOSTKEY_CONFIG_ERROR", "/home/alice/.ssh/config line 3: Bad configuration option: bogus");
    const HostKeyReport refused = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(int(refused.verdict), int(HostKeyReport::NotAsked));
    QCOMPARE(refused.error, QStringList { "/home/alice/.ssh/config line 3: Bad configuration option: bogus" });
}

void TestHostKeyCheck::nothingIsLeftInTheTemporaryFolder()
{
    // One ordinary check and one hanging check. After either one, the temporary folder must be
    // empty, hidden entries included.
    for (const char *hang : { "0", "1" }) {
        qputenv("HOSTKEY_HANG", hang);
        check({ "-p", "922", "alice@gateway" }, 1000);
        // At least ssh -G and one probe. The records of the first round are still present in the
        // second.
        QVERIFY(calls().size() >= 2);
        QCOMPARE(
            QDir(tempDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
    // The user's files stay as they were: none was made.
    QVERIFY(!QFile::exists(home(QStringLiteral(".ssh"))));
}

// Trusting a changed key removes only the known lines for this name and appends the new line at
// the end. Everything else stays byte for byte: the comment, the revoked line, another host's line
// and a last line without a newline, which gains one. A copy of the earlier file is kept as .old.
void TestHostKeyCheck::trustReplacesTheKeyLinesAlone()
{
    const QString file = home(QStringLiteral(".ssh/known_hosts"));
    // The shared line "[gateway]:922,gw" loses only the first name. The last line ends without a
    // newline.
    const QByteArray before = "# mine\n[gateway]:922 " + ed25519 + "\n@revoked [gateway]:922 " + rsa + "\ndb1 "
                              + ed25519 + "\n[gateway]:922,gw " + rsa + "\nlast " + rsa;
    writeFile(file, before);
    writeFile(home(QStringLiteral("offers")), ed25519New + '\n');
    HostKeyCheck hostKeyCheck;
    QSignalSpy finished(&hostKeyCheck, &HostKeyCheck::finished);
    QSignalSpy saved(&hostKeyCheck, &HostKeyCheck::saved);
    QSignalSpy notSaved(&hostKeyCheck, &HostKeyCheck::notSaved);
    hostKeyCheck.start({ "-p", "922", "alice@gateway" });
    QVERIFY(finished.wait());
    QCOMPARE(int(hostKeyCheck.report().verdict), int(HostKeyReport::Changed));
    QCOMPARE(hostKeyCheck.report().offered.size(), 1);
    hostKeyCheck.trust(hostKeyCheck.report().offered.first());
    // If the save fails, the message shown is notSaved's first argument.
    QVERIFY2(saved.wait(), qPrintable(notSaved.value(0).value(0).toString()));
    QCOMPARE(notSaved.size(), 0);
    // saved carries the name, the file written and the file holding the earlier content.
    QCOMPARE(saved.at(0), (QVariantList { "[gateway]:922", file, file + ".old" }));
    // The line shared with gw keeps gw.
    QCOMPARE(readTestFile(file), "# mine\n@revoked [gateway]:922 " + rsa + "\ndb1 " + ed25519 + "\ngw " + rsa
                                     + "\nlast " + rsa + "\n[gateway]:922 " + ed25519New + "\n");
    QCOMPARE(readTestFile(file + QStringLiteral(".old")), before);
    // ssh-keygen found the lines.
    QCOMPARE(calls().last(), (QStringList { "ssh-keygen", "-l", "-F", "[gateway]:922", "-f", file }));

    // A first key, in a file that does not exist yet: no earlier file.
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::remove(file + QStringLiteral(".old")));
    hostKeyCheck.start({ "-p", "922", "alice@gateway" });
    QVERIFY(finished.wait());
    QCOMPARE(int(hostKeyCheck.report().verdict), int(HostKeyReport::NoneKnown));
    hostKeyCheck.trust(hostKeyCheck.report().offered.first());
    // QTRY_COMPARE waits, since saved may be emitted from the event loop. saved now has its second
    // emission.
    QTRY_COMPARE(saved.size(), 2);
    // When no file existed before, the third argument is empty and no .old file is made.
    QCOMPARE(saved.at(1), (QVariantList { "[gateway]:922", file, QString() }));
    QCOMPARE(readTestFile(file), "[gateway]:922 " + ed25519New + "\n");
    QVERIFY(!QFile::exists(file + QStringLiteral(".old")));
}

void TestHostKeyCheck::trustTakesOnlyAnOfferedKey()
{
    // Where ssh keeps no file, there is none to trust a key in, and no file
    // named "none" is made.
    qputenv("HOSTKEY_CONFIG_LINES", "userknownhostsfile none\nglobalknownhostsfile none");
    {
        HostKeyCheck noFile;
        QSignalSpy finished(&noFile, &HostKeyCheck::finished);
        QSignalSpy notSaved(&noFile, &HostKeyCheck::notSaved);
        noFile.start({ "-p", "922", "alice@gateway" });
        QVERIFY(finished.wait());
        QCOMPARE(noFile.report().file, QString());
        QCOMPARE(noFile.report().otherFiles, QStringList());
        QCOMPARE(int(noFile.report().verdict), int(HostKeyReport::NoneKnown));
        // trust() refuses at once: notSaved is counted without waiting. No file named "none"
        // appears in the working folder.
        noFile.trust(noFile.report().offered.first());
        QCOMPARE(notSaved.size(), 1);
        QVERIFY(!QFile::exists(QStringLiteral("none")));
    }
    qunsetenv("HOSTKEY_CONFIG_LINES");

    const QString file = home(QStringLiteral(".ssh/known_hosts"));
    writeFile(file, "[gateway]:922 " + ed25519 + "\n");
    writeFile(home(QStringLiteral("offers")), ed25519New + '\n');
    HostKeyCheck hostKeyCheck;
    QSignalSpy finished(&hostKeyCheck, &HostKeyCheck::finished);
    QSignalSpy saved(&hostKeyCheck, &HostKeyCheck::saved);
    QSignalSpy notSaved(&hostKeyCheck, &HostKeyCheck::notSaved);
    // Before any check, and with a key the host did not offer.
    hostKeyCheck.trust(OfferedKey { *keyOfLine(ed25519New), "[gateway]:922 " + ed25519New });
    hostKeyCheck.start({ "-p", "922", "alice@gateway" });
    QVERIFY(finished.wait());
    hostKeyCheck.trust(OfferedKey { *keyOfLine(rsa), "[gateway]:922 " + rsa });
    QCOMPARE(notSaved.size(), 2);
    QCOMPARE(notSaved.at(0).at(0).toString(), QStringLiteral("the key is not one the host offered in the last check."));
    // A revoked key, offered.
    writeFile(file, "@revoked [gateway]:922 " + ed25519New + "\n");
    hostKeyCheck.start({ "-p", "922", "alice@gateway" });
    QVERIFY(finished.wait());
    QCOMPARE(int(hostKeyCheck.report().verdict), int(HostKeyReport::Revoked));
    hostKeyCheck.trust(hostKeyCheck.report().offered.first());
    QCOMPARE(notSaved.size(), 3);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(readTestFile(file), "@revoked [gateway]:922 " + ed25519New + "\n");
}

// The configuration every hop reads, as ssh reads it: its safeguards win
// over what the user's own file says for a jump host.
void TestHostKeyCheck::everyHopReadsTheSafeguardsFirst()
{
    // The recorded hop_config is the configuration the check gave to each hop. It ends with
    // Include lines for the user's and the system's configuration. ssh keeps the first value it
    // obtains for each option, so every setting before the Include lines wins.
    check({ "-p", "922", "-J", "bastion", "alice@gateway" });
    const QByteArray hopConfig = readTestFile(recordDir->filePath(QStringLiteral("hop_config")));
    QVERIFY2(hopConfig.endsWith("Include ~/.ssh/config\nInclude /etc/ssh/ssh_config\n"), hopConfig.constData());
    // The user's file, in place of the account's own: a jump host that
    // would run a command, forward, share its connection and take new keys.
    const QString user = home(QStringLiteral("user_config"));
    writeFile(user, "Host bastion\n    PermitLocalCommand yes\n    LocalCommand touch /tmp/ran\n"
                    "    LocalForward 2354 localhost:5432\n    ControlMaster auto\n    ControlPath ~/.ssh/cm-%r@%h:%p\n"
                    "    StrictHostKeyChecking accept-new\n    UpdateHostKeys yes\n    ForwardAgent yes\n"
                    "    BatchMode no\n");
    const QString config = home(QStringLiteral("hop_config"));
    // The user's Include is pointed at the file just written, whose settings for bastion run a
    // command, forward a port, share the connection, take new keys and allow prompts.
    writeFile(config, QByteArray(hopConfig).replace("Include ~/.ssh/config", "Include " + QFile::encodeName(user)));
    QProcess ssh;
    // Runs ssh -G from /usr/bin directly, not the one first on PATH. It prints the settings
    // resolved for bastion as lowercase "keyword value" lines.
    ssh.start(QStringLiteral("/usr/bin/ssh"), { "-G", "-F", config, "bastion" });
    QVERIFY(ssh.waitForFinished(10000));
    QCOMPARE(ssh.exitCode(), 0);
    const QByteArray printed = ssh.readAllStandardOutput();
    // Each line is matched with a newline on both sides, so that no keyword can match the end of a
    // longer one.
    for (const char *line :
        { "permitlocalcommand no", "clearallforwardings yes", "controlmaster false", "stricthostkeychecking true",
            "updatehostkeys false", "forwardagent no", "batchmode yes", "requesttty false" })
        QVERIFY2(printed.contains(QByteArray("\n") + line + '\n'), line);
    // ssh prints no ControlPath where it is none.
    QVERIFY(!printed.contains("\ncontrolpath "));
    // The jump host's own key is read from the user's files, not the check's.
    QVERIFY(!printed.contains("userknownhostsfile /dev/null"));
}

// For each configuration printed by ssh -G, gives the name the report uses, the file it names and
// the reason Trust is refused, if any. HOME is replaced by the test's home folder.
void TestHostKeyCheck::namesAndFilesThatCannotBeTrusted_data()
{
    // What ssh -G says first, the name and the file the report gives, and
    // why Trust is not offered (empty: it is).
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("problem");
    const QString notHeld = QStringLiteral(
        "This host's key is kept under the name %1, which a known-hosts line cannot hold; Trust is not offered.");
    // A plain alias is a name a line can hold, so Trust writes "roadhost ..." into the file.
    QTest::newRow("an alias") << "hostkeyalias roadhost"
                              << "roadhost"
                              << "HOME/.ssh/known_hosts"
                              << "";
    // A star, a list, a negation and a space each change what a known-hosts line would mean, so
    // each is refused with the notHeld text.
    QTest::newRow("a star") << "hostkeyalias *"
                            << "*"
                            << "HOME/.ssh/known_hosts" << notHeld.arg("*");
    QTest::newRow("a list") << "hostkeyalias a,b"
                            << "a,b"
                            << "HOME/.ssh/known_hosts" << notHeld.arg("a,b");
    QTest::newRow("a negation") << "hostkeyalias !x"
                                << "!x"
                                << "HOME/.ssh/known_hosts" << notHeld.arg("!x");
    QTest::newRow("a space") << "hostkeyalias x y"
                             << "x y"
                             << "HOME/.ssh/known_hosts" << notHeld.arg("x y");
    // Only "HOME/.ssh/my kh" exists as the report's file. The report names it and Trust is
    // allowed.
    QTest::newRow("a path with a space") << "userknownhostsfile HOME/.ssh/my kh HOME/.ssh/known_hosts2"
                                         << "[gateway]:922"
                                         << "HOME/.ssh/my kh"
                                         << "";
    // Both "HOME/a" and a file named "HOME/a HOME/b" exist, so the words read as one path or as
    // two. The report still names HOME/a, but Trust is refused.
    QTest::newRow("a path with a space, or two paths")
        << "userknownhostsfile HOME/a HOME/b"
        << "[gateway]:922"
        << "HOME/a"
        << "Kestrune cannot tell the known-hosts files HOME/a HOME/b HOME/ssh_known_hosts apart, since a path "
           "holds a space; Trust is not offered.";
}

void TestHostKeyCheck::namesAndFilesThatCannotBeTrusted()
{
    QFETCH(QString, config);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    const auto inHome = [this](QString text) { return text.replace(QLatin1String("HOME"), homeDir->path()); };
    // "HOME/a HOME/b" could be one file with a space in its name.
    writeFile(home(QStringLiteral("a")) + QLatin1Char(' ') + home(QStringLiteral("b")), "");
    qputenv("HOSTKEY_CONFIG_LINES", inHome(config).toUtf8());
    // The report's file exists and is empty, so after Trust its first line shows what was written,
    // and a refusal leaves it empty.
    writeFile(inHome(file), "");
    const HostKeyReport report = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(report.name, name);
    QCOMPARE(report.file, inHome(file));
    QCOMPARE(report.trustProblem, inHome(problem));
    // The helper's check object is gone by now, so a second check is run on an object that can be
    // asked to trust.
    HostKeyCheck hostKeyCheck;
    QSignalSpy finished(&hostKeyCheck, &HostKeyCheck::finished);
    QSignalSpy saved(&hostKeyCheck, &HostKeyCheck::saved);
    QSignalSpy notSaved(&hostKeyCheck, &HostKeyCheck::notSaved);
    hostKeyCheck.start({ "-p", "922", "alice@gateway" });
    QVERIFY(finished.wait());
    QVERIFY(!hostKeyCheck.report().offered.isEmpty());
    hostKeyCheck.trust(hostKeyCheck.report().offered.first());
    if (problem.isEmpty()) {
        QVERIFY(saved.wait());
        QVERIFY(readTestFile(inHome(file)).startsWith(name.toUtf8() + ' '));
    } else {
        QCOMPARE(notSaved.size(), 1);
        QCOMPARE(readTestFile(inHome(file)), QByteArray());
    }
}

void TestHostKeyCheck::aCertificateOfATrustedAuthorityIsItsOwnVerdict()
{
    // The only line is a certificate authority for a pattern list that includes the name. It is
    // not a known key of the host.
    writeFile(home(QStringLiteral(".ssh/known_hosts")), "@cert-authority *.example,[gateway]:922 " + rsa + "\n");
    // No certificate that the authority signed: none known, as before.
    HostKeyReport report = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(int(report.verdict), int(HostKeyReport::NoneKnown));
    // HOSTKEY_CERT_CA makes the host present a certificate signed by the RSA key. The verdict
    // becomes Certified, with that key's fingerprint as the authority.
    qputenv("HOSTKEY_CERT_CA", rsaFingerprint.toUtf8());
    report = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(int(report.verdict), int(HostKeyReport::Certified));
    QCOMPARE(report.authority, rsaFingerprint);
    // The last probe asked for certificates alone, against the authority's
    // line alone, and accepted nothing new.
    const QStringList probe = calls().last();
    // The certificate probe does not use accept-new and logs at DEBUG1. Its HostKeyAlgorithms list
    // holds exactly 8 certificate algorithms.
    QVERIFY(probe.contains(QStringLiteral("StrictHostKeyChecking=yes")));
    QVERIFY(probe.contains(QStringLiteral("LogLevel=DEBUG1")));
    QVERIFY(probe.filter(QStringLiteral("HostKeyAlgorithms="))
                .value(0)
                .split(QLatin1Char(','))
                .filter(QStringLiteral("-cert-v01@openssh.com"))
                .size()
            == 8);
    // The file is unchanged: the certificate check writes nothing.
    QCOMPARE(readTestFile(home(QStringLiteral(".ssh/known_hosts"))),
        "@cert-authority *.example,[gateway]:922 " + rsa + "\n");
}

void TestHostKeyCheck::failuresOfTheChecksOwnAreNotSshs()
{
    // No ssh to start.
    const QTemporaryDir empty;
    // PATH names only an empty folder, so no ssh can be found. The empty folder outlives both
    // checks below.
    qputenv("PATH", QFile::encodeName(empty.path()));
    const HostKeyReport report = check({ "-p", "922", "alice@gateway" });
    QCOMPARE(int(report.verdict), int(HostKeyReport::Failed));
    // The Failed verdict carries the check's own sentence, not ssh's.
    QCOMPARE(report.error, QStringList { "ssh could not be started." });
    // A sentence of its own, in a language that starts the same words after
    // a colon with a small letter ("Not saved: no se pudo iniciar …").
    const QList<QTranslator *> spanish
        = installTranslations(QStringLiteral(KESTRUNE_QM_DIR), QLocale(QLocale::Spanish));
    QVERIFY(!spanish.isEmpty());
    const HostKeyReport inSpanish = check({ "-p", "922", "alice@gateway" });
    qDeleteAll(spanish);
    QCOMPARE(inSpanish.error, QStringList { "No se pudo iniciar ssh." });
}

QTEST_GUILESS_MAIN(TestHostKeyCheck)
#include "tst_hostkeycheck.moc"
