#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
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
    // The names of its line as the file spells them ("gw,[10.0.0.2]:2523",
    // "|1|…" for a hashed name); empty where the line was not read.
    QString names;

    // Whether a name of the line is a pattern (holds "*" or "?", or is
    // negated by "!"): such a line serves names that no one can list.
    bool isPatternLine() const;
    // The line's other names than name, where it has several and none is
    // a pattern; a hashed name is one name.
    QStringList otherNames(const QString &name) const;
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
// None where no word is a key type followed by a key of that type that
// decodes whole, as ssh-keygen reads it.
std::optional<HostKey> keyOfLine(const QByteArray &line);

// What pasted text names: one key, by its fingerprint, or none, with why.
struct PastedKey {
    QString fingerprint; // "SHA256:…", unpadded; empty where the paste names no one key
    QString refusal; // why it names none, as a sentence; empty for a blank paste
};

// Reads pasted text as one of: a fingerprint alone ("SHA256:…", with or
// without base64 padding and a closing period), one whole line that
// ssh-keygen -l printed ("BITS SHA256:… COMMENT (TYPE)", or "NAME TYPE
// SHA256:…" of -F), or one public key line without markers or options
// ("TYPE BASE64 [COMMENT]", whose key decodes whole). Anything else names
// none: two fingerprints or keys, a comment that holds one, a marker,
// options or names before a key, a damaged key. White space of any kind
// separates words.
PastedKey readPastedKey(const QString &text);

// The HostKeyAlgorithms value that asks a host for its key of type (as
// ssh-keygen -l names it); empty for a type ssh does not ask for.
QString hostKeyAlgorithmsFor(const QString &type);

// The names of a known-hosts line as the file spells them: its first word,
// or its second after a marker; empty for a comment or a blank line.
QString namesOfKnownLine(const QByteArray &line);

// Whether a known-hosts line can hold name as one of its names: none of
// white space, ",", "*", "?", "!", "#", and no leading "|" or "@".
bool isKnownHostsName(const QString &name);

// The known-hosts file's content with name taken off the lines numbered
// in lines (counted from 1), and line (where there is one) added at its end: a line that serves
// name alone goes (a hashed name is one name), a line with other names
// keeps them, and a line whose names hold a pattern stays as it is. Every
// other byte stays, and in order. A last line without a newline gets one,
// so that the new line stands on its own.
QByteArray replaceKnownLines(
    const QByteArray &content, const QVector<int> &lines, const QString &name, const QByteArray &line);

// Rewrites the known-hosts file at path, which held expected when it was
// read: rewrite gets the text it holds now (expected, and whatever was
// appended since) and returns the new text. Where path is a symbolic link,
// its target changes and stays its target. Refused: anything but a regular
// file, a file its owner may not write, and one whose text no longer begins
// with expected. Lines that another program appends during the write are
// carried into the new file, after the rewritten text, in order. The
// earlier text goes to "FILE.old" beside the file that changes, written
// under a temporary name and renamed over it (never written through a
// link), once the new file is written; a failed save leaves the earlier
// .old as it was. Sets *oldPath to that file, or to nothing where the file
// did not exist. On failure returns false and sets error to what went
// wrong, as the rest of a sentence.
bool saveKnownHosts(const QString &path, const QByteArray &expected,
    const std::function<QByteArray(const QByteArray &)> &rewrite, QString *oldPath, QString *error);
