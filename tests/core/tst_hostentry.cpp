// The host entry text and its refusals. Where ssh itself can judge
// an entry, it does: `ssh -G -F FILE ALIAS` prints what the client resolves.

#include "core/entry/hostentry.h"
#include "core/entry/savedhosts.h"
#include "core/sshconfig/sshsyntax.h"
#include "lib/sshresolve.h"

#include <QtTest>

#include <random>

namespace {

// Wraps a value in brackets and turns each control character into a hex escape, so failure
// messages show line breaks, tabs and other invisible characters; for example "a\tb" prints as
// [a\x09b], and the padding keeps at least two hex digits.
QString visible(const QString &value)
{
    QString shown;
    for (const QChar c : value)
        shown += c.category() == QChar::Other_Control
                     ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                     : QString(c);
    return QLatin1Char('[') + shown + QLatin1Char(']');
}

// These are the ssh -G keys that a written entry sets; roundTripFailure uses them only to label a
// mismatched key as one the entry holds or one it should have left alone.
const QStringList entryKeywords = { "hostname", "user", "port", "identityfile", "identitiesonly" };

} // namespace

// Qt Test runs each private slot as a test function, and a slot ending in _data fills the rows
// that its partner slot of the same name reads with QFETCH.
class TestHostEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void entryText_data();
    void entryText();
    void problems_data();
    void problems();
    void patternsMatchWholeValues_data();
    void patternsMatchWholeValues();
    void roundTripThroughSsh_data();
    void roundTripThroughSsh();
    void randomValuesRoundTripOrAreRefused();
    void entryReadsBackAsWritten_data();
    void entryReadsBackAsWritten();
    void tunnelFollowsTheEntrysOwnBlock();
    void readingNamesTheLinesTheEntryDoesNotHold_data();
    void readingNamesTheLinesTheEntryDoesNotHold();
    void changesAreComparedAsSshReadsThem_data();
    void changesAreComparedAsSshReadsThem();

private:
    QString roundTripFailure(const QString &alias, const QString &hostname, const QString &user, const QString &port,
        const QString &identityFile);

    // init replaces this before every test function, so each test writes its file named "entry"
    // into a fresh, empty directory.
    std::unique_ptr<QTemporaryDir> dir;
    // This is what ssh -G prints for the probe name with no configuration at all; a round trip
    // expects every key to keep this value unless the entry sets it.
    Resolution baseline;
    // randomValuesRoundTripOrAreRefused resets this, and roundTripFailure increments it for each
    // round resolved through the alias rather than the probe name.
    int resolvedThroughAlias = 0;
};

// Passing /dev/null as the configuration file keeps the user's own ssh configuration out of the
// baseline; without a hostname key, later comparisons against the baseline would prove nothing.
void TestHostEntry::initTestCase()
{
    QString error;
    baseline = sshResolve(QStringLiteral("/dev/null"), QStringLiteral("kestrune-probe"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(baseline.contains(QStringLiteral("hostname")));
}

void TestHostEntry::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// Each row gives values that hostEntryProblem accepts, together with the exact text hostEntryText
// must produce for them; the rows pin down when a value is written bare, quoted, escaped or has
// its percent signs doubled.
void TestHostEntry::entryText_data()
{
    QTest::addColumn<QStringList>("values"); // alias, hostname, user, port, identity file
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain values are written bare") << QStringList { "alice-gateway", "gateway", "alice", "922",
        "" } << "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n";
    QTest::newRow("key adds IdentityFile and IdentitiesOnly last")
        << QStringList { "alice-gateway", "gateway", "alice", "922", "/home/alice/.ssh/alice-gateway" }
        << "Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 922\n"
           "    IdentityFile /home/alice/.ssh/alice-gateway\n    IdentitiesOnly yes\n";
    // A value with a space is quoted as a whole, even when it is a single space or begins with
    // "-".
    QTest::newRow("spaces are quoted") << QStringList { " -my host", "my host", " ", "22", "/home/a b/.ssh/ -my host" }
                                       << "Host \" -my host\"\n    Hostname \"my host\"\n    User \" \"\n    Port 22\n"
                                          "    IdentityFile \"/home/a b/.ssh/ -my host\"\n    IdentitiesOnly yes\n";
    QTest::newRow("quote and backslash are escaped inside quotes") << QStringList { "a\"b\\c-h", "h", "a\"b\\c", "22",
        "" } << "Host \"a\\\"b\\\\c-h\"\n    Hostname h\n    User \"a\\\"b\\\\c\"\n    Port 22\n";
    // Only Hostname and IdentityFile double the "%"; Host and User keep "u%x" as it is, so the
    // doubling depends on the keyword and not on the value.
    QTest::newRow("percent is doubled where ssh expands it")
        << QStringList { "u%x-fe80::1%eth0", "fe80::1%eth0", "u%x", "22", "/h/.ssh/u%x-fe80::1%eth0" }
        << "Host u%x-fe80::1%eth0\n    Hostname fe80::1%%eth0\n    User u%x\n    Port 22\n"
           "    IdentityFile /h/.ssh/u%%x-fe80::1%%eth0\n    IdentitiesOnly yes\n";
    QTest::newRow("comment and separator characters are quoted") << QStringList { "#a-=b", "=b", "#a", "22",
        "" } << "Host \"#a-=b\"\n    Hostname \"=b\"\n    User \"#a\"\n    Port 22\n";
    QTest::newRow("single quote and non-ASCII are quoted") << QStringList { "it's-h\u00f4te", "h\u00f4te", "it's", "22",
        "" } << "Host \"it's-h\u00f4te\"\n    Hostname \"h\u00f4te\"\n    User \"it's\"\n    Port 22\n";
}

// Accepting the values first ties each expected text to an entry the dialog could actually save.
void TestHostEntry::entryText()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    QCOMPARE(hostEntryProblem(values[0], values[1], values[2], values[3], values[4]), QString());
    QCOMPARE(hostEntryText(values[0], values[1], values[2], values[3], values[4]), expected);
}

// These rows differ from entryText_data: the alias is not a column, and problems builds it as
// user, "-", host. A wildcard in either field is therefore reported against that alias.
void TestHostEntry::problems_data()
{
    QTest::addColumn<QStringList>("values"); // user, hostname, port, identity file; the alias is user-hostname
    QTest::addColumn<QString>("problem"); // empty: the values are accepted

    QTest::newRow("ordinary values") << QStringList { "alice", "gateway", "922", "/h/.ssh/alice-gateway" } << "";
    QTest::newRow("newline in host") << QStringList { "a", "gw\nProxyCommand x", "22", "" }
                                     << "the host contains a line break.";
    QTest::newRow("carriage return in user")
        << QStringList { "a\r", "gw", "22", "" } << "the user contains a line break.";
    QTest::newRow("tab in user") << QStringList { "a\tb", "gw", "22", "" } << "the user contains a tab.";
    QTest::newRow("C0 control character")
        << QStringList { "a", "g\u0001w", "22", "" } << "the host contains the control character U+0001.";
    QTest::newRow("C1 control character")
        << QStringList { "a", "g\u0085w", "22", "" } << "the host contains the control character U+0085.";
    QTest::newRow("newline in port") << QStringList { "a", "gw", "22\n", "" } << "the port contains a line break.";
    QTest::newRow("control character in key path") << QStringList { "a", "gw", "22", "/h\u007f/.ssh/a-gw" }
                                                   << "the key path contains the control character U+007F.";
    QTest::newRow("empty user") << QStringList { "", "gw", "22", "" } << "the user is empty.";
    QTest::newRow("empty host") << QStringList { "a", "", "22", "" } << "the host is empty.";
    // Each refused port gets its own row, named after the raw value, and the expected message
    // repeats that value verbatim; an empty port gives the message with "" in it. Signs, spaces
    // and any value above 65535, however long, are refused.
    for (const char *port : { "abc", "0", "65536", "99999999999999999999", "", " 22", "22 ", "+22", "-1", "2 2" }) {
        QTest::addRow("port [%s] refused", port) << QStringList { "a", "gw", port,
            "" } << QStringLiteral("the port \"%1\" is not a number from 1 to 65535.").arg(QLatin1String(port));
    }
    // Only ASCII digits count as a number, even where Unicode gives another character the value of
    // a digit.
    QTest::newRow("port in other digits refused") << QStringList { "a", "gw", "\u0662\u0662", "" }
                                                  << "the port \"\u0662\u0662\" is not a number from 1 to 65535.";
    QTest::newRow("port 1 accepted") << QStringList { "a", "gw", "1", "" } << "";
    QTest::newRow("port 65535 accepted") << QStringList { "a", "gw", "65535", "" } << "";
    // A leading zero is accepted here, and the round trip later compares ports by integer value,
    // so "022" and "22" count as the same port.
    QTest::newRow("port with leading zero accepted") << QStringList { "a", "gw", "022", "" } << "";
    QTest::newRow("star in host") << QStringList { "a", "*", "22", "" }
                                  << "the alias \"a-*\" contains \"*\", which ssh reads as a wildcard.";
    QTest::newRow("question mark in user")
        << QStringList { "a?", "gw", "22", "" } << "the alias \"a?-gw\" contains \"?\", which ssh reads as a wildcard.";
    // Only a leading "!" is refused; in the next row the alias "a!-!gw" has its "!" further in and
    // is accepted.
    QTest::newRow("leading exclamation mark") << QStringList { "!a", "gw", "22",
        "" } << "the alias \"!a-gw\" begins with \"!\", which ssh reads as a negation.";
    QTest::newRow("inner exclamation mark accepted") << QStringList { "a!", "!gw", "22", "" } << "";
    QTest::newRow("comma accepted") << QStringList { "a,b", "gw", "22", "" } << "";
    // The "${" rule applies to the key path alone: the next row accepts the same host when no key
    // is given, and a "$" with no brace after it passes even in the key path.
    QTest::newRow("environment reference in key path")
        << QStringList { "a", "${HOME}", "22", "/h/.ssh/a-${HOME}" }
        << "the key path \"/h/.ssh/a-${HOME}\" contains \"${\", which ssh would expand as an environment variable.";
    QTest::newRow("environment reference without a key accepted") << QStringList { "a", "${HOME}", "22", "" } << "";
    QTest::newRow("dollar without brace in key path accepted")
        << QStringList { "a", "$HOME", "22", "/h/.ssh/a-$HOME" } << "";
    QTest::newRow("percent accepted") << QStringList { "a%d", "gw%h", "22", "/h/.ssh/a%d-gw%h" } << "";
}

// The row order is user, host, port, key, but hostEntryProblem takes the alias, host, user, port
// and key, so the values are passed in a different order from how they are stored.
void TestHostEntry::problems()
{
    QFETCH(QStringList, values);
    QFETCH(QString, problem);
    const QString alias = values[0] + QLatin1Char('-') + values[1];
    QCOMPARE(hostEntryProblem(alias, values[1], values[0], values[2], values[3]), problem);
}

// Each row names which check to run; a line break before, after or inside the value must make the
// check fail, so a match on part of the value is not enough.
void TestHostEntry::patternsMatchWholeValues_data()
{
    QTest::addColumn<QString>("check"); // "port" or "plain word"
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("matches");

    QTest::newRow("port 22") << "port"
                             << "22" << true;
    QTest::newRow("port with a line break after it") << "port"
                                                     << "22\n"
                                                     << false;
    QTest::newRow("port with a line break before it") << "port"
                                                      << "\n22" << false;
    QTest::newRow("plain word") << "plain word"
                                << "gw" << true;
    QTest::newRow("word with a line break after it") << "plain word"
                                                     << "gw\n"
                                                     << false;
    QTest::newRow("word with a line break inside") << "plain word"
                                                   << "g\nw" << false;
}

// The checks themselves, which the control-character check would hide.
void TestHostEntry::patternsMatchWholeValues()
{
    QFETCH(QString, check);
    QFETCH(QString, value);
    QFETCH(bool, matches);
    // Any check name other than "port" falls through to isPlainConfigWord.
    QCOMPARE(check == QLatin1String("port") ? isValidPort(value) : isPlainConfigWord(value), matches);
}

// Returns an empty string when the entry survives every comparison, and otherwise a message
// showing the values and the written text. The steps run in order: write the file, resolve it with
// ssh -G, check the rows parseSavedHosts offers, check what readHostEntry reads back, and finally
// check every key ssh prints against the baseline with the entry's own keys substituted.
QString TestHostEntry::roundTripFailure(const QString &alias, const QString &hostname, const QString &user,
    const QString &port, const QString &identityFile)
{
    const QString what
        = QStringLiteral("alias %1 host %2 user %3 port %4 key %5")
              .arg(visible(alias), visible(hostname), visible(user), visible(port), visible(identityFile));
    const QString text = hostEntryText(alias, hostname, user, port, identityFile);
    // The file name is the same on every call, and Truncate clears whatever an earlier round in
    // the same test function left there.
    const QString path = dir->filePath(QStringLiteral("entry"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush())
        return QStringLiteral("cannot write the test entry");
    file.close();

    // Resolve through the alias where ssh takes it as a destination; an alias
    // it refuses (or splits at "@", or takes for an option) can still break or leak into other hosts,
    // so a probe name must then resolve exactly as with no entry at all.
    QString error;
    // An alias containing "@" or beginning with "-" is never passed as the destination.
    bool throughAlias = !alias.contains(QLatin1Char('@')) && !alias.startsWith(QLatin1Char('-'));
    Resolution resolved;
    if (throughAlias) {
        resolved = sshResolve(path, alias, &error);
        // Only this one ssh complaint sends the round to the probe name instead. Any other error
        // is kept and fails the round below.
        if (error.contains(QLatin1String("hostname contains invalid characters"))) {
            throughAlias = false;
            error.clear();
        }
    }
    if (!throughAlias)
        resolved = sshResolve(path, QStringLiteral("kestrune-probe"), &error);
    if (!error.isEmpty())
        return what + QStringLiteral(": ") + error + QStringLiteral("\n") + text;

    // The host field's list reads the entry back as typed, and as ssh does;
    // for an alias ssh does not take, ssh gives nothing, and so does the list.
    const QVector<SavedHost> offered = parseSavedHosts(text.toUtf8(), QStringLiteral("local-user"));
    // A numeric address in ssh's own form, any other host as typed.
    const QString offeredHost = sshNumericForm(hostname).isEmpty() ? hostname : sshNumericForm(hostname);
    // There is exactly one expected row when the alias resolves through ssh, and none otherwise,
    // which matches the rule in the comment above.
    QVector<SavedHost> expectedRows;
    if (throughAlias) {
        SavedHost row;
        row.hostname = offeredHost;
        row.user = user;
        row.port = port;
        row.names = QStringList { alias };
        expectedRows.append(row);
    }
    // The rows must be equal as whole vectors, so any extra row, or a missing one, fails just as a
    // wrong value does.
    if (offered != expectedRows) {
        QStringList got;
        for (const SavedHost &host : offered)
            got << QStringLiteral("host %1 user %2 port %3")
                       .arg(visible(host.hostname), visible(host.user), visible(host.port));
        return QStringLiteral("%1: the saved entries read back as [%2]\n%3")
            .arg(what, got.join(QLatin1String("; ")), text);
    }
    // offered[0] exists here because offered equals expectedRows, which holds one row whenever
    // throughAlias is true. Ports compare as integers, so "022" read back matches ssh's 22, and
    // hostnames compare in ssh's spelling.
    if (throughAlias
        && (resolved.value(QStringLiteral("hostname")) != sshHostForm(offered[0].hostname)
            || resolved.value(QStringLiteral("user")) != offered[0].user
            || resolved.value(QStringLiteral("port")).toInt() != offered[0].port.toInt())) {
        return QStringLiteral("%1: the saved entry reads back otherwise than ssh reads it\n%2").arg(what, text);
    }

    // Reading the file gives the same entry back, with no line of its own.
    HostEntry written;
    // Jump host, forwards and host key alias stay at their defaults, since hostEntryText writes
    // none of them, so reading the text back must not produce any of them.
    written.alias = alias;
    written.hostname = hostname;
    written.user = user;
    written.port = port;
    written.identityFile = identityFile;
    const ReadEntry back = readHostEntry(text.toUtf8(), alias, QStringLiteral("local-user"));
    // An entry must always read back with no foreign lines. It is required to count as readable
    // only when ssh actually resolved it through the alias.
    if (!(back.entry == written) || !back.otherLines.isEmpty() || (throughAlias && !back.readable))
        return QStringLiteral("%1: the entry reads back as host %2 user %3 port %4 key %5, readable %6, lines [%7]\n%8")
            .arg(what, visible(back.entry.hostname), visible(back.entry.user), visible(back.entry.port),
                visible(back.entry.identityFile), back.readable ? QStringLiteral("yes") : QStringLiteral("no"),
                back.otherLines.join(QLatin1String("; ")), text);

    // Starting from the baseline means the probe-name case expects no change at all.
    Resolution expected = baseline;
    if (throughAlias) {
        ++resolvedThroughAlias;
        expected.replace(QStringLiteral("hostname"), sshHostForm(hostname));
        expected.replace(QStringLiteral("user"), user);
        // The port is normalised through toInt because ssh -G prints it without leading zeros; for
        // example "022" becomes "22".
        expected.replace(QStringLiteral("port"), QString::number(port.toInt()));
        if (!identityFile.isEmpty()) {
            // ssh -G prints IdentityFile before it expands %-tokens.
            expected.remove(QStringLiteral("identityfile"));
            expected.insert(QStringLiteral("identityfile"), QString(identityFile).replace("%", "%%"));
            // That key alone, whatever an agent holds.
            expected.replace(QStringLiteral("identitiesonly"), QStringLiteral("yes"));
        }
    }
    // Collecting keys from both sides catches a key that only one side prints. A key found on both
    // sides appears twice in the list, which only repeats a comparison.
    const QStringList keys = resolved.uniqueKeys() + expected.uniqueKeys();
    for (const QString &key : keys) {
        // ssh -G prints the host key as the destination it was given, which is the alias here and
        // the probe name in the baseline.
        if (key == QLatin1String("host"))
            continue;
        // Comparing value lists makes order and count matter, which is what settles repeated keys
        // such as identityfile.
        if (resolved.values(key) != expected.values(key)) {
            return QStringLiteral("%1: %2 resolves to %3, expected %4 (%5)\n%6")
                .arg(what, key, resolved.values(key).join(QLatin1Char('|')),
                    expected.values(key).join(QLatin1Char('|')),
                    entryKeywords.contains(key) ? QStringLiteral("entry keyword") : QStringLiteral("not in the entry"),
                    text);
        }
    }
    return {};
}

// Every row must be accepted by hostEntryProblem and must then survive the full round trip; the
// alias is user, "-", host, as the dialog derives it.
void TestHostEntry::roundTripThroughSsh_data()
{
    QTest::addColumn<QStringList>("values"); // user, hostname, port, identity file

    QTest::newRow("ordinary") << QStringList { "alice", "gateway", "922", "/home/alice/.ssh/alice-gateway" };
    QTest::newRow("mixed-case host") << QStringList { "Alice", "GW.Example.org", "22", "" };
    QTest::newRow("IPv6 with zone") << QStringList { "root", "fe80::1%eth0", "22", "/h/.ssh/root-fe80::1%eth0" };
    QTest::newRow("host with spaces and quotes") << QStringList { "a", "my 'big' \"host\"", "22", "/h/.ssh/a-x y" };
    QTest::newRow("user with comment and separator characters") << QStringList { "#u=s er", "gw", "22", "" };
    QTest::newRow("backslashes") << QStringList { "a\\", "\\gw\\", "2222", "/h\\/.ssh/a\\-\\gw\\" };
    QTest::newRow("value starting with equals") << QStringList { "=a", "=gw", "22", "/=h/.ssh/=a-=gw" };
    QTest::newRow("dollar and braces") << QStringList { "$USER", "{gw}", "22", "/h/.ssh/$USER-{gw}" };
    QTest::newRow("percent tokens stay literal") << QStringList { "%u", "%h%d%%", "22", "/h/.ssh/%u-%h%d%%" };
    QTest::newRow("non-ASCII") << QStringList { "\u00e9l\u00e8ve", "\u65e5\u672c.example", "65535",
        "/h/.ssh/\U0001F511" };
    // A user of three spaces and a host of two spaces give the alias "   -  ", which can only
    // survive the round trip if quoting carries the spaces through.
    QTest::newRow("spaces only") << QStringList { "   ", "  ", "1", "" };
    QTest::newRow("exclamation mark and comma inside") << QStringList { "a!b", "c,d", "22", "" };
}

// Checking acceptance first stops a refused row from passing without ever being written.
void TestHostEntry::roundTripThroughSsh()
{
    QFETCH(QStringList, values);
    const QString alias = values[0] + QLatin1Char('-') + values[1];
    QCOMPARE(hostEntryProblem(alias, values[1], values[0], values[2], values[3]), QString());
    const QString failure = roundTripFailure(alias, values[1], values[0], values[2], values[3]);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestHostEntry::randomValuesRoundTripOrAreRefused()
{
    // Replay a failure with KESTRUNE_ROUNDTRIP_SEED set to the seed it reports.
    bool seeded = false;
    // If the variable is unset or not a number, seeded stays false and the fixed default seed is
    // used, so runs without it always produce the same sequence.
    const unsigned seed = qEnvironmentVariableIntValue("KESTRUNE_ROUNDTRIP_SEED", &seeded);
    std::mt19937 random(seeded ? seed : 20261215u);
    // Characters an entry must carry through quoting and escaping, and, less
    // often so that most values stay acceptable, characters it must refuse.
    const QStringList pieces = { " ", "'", "\"", "\\", "%", "#", "=", "!", ",", "$", "{", "}", "${", "%h", "\u00e9",
        "\u65e5", "\U0001F511", "@", ":", "-", ".", "_", "~", "a", "b", "Z", "0", "9", "gw", "host" };
    // A piece is drawn from this list with probability 0.02, so a word of eight pieces holds a
    // refused character in about 1 − 0.98⁸ ≈ 15% of cases.
    const QStringList refused = { "\n", "\t", "\r", "\u0001", "\u0085", "*", "?" };
    // This list mixes accepted spellings with ports that must be refused, among them 0, 65536, the
    // empty string, padded values and a sign.
    const QStringList ports = { "22", "922", "1", "65535", "022", "0", "65536", "abc", "", " 22", "2 2", "-1" };
    const auto pick
        = [&](const QStringList &from) { return from[std::uniform_int_distribution<int>(0, from.size() - 1)(random)]; };
    const auto word = [&] {
        QString text;
        // Each word has from one to eight pieces, and a piece may be several characters long, such
        // as "${" or "host".
        for (int length = std::uniform_int_distribution<int>(1, 8)(random); length > 0; --length)
            text += pick(std::bernoulli_distribution(0.02)(random) ? refused : pieces);
        return text;
    };

    const int rounds = 1200;
    int accepted = 0;
    resolvedThroughAlias = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString user = word();
        const QString hostname = word();
        // Nine rounds in ten use random() % 66000, which gives 0 to 65999; of those 66000 values,
        // 0 and 65536 to 65999 are refused, about 0.7%.
        const QString port = std::bernoulli_distribution(0.1)(random) ? pick(ports) : QString::number(random() % 66000);
        // Half the rounds write the alias the dialog would derive, which must
        // parse and stay within its own alias; the other half a plain alias,
        // through which ssh shows how it reads the hostile values.
        const QString alias = round % 2 ? user + QLatin1Char('-') + hostname : QStringLiteral("entry-%1").arg(round);
        // The key path, when there is one, contains a space and ends in the alias, so it carries
        // every character of the alias through quoting and escaping.
        const QString identityFile
            = std::bernoulli_distribution(0.5)(random) ? QStringLiteral("/home/a b/.ssh/") + alias : QString();
        // A refused round is skipped without a round trip; only accepted rounds are counted and
        // checked.
        if (!hostEntryProblem(alias, hostname, user, port, identityFile).isEmpty())
            continue;
        ++accepted;
        const QString failure = roundTripFailure(alias, hostname, user, port, identityFile);
        // The message repeats the seed and the round number, so setting the seed variable replays
        // the same values up to this round.
        QVERIFY2(failure.isEmpty(),
            qPrintable(QStringLiteral("seed %1, round %2: %3").arg(seeded ? seed : 20261215u).arg(round).arg(failure)));
    }
    // The generator must reach both outcomes for the round trip to mean anything.
    QVERIFY2(accepted > rounds / 2 && accepted < rounds, qPrintable(QString::number(accepted)));
    // The pieces include "@" and "-", so some derived aliases fall back to the probe name; this
    // check makes sure most accepted rounds still reach ssh through the alias itself.
    QVERIFY2(resolvedThroughAlias > accepted / 2, qPrintable(QString::number(resolvedThroughAlias)));
}

QTEST_GUILESS_MAIN(TestHostEntry)
namespace {

// QStringList::value returns an empty string for an index past the end, so a short row leaves jump
// host, key, forwards and host key alias empty. Forwards are parsed from command-line text by
// readForwards.
HostEntry entryOf(const QStringList &values)
{
    // alias, host, user, port, jump host, key, forwards, host key alias
    HostEntry entry;
    entry.alias = values.value(0);
    entry.hostname = values.value(1);
    entry.user = values.value(2);
    entry.port = values.value(3);
    entry.jumpHost = values.value(4);
    entry.identityFile = values.value(5);
    entry.forwards = readForwards(values.value(6)).forwards;
    entry.hostKeyAlias = values.value(7);
    return entry;
}

// The forward lines of ssh -G, in its order.
QStringList forwardLines(const Resolution &resolved)
{
    QStringList lines;
    // The fixed keyword order makes the result independent of the order in which the map keeps its
    // keys, so the tunnel's lines and the command line's can be compared as lists.
    for (const char *keyword : { "dynamicforward", "localforward", "remoteforward" }) {
        QStringList values = resolved.values(QLatin1String(keyword));
        std::reverse(values.begin(), values.end()); // QMultiMap gives the last first
        for (const QString &value : values)
            lines << QLatin1String(keyword) + QLatin1Char(' ') + value;
    }
    return lines;
}

} // namespace

void TestHostEntry::entryReadsBackAsWritten_data()
{
    // Rows may also carry a seventh column of forwards and an eighth host key alias, and entryOf
    // reads both.
    QTest::addColumn<QStringList>("values"); // alias, host, user, port, jump host, key
    QTest::newRow("plain") << QStringList { "alice-gateway", "gateway", "alice", "922", "", "" };
    QTest::newRow("a jump host and a key")
        << QStringList { "alice-db1", "db1", "alice", "22", "bastion", "/home/alice/.ssh/alice-db1" };
    QTest::newRow("two hops with a user, a port and an IPv6 hop")
        << QStringList { "bob-10.0.0.5", "10.0.0.5", "bob", "2222", "jo@b1:2222,[2001:db8::1]:22", "" };
    // ssh prints this host in its own numeric form, so the checks below compare against
    // sshHostForm rather than against the value as typed.
    QTest::newRow("a numeric host that ssh spells otherwise")
        << QStringList { "alice-127.1", "127.1", "alice", "22", "", "" };
    QTest::newRow("quoted values and a percent")
        << QStringList { "ab-h%st", "h%st", "ab", "22", "", "/home/a b/.ssh/ab-h%st" };
    QTest::newRow("a tunnel through a jump host, with a key") << QStringList { "alice-gateway", "gateway", "alice",
        "922", "bastion", "/home/alice/.ssh/alice-gateway", "-L 5432:localhost:5432 -D 1080" };
    QTest::newRow("a host key alias, with its tunnel")
        << QStringList { "ops-db01", "10.73.3.2", "ops", "2311", "bastion", "", "-D 1080", "db01-key" };
    QTest::newRow("a tunnel of every kind of forward") << QStringList { "bob-db", "db", "bob", "22", "", "",
        "-L [::1]:5432:/run/pg.sock -R 8080:localhost:80 -R 1080 -D *:1081 -L :6379:cache:6379" };
}

// The entry is written to a file and then checked three ways: readHostEntry must return it
// unchanged, with no foreign lines and no changes; ssh -G must resolve the alias to its values;
// and any tunnel block must open the forwards just as ssh would take them typed on the command
// line.
void TestHostEntry::entryReadsBackAsWritten()
{
    QFETCH(QStringList, values);
    const HostEntry entry = entryOf(values);
    QCOMPARE(entry.problem(), QString());
    const QString path = dir->filePath(QStringLiteral("entry"));
    QFile file(path);
    // A successful write of zero bytes would also fail here, since a valid entry always has text.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(entry.text().toUtf8()) > 0);
    file.close();

    const ReadEntry back = readHostEntry(entry.text().toUtf8(), entry.alias, QStringLiteral("local-user"));
    QVERIFY(back.readable);
    QCOMPARE(back.otherLines, QStringList());
    QVERIFY(back.entry == entry);
    QCOMPARE(entryChanges(back.entry, entry), QStringList());

    // ssh reads the same values from the file as from the command line.
    QString error;
    const Resolution resolved = sshResolve(path, entry.alias, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(resolved.value(QStringLiteral("hostname")), sshHostForm(entry.hostname));
    QCOMPARE(resolved.value(QStringLiteral("user")), entry.user);
    // The port is compared as a string, so these rows avoid leading zeros that ssh would drop.
    QCOMPARE(resolved.value(QStringLiteral("port")), entry.port);
    if (entry.jumpHost.isEmpty()) {
        QVERIFY(!resolved.contains(QStringLiteral("proxyjump")));
    } else {
        // Rather than predict how ssh spells a ProxyJump value, this gives the same jump host to
        // ssh with -J and no configuration, and takes its proxyjump line as the expected value.
        QProcess ssh;
        ssh.start(
            QStringLiteral("/usr/bin/ssh"), { QStringLiteral("-G"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                                                QStringLiteral("-J"), entry.jumpHost, QStringLiteral("probe") });
        QVERIFY(ssh.waitForFinished(10000) && ssh.exitCode() == 0);
        const QByteArray out = ssh.readAllStandardOutput();
        // Searching for the newline before the keyword matches only the start of a line; 11 is the
        // length of "\nproxyjump ", and the slice runs to the next newline.
        const int at = out.indexOf("\nproxyjump ");
        QVERIFY(at >= 0);
        const QByteArray jump = out.mid(at + 11, out.indexOf('\n', at + 1) - at - 11);
        QCOMPARE(resolved.value(QStringLiteral("proxyjump")), QString::fromUtf8(jump));
    }
    if (!entry.identityFile.isEmpty())
        QCOMPARE(resolved.value(QStringLiteral("identityfile")), QString(entry.identityFile).replace("%", "%%"));
    // This is compared even when no host key alias is set: value() then returns an empty string,
    // so ssh must print none.
    QCOMPARE(resolved.value(QStringLiteral("hostkeyalias")), entry.hostKeyAlias);

    // The alias opens no forward; its tunnel reaches the same host the same
    // way, with no session, and opens the forwards, as ssh takes them typed.
    QCOMPARE(forwardLines(resolved), QStringList());
    if (entry.forwards.isEmpty()) {
        // With no forwards, no tunnel block is written at all.
        QVERIFY(!entry.text().contains(QLatin1String("tunnel")));
        return;
    }
    const Resolution tunnel = sshResolve(path, entry.tunnelAlias(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The tunnel must repeat each connection value of the alias exactly, so it reaches the same
    // host by the same route with the same key.
    for (const char *keyword :
        { "hostname", "user", "port", "proxyjump", "hostkeyalias", "identityfile", "identitiesonly" })
        QCOMPARE(tunnel.values(QLatin1String(keyword)), resolved.values(QLatin1String(keyword)));
    QCOMPARE(tunnel.value(QStringLiteral("sessiontype")), QStringLiteral("none"));
    QCOMPARE(tunnel.value(QStringLiteral("exitonforwardfailure")), QStringLiteral("yes"));
    QStringList typed;
    // Each forward is given to ssh as its option, followed by a separate argument made of
    // commandLine() minus its first three characters.
    for (const Forward &forward : entry.forwards)
        typed << forward.option() << forward.commandLine().mid(3);
    QProcess ssh;
    ssh.start(QStringLiteral("/usr/bin/ssh"),
        QStringList { QStringLiteral("-G"), QStringLiteral("-F"), QStringLiteral("/dev/null") } + typed
            + QStringList { QStringLiteral("probe") });
    QVERIFY(ssh.waitForFinished(10000) && ssh.exitCode() == 0);
    Resolution onCommandLine;
    // Each line of the ssh -G output is split at its first space into key and value; a line with
    // no space, or one beginning with a space, is skipped.
    for (const QString &line : QString::fromUtf8(ssh.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const int space = line.indexOf(QLatin1Char(' '));
        if (space > 0)
            onCommandLine.insert(line.left(space), line.mid(space + 1));
    }
    // This requires the tunnel to have at least one forward, so the comparison below cannot pass
    // with both sides empty.
    QVERIFY(!forwardLines(tunnel).isEmpty());
    QCOMPARE(forwardLines(tunnel), forwardLines(onCommandLine));
}

// The tunnel block is named after the alias with "-tunnel" appended. It follows one blank line
// after the entry and repeats every connection line, then turns off the session, makes a failed
// forward end ssh, and lists the forwards in the order they were typed.
void TestHostEntry::tunnelFollowsTheEntrysOwnBlock()
{
    HostEntry entry = entryOf({ "alice-gateway", "gateway", "alice", "922", "bastion", "/home/alice/.ssh/alice-gateway",
        "-L 5432:localhost:5432 -D 1080" });
    QCOMPARE(entry.text(), QStringLiteral("Host alice-gateway\n"
                                          "    Hostname gateway\n"
                                          "    User alice\n"
                                          "    Port 922\n"
                                          "    ProxyJump bastion\n"
                                          "    IdentityFile /home/alice/.ssh/alice-gateway\n"
                                          "    IdentitiesOnly yes\n"
                                          "\n"
                                          "Host alice-gateway-tunnel\n"
                                          "    Hostname gateway\n"
                                          "    User alice\n"
                                          "    Port 922\n"
                                          "    ProxyJump bastion\n"
                                          "    IdentityFile /home/alice/.ssh/alice-gateway\n"
                                          "    IdentitiesOnly yes\n"
                                          "    SessionType none\n"
                                          "    ExitOnForwardFailure yes\n"
                                          "    LocalForward 5432 localhost:5432\n"
                                          "    DynamicForward 1080\n"));
    entry.forwards.clear();
    // With no forwards, text() must be exactly what hostEntryText writes, with the jump host as
    // its sixth argument.
    QCOMPARE(entry.text(),
        hostEntryText(entry.alias, entry.hostname, entry.user, entry.port, entry.identityFile, entry.jumpHost));
}

void TestHostEntry::readingNamesTheLinesTheEntryDoesNotHold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("otherLines");
    const QByteArray own = "Host a-h\n    Hostname h\n    User a\n    Port 22\n";
    QTest::newRow("exactly an entry") << own << true << QStringList();
    // CRLF endings and blank lines are ignored, and an entry with only a Hostname still reads as
    // readable with nothing left over.
    QTest::newRow("blank lines and CRLF") << QByteArray("\r\nHost a-h\r\n\n  Hostname h\r\n") << true << QStringList();
    // Foreign lines are reported trimmed of surrounding whitespace, so a tab before and spaces
    // after are dropped.
    QTest::newRow("a keyword of the user's")
        << QByteArray(own + "\tForwardAgent yes  \n") << true << QStringList { "ForwardAgent yes" };
    QTest::newRow("a comment before, a comment after")
        << QByteArray("# lab\n" + own + "    # end\n") << true << QStringList { "# lab", "# end" };
    // The second User line is reported as foreign, because ssh takes the first value of a keyword.
    QTest::newRow("a keyword twice: ssh takes the first")
        << QByteArray(own + "    User b\n") << true << QStringList { "User b" };
    QTest::newRow("lines before the Host line")
        << QByteArray("Compression yes\n" + own) << true << QStringList { "Compression yes" };
    // Every line of another Host or Match block is reported, even where it uses the entry's own
    // keywords.
    QTest::newRow("another Host block, a Match block")
        << QByteArray(own + "Host x\n  User y\nMatch all\n  Port 2\n") << true
        << QStringList { "Host x", "User y", "Match all", "Port 2" };
    QTest::newRow("the entry's keywords in another block")
        << QByteArray("Host x\n  Hostname y\n" + own) << true << QStringList { "Host x", "Hostname y" };
    QTest::newRow("an Include") << QByteArray(own + "    Include other\n") << true << QStringList { "Include other" };
    QTest::newRow("IdentitiesOnly no") << QByteArray(own + "    IdentitiesOnly no\n") << true
                                       << QStringList { "IdentitiesOnly no" };
    // A readable entry needs a Host line naming the alias alone; an extra name makes the whole
    // block foreign.
    QTest::newRow("a Host line with other names")
        << QByteArray("Host a-h b\n  User a\n") << false << QStringList { "Host a-h b", "User a" };
    QTest::newRow("a keyword ssh does not know")
        << QByteArray(own + "    Frobnicate yes\n") << false << QStringList { "Frobnicate yes" };
    // Unknown keywords and values ssh rejects make the file unreadable, yet the offending line is
    // still reported.
    QTest::newRow("a bad value") << QByteArray(own + "    Compression maybe\n") << false
                                 << QStringList { "Compression maybe" };
    QTest::newRow("a forward by hand in the entry's own block") << QByteArray(
        own + "    LocalForward 8080 localhost:80\n") << true << QStringList { "LocalForward 8080 localhost:80" };
    const QByteArray tunnel = "Host a-h-tunnel\n    Hostname h\n    User a\n    Port 22\n    SessionType none\n"
                              "    ExitOnForwardFailure yes\n    LocalForward 8080 localhost:80\n";
    // A tunnel block that matches the entry is not reported, whether it comes after the entry or
    // before it.
    QTest::newRow("the entry's tunnel") << QByteArray(own + "\n" + tunnel) << true << QStringList();
    QTest::newRow("the tunnel before the entry") << QByteArray(tunnel + own) << true << QStringList();
    QTest::newRow("a tunnel changed by hand")
        << QByteArray(own + tunnel + "    Hostname other\n    ServerAliveInterval 30\n    DynamicForward socks\n")
        << true << QStringList { "Hostname other", "ServerAliveInterval 30", "DynamicForward socks" };
    // Only the changed Hostname line of the tunnel is reported; the tunnel's remaining lines still
    // count as the entry's.
    QTest::newRow("a tunnel that another value leads elsewhere") << QByteArray(
        QByteArray(own + tunnel).replace("Host a-h-tunnel\n    Hostname h", "Host a-h-tunnel\n    Hostname g"))
                                                                 << true << QStringList { "Hostname g" };
    // A second block for the tunnel's name is reported in full, Host line included.
    QTest::newRow("a tunnel's Host line twice") << QByteArray(own + tunnel + "Host a-h-tunnel\n    User a\n") << true
                                                << QStringList { "Host a-h-tunnel", "User a" };
}

void TestHostEntry::readingNamesTheLinesTheEntryDoesNotHold()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(QStringList, otherLines);
    // Every row reads its content for the alias "a-h".
    const ReadEntry read = readHostEntry(content, QStringLiteral("a-h"), QStringLiteral("local"));
    QCOMPARE(read.readable, readable);
    QCOMPARE(read.otherLines, otherLines);
}

void TestHostEntry::changesAreComparedAsSshReadsThem_data()
{
    QTest::addColumn<QStringList>("now"); // alias, host, user, port, jump host, key
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("the same") << QStringList { "a-h", "h", "a", "22" } << QStringList { "a-h", "h", "a", "22" }
                              << QStringList();
    QTest::newRow("127.1 is 127.0.0.1") << QStringList { "a-127.1", "127.0.0.1", "a", "22" }
                                        << QStringList { "a-127.1", "127.1", "a", "22" } << QStringList();
    QTest::newRow("a host in another case")
        << QStringList { "a-h", "GW", "a", "22" } << QStringList { "a-h", "gw", "a", "22" } << QStringList();
    QTest::newRow("0922 is 922") << QStringList { "a-h", "h", "a", "0922" } << QStringList { "a-h", "h", "a", "922" }
                                 << QStringList();
    QTest::newRow("127.2 is not 127.0.0.1")
        << QStringList { "a-h", "127.0.0.1", "a", "22" } << QStringList { "a-h", "127.2", "a", "22" }
        << QStringList { "The host is 127.0.0.1 in the entry now, and would be 127.2." };
    QTest::newRow("every value") << QStringList { "a-h", "h", "a", "22", "j1", "/k1" }
                                 << QStringList { "a-h", "g", "b", "23", "j2", "/k2" }
                                 << QStringList { "The host is h in the entry now, and would be g.",
                                        "The user is a in the entry now, and would be b.",
                                        "The port is 22 in the entry now, and would be 23.",
                                        "The entry names the key /k1 now, and would name /k2.",
                                        "The entry goes through j1 now, and would go through j2." };
    QTest::newRow("a host key alias added")
        << QStringList { "a-h", "h", "a", "22" } << QStringList { "a-h", "h", "a", "22", "", "", "", "h-key" }
        << QStringList { "The entry checks the host's key under the host's own name now, and would check it under "
                         "h-key." };
    QTest::newRow("a host key alias changed")
        << QStringList { "a-h", "h", "a", "22", "", "", "", "old-key" }
        << QStringList { "a-h", "h", "a", "22", "", "", "", "h-key" }
        << QStringList { "The entry checks the host's key under old-key now, and would check it under h-key." };
    // Forwards typed without a space, as in "-L5432:...", are reported with one, as "-L 5432:...".
    QTest::newRow("forwards added") << QStringList { "a-h", "h", "a", "22" }
                                    << QStringList { "a-h", "h", "a", "22", "", "", "-L5432:localhost:5432" }
                                    << QStringList { "The entry holds no forwards now, and would hold -L "
                                                     "5432:localhost:5432." };
    QTest::newRow("forwards gone") << QStringList { "a-h", "h", "a", "22", "", "", "-L 5432:localhost:5432" }
                                   << QStringList { "a-h", "h", "a", "22" }
                                   << QStringList { "The forwards are -L 5432:localhost:5432 in the entry now, and "
                                                    "would be none." };
    // The order of forwards counts as a change, even when the same forwards are present.
    QTest::newRow("forwards in another order")
        << QStringList { "a-h", "h", "a", "22", "", "", "-D 1080 -L 1:a:2" }
        << QStringList { "a-h", "h", "a", "22", "", "", "-L 1:a:2 -D 1080" }
        << QStringList { "The forwards are -D 1080 -L 1:a:2 in the entry now, and would be -L 1:a:2 -D 1080." };
}

void TestHostEntry::changesAreComparedAsSshReadsThem()
{
    QFETCH(QStringList, now);
    QFETCH(QStringList, next);
    QFETCH(QStringList, changes);
    // The first argument is the entry as it is now, and the second is what it would become.
    QCOMPARE(entryChanges(entryOf(now), entryOf(next)), changes);
}

#include "tst_hostentry.moc"
