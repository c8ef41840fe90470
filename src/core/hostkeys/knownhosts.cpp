#include "core/hostkeys/knownhosts.h"

#include "core/system/filewriting.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The key types of OpenSSH 9.2, as keys name them and as ssh-keygen -l
// prints them, with the HostKeyAlgorithms that ask a host for each.
// The blob of each is the type's name, then fields more strings (see
// RFC 4253 and OpenSSH's PROTOCOL.u2f): an ECDSA key's first one names its
// curve, and an Ed25519 key's first one is 32 bytes.
struct PublicKeyType {
    const char *name;
    const char *shown;
    const char *algorithms;
    int fields;
    const char *curve; // ECDSA's curve; none for the others
};
const PublicKeyType publicKeyTypes[] = {
    { "ssh-ed25519", "ED25519", "ssh-ed25519", 1, nullptr },
    { "ssh-rsa", "RSA", "rsa-sha2-512,rsa-sha2-256", 2, nullptr },
    { "ecdsa-sha2-nistp256", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521", 2, "nistp256" },
    { "ecdsa-sha2-nistp384", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521", 2, "nistp384" },
    { "ecdsa-sha2-nistp521", "ECDSA", "ecdsa-sha2-nistp256,ecdsa-sha2-nistp384,ecdsa-sha2-nistp521", 2, "nistp521" },
    { "sk-ssh-ed25519@openssh.com", "ED25519-SK", "sk-ssh-ed25519@openssh.com", 2, nullptr },
    { "sk-ecdsa-sha2-nistp256@openssh.com", "ECDSA-SK", "sk-ecdsa-sha2-nistp256@openssh.com", 3, "nistp256" },
    { "ssh-dss", "DSA", "ssh-dss", 4, nullptr },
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

// Reads the wire form's string at *at into *value; false where the blob
// ends first.
bool readString(const QByteArray &blob, int *at, QByteArray *value)
{
    if (blob.size() - *at < 4)
        return false;
    const auto byte = [&blob](int i) { return quint32(quint8(blob.at(i))); };
    const quint32 length = byte(*at) << 24 | byte(*at + 1) << 16 | byte(*at + 2) << 8 | byte(*at + 3);
    *at += 4;
    if (length > quint32(blob.size() - *at))
        return false;
    *value = blob.mid(*at, int(length));
    *at += int(length);
    return true;
}

// Whether the blob is a whole key of the type, every field there and
// nothing after them: a key line cut short, as a mail program may wrap it,
// is none.
bool blobIsKeyOfType(const QByteArray &blob, const PublicKeyType &type)
{
    int at = 0;
    QByteArray field;
    if (!readString(blob, &at, &field) || field != type.name)
        return false;
    for (int i = 0; i < type.fields; ++i) {
        if (!readString(blob, &at, &field))
            return false;
        if (i == 0 && type.curve && field != type.curve)
            return false;
        if (i == 0 && !type.curve && QByteArray(type.shown).startsWith("ED25519") && field.size() != 32)
            return false;
    }
    return at == blob.size();
}

// The blob as ssh-keygen reads and writes it again, which its fingerprint is
// of: an RSA or DSA key's numbers (mpints) without the zero bytes they may
// begin with beyond the one a high first bit needs; none where ssh refuses
// the key: a number that reads as negative, an RSA modulus of fewer than
// 1024 bits.
std::optional<QByteArray> canonicalBlob(const QByteArray &blob, const PublicKeyType &type)
{
    const bool rsa = qstrcmp(type.name, "ssh-rsa") == 0;
    if (!rsa && qstrcmp(type.name, "ssh-dss") != 0)
        return blob;
    const auto string = [](const QByteArray &value) {
        const quint32 length = quint32(value.size());
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char(length >> (24 - 8 * i));
        return out + value;
    };
    int at = 0;
    QByteArray field;
    readString(blob, &at, &field);
    QByteArray canonical = string(field);
    for (int i = 0; i < type.fields; ++i) {
        readString(blob, &at, &field);
        if (!field.isEmpty() && (quint8(field.at(0)) & 0x80))
            return std::nullopt;
        int zeros = 0;
        while (zeros < field.size() && field.at(zeros) == '\0')
            ++zeros;
        QByteArray number = field.mid(zeros);
        if (rsa && i == 1) {
            int bits = number.isEmpty() ? 0 : (number.size() - 1) * 8;
            for (quint8 first = number.isEmpty() ? 0 : quint8(number.at(0)); first; first >>= 1)
                ++bits;
            if (bits < 1024)
                return std::nullopt;
        }
        if (!number.isEmpty() && (quint8(number.at(0)) & 0x80))
            number.prepend('\0');
        canonical += string(number);
    }
    return canonical;
}

// The key of "TYPE BASE64", where the two words are one.
std::optional<HostKey> keyOfWords(const QByteArray &typeName, const QByteArray &base64)
{
    const PublicKeyType *type = keyTypeNamed(typeName);
    // ssh-keygen takes base64 with its padding only: a key cut after its
    // last whole group of four still decodes here, and must not.
    if (!type || base64.size() % 4 != 0)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    // Nor does it take bits after the last whole byte that are not zero
    // ("...FZ==" where "FQ==" was written): only base64 as it is written.
    if (!decoded || (*decoded).toBase64() != base64 || !blobIsKeyOfType(*decoded, *type))
        return std::nullopt;
    const std::optional<QByteArray> canonical = canonicalBlob(*decoded, *type);
    if (!canonical)
        return std::nullopt;
    return HostKey { QString::fromLatin1(type->shown), fingerprintOf(*canonical) };
}

// The names of a known-hosts line: its first word, or its second after a
// marker; where they stand in the line, or -1 for a line that has none.
int namesOfLine(const QByteArray &line, QByteArray *names)
{
    int at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && (line.at(at) == ' ' || line.at(at) == '\t'))
            ++at;
    };
    const auto word = [&] {
        const int start = at;
        while (
            at < line.size() && line.at(at) != ' ' && line.at(at) != '\t' && line.at(at) != '\n' && line.at(at) != '\r')
            ++at;
        return start;
    };
    skipBlanks();
    if (at >= line.size() || line.at(at) == '#' || line.at(at) == '\n')
        return -1;
    if (line.at(at) == '@') {
        word();
        skipBlanks();
    }
    const int start = word();
    *names = line.mid(start, at - start);
    return names->isEmpty() ? -1 : start;
}

bool isPatternName(const QString &name)
{
    return name.startsWith(QLatin1Char('!')) || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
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
        // "NAME TYPE SHA256:…": read from its end, whatever the name holds.
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() >= 3 && words.last().startsWith(QLatin1String("SHA256:"))) {
            pending->key = HostKey { words.at(words.size() - 2), words.last() };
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
        if (const std::optional<HostKey> key = keyOfWords(words.at(i), words.at(i + 1)))
            return key;
    }
    return std::nullopt;
}

bool KnownKey::isPatternLine() const
{
    const QStringList all = names.split(QLatin1Char(','));
    return std::any_of(all.begin(), all.end(), isPatternName);
}

QStringList KnownKey::otherNames(const QString &name) const
{
    // A hashed name is this one, and a line holds it alone.
    if (names.isEmpty() || names.startsWith(QLatin1Char('|')) || isPatternLine())
        return {};
    QStringList others = names.split(QLatin1Char(','));
    others.erase(std::remove_if(others.begin(), others.end(),
                     [&name](const QString &other) { return other.compare(name, Qt::CaseInsensitive) == 0; }),
        others.end());
    return others;
}

PastedKey readPastedKey(const QString &text)
{
    const auto refused = [](const char *why) {
        return PastedKey { QString(), QCoreApplication::translate("KnownHosts", why) };
    };
    // Any white space separates words: tabs, line ends, no-break spaces.
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Format) {
            if (!word.isEmpty())
                words << std::exchange(word, QString());
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    if (words.isEmpty())
        return {};

    // A fingerprint of 32 bytes, with or without its padding and a period.
    static const QRegularExpression fingerprint(QStringLiteral("^SHA256:([A-Za-z0-9+/]{43})=?\\.?$"));
    const auto fingerprintOfWord = [](const QString &candidate) {
        const QRegularExpressionMatch match = fingerprint.match(candidate);
        return match.hasMatch() ? QStringLiteral("SHA256:") + match.captured(1) : QString();
    };
    // Every word that names a key in some way: a fingerprint of any form,
    // or a key type's name.
    int mentions = 0;
    for (const QString &candidate : qAsConst(words)) {
        if (candidate.startsWith(QLatin1String("SHA256:"), Qt::CaseInsensitive)
            || candidate.startsWith(QLatin1String("MD5:"), Qt::CaseInsensitive) || keyTypeNamed(candidate.toUtf8()))
            ++mentions;
    }
    if (mentions > 1)
        return refused(QT_TRANSLATE_NOOP("KnownHosts", "This paste names more than one key: paste one fingerprint."));
    if (words.first().startsWith(QLatin1Char('@')))
        return refused(QT_TRANSLATE_NOOP("KnownHosts",
            "This paste is a known-hosts line with a marker, such as @revoked, which names no key to trust: paste one "
            "fingerprint."));

    if (words.size() == 1) {
        const QString named = fingerprintOfWord(words.first());
        if (!named.isEmpty())
            return { named, QString() };
    }
    // "BITS SHA256:… COMMENT (TYPE)", as ssh-keygen -l prints a key.
    if (words.size() >= 3 && !words.first().isEmpty()
        && std::all_of(words.first().begin(), words.first().end(), [](QChar c) { return c.isDigit(); })) {
        const QString named = fingerprintOfWord(words.at(1));
        const QString type = words.last();
        const bool typed = type.startsWith(QLatin1Char('(')) && type.endsWith(QLatin1Char(')'))
                           && !hostKeyAlgorithmsFor(type.mid(1).chopped(1)).isEmpty();
        if (!named.isEmpty() && typed)
            return { named, QString() };
    }
    // "NAME TYPE SHA256:…", as ssh-keygen -l -F prints a known key.
    if (words.size() == 3 && !hostKeyAlgorithmsFor(words.at(1)).isEmpty()) {
        const QString named = fingerprintOfWord(words.at(2));
        if (!named.isEmpty())
            return { named, QString() };
    }
    // "TYPE BASE64 [COMMENT]", a public key line.
    if (keyTypeNamed(words.first().toUtf8())) {
        if (words.size() < 2)
            return refused(QT_TRANSLATE_NOOP("KnownHosts", "This public key line has no key after its type."));
        if (const std::optional<HostKey> key = keyOfWords(words.first().toUtf8(), words.at(1).toUtf8()))
            return { key->fingerprint, QString() };
        return refused(QT_TRANSLATE_NOOP(
            "KnownHosts", "This public key line is cut short or damaged: ssh-keygen would read no key in it."));
    }
    // A key further on: options, or a known-hosts line's names, before it.
    if (mentions == 1 && std::any_of(words.begin() + 1, words.end(), [](const QString &candidate) {
            return keyTypeNamed(candidate.toUtf8()) != nullptr;
        }))
        return refused(QT_TRANSLATE_NOOP("KnownHosts",
            "This line has options or names before the key type: paste one fingerprint, or the public key line "
            "alone."));
    return refused(QT_TRANSLATE_NOOP("KnownHosts", "This is neither a SHA256 fingerprint nor a public key line."));
}

QString hostKeyAlgorithmsFor(const QString &type)
{
    for (const PublicKeyType &known : publicKeyTypes) {
        if (type == QLatin1String(known.shown))
            return QString::fromLatin1(known.algorithms);
    }
    return QString();
}

QString namesOfKnownLine(const QByteArray &line)
{
    QByteArray names;
    return namesOfLine(line, &names) < 0 ? QString() : QString::fromUtf8(names);
}

bool isKnownHostsName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('|')) || name.startsWith(QLatin1Char('@')))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || QStringLiteral(",*?!#").contains(c);
    });
}

QByteArray replaceKnownLines(
    const QByteArray &content, const QVector<int> &lines, const QString &name, const QByteArray &line)
{
    QByteArray result;
    result.reserve(content.size() + line.size() + 2);
    int number = 1;
    int start = 0;
    while (start < content.size()) {
        int end = content.indexOf('\n', start);
        end = end < 0 ? content.size() : end + 1;
        QByteArray kept = content.mid(start, end - start);
        QByteArray names;
        const int at = lines.contains(number) ? namesOfLine(kept, &names) : -1;
        if (at >= 0) {
            KnownKey known;
            known.names = QString::fromUtf8(names);
            const QStringList others = known.otherNames(name);
            const bool hashed = names.startsWith('|');
            if (hashed || (!known.isPatternLine() && others.isEmpty()))
                kept.clear();
            else if (!known.isPatternLine() && others.size() < known.names.split(QLatin1Char(',')).size())
                kept.replace(at, names.size(), others.join(QLatin1Char(',')).toUtf8());
        }
        result += kept;
        start = end;
        ++number;
    }
    if (line.isEmpty())
        return result;
    if (!result.isEmpty() && !result.endsWith('\n'))
        result += '\n';
    result += line;
    if (!line.endsWith('\n'))
        result += '\n';
    return result;
}

bool saveKnownHosts(const QString &path, const QByteArray &expected,
    const std::function<QByteArray(const QByteArray &)> &rewrite, QString *oldPath, QString *error)
{
    oldPath->clear();
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return replaceFileDurably(path, rewrite(QByteArray()), error);
    // The file that changes is the link's target.
    const QString target = file.canonicalFilePath();
    const QByteArray encoded = QFile::encodeName(target);
    struct stat status {
    };
    if (target.isEmpty() || ::stat(encoded.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        //: Part of a sentence: "Not saved: PATH is not a regular file."
        *error = QCoreApplication::translate("KnownHosts", "%1 is not a regular file.")
                     .arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!(status.st_mode & S_IWUSR)) {
        //: Part of a sentence: "Not saved: PATH is read-only (mode 0400)."; %2 is the file's mode in octal.
        *error = QCoreApplication::translate("KnownHosts", "%1 is read-only (mode %2).")
                     .arg(QDir::toNativeSeparators(path))
                     .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
        return false;
    }
    const auto fail = [&](const QString &reason) {
        *error = QCoreApplication::translate("FileWriting", "cannot write %1: %2.")
                     .arg(QDir::toNativeSeparators(target), reason);
        return false;
    };
    // Held open from the read: whatever is appended to this file until the
    // new one takes its place is read from it afterwards.
    QFile earlier(target);
    if (!earlier.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("FileWriting", "cannot read %1: %2.")
                     .arg(QDir::toNativeSeparators(target), earlier.errorString());
        return false;
    }
    const QByteArray now = earlier.readAll();
    if (!now.startsWith(expected)) {
        //: Part of a sentence: "Not saved: PATH changed meanwhile; check the host again."
        *error = QCoreApplication::translate("HostKeyCheck", "%1 changed meanwhile; check the host again.").arg(path);
        return false;
    }
    const QString folder = QFileInfo(target).absolutePath();
    // As the earlier file had it, but for the write bits ssh refuses.
    const mode_t mode = status.st_mode & 0755;
    // Both are written in full before either takes a name: a failed save
    // leaves the file and its .old as they were.
    QTemporaryFile next(folder + QStringLiteral("/.kestrune-XXXXXX"));
    QTemporaryFile old(folder + QStringLiteral("/.kestrune-XXXXXX"));
    if (!writeTemporaryFile(&next, rewrite(now), mode, target, error)
        || !writeTemporaryFile(&old, now, mode, target, error))
        return false;
    // What was appended while those were written goes into the new file
    // before it takes the name, so that only what comes in the last moment
    // follows lines appended after it.
    const QByteArray appendedSoFar = earlier.readAll();
    if (!appendedSoFar.isEmpty()
        && (next.write(appendedSoFar) != appendedSoFar.size() || !next.flush() || ::fsync(next.handle()) != 0))
        return fail(errno ? systemError() : next.errorString());
    // The .old itself is replaced, never a file a link there leads to.
    const QString oldName = target + QStringLiteral(".old");
    if (::rename(QFile::encodeName(old.fileName()).constData(), QFile::encodeName(oldName).constData()) != 0)
        return fail(systemError());
    old.setAutoRemove(false);
    if (::rename(QFile::encodeName(next.fileName()).constData(), encoded.constData()) != 0)
        return fail(systemError());
    next.setAutoRemove(false);
    *oldPath = oldName;
    // Appended meanwhile to the file that was replaced: carried over, in
    // order. A program that opened it just before the rename writes a moment
    // later, or later still on a busy machine: it is waited for until the
    // file has been quiet for 20 ms, and 400 ms at most.
    QFile current(target);
    for (int quiet = 0, round = 0; quiet < 10 && round < 200; ++round) {
        const QByteArray appended = earlier.readAll();
        if (appended.isEmpty()) {
            ++quiet;
        } else {
            quiet = 0;
            if ((!current.isOpen() && !current.open(QIODevice::Append)) || current.write(appended) != appended.size()
                || !current.flush() || ::fsync(current.handle()) != 0)
                return fail(errno ? systemError() : current.errorString());
        }
        ::usleep(2000);
    }
    // The files have their names by now: a folder that cannot be synced
    // leaves them so, and the save stands.
    syncFolder(folder);
    return true;
}
