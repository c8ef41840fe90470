/*
 * Answers a screen reader's text queries on line edits from the field's own text, cursor and
 * selection. The factory makes one LineEditAccessible per QLineEdit, which gives the text and
 * editable text interfaces besides the widget's own. Every segment query goes through
 * segmentNextTo: it takes the text from queryText (none for a password field), finds the segment
 * at the offset with segmentAt, and for Before or After the segment at the neighbouring offset.
 * segmentAt clamps the offset into the text, so a query at or past the end still gets an answer.
 * Edits work through QLineEdit's selection, cursor and insert, and do nothing on a read-only
 * field.
 */
#include "gui/lineeditaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

// The segment of that kind of text around offset, as [start, end): one pass
// of a boundary finder each way, whatever the offset.
void segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType type, int *start, int *end)
{
    const int length = text.size();
    switch (type) {
    // A high surrogate with a unit after it starts a character of two UTF-16 units, so the segment
    // covers both.
    case QAccessible::CharBoundary: {
        // Out of range, an empty segment clamped into the text: offset 5 in "ab" gives [2, 2).
        if (offset < 0 || offset >= length) {
            *start = *end = qBound(0, offset, length);
            return;
        }
        *start = offset;
        *end = offset + (text.at(offset).isHighSurrogate() && offset + 1 < length ? 2 : 1);
        return;
    }
    case QAccessible::WordBoundary: {
        // As AT-SPI counts words (its word-start unit): from the start of a
        // word to the start of the next, the white space between included
        // ("alice " and "bob").
        if (length == 0) {
            *start = *end = 0;
            return;
        }
        // Clamped to the last character, so a query at or past the end gets the last word: in
        // "alice bob" offset 9 gives [6, 9), "bob".
        const int at = qBound(0, offset, length - 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
        const auto startsAWord = [&finder] { return finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem; };
        finder.setPosition(at);
        int from = 0;
        // Backward, starting at `at` itself, to the nearest boundary that starts a word; reaching
        // 0, or -1 where none is left, keeps from at 0. In "alice bob" at offset 2 the only
        // earlier boundary is 0, so from is 0.
        for (int p = at; p > 0; p = finder.toPreviousBoundary()) {
            if (finder.isAtBoundary() && startsAWord()) {
                from = p;
                break;
            }
        }
        finder.setPosition(at);
        int to = length;
        // Forward to the next start of a word; a boundary that only ends one (5 in "alice bob") is
        // passed over, so offset 2 ends at 6. Reaching the length, or -1, leaves to at the length.
        for (int p = finder.toNextBoundary(); p > 0 && p < length; p = finder.toNextBoundary()) {
            if (startsAWord()) {
                to = p;
                break;
            }
        }
        *start = from;
        *end = to;
        return;
    }
    case QAccessible::SentenceBoundary: {
        if (length == 0) {
            *start = *end = 0;
            return;
        }
        // At or past the end, the segment that ends there.
        const int at = qBound(0, offset, length - 1);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        finder.setPosition(at);
        int from = at;
        // Inside a sentence, back to its start; toPreviousBoundary gives -1 where there is none,
        // hence qMax.
        if (!finder.isAtBoundary())
            from = qMax(0, finder.toPreviousBoundary());
        finder.setPosition(at);
        // -1, where no boundary follows, means the sentence runs to the end of the text.
        const int to = finder.toNextBoundary();
        *start = from;
        *end = to < 0 ? length : to;
        return;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    // One line, one paragraph.
    *start = 0;
    *end = length;
}

class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QWidget *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    { }

    // The factory makes this object only for a QLineEdit, so the cast holds.
    QLineEdit *lineEdit() const { return static_cast<QLineEdit *>(widget()); }

    // This object implements both text interfaces itself; any other type is left to
    // QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // The value is the shown text, so a password field gives its mask, not the password.
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        if (!lineEdit()->isReadOnly())
            lineEdit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !lineEdit()->isReadOnly();
        state.readOnly = lineEdit()->isReadOnly();
        // Any echo mode but Normal counts as a password here, NoEcho and PasswordEchoOnEdit too.
        state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection; any other index, or no selected text, reports the
        // empty [0, 0).
        if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = *startOffset + lineEdit()->selectedText().size();
    }
    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            lineEdit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length: [2, 5) selects three characters from 2.
        if (selectionIndex == 0)
            lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return lineEdit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        // mid clips a range past the end to the text there is.
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    // Counted in UTF-16 units, the unit that every offset here uses.
    int characterCount() const override { return shownText().size(); }

    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return segmentNextTo(offset, type, Before, startOffset, endOffset);
    }

    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return segmentNextTo(offset, type, After, startOffset, endOffset);
    }

    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType type, int *startOffset, int *endOffset) const override
    {
        return segmentNextTo(offset, type, At, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // The field draws its text on one line: from the cursor's rectangle
        // (which the input method is told), as far as the text between.
        const QLineEdit *edit = lineEdit();
        const QString shown = shownText();
        const QFontMetrics metrics(edit->font());
        // Worked: cursor at 3 and offset 5 place the rectangle right of the cursor's centre by the
        // width of characters 3 and 4, as wide as character 5.
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int position = edit->cursorPosition();
        const int between = metrics.horizontalAdvance(shown.mid(qMin(position, offset), qAbs(offset - position)));
        const QRect rect(cursor.center().x() + (offset < position ? -between : between), cursor.top(),
            metrics.horizontalAdvance(shown.mid(offset, 1)), cursor.height());
        return QRect(edit->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and is mapped into the field first.
        return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Putting the cursor at the end of the substring makes the field scroll so that the cursor
        // shows.
        Q_UNUSED(startIndex)
        lineEdit()->setCursorPosition(endIndex);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset)
        // One run, with the field's default attributes, over the whole text.
        *startOffset = 0;
        *endOffset = characterCount();
        // characterCount makes the run as long as the text, so a run has no length only when the
        // text is empty.
        return QString();
    }

    // QAccessibleEditableTextInterface

    void deleteText(int startOffset, int endOffset) override
    {
        if (lineEdit()->isReadOnly())
            return;
        // del() removes the selection just made, so the whole range goes in one step.
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
        lineEdit()->del();
    }

    void insertText(int offset, const QString &text) override
    {
        if (lineEdit()->isReadOnly())
            return;
        lineEdit()->setCursorPosition(offset);
        // Inserts at the cursor, which was placed at offset just before.
        lineEdit()->insert(text);
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (lineEdit()->isReadOnly())
            return;
        // insert() replaces the selection, so the range becomes the new text.
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
        lineEdit()->insert(text);
    }

private:
    enum Side { Before, At, After };

    // The segment of that kind at offset, or the one before or after it;
    // none, at the start or the end, where there is no such segment.
    QString segmentNextTo(
        int offset, QAccessible::TextBoundaryType type, Side side, int *startOffset, int *endOffset) const
    {
        // queryText may turn offset -2 into the cursor position before segmentAt sees it.
        const QString shown = queryText(&offset, startOffset, endOffset);
        // A password field: no text, and both offsets stay -1.
        if (*startOffset < 0)
            return QString();
        segmentAt(shown, offset, type, startOffset, endOffset);
        if (side == Before) {
            // A segment that starts at 0 has none before it.
            if (*startOffset <= 0) {
                *startOffset = *endOffset = 0;
                return QString();
            }
            // The character just before the segment lies in the previous one: in "alice bob",
            // Before at offset 7 looks at 5 and gives [0, 6), "alice ".
            segmentAt(shown, *startOffset - 1, type, startOffset, endOffset);
        } else if (side == After) {
            // Past the last segment, or asked at or past the end, there is none; both offsets go
            // to the end of the text.
            if (*endOffset >= shown.size() || offset >= shown.size()) {
                *startOffset = *endOffset = shown.size();
                return QString();
            }
            // A segment's end is where the next one starts: After at 0 in "alice bob" looks at 6
            // and gives [6, 9).
            segmentAt(shown, *endOffset, type, startOffset, endOffset);
        }
        return shown.mid(*startOffset, *endOffset - *startOffset);
    }

    // The text as shown, which hides a password.
    QString shownText() const
    {
        // displayText is the masked text for a password field.
        return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : lineEdit()->displayText();
    }

    // The text a query is answered from, with -2 (the cursor) resolved in
    // offset; none, with both offsets -1, for a password.
    QString queryText(int *offset, int *startOffset, int *endOffset) const
    {
        if (lineEdit()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        if (*offset == -2)
            *offset = cursorPosition();
        *startOffset = *endOffset = 0;
        return shownText();
    }
};

QAccessibleInterface *lineEditAccessible(const QString &className, QObject *object)
{
    // Any other class name, a null object or one that is no widget gets nullptr, which leaves the
    // object to the other factories.
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new LineEditAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installLineEditAccessible()
{
    // A static local is initialised once, so however often this is called the factory is installed
    // once.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
