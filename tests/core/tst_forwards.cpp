// The forwards of the Forwards field: what is taken, how the entry spells
// it, and what is refused. ssh judges both spellings: a forward taken here
// is one that ssh takes on its command line, and the entry's line gives ssh
// the same forward.

#include "core/sshconfig/forwards.h"
#include "core/sshconfig/sshsyntax.h"

#include <QtTest>

namespace {

// ssh -G for host h with no configuration but file (none: /dev/null) and the
// options; its forward lines, in its order, or none where it fails.
std::optional<QStringList> sshForwards(const QString &file, const QStringList &options)
{
    // Standard input is the null device, so ssh reads nothing from the test's own input while it
    // prints its configuration.
    QProcess ssh;
    ssh.setStandardInputFile(QProcess::nullDevice());
    // With -G ssh prints the configuration it would use for host h and exits without connecting;
    // -F replaces the user's file, and /dev/null stands in when no file is given, so only the
    // options and the file decide the forwards.
    ssh.start(QStringLiteral("/usr/bin/ssh"),
        QStringList { QStringLiteral("-G"), QStringLiteral("-F"), file.isEmpty() ? QStringLiteral("/dev/null") : file }
            + options + QStringList { QStringLiteral("h") });
    // A run longer than ten seconds, a crash, or a non-zero exit all give nullopt, which the
    // callers read as ssh refusing the forward or the file.
    if (!ssh.waitForFinished(10000) || ssh.exitStatus() != QProcess::NormalExit || ssh.exitCode() != 0)
        return std::nullopt;
    QStringList lines;
    // ssh -G prints its keywords in lower case, so only lower-case prefixes are matched, and the
    // lines keep the order ssh printed them in.
    for (const QString &line : QString::fromUtf8(ssh.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("localforward ")) || line.startsWith(QLatin1String("remoteforward "))
            || line.startsWith(QLatin1String("dynamicforward ")))
            lines << line;
    }
    // An empty list means ssh took the input but set no forward; the generated test counts that as
    // a refusal too.
    return lines;
}

} // namespace

// Checks readForwards on text it takes and text it refuses, configForward on ssh_config lines,
// and, on random draws, that ssh agrees with both spellings of each taken forward.
class TestForwards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void taken_data();
    void taken();
    void refused_data();
    void refused();
    void configLinesReadBack_data();
    void configLinesReadBack();
    void generatedForwardsMeanToSshWhatTheyMeanHere();

private:
    // Made once for the whole case; the generated test rewrites one file in it each round.
    QTemporaryDir folder;
};

void TestForwards::initTestCase()
{
    // A failure here stops every test, since the generated test writes its ssh_config file into
    // this folder.
    QVERIFY(folder.isValid());
}

void TestForwards::taken_data()
{
    QTest::addColumn<QString>("text");
    // Each forward as the text gives it back, and its ssh_config line.
    QTest::addColumn<QStringList>("commandLines");
    QTest::addColumn<QStringList>("configLines");

    // Empty or blank text is not a problem: it reads as no forwards, and forwardsText gives back
    // an empty string.
    QTest::newRow("empty") << QString() << QStringList() << QStringList();
    QTest::newRow("spaces alone") << QStringLiteral("   ") << QStringList() << QStringList();
    QTest::newRow("local and dynamic") << QStringLiteral("-L 5432:localhost:5432 -D 1080")
                                       << QStringList { "-L 5432:localhost:5432", "-D 1080" }
                                       << QStringList { "LocalForward 5432 localhost:5432", "DynamicForward 1080" };
    // An option joined to its forward is given back with a space, and the two spaces between
    // forwards become one.
    QTest::newRow("option joined to its forward")
        << QStringLiteral("-L5432:db:5432  -R8080:localhost:80")
        << QStringList { "-L 5432:db:5432", "-R 8080:localhost:80" }
        << QStringList { "LocalForward 5432 db:5432", "RemoteForward 8080 localhost:80" };
    QTest::newRow("bind addresses")
        << QStringLiteral("-L 127.0.0.1:5432:db:5432 -L *:5433:db:5432 -L :5434:db:5432 -D localhost:1080")
        << QStringList { "-L 127.0.0.1:5432:db:5432", "-L *:5433:db:5432", "-L :5434:db:5432", "-D localhost:1080" }
        << QStringList { "LocalForward 127.0.0.1:5432 db:5432", "LocalForward *:5433 db:5432",
               "LocalForward :5434 db:5432", "DynamicForward localhost:1080" };
    // Brackets are kept in both spellings; "-R [::1]:9090" has no target, so its RemoteForward
    // line carries a single argument.
    QTest::newRow("IPv6 in brackets") << QStringLiteral("-L [::1]:5432:[fe80::1]:5432 -R [::1]:9090")
                                      << QStringList { "-L [::1]:5432:[fe80::1]:5432", "-R [::1]:9090" }
                                      << QStringList { "LocalForward [::1]:5432 [fe80::1]:5432",
                                             "RemoteForward [::1]:9090" };
    // A path as the last field is a socket on the host, and becomes the second config argument
    // unchanged.
    QTest::newRow("a socket on the host")
        << QStringLiteral("-L 5432:/run/postgresql/.s.PGSQL.5432 -L localhost:6379:/run/redis.sock")
        << QStringList { "-L 5432:/run/postgresql/.s.PGSQL.5432", "-L localhost:6379:/run/redis.sock" }
        << QStringList { "LocalForward 5432 /run/postgresql/.s.PGSQL.5432",
               "LocalForward localhost:6379 /run/redis.sock" };
    QTest::newRow("a SOCKS proxy on the host")
        << QStringLiteral("-R 1080") << QStringList { "-R 1080" } << QStringList { "RemoteForward 1080" };
}

// Each forward is checked three ways: its command-line spelling, its keyword and config value
// joined by a space, and the text of all forwards joined by single spaces.
void TestForwards::taken()
{
    QFETCH(QString, text);
    QFETCH(QStringList, commandLines);
    QFETCH(QStringList, configLines);
    const ForwardsReading read = readForwards(text);
    QCOMPARE(read.problem, QString());
    QStringList lines, lineConfig;
    for (const Forward &forward : read.forwards) {
        lines << forward.commandLine();
        lineConfig << forward.keyword() + QLatin1Char(' ') + forward.configValue();
    }
    QCOMPARE(lines, commandLines);
    QCOMPARE(lineConfig, configLines);
    // For "-L5432:db:5432  -R8080:localhost:80" this is "-L 5432:db:5432 -R 8080:localhost:80":
    // the spelling is normalised, not copied.
    QCOMPARE(forwardsText(read.forwards), commandLines.join(QLatin1Char(' ')));
    // The text given back reads as the same forwards.
    QCOMPARE(readForwards(forwardsText(read.forwards)).forwards, read.forwards);
}

void TestForwards::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // Each problem quotes the one token at fault, not the whole text, as the "-N" and "#socks"
    // rows show.
    QTest::newRow("port out of range") << QStringLiteral(
        "-L 99999:db:5432") << QStringLiteral("\"-L 99999:db:5432\" has a port that is not a number from 1 to 65535.");
    // The earlier "-D 1080" is well formed, yet the whole reading fails, and refused expects no
    // forwards at all.
    QTest::newRow("host port zero") << QStringLiteral(
        "-D 1080 -L5432:db:0") << QStringLiteral("\"-L5432:db:0\" has a port that is not a number from 1 to 65535.");
    QTest::newRow("a service name") << QStringLiteral("-L 8443:web:https")
                                    << QStringLiteral(
                                           "\"-L 8443:web:https\" has a port that is not a number from 1 to 65535.");
    QTest::newRow("no option") << QStringLiteral("5432:localhost:5432")
                               << QStringLiteral(
                                      "\"5432:localhost:5432\" is not a forward: each forward begins with -L, "
                                      "-R or -D.");
    QTest::newRow("another option") << QStringLiteral(
        "-L 1:a:2 -N") << QStringLiteral("\"-N\" is not a forward: each forward begins with -L, -R or -D.");
    QTest::newRow("option at the end") << QStringLiteral("-D 1080 -L")
                                       << QStringLiteral("\"-L\" is not followed by a forward.");
    QTest::newRow("local without a target")
        << QStringLiteral("-L db:5432")
        << QStringLiteral(
               "\"-L db:5432\" is not of the form -L [address:]port:host:hostport or -L [address:]port:socket.");
    QTest::newRow("remote to a socket")
        << QStringLiteral("-R 8080:/run/app.sock")
        << QStringLiteral("\"-R 8080:/run/app.sock\" is not of the form -R [address:]port:host:hostport or -R "
                          "[address:]port.");
    QTest::newRow("dynamic with a target")
        << QStringLiteral("-D 1080:db:22") << QStringLiteral("\"-D 1080:db:22\" is not of the form -D [address:]port.");
    QTest::newRow("an open bracket") << QStringLiteral("-L [::1:5432:db:5432")
                                     << QStringLiteral("\"-L [::1:5432:db:5432\" is not of the form -L "
                                                       "[address:]port:host:hostport or -L [address:]port:socket.");
    QTest::newRow("IPv6 without brackets")
        << QStringLiteral("-L 5432:fe80::1:5432")
        << QStringLiteral("\"-L 5432:fe80::1:5432\" is not of the form -L [address:]port:host:hostport or -L "
                          "[address:]port:socket.");
    QTest::newRow("a host with a slash")
        << QStringLiteral("-L 5432:db/x:5432")
        << QStringLiteral("\"-L 5432:db/x:5432\" names \"db/x\", which is neither a host name nor an address (an IPv6 "
                          "address goes in square brackets).");
    QTest::newRow("a quote") << QStringLiteral("-L 5432:\"db\":5432")
                             << QStringLiteral("\"-L 5432:\"db\":5432\" contains \"\"\", which ssh would read as "
                                               "quoting, a token or a comment.");
    QTest::newRow("a backslash") << QStringLiteral("-L 5432:d\\b:5432")
                                 << QStringLiteral("\"-L 5432:d\\b:5432\" contains \"\\\", which ssh would read as "
                                                   "quoting, a token or a comment.");
    QTest::newRow("a percent sign") << QStringLiteral("-L 5432:/run/%h.sock")
                                    << QStringLiteral(
                                           "\"-L 5432:/run/%h.sock\" contains \"%\", which ssh would read as "
                                           "quoting, a token or a comment.");
    QTest::newRow("a comment") << QStringLiteral("-D 1080 #socks")
                               << QStringLiteral(
                                      "\"#socks\" contains \"#\", which ssh would read as quoting, a token or "
                                      "a comment.");
    // A tab is refused as a control character even though ssh would split on it, so only spaces
    // separate tokens here.
    QTest::newRow("a tab") << QStringLiteral("-D\t1080")
                           << QStringLiteral("\"-D\t1080\" contains a control character, which no forward holds.");
    QTest::newRow("an environment variable")
        << QStringLiteral("-L 5432:/run/${USER}.sock")
        << QStringLiteral("\"-L 5432:/run/${USER}.sock\" has a socket path with \"${\", which ssh would expand as an "
                          "environment variable.");
}

// Any problem empties the forwards: a reading is all or nothing.
void TestForwards::refused()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const ForwardsReading read = readForwards(text);
    QCOMPARE(read.problem, problem);
    QVERIFY(read.forwards.isEmpty());
}

void TestForwards::configLinesReadBack_data()
{
    QTest::addColumn<QByteArray>("line");
    // A row is a forward only when ssh's own splitting gives exactly the arguments the form
    // writes.
    QTest::addColumn<QString>("commandLine"); // empty: not a forward of the form's

    QTest::newRow("local") << QByteArray("LocalForward 5432 localhost:5432")
                           << QStringLiteral("-L 5432:localhost:5432");
    // Quotes around an argument are removed by splitConfigLine before the forward is read.
    QTest::newRow("quoted") << QByteArray("LocalForward \"5432\" db:5432") << QStringLiteral("-L 5432:db:5432");
    QTest::newRow("remote proxy") << QByteArray("RemoteForward [::1]:1080") << QStringLiteral("-R [::1]:1080");
    // The keyword is passed as written, and both "LocalForward" and "dynamicforward" rows give a
    // forward, so its case does not decide.
    QTest::newRow("dynamic") << QByteArray("dynamicforward 1080") << QStringLiteral("-D 1080");
    // The same fields split at another colon, or left as one argument, are not taken back, though
    // ssh may take them.
    QTest::newRow("split elsewhere") << QByteArray("LocalForward 5432:localhost 5432") << QString();
    QTest::newRow("one argument") << QByteArray("LocalForward 5432:localhost:5432") << QString();
    QTest::newRow("a service name") << QByteArray("DynamicForward socks") << QString();
    // A token such as %u is refused here, as readForwards refuses "%".
    QTest::newRow("a token") << QByteArray("LocalForward 5432 /run/%u.sock") << QString();
    QTest::newRow("three arguments") << QByteArray("RemoteForward 1 a:2 b") << QString();
}

void TestForwards::configLinesReadBack()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, commandLine);
    const ConfigLine split = splitConfigLine(line);
    const std::optional<Forward> forward = configForward(split.keyword, split.arguments);
    // nullopt compares as the empty string, matching the rows that expect no forward.
    QCOMPARE(forward ? forward->commandLine() : QString(), commandLine);
}

// Forwards of fields drawn from a seed: each forward taken here is taken by
// ssh on its command line, and its ssh_config line gives ssh the same
// forward. (What is refused here ssh may take: service names, port 0, paths
// with ":"; the form asks for the plain forms alone.)
void TestForwards::generatedForwardsMeanToSshWhatTheyMeanHere()
{
    // The seed comes from KESTRUNE_SEED when set, otherwise at random, and is printed so a failing
    // run can be repeated.
    const quint32 seed = qEnvironmentVariableIsSet("KESTRUNE_SEED") ? qEnvironmentVariableIntValue("KESTRUNE_SEED")
                                                                    : QRandomGenerator::global()->generate();
    qInfo("seed %u (KESTRUNE_SEED=%u repeats it)", seed, seed);
    QRandomGenerator random(seed);
    // The pool mixes good fields with bad ones (port 0 and 65536, a service name, an unclosed
    // bracket, an unbracketed IPv6 address, a relative socket), so many draws are refused and only
    // taken ones reach ssh.
    const QStringList pool = { "1", "5432", "65535", "0", "65536", "080", "http", "", "localhost", "db.example", "Db_1",
        "[::1]", "[fe80::1]", "[127.0.0.1]", "127.0.0.1", "*", "[::1", "::1", "/run/pg.sock", "/tmp/a.b",
        "relative.sock" };
    const QStringList options = { "-L", "-R", "-D" };
    const QString file = folder.filePath(QStringLiteral("forward"));
    int taken = 0;
    for (int round = 0; round < 150; ++round) {
        const QString option = options.at(random.bounded(options.size()));
        QStringList fields;
        // Between one and four fields, joined by ":", e.g. "[::1]:db.example:5432" after an option
        // drawn from -L, -R and -D.
        const int count = 1 + random.bounded(4);
        for (int i = 0; i < count; ++i)
            fields << pool.at(random.bounded(pool.size()));
        // A port last, often, so that more draws are forwards.
        if (random.bounded(2))
            fields.last() = QStringLiteral("5432");
        const QString written = fields.join(QLatin1Char(':'));
        const ForwardsReading read = readForwards(option + QLatin1Char(' ') + written);
        // A refused draw is skipped, not checked against ssh, since ssh may take some forms
        // refused here.
        if (!read.problem.isEmpty())
            continue;
        ++taken;
        const QString context = QStringLiteral("seed %1, round %2: %3 %4").arg(seed).arg(round).arg(option, written);
        QVERIFY2(read.forwards.size() == 1, qPrintable(context));
        const Forward &forward = read.forwards.first();
        // The command line is judged with no configuration file, so only this option sets a
        // forward.
        const std::optional<QStringList> onCommandLine = sshForwards(QString(), { option, written });
        QVERIFY2(onCommandLine && !onCommandLine->isEmpty(), qPrintable(context + QStringLiteral(": ssh refuses it")));
        QFile config(file);
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The Host block names h, the host that sshForwards asks ssh about, so the line applies.
        config.write(QStringLiteral("Host h\n    %1 %2\n").arg(forward.keyword(), forward.configValue()).toUtf8());
        config.close();
        const std::optional<QStringList> inConfig = sshForwards(file, {});
        QVERIFY2(inConfig, qPrintable(context + QStringLiteral(": ssh refuses the line")));
        // Both lists must match line for line, in the same order, so the config spelling gives ssh
        // exactly the forward it reads from the command line.
        QVERIFY2(*inConfig == *onCommandLine,
            qPrintable(context + QStringLiteral(": the line gives\n") + inConfig->join(QLatin1Char('\n'))
                       + QStringLiteral("\nthe command line\n") + onCommandLine->join(QLatin1Char('\n'))));
        // And the line reads back as the forward.
        const ConfigLine split
            = splitConfigLine((forward.keyword() + QLatin1Char(' ') + forward.configValue()).toUtf8());
        // The keyword is lowered before configForward, and the forward read back must equal the
        // one taken from the text.
        const std::optional<Forward> back = configForward(lowered(split.keyword), split.arguments);
        QVERIFY2(back && *back == forward, qPrintable(context));
    }
    qInfo("%d of 150 drawn forwards taken, each judged by ssh", taken);
    // At least eleven taken draws are needed, so a run that draws almost nothing usable fails
    // rather than passing on nothing.
    QVERIFY(taken > 10);
}

QTEST_GUILESS_MAIN(TestForwards)
#include "tst_forwards.moc"
