#include "core/hostkeys/knownhosts.h"

#include "core/system/filewriting.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

// The key types of OpenSSH 9.2, as keys name them and as ssh-keygen -l
// prints them, with the HostKeyAlgorithms that ask a host for each.
struct PublicKeyType {
    const char *name;
    const char *shown;
    const char *algorithms;
};
const PublicKeyType publicKeyTypes[] = {
    { "ssh-ed25519", "ED25519", "ssh-ed25519" },
    { "ssh-rsa", "RSA", "rsa-sha2-512,rsa-sha2-256" },
    { "ecdsa-sha2-nistp256", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521" },
    { "ecdsa-sha2-nistp384", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521" },
    { "ecdsa-sha2-nistp521", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521" },
    { "sk-ssh-ed25519@openssh.com", "ED25519-SK", "sk-ssh-ed25519@openssh.com" },
    { "sk-ecdsa-sha2-nistp256@openssh.com", "ECDSA-SK", "sk-ecdsa-sha2-nistp256@openssh.com" },
    { "ssh-dss", "DSA", "ssh-dss" },
};

const PublicKeyType *keyTypeNamed(const QByteArray &name)
{
    for (const PublicKeyType &type : publicKeyTypes) {
        if (name == type.name)
            return &type;
    }
    return nullptr;
}

// "SHA256:" and the unpadded base64 of the hash, as ssh prints it.
QString fingerprintOf(const QByteArray &blob)
{
    return QStringLiteral("SHA256:")
           + QString::fromLatin1(
               QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toBase64(QByteArray::OmitTrailingEquals));
}

// Whether the key blob, in the wire form, begins with the type's name.
bool blobIsOfType(const QByteArray &blob, const QByteArray &type)
{
    if (blob.size() < 4 + type.size())
        return false;
    const auto byte = [&blob](int i) { return quint32(quint8(blob.at(i))); };
    const quint32 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return length == quint32(type.size()) && blob.mid(4, type.size()) == type;
}

} // namespace

QString knownHostsName(const QString &hostKeyAlias, const QString &hostname, const QString &port)
{
    if (!hostKeyAlias.isEmpty())
        return hostKeyAlias;
    if (port.isEmpty() || port == QLatin1String("22"))
        return hostname;
    return QStringLiteral("[%1]:%2").arg(hostname, port);
}

QVector<KnownKey> parseKnownKeys(const QByteArray &output, const QString &file)
{
    // "# Host NAME found: line N [REVOKED|CA]", then "NAME TYPE SHA256:…".
    static const QRegularExpression found(QStringLiteral("^# Host .* found: line (\\d+)(?: (REVOKED|CA))?\\s*$"));
    QVector<KnownKey> keys;
    std::optional<KnownKey> pending;
    for (const QByteArray &raw : output.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QRegularExpressionMatch match = found.match(line);
        if (match.hasMatch()) {
            pending = KnownKey();
            pending->file = file;
            pending->line = match.captured(1).toInt();
            if (match.captured(2) == QLatin1String("REVOKED"))
                pending->marker = KnownKey::Revoked;
            else if (match.captured(2) == QLatin1String("CA"))
                pending->marker = KnownKey::CertificateAuthority;
            continue;
        }
        if (!pending)
            continue;
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 3 && words.at(2).startsWith(QLatin1String("SHA256:"))) {
            pending->key = HostKey { words.at(1), words.at(2) };
            keys << *pending;
        }
        pending.reset();
    }
    return keys;
}

std::optional<HostKey> keyOfLine(const QByteArray &line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    for (int i = 0; i + 1 < words.size(); ++i) {
        const PublicKeyType *type = keyTypeNamed(words.at(i));
        if (!type)
            continue;
        const auto decoded = QByteArray::fromBase64Encoding(words.at(i + 1), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && blobIsOfType(*decoded, words.at(i)))
            return HostKey { QString::fromLatin1(type->shown), fingerprintOf(*decoded) };
    }
    return std::nullopt;
}

QString namedFingerprint(const QString &text)
{
    // A fingerprint, on its own or in a line of ssh-keygen -l: 32 bytes.
    static const QRegularExpression fingerprint(
        QStringLiteral("(?:^|\\s|\\()SHA256:([A-Za-z0-9+/]{43})=?(?:$|\\s|\\))"));
    const QRegularExpressionMatch match = fingerprint.match(text.trimmed());
    if (match.hasMatch())
        return QStringLiteral("SHA256:") + match.captured(1);
    if (const std::optional<HostKey> key = keyOfLine(text.trimmed().toUtf8()))
        return key->fingerprint;
    return QString();
}

QString hostKeyAlgorithmsFor(const QString &type)
{
    for (const PublicKeyType &known : publicKeyTypes) {
        if (type == QLatin1String(known.shown))
            return QString::fromLatin1(known.algorithms);
    }
    return QString();
}

QByteArray replaceKnownLines(const QByteArray &content, const QVector<int> &lines, const QByteArray &line)
{
    QByteArray result;
    result.reserve(content.size() + line.size() + 2);
    int number = 1;
    int start = 0;
    while (start < content.size()) {
        int end = content.indexOf('\n', start);
        end = end < 0 ? content.size() : end + 1;
        if (!lines.contains(number))
            result += content.mid(start, end - start);
        start = end;
        ++number;
    }
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    result += line;
    if (!line.endsWith('\n'))
        result += '\n';
    return result;
}

bool saveKnownHosts(const QString &path, const QByteArray &content, QString *oldPath, QString *error)
{
    oldPath->clear();
    const QFileInfo file(path);
    QString target = path;
    if (file.exists() || file.isSymLink()) {
        // The file that changes is the link's target.
        target = file.canonicalFilePath();
        struct stat status {
        };
        if (target.isEmpty() || ::stat(QFile::encodeName(target).constData(), &status) != 0
            || !S_ISREG(status.st_mode)) {
            //: Part of a sentence: "Not saved: PATH is not a regular file."
            *error = QCoreApplication::translate("KnownHosts", "%1 is not a regular file.")
                         .arg(QDir::toNativeSeparators(path));
            return false;
        }
        QFile earlier(target);
        if (!earlier.open(QIODevice::ReadOnly)) {
            *error = QCoreApplication::translate("FileWriting", "cannot read %1: %2.")
                         .arg(QDir::toNativeSeparators(target), earlier.errorString());
            return false;
        }
        const QByteArray before = earlier.readAll();
        earlier.close();
        const QString old = target + QStringLiteral(".old");
        if (!replaceFileDurably(old, before, error))
            return false;
        // As the earlier file had it, but for the write bits ssh refuses.
        ::chmod(QFile::encodeName(old).constData(), status.st_mode & 0755);
        *oldPath = old;
    }
    return replaceFileDurably(path, content, error);
}
