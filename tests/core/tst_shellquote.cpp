// The terminal splits its -e command with GLib's g_shell_parse_argv and runs
// the words without a shell. These tests quote words and parse them back with
// that same parser: the original argument vector must come back unchanged.

#include "core/system/shellquote.h"

#include <QtTest>

#include <glib.h>

namespace {

QStringList parseLikeTheTerminal(const QString &command, QString *error)
{
    gint count = 0;
    gchar **words = nullptr;
    GError *gerror = nullptr;
    QStringList parsed;
    // The temporary from toUtf8() lives until the end of this full expression, so the pointer
    // stays valid for the whole parse.
    if (!g_shell_parse_argv(command.toUtf8().constData(), &count, &words, &gerror)) {
        *error = QString::fromUtf8(gerror->message);
        g_error_free(gerror);
        return parsed;
    }
    // count is taken as the number of words that GLib returned; g_strfreev then frees each word
    // and the vector itself.
    for (gint i = 0; i < count; ++i)
        parsed << QString::fromUtf8(words[i]);
    g_strfreev(words);
    return parsed;
}

} // namespace

class TestShellQuote : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void quotesPlainWords();
};

void TestShellQuote::roundTrip_data()
{
    // Each row is one argument vector, and every row starts with "ssh", so no joined command is
    // empty.
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain ssh call") << QStringList { "ssh", "-p", "922", "alice@gateway" };
    // An empty word must come back as an empty argument in its own place, not vanish between its
    // neighbours.
    QTest::newRow("empty argument keeps its place") << QStringList { "ssh", "", "x" };
    QTest::newRow("spaces inside one word") << QStringList { "ssh", "my host", "  lead and trail  " };
    QTest::newRow("only spaces") << QStringList { "ssh", " ", "   " };
    QTest::newRow("single quote") << QStringList { "ssh", "it's", "'", "''", "a'b'c" };
    QTest::newRow("double quotes") << QStringList { "ssh", "\"", "say \"hi\"" };
    QTest::newRow("command separators") << QStringList { "ssh", "a;b", "a && b", "a|b", "a&", "> out" };
    QTest::newRow("command substitution") << QStringList { "ssh", "$(touch pwned)", "`touch pwned`" };
    QTest::newRow("variables") << QStringList { "ssh", "$HOME", "${HOME}", "$", "$$" };
    QTest::newRow("backslashes") << QStringList { "ssh", "\\", "a\\b", "\\'", "\\\\\"", "end\\" };
    QTest::newRow("tab and newline") << QStringList { "ssh", "a\tb", "line1\nline2", "\n", "trailing\n" };
    QTest::newRow("carriage return") << QStringList { "ssh", "a\rb" };
    QTest::newRow("glob and comment characters") << QStringList { "ssh", "*", "?", "#not-a-comment", "a #b", "~" };
    QTest::newRow("braces and brackets") << QStringList { "ssh", "{a,b}", "[x]", "(sub)" };
    QTest::newRow("non-ASCII") << QStringList { "ssh", "h\u00f4te", "\u65e5\u672c", "\U0001F511" };
    QTest::newRow("percent signs") << QStringList { "ssh", "%d", "%%", "100%" };
    QTest::newRow("option-looking words") << QStringList { "ssh", "-oProxyCommand=touch pwned", "--" };
    QTest::newRow("everything at once") << QStringList { "ssh", "-p", "22", "a'b\"c\\d e;f$(g)`h`\ti\nj*k#l%m" };
}

void TestShellQuote::roundTrip()
{
    QFETCH(QStringList, words);
    const QString command = shellJoin(words);
    QString error;
    const QStringList parsed = parseLikeTheTerminal(command, &error);
    // The joined command goes into the failure text, so a quoting mistake can be read straight
    // from the test log.
    QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("parse of [%1] failed: %2").arg(command, error)));
    // The comparison covers both count and order, so a word that splits in two or merges with its
    // neighbour fails here.
    QCOMPARE(parsed, words);
}

void TestShellQuote::quotesPlainWords()
{
    // Every word is quoted, even one with nothing special in it.
    QCOMPARE(shellQuote(QStringLiteral("alice@gateway")), QStringLiteral("'alice@gateway'"));
    // A single quote ends the quoting, adds an escaped quote and starts quoting again: it's
    // becomes 'it'\''s'.
    QCOMPARE(shellQuote(QStringLiteral("it's")), QStringLiteral("'it'\\''s'"));
    // A null string still gives a pair of quotes, so it stays an argument of its own.
    QCOMPARE(shellQuote(QString()), QStringLiteral("''"));
    // Words are quoted one by one and joined with single spaces.
    QCOMPARE(shellJoin({ QStringLiteral("ssh"), QStringLiteral("-p"), QStringLiteral("922") }),
        QStringLiteral("'ssh' '-p' '922'"));
}

QTEST_GUILESS_MAIN(TestShellQuote)
#include "tst_shellquote.moc"
