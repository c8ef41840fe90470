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

// Runs a program to its end and returns its standard output only. A program still running after 20
// seconds calls qFatal, which ends the whole test run. The exit code is given only when asked for.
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

// Wraps writeTestFile in QVERIFY2 so that a failed write fails the running test with the path. The
// caller goes on after it.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY2(writeTestFile(path, content), qPrintable(path));
}

// stat follows symbolic links, so this gives the target's permission bits, including set-id and
// sticky (mask 07777). It returns mode_t(-1) when nothing can be statted there.
mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : mode_t(-1);
}

} // namespace

// Registers both types so that QVector<KnownKey> and QVector<OfferedKey> can be data columns in
// verdictComparesLikeWithLike_data().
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
    void pastedKeyLinesNameOneKeyOrNone();
    void generatedPastesNameWhatSshKeygenReads();
    void numbersAreReadAsSshKeygenWritesThem_data();
    void numbersAreReadAsSshKeygenWritesThem();
    void knownKeysAreReadFromSshKeygen();
    void eachKnownTypeIsAskedForByItsAlgorithms();
    void verdictComparesLikeWithLike_data();
    void verdictComparesLikeWithLike();
    void replacingKeepsEveryOtherByte_data();
    void replacingKeepsEveryOtherByte();
    void trustTakesThisNameAlone_data();
    void trustTakesThisNameAlone();
    void generatedFilesKeepEveryOtherHostsTrust();
    void knownHostsNames_data();
    void knownHostsNames();
    void savingKeepsTheModeTheLinkAndTheEarlierFile();
    void savingRefusesWhatIsNoRegularFile();
    void savingRefusesAReadOnlyFileAndOneChangedMeanwhile();
    void savingReplacesTheOldFileNeverItsTarget();
    void savingKeepsEveryLineAppendedMeanwhile();

private:
    // Holds the generated key pairs and the scratch files the tests write, for the whole test
    // case.
    QTemporaryDir keys;
    // Public key lines made by ssh-keygen, by type.
    QMap<QString, QByteArray> publicKeys;
};

// Makes one key pair of each kind with ssh-keygen, which must exit 0 each time. Files are named
// "type-bits", with 0 for Ed25519, which takes no -b: "ed25519-0", "rsa-1024", "ecdsa-256",
// "ecdsa-384", "ecdsa-521". Those names are the keys of publicKeys.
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
        // Stores the whole .pub line, comment included, without its trailing newline.
        publicKeys.insert(QFileInfo(file).fileName(), readTestFile(file + QStringLiteral(".pub")).trimmed());
    }
}

void TestKnownHosts::nameIsTheOneSshKeepsTheKeyUnder_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("name");
    // Port 22 gives the bare host name, and any other port gives "[host]:port", addresses
    // included. An alias replaces both the host and the port, even on port 922.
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
    // An Ed25519 blob under the name ssh-rsa, text that is not base64, and a comment line each
    // give no key.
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
    // Trailing "=" padding, surrounding whitespace and a final newline are all accepted.
    QTest::newRow("with its padding and spaces around") << "  " + fingerprint + "=\n" << true << true;
    QTest::newRow("ssh-keygen -l's line") << "256 " + fingerprint + " root@host (ED25519)" << true << true;
    QTest::newRow("ssh-keygen -l -F's line") << "[gateway]:922 ED25519 " + fingerprint << true << true;
    // A fingerprint of the wrong length names nothing, in either direction.
    QTest::newRow("one character short") << fingerprint.chopped(1) << false << false;
    QTest::newRow("one character more") << fingerprint + "A" << false << false;
    QTest::newRow("another fingerprint") << "SHA256:3cs77L8xFKRNc8miXjrDAuLIEdtDzbUK0k/dcr+FHBA" << false << true;
    // Base64 tells the cases apart.
    QTest::newRow("in lower case") << "SHA256:" + fingerprint.mid(7).toLower() << false << true;
    QTest::newRow("an MD5 fingerprint") << "MD5:9b:6e:70:0f:2b:2c:d8:d0:5f:1e:a1:3d:3c:8a:7e:54" << false << false;
    QTest::newRow("words") << "the fingerprint from the console" << false << false;
    QTest::newRow("nothing") << "" << false << false;
    // ssh ends its sentence with a period after the fingerprint, and that period is accepted.
    QTest::newRow("with ssh's closing period") << fingerprint + "." << true << true;
    // U+00A0, U+202F and tabs count as spaces between the words of ssh-keygen's line.
    QTest::newRow("ssh-keygen -l's line with no-break spaces and a tab")
        << "256\u00a0" + fingerprint + "\troot@host\u202f(ED25519)" << true << true;
    QTest::newRow("on a line of its own after a blank one") << "\n\n" + fingerprint + "\r\n" << true << true;
    // Two fingerprints name two keys, whichever comes first.
    const QString attacker = QStringLiteral("SHA256:3cs77L8xFKRNc8miXjrDAuLIEdtDzbUK0k/dcr+FHBA");
    // When the paste holds two fingerprints, whether on one line, on two lines, or as the comment
    // of ssh-keygen's line, it names nothing.
    QTest::newRow("two fingerprints on one line") << attacker + " " + fingerprint << false << false;
    QTest::newRow("two fingerprints on two lines") << fingerprint + "\n" + attacker << false << false;
    QTest::newRow("ssh-keygen -l's line whose comment is another fingerprint")
        << "256 " + fingerprint + " " + attacker + " (ED25519)" << false << false;
    // A fingerprint inside other words names nothing.
    QTest::newRow("a fingerprint in a sentence") << "the key is " + fingerprint << false << false;
}

void TestKnownHosts::pastedTextNamesAFingerprint()
{
    QFETCH(QString, pasted);
    QFETCH(bool, namesTheKey);
    QFETCH(bool, namesAny);
    // The blank rows, "" and nothing but spaces, are the only rows allowed to name nothing without
    // a refusal.
    const PastedKey read = readPastedKey(pasted);
    QCOMPARE(read.fingerprint == QLatin1String("SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ"), namesTheKey);
    QCOMPARE(!read.fingerprint.isEmpty(), namesAny);
    // A paste that names none says why, unless it is blank.
    QCOMPARE(read.refusal.isEmpty(), namesAny || pasted.trimmed().isEmpty());
}

// Public key lines: the true key's line names it; every way an attacker
// could slip a second key into a line names none, with the reason.
void TestKnownHosts::pastedKeyLinesNameOneKeyOrNone()
{
    // The plain Ed25519 line is pasted as-is. The ECDSA P-256 line supplies the second key in the
    // refused pastes.
    const QByteArray trueLine = publicKeys.value(QStringLiteral("ed25519-0"));
    const QByteArray other = publicKeys.value(QStringLiteral("ecdsa-256"));
    const QString trueFingerprint = keyOfLine(trueLine)->fingerprint;
    const QString otherFingerprint = keyOfLine(other)->fingerprint;
    const QByteArray typeAndKey = trueLine.split(' ').mid(0, 2).join(' ');
    // The full .pub line and type-and-key with trailing whitespace both name the key's own
    // fingerprint.
    QCOMPARE(readPastedKey(QString::fromUtf8(trueLine)).fingerprint, trueFingerprint);
    QCOMPARE(readPastedKey(QString::fromUtf8(typeAndKey) + QStringLiteral(" \n")).fingerprint, trueFingerprint);
    const struct {
        QByteArray pasted;
        const char *refusal;
    } refused[] = {
        { typeAndKey + ' ' + otherFingerprint.toUtf8(), "This paste names more than one key: paste one fingerprint." },
        { trueLine + '\n' + other, "This paste names more than one key: paste one fingerprint." },
        { "@revoked * " + other,
            "This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste "
            "one fingerprint." },
        { "@revoked * " + typeAndKey,
            "This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste "
            "one fingerprint." },
        { "@cert-authority *.example " + typeAndKey,
            "This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste "
            "one fingerprint." },
        { "from=\"10.0.0.1\" " + typeAndKey,
            "This line has options or names before the key type: paste one fingerprint, or the public key line "
            "alone." },
        { "gateway " + typeAndKey,
            "This line has options or names before the key type: paste one fingerprint, or the public key line "
            "alone." },
        // Cut where a mail program wraps it: still base64, no whole key.
        { typeAndKey.left(typeAndKey.size() - 8), "This public key line is cut short or damaged: ssh-keygen would read "
                                                  "no key in it." },
        { "ssh-ed25519", "This public key line has no key after its type." },
    };
    // Every refused row gives an empty fingerprint and its own refusal.
    for (const auto &row : refused) {
        const PastedKey read = readPastedKey(QString::fromUtf8(row.pasted));
        QVERIFY2(read.fingerprint.isEmpty(), row.pasted.constData());
        QCOMPARE(read.refusal, QString::fromUtf8(row.refusal));
    }
    // The bits after the ECDSA key's last whole byte set where they are
    // zero: the same bytes, written as ssh-keygen never writes them.
    QByteArray padded = other.split(' ').value(1);
    const int last = padded.indexOf('=') - 1;
    // The blob must end in padding, or there are no discarded bits to set.
    QVERIFY(last > 0);
    const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    padded[last] = alphabet.at(alphabet.indexOf(padded.at(last)) | 1);
    QCOMPARE(QByteArray::fromBase64(padded), QByteArray::fromBase64(other.split(' ').value(1)));
    {
        const QByteArray row = other.split(' ').value(0) + ' ' + padded;
        const QString file = keys.filePath(QStringLiteral("padded.pub"));
        writeFile(file, row + '\n');
        int status = -1;
        // ssh-keygen must refuse this line, and readPastedKey must refuse it too, with the
        // damaged-line text, although Qt decodes the same bytes from it.
        run(QStringLiteral("ssh-keygen"), { "-l", "-f", file }, &status);
        QVERIFY2(status != 0, "ssh-keygen reads the key with bits set after its last byte");
        const PastedKey read = readPastedKey(QString::fromUtf8(row));
        QVERIFY2(read.fingerprint.isEmpty(), row.constData());
        QCOMPARE(read.refusal,
            QStringLiteral("This public key line is cut short or damaged: ssh-keygen would read no key in it."));
    }
}

// Public key lines cut, changed and joined at random: where the paste reads
// as a key, ssh-keygen -l reads that key from it, and where ssh-keygen reads
// no key, neither does the paste. Only one thing ssh-keygen judges is left
// out: whether an ECDSA key's point lies on its curve, which a changed
// character may break; such a key's fingerprint names no key a host offers.
void TestKnownHosts::generatedPastesNameWhatSshKeygenReads()
{
    // The seed comes from KESTRUNE_SEED when that is set, or at random otherwise, and is printed,
    // so that a failing run can be repeated exactly.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_SEED") ? qEnvironmentVariableIntValue("KESTRUNE_SEED")
                                                                    : QRandomGenerator::global()->generate();
    qInfo("seed %u (KESTRUNE_SEED=%u repeats it)", seed, seed);
    QRandomGenerator random(seed);
    const QList<QByteArray> lines = publicKeys.values();
    const QString file = keys.filePath(QStringLiteral("pasted.pub"));
    // 60 rounds. Each takes a random .pub line and applies one of five changes: cut, change one
    // character, add a second key, replace the comment, or leave it as it is.
    for (int round = 0; round < 60; ++round) {
        QByteArray pasted = lines.at(random.bounded(lines.size()));
        const bool ecdsa = pasted.startsWith("ecdsa");
        const int change = random.bounded(5);
        switch (change) {
        case 0: // cut anywhere
            // A length from 0 to size - 1. At 0 the paste is empty, which the blank clause below
            // allows.
            pasted.truncate(random.bounded(pasted.size()));
            break;
        case 1: // a character changed in the key
            // The changed position lies between index 20 and size - 11, with a character taken
            // from "AQZ+/a".
            pasted[20 + random.bounded(pasted.size() - 30)] = "AQZ+/a"[random.bounded(6)];
            break;
        case 2: // a second key after it
            pasted += '\n' + lines.at(random.bounded(lines.size()));
            break;
        case 3: // a comment of words
            pasted = pasted.split(' ').mid(0, 2).join(' ') + " alice@desk " + QByteArray::number(round);
            break;
        default:
            break;
        }
        writeFile(file, pasted + '\n');
        int status = -1;
        const QByteArray printed = run(QStringLiteral("ssh-keygen"), { "-l", "-f", file }, &status).trimmed();
        const PastedKey read = readPastedKey(QString::fromUtf8(pasted));
        // ssh-keygen read exactly one key only if it exited 0 and printed a single line.
        const bool oneKey = status == 0 && !printed.contains('\n');
        if (!read.fingerprint.isEmpty()) {
            // An ECDSA key with a changed character may decode but lie off its curve, which
            // ssh-keygen refuses. That round is skipped.
            if (ecdsa && change == 1 && !oneKey)
                continue;
            QVERIFY2(oneKey, pasted.constData());
            // The paste's fingerprint must be ssh-keygen's word 1 for the same text.
            QCOMPARE(read.fingerprint, QString::fromUtf8(printed.split(' ').value(1)));
        } else {
            // A paste that names nothing must give a reason, unless it is blank. ssh-keygen may
            // read one key from it only where the paste has a second line.
            QVERIFY2(!read.refusal.isEmpty() || pasted.trimmed().isEmpty(), pasted.constData());
            // ssh-keygen reads a file's first key; the paste names none where there are two.
            QVERIFY2(!oneKey || pasted.contains('\n'), pasted.constData());
        }
    }
}

void TestKnownHosts::numbersAreReadAsSshKeygenWritesThem_data()
{
    // How the RSA key's exponent and modulus are changed in its blob.
    QTest::addColumn<QByteArray>("exponentPrefix");
    // exponentPrefix is put before the exponent's bytes. modulusChange 1 adds a zero byte, -1
    // drops the leading zero, and -2 drops that zero and the first byte of the number.
    QTest::addColumn<int>("modulusChange"); // 1: a zero more, -1: its zero dropped, -2: its first two bytes dropped
    QTest::newRow("as ssh-keygen wrote it") << QByteArray() << 0;
    QTest::newRow("an exponent with a leading zero") << QByteArray(1, '\0') << 0;
    QTest::newRow("a modulus with an extra zero") << QByteArray() << 1;
    QTest::newRow("a modulus that reads as negative") << QByteArray() << -1;
    QTest::newRow("a modulus of fewer than 1024 bits") << QByteArray() << -2;
}

// ssh-keygen prints the fingerprint of an RSA key as it writes the key again:
// its numbers without needless leading zeros; a negative number or a short
// modulus is no key. A paste names the same, or nothing.
void TestKnownHosts::numbersAreReadAsSshKeygenWritesThem()
{
    QFETCH(QByteArray, exponentPrefix);
    QFETCH(int, modulusChange);
    const QList<QByteArray> words = publicKeys.value(QStringLiteral("rsa-1024")).split(' ');
    const QByteArray blob = QByteArray::fromBase64(words.value(1));
    // Reads a 4-byte big-endian length and then that many bytes, and moves *at past both. For
    // example, 00 00 00 07 followed by "ssh-rsa" gives 7 bytes and moves at by 11.
    const auto field = [&blob](int *at) {
        const auto byte = [&blob](int i) { return quint32(quint8(blob.at(i))); };
        const int length = int(byte(*at) << 24 | byte(*at + 1) << 16 | byte(*at + 2) << 8 | byte(*at + 3));
        const QByteArray value = blob.mid(*at + 4, length);
        *at += 4 + length;
        return value;
    };
    // The reverse of field: a 4-byte big-endian length before the bytes.
    const auto string = [](const QByteArray &value) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char(quint32(value.size()) >> (24 - 8 * i));
        return out + value;
    };
    int at = 0;
    const QByteArray name = field(&at);
    const QByteArray exponent = field(&at);
    QByteArray modulus = field(&at);
    // The modulus has its top bit set, so ssh-keygen writes it with a zero byte in front to keep
    // it positive. The -1 change removes that byte, and the number then reads as negative.
    QCOMPARE(modulus.at(0), '\0');
    if (modulusChange == 1)
        modulus.prepend('\0');
    else if (modulusChange < 0)
        modulus.remove(0, -modulusChange);
    const QByteArray line
        = "ssh-rsa " + (string(name) + string(exponentPrefix + exponent) + string(modulus)).toBase64() + " changed\n";
    const QString file = keys.filePath(QStringLiteral("changed.pub"));
    writeFile(file, line);
    int status = -1;
    const QByteArray printed = run(QStringLiteral("ssh-keygen"), { "-l", "-f", file }, &status).trimmed();
    const QString bySshKeygen = status == 0 ? QString::fromUtf8(printed.split(' ').value(1)) : QString();
    QCOMPARE(readPastedKey(QString::fromUtf8(line)).fingerprint, bySshKeygen);
    // ssh-keygen reads the key for changes 0 and 1 and refuses it for -1 and -2. For the needless
    // zeros, the fingerprint is the one ssh-keygen prints.
    QCOMPARE(status == 0, modulusChange >= 0);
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
    // parseKnownKeys turns ssh-keygen -l -F output into entries holding the file, the line number,
    // the marker and the key. They are expected in line order, 3 to 7.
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
    // A name that matches nothing gives no entries.
    QVERIFY(parseKnownKeys(run(QStringLiteral("ssh-keygen"), { "-l", "-F", "nowhere", "-f", file }), file).isEmpty());
}

void TestKnownHosts::eachKnownTypeIsAskedForByItsAlgorithms()
{
    // Maps the type word that ssh-keygen -l prints to the HostKeyAlgorithms list a probe asks for.
    // An unknown type gives an empty list.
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
    // The fingerprints are short made-up strings. judgeHostKeys only compares them with each
    // other.
    const HostKey ed { QStringLiteral("ED25519"), QStringLiteral("SHA256:ed") };
    const HostKey edNew { QStringLiteral("ED25519"), QStringLiteral("SHA256:new") };
    const HostKey rsa { QStringLiteral("RSA"), QStringLiteral("SHA256:rsa") };
    const auto plain = [](const HostKey &key) { return KnownKey { QString(), 1, KnownKey::Plain, key, QString() }; };
    const auto marked = [](KnownKey::Marker marker, const HostKey &key) {
        return KnownKey { QString(), 1, marker, key, QString() };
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
    // When one of two known types comes back as a different key, the verdict is Changed, even
    // though the other type still matches.
    QTest::newRow("one of two known types changed")
        << QVector<KnownKey> { plain(ed), plain(rsa) } << QVector<OfferedKey> { offer(edNew), offer(rsa) }
        << int(HostKeyReport::Changed);
    // A revoked entry outweighs a plain entry for the same key, and applies even when it is the
    // only entry.
    QTest::newRow("revoked") << QVector<KnownKey> { marked(KnownKey::Revoked, ed), plain(ed) }
                             << QVector<OfferedKey> { offer(ed) } << int(HostKeyReport::Revoked);
    QTest::newRow("revoked, nothing else known") << QVector<KnownKey> { marked(KnownKey::Revoked, ed) }
                                                 << QVector<OfferedKey> { offer(ed) } << int(HostKeyReport::Revoked);
    // A certificate-authority entry does not count as a known key, so the offered key is
    // NoneKnown.
    QTest::newRow("a certificate authority is no known key")
        << QVector<KnownKey> { marked(KnownKey::CertificateAuthority, ed) } << QVector<OfferedKey> { offer(ed) }
        << int(HostKeyReport::NoneKnown);
    // Nothing offered means Unreachable, whatever is known.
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
    // lines are 1-based line numbers to remove. result is the content after the new line is
    // appended.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<int>>("lines");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("a line in the middle")
        << QByteArray("a\nold\nc\n") << QVector<int> { 2 } << QByteArray("a\nc\nNEW\n");
    // The kept last line had no newline. It gains one so that the new line starts on a line of its
    // own.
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
    // The new line is appended with exactly one newline, whether or not it already ends in one.
    QCOMPARE(replaceKnownLines(content, lines, QStringLiteral("old"), "NEW"), result);
    QCOMPARE(replaceKnownLines(content, lines, QStringLiteral("old"), "NEW\n"), result);
}

void TestKnownHosts::trustTakesThisNameAlone_data()
{
    // The line found for the name gw (line 2 of three), and what it becomes.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("after");
    // A line whose only name is gw is removed. Names match regardless of case, and a hashed name
    // counts as one name that matched.
    QTest::newRow("its own line goes") << QByteArray("gw KEY\n") << QByteArray();
    QTest::newRow("in another case too") << QByteArray("GW KEY\n") << QByteArray();
    QTest::newRow("a hashed name is one name") << QByteArray("|1|c2FsdA==|aGFzaA== KEY\n") << QByteArray();
    // From a list, only gw is dropped, and the separator and spacing after the names are kept.
    QTest::newRow("first of two names") << QByteArray("gw,[10.0.0.2]:2523 KEY\n")
                                        << QByteArray("[10.0.0.2]:2523 KEY\n");
    QTest::newRow("last of three, spacing kept")
        << QByteArray("a.example,b.example,gw\tKEY  comment\n") << QByteArray("a.example,b.example\tKEY  comment\n");
    // A line holding a port pattern, a wildcard, a pattern beside gw or a negation stays as it is.
    QTest::newRow("a port pattern stays") << QByteArray("[10.0.0.2]:* KEY\n") << QByteArray("[10.0.0.2]:* KEY\n");
    QTest::newRow("a wildcard stays") << QByteArray("*.example.org KEY\n") << QByteArray("*.example.org KEY\n");
    QTest::newRow("a pattern beside the name stays")
        << QByteArray("gw,gw?.example KEY\n") << QByteArray("gw,gw?.example KEY\n");
    QTest::newRow("a negation stays") << QByteArray("gw,!gw2 KEY\n") << QByteArray("gw,!gw2 KEY\n");
}

// The first block checks what otherNames reports for the line's names, the first word before a
// space or a tab. It is empty for lines that go or that stay unchanged, and otherwise it is the
// names that remain, joined by commas. The braces let the same columns be fetched again for
// replaceKnownLines.
void TestKnownHosts::trustTakesThisNameAlone()
{
    // What the window says of the line: the names that keep the key.
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, after);
        KnownKey known;
        known.names = QString::fromUtf8(line.split(' ').first().split('\t').first());
        const QStringList others = known.otherNames(QStringLiteral("gw"));
        if (after.isEmpty() || after == line)
            QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char(','))));
        else
            QCOMPARE(others.join(QLatin1Char(',')).toUtf8(), after.split(' ').first().split('\t').first());
    }
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, after);
    QCOMPARE(replaceKnownLines("# mine\n" + line + "other KEY\n", { 2 }, QStringLiteral("gw"), "gw NEW\n"),
        "# mine\n" + after + "other KEY\ngw NEW\n");
}

// Known-hosts files of generated lines, plain and hashed names, ports,
// lists, patterns, negations and markers among them: after trusting a new
// key for one name, ssh-keygen -F finds that key for it, and for every
// other name exactly the keys it found before; the name keeps an old key
// only on a pattern line.
void TestKnownHosts::generatedFilesKeepEveryOtherHostsTrust()
{
    // The seed comes from KESTRUNE_SEED when that is set, or at random otherwise, and is printed
    // so that a failing run can be repeated.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_SEED") ? qEnvironmentVariableIntValue("KESTRUNE_SEED")
                                                                    : QRandomGenerator::global()->generate();
    qInfo("seed %u (KESTRUNE_SEED=%u repeats it)", seed, seed);
    QRandomGenerator random(seed);
    const QStringList pool { "gw", "gw.example", "[gw]:2523", "[10.0.0.2]:2523", "db", "db.example.org" };
    const QStringList patterns { "*.example.org", "[10.0.0.2]:*", "gw?", "!db", "*" };
    const QList<QByteArray> lines = publicKeys.values();
    const QString file = keys.filePath(QStringLiteral("generated_known_hosts"));
    const QString hashedFile = keys.filePath(QStringLiteral("hashed_known_hosts"));
    // What ssh-keygen -F finds for the name: each key once, sorted, with its marker.
    const auto found = [](const QString &path, const QString &name) {
        QStringList keysFound;
        for (const QByteArray &line : run(QStringLiteral("ssh-keygen"), { "-F", name, "-f", path }).split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> words = line.split(' ');
            keysFound << QString::fromUtf8(words.first().startsWith('@') ? words.first() : QByteArray()) + ' '
                             + keyOfLine(line).value_or(HostKey()).fingerprint;
        }
        keysFound.removeDuplicates();
        keysFound.sort();
        return keysFound;
    };
    // 12 rounds of 8 lines. Each line has 1 to 3 names, each a pattern with chance 1 in 5. One
    // line in 10 is @revoked and one in 10 is @cert-authority, and a comment line follows with
    // chance 1 in 6.
    for (int round = 0; round < 12; ++round) {
        QByteArray content;
        for (int i = 0; i < 8; ++i) {
            QStringList names;
            const int count = 1 + random.bounded(3);
            for (int n = 0; n < count; ++n)
                names << (random.bounded(5) == 0 ? patterns.at(random.bounded(patterns.size()))
                                                 : pool.at(random.bounded(pool.size())));
            names.removeDuplicates();
            const QByteArray key = lines.at(random.bounded(lines.size())).split(' ').mid(0, 2).join(' ');
            const int kind = random.bounded(10);
            const QByteArray marker = kind == 0 ? "@revoked " : kind == 1 ? "@cert-authority " : "";
            content += marker + names.join(QLatin1Char(',')).toUtf8() + ' ' + key + '\n';
            if (random.bounded(6) == 0)
                content += "# a comment\n";
        }
        writeFile(file, content);
        // Half the rounds with every name hashed, as HashKnownHosts writes them.
        QString path = file;
        // Odd rounds work on a hashed copy, so that the same rules are checked against hashed
        // names.
        if (round % 2) {
            writeFile(hashedFile, content);
            run(QStringLiteral("ssh-keygen"), { "-H", "-f", hashedFile });
            path = hashedFile;
        }
        const QByteArray before = readTestFile(path);
        const QString name = pool.at(random.bounded(pool.size()));
        // Only plain lines found for the name are replaced. Marker lines stay.
        QVector<int> numbers;
        for (const KnownKey &known :
            parseKnownKeys(run(QStringLiteral("ssh-keygen"), { "-l", "-F", name, "-f", path }), path)) {
            if (known.marker == KnownKey::Plain)
                numbers << known.line;
        }
        const QByteArray trusted = publicKeys.value(QStringLiteral("ecdsa-521")).split(' ').mid(0, 2).join(' ');
        const QString after = keys.filePath(QStringLiteral("after_known_hosts"));
        // The new line holds the name and the ECDSA P-521 key.
        writeFile(after, replaceKnownLines(before, numbers, name, name.toUtf8() + ' ' + trusted));
        const QString context = QStringLiteral("seed %1, round %2, name %3:\n%4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(name, QString::fromUtf8(before));
        // Every other name in the pool must find exactly what it found before.
        for (const QString &other : pool) {
            if (other == name)
                continue;
            QVERIFY2(found(after, other) == found(path, other), qPrintable(other + QLatin1String(", ") + context));
        }
        // The name: the new key, the marker lines, and what pattern lines give it.
        QStringList expected = found(path, name).filter(QRegularExpression(QStringLiteral("^@")));
        expected << QStringLiteral(" ") + keyOfLine(trusted)->fingerprint;
        for (const QString &patternKey : found(path, name)) {
            if (patternKey.startsWith(QLatin1Char(' ')))
                continue;
            expected << patternKey;
        }
        QStringList got = found(after, name);
        for (const QString &key : got) {
            if (!expected.contains(key)) {
                // An old plain key stays only where a pattern line gives it.
                bool onPatternLine = false;
                for (const QByteArray &line : before.split('\n')) {
                    // On a marker line the names are the second word, and otherwise the first.
                    QByteArray names = line.startsWith('@') ? line.split(' ').value(1) : line.split(' ').value(0);
                    KnownKey k;
                    k.names = QString::fromUtf8(names);
                    if (k.isPatternLine() && keyOfLine(line) && key.endsWith(keyOfLine(line)->fingerprint))
                        onPatternLine = true;
                }
                QVERIFY2(onPatternLine, qPrintable(key + QLatin1String(", ") + context));
            }
        }
        // The new key must be found for the name in every round.
        QVERIFY2(got.contains(QStringLiteral(" ") + keyOfLine(trusted)->fingerprint), qPrintable(context));
    }
}

void TestKnownHosts::knownHostsNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("held");
    // isKnownHostsName accepts a single concrete name, bracketed with a port or not, IPv6
    // included. It refuses anything that is a pattern, a list, a comment, a hashed-looking name or
    // empty.
    QTest::newRow("a host") << "gateway" << true;
    QTest::newRow("a host and port") << "[gateway]:922" << true;
    QTest::newRow("an IPv6 address") << "[::1]:2222" << true;
    QTest::newRow("a star, which would serve every host") << "*" << false;
    QTest::newRow("a list, which would serve b too") << "a,b" << false;
    QTest::newRow("a negation, which never matches") << "!x" << false;
    QTest::newRow("a space, which corrupts the line") << "x y" << false;
    QTest::newRow("a question mark") << "gw?" << false;
    QTest::newRow("a hash, which starts a comment") << "#gw" << false;
    QTest::newRow("a leading bar, which reads as hashed") << "|1|x" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestKnownHosts::knownHostsNames()
{
    QFETCH(QString, name);
    QFETCH(bool, held);
    QCOMPARE(isKnownHostsName(name), held);
}

// saveKnownHosts takes the path, the content read earlier, a function from the current content to
// the new content, and out-parameters for the earlier file and the error.
void TestKnownHosts::savingKeepsTheModeTheLinkAndTheEarlierFile()
{
    QTemporaryDir home;
    QString oldPath;
    QString error;
    // A new file, in a folder made for it: no earlier file.
    const QString fresh = home.filePath(QStringLiteral(".ssh/known_hosts"));
    // Builds a rewrite function that ignores the current content and returns fixed bytes.
    const auto to = [](const QByteArray &content) { return [content](const QByteArray &) { return content; }; };
    // The .ssh folder does not exist yet and is made. The new file gets mode 0600, no .old file,
    // and an empty oldPath.
    QVERIFY2(saveKnownHosts(fresh, QByteArray(), to("NEW\n"), &oldPath, &error), qPrintable(error));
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
    QVERIFY2(saveKnownHosts(link, "before\n", to("after\n"), &oldPath, &error), qPrintable(error));
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).canonicalFilePath());
    QCOMPARE(readTestFile(target), QByteArray("after\n"));
    QCOMPARE(oldPath, QFileInfo(target).canonicalFilePath() + QStringLiteral(".old"));
    QCOMPARE(readTestFile(oldPath), QByteArray("before\n"));
    QCOMPARE(modeOf(target), mode_t(0640));
    QCOMPARE(modeOf(oldPath), mode_t(0640));
    QVERIFY(!QFile::exists(link + QStringLiteral(".old")));

    // A group write bit goes, as ssh would refuse the file with it.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0664) == 0);
    QVERIFY2(saveKnownHosts(target, "after\n", to("again\n"), &oldPath, &error), qPrintable(error));
    QCOMPARE(modeOf(target), mode_t(0644));
    QCOMPARE(readTestFile(oldPath), QByteArray("after\n"));
}

// A folder, a dangling link and a link to /dev/null are each refused with "is not a regular file".
// Each stays as it was, and the dangling link's missing folder is not made.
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
        QVERIFY(!saveKnownHosts(
            path, QByteArray(), [](const QByteArray &) { return QByteArray("NEW\n"); }, &oldPath, &error));
        QCOMPARE(error, QStringLiteral("%1 is not a regular file.").arg(path));
    }
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo(toDevice).symLinkTarget(), QStringLiteral("/dev/null"));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("missing"))));
}

void TestKnownHosts::savingRefusesAReadOnlyFileAndOneChangedMeanwhile()
{
    // The read-only check looks at the owner's write bit. As root the write would succeed, but
    // 0400 is still refused.
    if (::geteuid() == 0)
        qInfo("as root too: the owner's write bit decides, not whether the write would succeed");
    QTemporaryDir home;
    QString oldPath;
    QString error;
    const auto to = [](const QByteArray &content) { return [content](const QByteArray &) { return content; }; };
    const QString file = home.filePath(QStringLiteral("known_hosts"));
    writeFile(file, "gw KEY\n");
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0400) == 0);
    // Refused with the mode in octal. Nothing is written and no .old file is made.
    QVERIFY(!saveKnownHosts(file, "gw KEY\n", to("NEW\n"), &oldPath, &error));
    QCOMPARE(error, QStringLiteral("%1 is read-only (mode 0400).").arg(file));
    QCOMPARE(readTestFile(file), QByteArray("gw KEY\n"));
    QCOMPARE(modeOf(file), mode_t(0400));
    QVERIFY(!QFile::exists(file + QStringLiteral(".old")));

    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
    // Changed other than by appending since it was read: refused.
    QVERIFY(!saveKnownHosts(file, "gw OTHER\n", to("NEW\n"), &oldPath, &error));
    QCOMPARE(error, QStringLiteral("%1 changed meanwhile; check the host again.").arg(file));
    QCOMPARE(readTestFile(file), QByteArray("gw KEY\n"));
    // Appended to: the rewrite sees the appended line too.
    QVERIFY2(saveKnownHosts(
                 file, "gw", [](const QByteArray &now) { return now + "NEW\n"; }, &oldPath, &error),
        qPrintable(error));
    QCOMPARE(readTestFile(file), QByteArray("gw KEY\nNEW\n"));
}

// The .old name is a link to another file. The save replaces the link itself and leaves the other
// file's bytes untouched.
void TestKnownHosts::savingReplacesTheOldFileNeverItsTarget()
{
    QTemporaryDir home;
    QString oldPath;
    QString error;
    const QString file = home.filePath(QStringLiteral("known_hosts"));
    const QString important = home.filePath(QStringLiteral("important.txt"));
    writeFile(file, "before\n");
    writeFile(important, "the user's own\n");
    QVERIFY(QFile::link(important, file + QStringLiteral(".old")));
    QVERIFY2(saveKnownHosts(
                 file, "before\n", [](const QByteArray &) { return QByteArray("after\n"); }, &oldPath, &error),
        qPrintable(error));
    QCOMPARE(readTestFile(important), QByteArray("the user's own\n"));
    QVERIFY(!QFileInfo(oldPath).isSymLink());
    QCOMPARE(readTestFile(oldPath), QByteArray("before\n"));
    QCOMPARE(readTestFile(file), QByteArray("after\n"));
    // No file of the save's own is left beside them.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

// Another program appends lines, each as ssh does (open, append, close), as
// fast as it can while saves run: every line is in the file afterwards,
// once, and each save's own line too. (Lines appended at the moment the new
// file takes the name may come after later ones: nothing orders two
// writers that take no lock.)
void TestKnownHosts::savingKeepsEveryLineAppendedMeanwhile()
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("known_hosts"));
    writeFile(file, "first KEY\n");
    QProcess appender;
    // The shell appends 3000 numbered lines, opening the file once for each line with >>.
    appender.start(
        QStringLiteral("sh"), { QStringLiteral("-c"),
                                  QStringLiteral("i=0; while [ $i -lt 3000 ]; do echo \"appended$i KEY\" >>\"$1\"; "
                                                 "i=$((i+1)); done"),
                                  QStringLiteral("sh"), file });
    QVERIFY(appender.waitForStarted());
    int saves = 0;
    // Saves run while the appender does. Each one reads the file, expects that content and appends
    // its own numbered line. A refusal is allowed only for "changed meanwhile".
    while (appender.state() != QProcess::NotRunning) {
        QString oldPath;
        QString error;
        const QByteArray expected = readTestFile(file);
        // The number counts successful saves, so a refused save's number is used again by the next
        // one.
        const QByteArray line = "saved" + QByteArray::number(saves) + " KEY\n";
        if (saveKnownHosts(
                file, expected, [&line](const QByteArray &now) { return now + line; }, &oldPath, &error))
            ++saves;
        else
            QVERIFY2(error.contains(QLatin1String("changed meanwhile")), qPrintable(error));
        // Waits at most 5 ms, which also lets QProcess notice when the appender has exited.
        appender.waitForFinished(5);
    }
    QCOMPARE(appender.exitCode(), 0);
    const QList<QByteArray> lines = readTestFile(file).split('\n');
    QSet<QByteArray> appended;
    int savedSeen = 0;
    int outOfOrder = 0;
    int last = -1;
    for (const QByteArray &line : lines) {
        if (line.startsWith("appended")) {
            QVERIFY2(!appended.contains(line), line.constData());
            appended.insert(line);
            // The number after the 8 characters of "appended". outOfOrder only feeds the qInfo
            // line.
            const int number = line.mid(8).split(' ').first().toInt();
            outOfOrder += number < last ? 1 : 0;
            last = number;
        } else if (line.startsWith("saved")) {
            ++savedSeen;
        }
    }
    qInfo("%d of 3000 appended lines kept, %d of them after a later one, beside %d saves", int(appended.size()),
        outOfOrder, saves);
    // Every appended line survives exactly once, and every successful save's line is present.
    QCOMPARE(appended.size(), 3000);
    QCOMPARE(savedSeen, saves);
    QVERIFY(saves > 0);
}

QTEST_GUILESS_MAIN(TestKnownHosts)
#include "tst_knownhosts.moc"
