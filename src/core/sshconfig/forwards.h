#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <optional>

// Port forwards, in the forms that both ssh's command line and ssh_config
// take, and that an entry carries exactly as typed:
//
//   -L [BIND:]PORT:HOST:HOSTPORT    LocalForward [BIND:]PORT HOST:HOSTPORT
//   -L [BIND:]PORT:SOCKET           LocalForward [BIND:]PORT SOCKET
//   -R [BIND:]PORT:HOST:HOSTPORT    RemoteForward [BIND:]PORT HOST:HOSTPORT
//   -R [BIND:]PORT                  RemoteForward [BIND:]PORT (a SOCKS proxy on the host)
//   -D [BIND:]PORT                  DynamicForward [BIND:]PORT
//
// A host or bind address is a host name, an IPv4 address or an IPv6 address
// in square brackets; a bind address may also be empty or "*"; a socket is
// an absolute path. Nothing that ssh would read as quoting, a %-token, an
// environment variable or a comment.
struct Forward {
    enum Kind { Local, Remote, Dynamic };
    Kind kind = Local;
    // Where it listens: [BIND:]PORT, as typed.
    QString listen;
    // Where it leads: HOST:HOSTPORT or a socket, as typed; empty where it
    // is a SOCKS proxy (-D, and -R with a port alone).
    QString target;

    // -L, -R or -D.
    QString option() const;
    // As the command line takes it: "-L 5432:localhost:5432".
    QString commandLine() const;
    // As ssh_config spells the line: LocalForward, RemoteForward or DynamicForward.
    QString keyword() const;
    // The line's value: "5432 localhost:5432".
    QString configValue() const;

    bool operator==(const Forward &other) const
    {
        return kind == other.kind && listen == other.listen && target == other.target;
    }
    bool operator!=(const Forward &other) const { return !(*this == other); }
};

// The forwards of a text such as "-L 5432:localhost:5432 -D 1080", in order:
// words separated by spaces, each option followed by its forward, with or
// without a space between them. Where one cannot be carried as typed,
// problem says why, naming the part, as the rest of a sentence
// ("\"-L 99999:db:5432\" has a port that is not a number from 1 to 65535."),
// and forwards is empty. An empty text holds none.
struct ForwardsReading {
    QVector<Forward> forwards;
    QString problem;
};
ForwardsReading readForwards(const QString &text);

// The forwards as the text that gives them back: "-L 5432:localhost:5432 -D 1080".
QString forwardsText(const QVector<Forward> &forwards);

// The forward of an ssh_config line (its keyword in lower case, and its
// arguments), where it is one of the forms above, written so; none otherwise.
std::optional<Forward> configForward(const QByteArray &keyword, const QList<QByteArray> &arguments);
