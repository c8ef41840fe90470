// The accessible interface of the program's line edits alone: what a screen
// reader gets for each text query, at and past the end of the text too, where
// Qt 5.15's own interface never answers.

#include "gui/lineeditaccessible.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

// Declared as a metatype so the boundary enum can serve as a data column.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestLineEditAccessible : public QObject
{
    Q_OBJECT

private slots:
    // Installed once before any test, so that queryAccessibleInterface returns the program's
    // interface for line edits instead of Qt's.
    void initTestCase() { installLineEditAccessible(); }

    void textQueries_data();
    void textQueries();
    void oneAttributeRunCoversTheText();
    void passwordsAreNotTold();
    void editsAsTheFieldDoes();

private:
    // Returns null when a widget has no accessible interface or no text interface; callers QVERIFY
    // the result before using it.
    QAccessibleTextInterface *textOf(QLineEdit *edit) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        return accessible ? accessible->textInterface() : nullptr;
    }
};

void TestLineEditAccessible::textQueries_data()
{
    QTest::addColumn<QString>("query"); // at, before or after
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The field holds "alice bob". Words as AT-SPI counts them: from the
    // start of one to the start of the next, "alice " and "bob".
    QTest::newRow("the word at the end") << "at" << 9 << QAccessible::WordBoundary << "bob" << 6 << 9;
    QTest::newRow("the word past the end") << "at" << 42 << QAccessible::WordBoundary << "bob" << 6 << 9;
    QTest::newRow("the word just before the end") << "at" << 8 << QAccessible::WordBoundary << "bob" << 6 << 9;
    QTest::newRow("the word at the start") << "at" << 0 << QAccessible::WordBoundary << "alice " << 0 << 6;
    QTest::newRow("the line at the end") << "at" << 9 << QAccessible::LineBoundary << "alice bob" << 0 << 9;
    QTest::newRow("the sentence at the end") << "at" << 9 << QAccessible::SentenceBoundary << "alice bob" << 0 << 9;
    // At the end there is no character, so the answer is empty, with start and end both 9.
    QTest::newRow("the character at the end") << "at" << 9 << QAccessible::CharBoundary << "" << 9 << 9;
    QTest::newRow("the character before it") << "at" << 8 << QAccessible::CharBoundary << "b" << 8 << 9;
    QTest::newRow("the word before the last") << "before" << 9 << QAccessible::WordBoundary << "alice " << 0 << 6;
    QTest::newRow("the space after a word, with its word")
        << "at" << 5 << QAccessible::WordBoundary << "alice " << 0 << 6;
    // Offset 2 lies inside "alice", the first word, so nothing comes before it and both bounds are
    // 0.
    QTest::newRow("nothing before the first word") << "before" << 2 << QAccessible::WordBoundary << "" << 0 << 0;
    QTest::newRow("the word after the first") << "after" << 0 << QAccessible::WordBoundary << "bob" << 6 << 9;
    QTest::newRow("nothing after the end") << "after" << 9 << QAccessible::WordBoundary << "" << 9 << 9;
    // Offset -2 asks about the cursor, which sits at the end of the text after construction, so
    // the answer is "bob".
    QTest::newRow("the cursor's word") << "at" << -2 << QAccessible::WordBoundary << "bob" << 6 << 9;
}

void TestLineEditAccessible::textQueries()
{
    QFETCH(QString, query);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QLineEdit edit(QStringLiteral("alice bob"));
    QAccessibleTextInterface *accessible = textOf(&edit);
    QVERIFY(accessible);
    QCOMPARE(accessible->characterCount(), 9);
    // Both bounds start at -7, a value no answer uses, so the test sees that the interface wrote
    // them.
    int gotStart = -7, gotEnd = -7;
    QElapsedTimer timer;
    timer.start();
    const QString got = query == QLatin1String("at") ? accessible->textAtOffset(offset, boundary, &gotStart, &gotEnd)
                        : query == QLatin1String("before")
                            ? accessible->textBeforeOffset(offset, boundary, &gotStart, &gotEnd)
                            : accessible->textAfterOffset(offset, boundary, &gotStart, &gotEnd);
    // A second is ample for a nine-character field, so a query that loops or hangs fails here.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(got, text);
    QCOMPARE(gotStart, start);
    QCOMPARE(gotEnd, end);
}

void TestLineEditAccessible::oneAttributeRunCoversTheText()
{
    QLineEdit edit(QStringLiteral("922"));
    QAccessibleTextInterface *accessible = textOf(&edit);
    QVERIFY(accessible);
    // Every offset, including 3 at the very end, must report the same single run from 0 to 3.
    for (int offset = 0; offset <= 3; ++offset) {
        int start = -1, end = -1;
        accessible->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
}

void TestLineEditAccessible::passwordsAreNotTold()
{
    QLineEdit edit(QStringLiteral("secret"));
    edit.setEchoMode(QLineEdit::Password);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&edit);
    QVERIFY(accessible->state().passwordEdit);
    // The password field reports its state, and the Value text must not contain the real
    // characters.
    QVERIFY(!accessible->text(QAccessible::Value).contains(QLatin1String("secret")));
    int start = 0, end = 0;
    QCOMPARE(accessible->textInterface()->textAtOffset(6, QAccessible::WordBoundary, &start, &end), QString());
    // For a password field, text queries answer empty with both bounds -1, telling nothing of the
    // word boundaries.
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
}

void TestLineEditAccessible::editsAsTheFieldDoes()
{
    QLineEdit edit(QStringLiteral("alice"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&edit);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    // Edits through the accessible interface go through the field itself, so the widget's text
    // changes with them.
    accessible->editableTextInterface()->insertText(5, QStringLiteral("-x"));
    QCOMPARE(edit.text(), QStringLiteral("alice-x"));
    accessible->editableTextInterface()->deleteText(0, 1);
    QCOMPARE(edit.text(), QStringLiteral("lice-x"));
    accessible->setText(QAccessible::Value, QStringLiteral("bob"));
    QCOMPARE(edit.text(), QStringLiteral("bob"));
    edit.setReadOnly(true);
    // A read-only field keeps its text when inserting through the interface, just as it would from
    // the keyboard.
    accessible->editableTextInterface()->insertText(0, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("bob"));
    QVERIFY(accessible->state().readOnly);
}

QTEST_MAIN(TestLineEditAccessible)
#include "tst_lineeditaccessible.moc"
