// Known-hosts files: names, keys and fingerprints, judged by the real
// ssh-keygen where it can judge them, and the rewrite that keeps every other
// byte, the mode and the link.

#include "core/hostkeys/hostkeycheck.h"
#include "core/hostkeys/knownhosts.h"
#include "lib/files.h"
#include "lib/skip.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        qFatal("%s did not end", qPrintable(program));
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY2(writeTestFile(path, content), qPrintable(path));
}

mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}

} // namespace

Q_DECLARE_METATYPE(KnownKey)
Q_DECLARE_METATYPE(OfferedKey)

class TestKnownHosts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void nameIsTheOneSshKeepsTheKeyUnder_data();
    void nameIsTheOneSshKeepsTheKeyUnder();
    void keysAreFingerprintedAsSshKeygenDoes();
    void pastedTextNamesAFingerprint_data();
    void pastedTextNamesAFingerprint();
    void knownKeysAreReadFromSshKeygen();
    void eachKnownTypeIsAskedForByItsAlgorithms();
    void verdictComparesLikeWithLike_data();
    void verdictComparesLikeWithLike();
    void replacingKeepsEveryOtherByte_data();
    void replacingKeepsEveryOtherByte();
    void savingKeepsTheModeTheLinkAndTheEarlierFile();
    void savingRefusesWhatIsNoRegularFile();

private:
    QTemporaryDir keys;
    // Public key lines made by ssh-keygen, by type.
    QMap<QString, QByteArray> publicKeys;
};

void TestKnownHosts::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("ssh-keygen")).isEmpty())
        KESTRUNE_SKIP("needs ssh-keygen (package openssh-client)");
    QVERIFY(keys.isValid());
    const struct {
        const char *type;
        const char *bits;
    } made[]
        = { { "ed25519", nullptr }, { "rsa", "1024" }, { "ecdsa", "256" }, { "ecdsa", "384" }, { "ecdsa", "521" } };
    for (const auto &key : made) {
        const QString file = keys.filePath(
            QStringLiteral("%1-%2").arg(QLatin1String(key.type), QLatin1String(key.bits ? key.bits : "0")));
        QStringList arguments { QStringLiteral("-q"), QStringLiteral("-N"), QString(), QStringLiteral("-t"),
            QLatin1String(key.type), QStringLiteral("-f"), file };
        if (key.bits)
            arguments << QStringLiteral("-b") << QLatin1String(key.bits);
        int status = -1;
        run(QStringLiteral("ssh-keygen"), arguments, &status);
        QCOMPARE(status, 0);
        publicKeys.insert(QFileInfo(file).fileName(), readTestFile(file + QStringLiteral(".pub")).trimmed());
    }
}

void TestKnownHosts::nameIsTheOneSshKeepsTheKeyUnder_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");
    QTest::newRow("port 22") << ""
                             << "gateway"
                             << "22"
                             << "gateway";
    QTest::newRow("another port") << ""
                                  << "gateway"
                                  << "922"
                                  << "[gateway]:922";
    QTest::newRow("an address on another port") << ""
                                                << "127.0.0.1"
                                                << "2222"
                                                << "[127.0.0.1]:2222";
    QTest::newRow("an alias, which takes no port") << "roadhost"
                                                   << "gateway"
                                                   << "922"
                                                   << "roadhost";
    QTest::newRow("an alias on port 22") << "roadhost"
                                         << "gateway"
                                         << "22"
                                         << "roadhost";
}

void TestKnownHosts::nameIsTheOneSshKeepsTheKeyUnder()
{
    QFETCH(QString, alias);
    QFETCH(QString, hostname);
    QFETCH(QString, port);
    QFETCH(QString, name);
    QCOMPARE(knownHostsName(alias, hostname, port), name);
}

// Every type, as a public key line and as a known-hosts line, hashed and
// plain and with a marker: type and fingerprint as ssh-keygen -l prints them.
void TestKnownHosts::keysAreFingerprintedAsSshKeygenDoes()
{
    for (auto key = publicKeys.cbegin(); key != publicKeys.cend(); ++key) {
        const QString file = keys.filePath(key.key() + QStringLiteral(".pub"));
        // "BITS SHA256:… COMMENT (TYPE)"
        const QList<QByteArray> printed
            = run(QStringLiteral("ssh-keygen"), { QStringLiteral("-l"), QStringLiteral("-f"), file })
                  .trimmed()
                  .split(' ');
        const HostKey expected { QString::fromLatin1(printed.last()).mid(1).chopped(1),
            QString::fromLatin1(printed.at(1)) };
        const QByteArray typeAndKey = key.value().split(' ').mid(0, 2).join(' ');
        for (const QByteArray &line : { key.value(), typeAndKey, QByteArray("[gateway]:922 ") + typeAndKey,
                 QByteArray("|1|c2FsdA==|aGFzaA== ") + typeAndKey, QByteArray("@revoked * ") + typeAndKey }) {
            const std::optional<HostKey> read = keyOfLine(line);
            QVERIFY2(read, line.constData());
            QCOMPARE(read->type, expected.type);
            QCOMPARE(read->fingerprint, expected.fingerprint);
        }
    }
    // A blob of another type than the line names is no key of that type.
    const QByteArray ed25519 = publicKeys.value(QStringLiteral("ed25519-0")).split(' ').at(1);
    QVERIFY(!keyOfLine("gateway ssh-rsa " + ed25519));
    QVERIFY(!keyOfLine("gateway ssh-ed25519 not-base64!"));
    QVERIFY(!keyOfLine("# a comment"));
}

void TestKnownHosts::pastedTextNamesAFingerprint_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("namesTheKey");
    QTest::addColumn<bool>("namesAny");
    const QString fingerprint = QStringLiteral("SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ");
    QTest::newRow("the fingerprint") << fingerprint << true << true;
    QTest::newRow("with its padding and spaces around") << "  " + fingerprint + "=\n" << true << true;
    QTest::newRow("ssh-keygen -l's line") << "256 " + fingerprint + " root@host (ED25519)" << true << true;
    QTest::newRow("ssh-keygen -l -F's line") << "[gateway]:922 ED25519 " + fingerprint << true << true;
    QTest::newRow("one character short") << fingerprint.chopped(1) << false << false;
    QTest::newRow("one character more") << fingerprint + "A" << false << false;
    QTest::newRow("another fingerprint") << "SHA256:3cs77L8xFKRNc8miXjrDAuLIEdtDzbUK0k/dcr+FHBA" << false << true;
    // Base64 tells the cases apart.
    QTest::newRow("in lower case") << "SHA256:" + fingerprint.mid(7).toLower() << false << true;
    QTest::newRow("an MD5 fingerprint") << "MD5:9b:6e:70:0f:2b:2c:d8:d0:5f:1e:a1:3d:3c:8a:7e:54" << false << false;
    QTest::newRow("words") << "the fingerprint from the console" << false << false;
    QTest::newRow("nothing") << "" << false << false;
}

void TestKnownHosts::pastedTextNamesAFingerprint()
{
    QFETCH(QString, pasted);
    QFETCH(bool, namesTheKey);
    QFETCH(bool, namesAny);
    const QString named = namedFingerprint(pasted);
    QCOMPARE(named == QLatin1String("SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ"), namesTheKey);
    QCOMPARE(!named.isEmpty(), namesAny);
}

void TestKnownHosts::knownKeysAreReadFromSshKeygen()
{
    const QByteArray ed25519 = publicKeys.value(QStringLiteral("ed25519-0")).split(' ').mid(0, 2).join(' ');
    const QByteArray rsa = publicKeys.value(QStringLiteral("rsa-1024")).split(' ').mid(0, 2).join(' ');
    const QString file = keys.filePath(QStringLiteral("known_hosts"));
    writeFile(file, "# mine\n"
                    "other "
                        + ed25519
                        + "\n"
                          "[gateway]:922 "
                        + ed25519
                        + "\n"
                          "@revoked [gateway]:922 "
                        + rsa
                        + "\n"
                          "[gateway]:922,db1 "
                        + rsa
                        + "\n"
                          "@cert-authority [gateway]:922 "
                        + ed25519
                        + "\n"
                          "*.example.org,[gateway]:922 "
                        + rsa);
    const QVector<KnownKey> known
        = parseKnownKeys(run(QStringLiteral("ssh-keygen"), { "-l", "-F", "[gateway]:922", "-f", file }), file);
    const HostKey ed25519Key = *keyOfLine(ed25519);
    const HostKey rsaKey = *keyOfLine(rsa);
    QCOMPARE(known.size(), 5);
    const struct {
        int line;
        KnownKey::Marker marker;
        HostKey key;
    } expected[]
        = { { 3, KnownKey::Plain, ed25519Key }, { 4, KnownKey::Revoked, rsaKey }, { 5, KnownKey::Plain, rsaKey },
              { 6, KnownKey::CertificateAuthority, ed25519Key }, { 7, KnownKey::Plain, rsaKey } };
    for (int i = 0; i < known.size(); ++i) {
        QCOMPARE(known[i].file, file);
        QCOMPARE(known[i].line, expected[i].line);
        QCOMPARE(known[i].marker, expected[i].marker);
        QCOMPARE(known[i].key, expected[i].key);
    }
    // Hashed lines, as Debian's ssh writes them.
    QCOMPARE(run(QStringLiteral("ssh-keygen"), { "-H", "-f", file }).isEmpty(), false);
    const QVector<KnownKey> hashed
        = parseKnownKeys(run(QStringLiteral("ssh-keygen"), { "-l", "-F", "[gateway]:922", "-f", file }), file);
    QCOMPARE(hashed.size(), known.size());
    QVERIFY(parseKnownKeys(run(QStringLiteral("ssh-keygen"), { "-l", "-F", "nowhere", "-f", file }), file).isEmpty());
}

void TestKnownHosts::eachKnownTypeIsAskedForByItsAlgorithms()
{
    QCOMPARE(hostKeyAlgorithmsFor(QStringLiteral("ED25519")), QStringLiteral("ssh-ed25519"));
    QCOMPARE(hostKeyAlgorithmsFor(QStringLiteral("RSA")), QStringLiteral("rsa-sha2-512,rsa-sha2-256"));
    QCOMPARE(hostKeyAlgorithmsFor(QStringLiteral("ECDSA")),
        QStringLiteral("ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521"));
    QCOMPARE(hostKeyAlgorithmsFor(QStringLiteral("ED25519-SK")), QStringLiteral("sk-ssh-ed25519@openssh.com"));
    QCOMPARE(hostKeyAlgorithmsFor(QStringLiteral("UNKNOWN")), QString());
    // Each is a list ssh takes.
    for (const char *type : { "ED25519", "RSA", "ECDSA", "ED25519-SK", "ECDSA-SK" }) {
        int status = -1;
        run(QStringLiteral("ssh"),
            { "-G", "-F", "/dev/null", "-o", "HostKeyAlgorithms=" + hostKeyAlgorithmsFor(QLatin1String(type)), "h" },
            &status);
        QVERIFY2(status == 0, type);
    }
}

void TestKnownHosts::verdictComparesLikeWithLike_data()
{
    QTest::addColumn<QVector<KnownKey>>("known");
    QTest::addColumn<QVector<OfferedKey>>("offered");
    QTest::addColumn<int>("verdict");
    const HostKey ed { QStringLiteral("ED25519"), QStringLiteral("SHA256:ed") };
    const HostKey edNew { QStringLiteral("ED25519"), QStringLiteral("SHA256:new") };
    const HostKey rsa { QStringLiteral("RSA"), QStringLiteral("SHA256:rsa") };
    const auto plain = [](const HostKey &key) { return KnownKey { QString(), 1, KnownKey::Plain, key }; };
    const auto marked = [](KnownKey::Marker marker, const HostKey &key) {
        return KnownKey { QString(), 1, marker, key };
    };
    const auto offer = [](const HostKey &key) { return OfferedKey { key, QByteArray() }; };
    QTest::newRow("the known key") << QVector<KnownKey> { plain(ed) } << QVector<OfferedKey> { offer(ed) }
                                   << int(HostKeyReport::Trusted);
    QTest::newRow("none known") << QVector<KnownKey> {} << QVector<OfferedKey> { offer(ed) }
                                << int(HostKeyReport::NoneKnown);
    QTest::newRow("another key") << QVector<KnownKey> { plain(ed) } << QVector<OfferedKey> { offer(edNew) }
                                 << int(HostKeyReport::Changed);
    QTest::newRow("the known RSA key, asked for as RSA")
        << QVector<KnownKey> { plain(rsa) } << QVector<OfferedKey> { offer(rsa) } << int(HostKeyReport::Trusted);
    QTest::newRow("one of two known types changed")
        << QVector<KnownKey> { plain(ed), plain(rsa) } << QVector<OfferedKey> { offer(edNew), offer(rsa) }
        << int(HostKeyReport::Changed);
    QTest::newRow("revoked") << QVector<KnownKey> { marked(KnownKey::Revoked, ed), plain(ed) }
                             << QVector<OfferedKey> { offer(ed) } << int(HostKeyReport::Revoked);
    QTest::newRow("revoked, nothing else known") << QVector<KnownKey> { marked(KnownKey::Revoked, ed) }
                                                 << QVector<OfferedKey> { offer(ed) } << int(HostKeyReport::Revoked);
    QTest::newRow("a certificate authority is no known key")
        << QVector<KnownKey> { marked(KnownKey::CertificateAuthority, ed) } << QVector<OfferedKey> { offer(ed) }
        << int(HostKeyReport::NoneKnown);
    QTest::newRow("nothing offered") << QVector<KnownKey> { plain(ed) } << QVector<OfferedKey> {}
                                     << int(HostKeyReport::Unreachable);
}

void TestKnownHosts::verdictComparesLikeWithLike()
{
    QFETCH(QVector<KnownKey>, known);
    QFETCH(QVector<OfferedKey>, offered);
    QFETCH(int, verdict);
    QCOMPARE(int(judgeHostKeys(known, offered)), verdict);
}

void TestKnownHosts::replacingKeepsEveryOtherByte_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<int>>("lines");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("a line in the middle")
        << QByteArray("a\nold\nc\n") << QVector<int> { 2 } << QByteArray("a\nc\nNEW\n");
    QTest::newRow("a last line without a newline stays so, and gets one")
        << QByteArray("old\nlast") << QVector<int> { 1 } << QByteArray("last\nNEW\n");
    QTest::newRow("the last line, without a newline")
        << QByteArray("a\nold") << QVector<int> { 2 } << QByteArray("a\nNEW\n");
    QTest::newRow("several, blank lines and carriage returns kept")
        << QByteArray("old\n\n# note\r\nold\n  x \n") << QVector<int> { 1, 4 } << QByteArray("\n# note\r\n  x \nNEW\n");
    QTest::newRow("every line") << QByteArray("old\nold\n") << QVector<int> { 1, 2 } << QByteArray("NEW\n");
    QTest::newRow("an empty file") << QByteArray() << QVector<int> {} << QByteArray("NEW\n");
    QTest::newRow("nothing removed") << QByteArray("a\n") << QVector<int> {} << QByteArray("a\nNEW\n");
}

void TestKnownHosts::replacingKeepsEveryOtherByte()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<int>, lines);
    QFETCH(QByteArray, result);
    QCOMPARE(replaceKnownLines(content, lines, "NEW"), result);
    QCOMPARE(replaceKnownLines(content, lines, "NEW\n"), result);
}

void TestKnownHosts::savingKeepsTheModeTheLinkAndTheEarlierFile()
{
    QTemporaryDir home;
    QString oldPath;
    QString error;
    // A new file, in a folder made for it: no earlier file.
    const QString fresh = home.filePath(QStringLiteral(".ssh/known_hosts"));
    QVERIFY2(saveKnownHosts(fresh, "NEW\n", &oldPath, &error), qPrintable(error));
    QCOMPARE(readTestFile(fresh), QByteArray("NEW\n"));
    QCOMPARE(oldPath, QString());
    QVERIFY(!QFile::exists(fresh + QStringLiteral(".old")));
    QCOMPARE(modeOf(fresh), mode_t(0600));

    // A file of its own mode, reached by a link: the link stays, its target
    // changes, and the earlier content stays beside the target.
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("kept")));
    const QString target = home.filePath(QStringLiteral("kept/hosts"));
    writeFile(target, "before\n");
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    const QString link = home.filePath(QStringLiteral(".ssh/linked"));
    QVERIFY(QFile::link(QStringLiteral("../kept/hosts"), link));
    QVERIFY2(saveKnownHosts(link, "after\n", &oldPath, &error), qPrintable(error));
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).canonicalFilePath());
    QCOMPARE(readTestFile(target), QByteArray("after\n"));
    QCOMPARE(oldPath, QFileInfo(target).canonicalFilePath() + QStringLiteral(".old"));
    QCOMPARE(readTestFile(oldPath), QByteArray("before\n"));
    QCOMPARE(modeOf(target), mode_t(0640));
    QCOMPARE(modeOf(oldPath), mode_t(0640));
    QVERIFY(!QFile::exists(link + QStringLiteral(".old")));

    // A group write bit goes, as ssh would refuse the file with it.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0664) == 0);
    QVERIFY2(saveKnownHosts(target, "again\n", &oldPath, &error), qPrintable(error));
    QCOMPARE(modeOf(target), mode_t(0644));
    QCOMPARE(readTestFile(oldPath), QByteArray("after\n"));
}

void TestKnownHosts::savingRefusesWhatIsNoRegularFile()
{
    QTemporaryDir home;
    QString oldPath;
    QString error;
    const QString folder = home.filePath(QStringLiteral("folder"));
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("folder")));
    const QString dangling = home.filePath(QStringLiteral("dangling"));
    QVERIFY(QFile::link(home.filePath(QStringLiteral("missing/file")), dangling));
    const QString toDevice = home.filePath(QStringLiteral("null"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), toDevice));
    for (const QString &path : { folder, dangling, toDevice }) {
        QVERIFY(!saveKnownHosts(path, "NEW\n", &oldPath, &error));
        QCOMPARE(error, QStringLiteral("%1 is not a regular file.").arg(path));
    }
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo(toDevice).symLinkTarget(), QStringLiteral("/dev/null"));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("missing"))));
}

QTEST_GUILESS_MAIN(TestKnownHosts)
#include "tst_knownhosts.moc"
