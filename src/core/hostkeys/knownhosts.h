#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// A host key as ssh-keygen names it: its type as `ssh-keygen -l` prints it
// ("ED25519", "RSA", "ECDSA-SK") and its SHA256 fingerprint, "SHA256:"
// followed by unpadded base64.
struct HostKey {
    QString type;
    QString fingerprint;

    bool operator==(const HostKey &other) const { return type == other.type && fingerprint == other.fingerprint; }
    bool operator!=(const HostKey &other) const { return !(*this == other); }
};

// A line of a known-hosts file that holds a key for a name.
struct KnownKey {
    enum Marker {
        Plain,
        Revoked, // @revoked: ssh refuses the key
        CertificateAuthority, // @cert-authority: signs the host's certificates
    };
    QString file;
    int line = 0; // counted from 1, as ssh-keygen counts
    Marker marker = Plain;
    HostKey key;
};

// A key the host offered, and the line that ssh wrote for it into a
// known-hosts file of its own: in the form of the user's HashKnownHosts.
struct OfferedKey {
    HostKey key;
    QByteArray line;
};

// The name under which ssh keeps a host's key: the host key alias where
// one is set (ssh adds no port to it), else the host, as "[HOST]:PORT" for
// any port but 22.
QString knownHostsName(const QString &hostKeyAlias, const QString &hostname, const QString &port);

// The keys that `ssh-keygen -l -F NAME -f FILE` lists, from its output.
QVector<KnownKey> parseKnownKeys(const QByteArray &output, const QString &file);

// The key of a line that ends in "TYPE BASE64" or "TYPE BASE64 COMMENT": a
// known-hosts line (with its names, and a marker, first) or a public key.
// None where no word is a key type followed by a key of that type.
std::optional<HostKey> keyOfLine(const QByteArray &line);

// The fingerprint that pasted text names: a fingerprint ("SHA256:…", with
// or without base64 padding), a line that ssh-keygen -l printed, or a
// public key line. Empty where it names none.
QString namedFingerprint(const QString &text);

// The HostKeyAlgorithms value that asks a host for its key of type (as
// ssh-keygen -l names it); empty for a type ssh does not ask for.
QString hostKeyAlgorithmsFor(const QString &type);

// The known-hosts file's content without the lines numbered in lines
// (counted from 1) and with line added at its end: every other byte stays,
// and in order. A last line without a newline gets one, so that the new
// line stands on its own.
QByteArray replaceKnownLines(const QByteArray &content, const QVector<int> &lines, const QByteArray &line);

// Replaces the known-hosts file at path with content, keeping its earlier
// content as "FILE.old" beside the file that changes: where path is a
// symbolic link, its target, which stays its target. Sets *oldPath to that
// file, or to nothing where the file did not exist. Refuses anything but a
// regular file, or a link to one. On failure returns false and sets error
// to what went wrong, as the rest of a sentence.
bool saveKnownHosts(const QString &path, const QByteArray &content, QString *oldPath, QString *error);
