#pragma once

#include <QString>

// What ssh itself makes of an alias (see EntryCheck, which asks it).
struct AliasReading {
    enum Verdict {
        Unknown, // ssh is missing, failed to start, or was given up
        Reached, // ssh uses the hostname, user and port of the entry
        NotRead, // ssh does not read the entry's file at all
        EarlierWins, // ssh reads the entry, but earlier lines set other values
        OtherHome, // ssh reads the configuration of the account's home, not of $HOME
        ConfigError, // ssh stops at an error in its configuration
        AliasUnusable, // ssh takes the alias for USER@HOST, or refuses it on its command line
    };
    Verdict verdict = Unknown;
    // What ssh would use instead (all but Unknown and ConfigError).
    QString hostname;
    QString user;
    QString port;
    // ConfigError, AliasUnusable: the first line of ssh's message (none for USER@HOST).
    QString error;
};

// The host name as ssh reports it: a numeric address in its canonical form
// (0 is 0.0.0.0), any other name folded to lower case, byte by byte, unless
// it holds ":" or "%" (kept for IPv6 addresses and their zones).
QString sshHostName(QString text);

// The line that makes ssh read every entry, for every host, when it begins ~/.ssh/config.
QByteArray includeLine();

// Whether the file at path begins with includeLine(), followed by a line end or nothing.
bool beginsWithIncludeLine(const QByteArray &content);

// The content with includeLine() put first, followed by the old content byte
// for byte; the new line ends as the file's first line does (CRLF or LF).
QByteArray withIncludeLine(const QByteArray &content);
