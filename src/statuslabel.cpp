/*
 * A QLabel that draws its own plain text, breaking lines anywhere so that long unspaced paths
 * wrap, and eliding the last line that fits when the height runs out. wrappedLines is the one
 * layout routine: heightForWidth and sizeHint size the label from it, and shownLines trims its
 * result to the contents height. paintEvent draws shownLines, and event compares shownLines with
 * wrappedLines to decide whether the whole text becomes the tooltip.
 */
#include "statuslabel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Drawn here, not by QLabel, so QLabel's selection would not match what
    // shows; the text can be copied from the context menu instead.
    setTextInteractionFlags(Qt::NoTextInteraction);
    auto *copy = new QAction(tr("&Copy"), this);
    // Copies text(), the whole text, not the possibly elided lines that are drawn.
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    QSizePolicy policy = sizePolicy();
    // Together with hasHeightForWidth, this lets layouts call heightForWidth, so the label grows
    // taller as it is made narrower.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList StatusLabel::wrappedLines(int width) const
{
    QStringList lines;
    const QString shown = text();
    // QTextLayout breaks lines only at its own line separator.
    QTextLayout layout(QString(shown).replace(QLatin1Char('\n'), QChar::LineSeparator), font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // qMax keeps the width at least 1 when the margins leave nothing or less.
        line.setLineWidth(qMax(width, 1));
        QString part = shown.mid(line.textStart(), line.textLength());
        // A line that ends at a break carries the '\n' in shown; chopping it keeps it out of
        // drawing and out of the elided join.
        if (part.endsWith(QLatin1Char('\n')))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

bool StatusLabel::hasHeightForWidth() const
{
    return true;
}

int StatusLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Empty text still takes one line's height.
    const int lines = qMax(1, wrappedLines(width - margins.left() - margins.right()).size());
    return lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

QSize StatusLabel::sizeHint() const
{
    // As wide as a good line of text, and as high as the text then needs.
    const int width = qMax(minimumWidth(), fontMetrics().averageCharWidth() * 60);
    return { width, heightForWidth(width) };
}

QSize StatusLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // Ten average characters by one line: the label asks no more, since anything beyond that can
    // elide.
    return { fontMetrics().averageCharWidth() * 10 + margins.left() + margins.right(),
        fontMetrics().lineSpacing() + margins.top() + margins.bottom() };
}

QStringList StatusLabel::shownLines() const
{
    const QRect area = contentsRect();
    QStringList lines = wrappedLines(area.width());
    // At least one line shows, even when the area is shorter than a line.
    const int fitting = qMax(1, area.height() / fontMetrics().lineSpacing());
    if (lines.size() <= fitting)
        return lines;
    // The last line that fits holds the beginning of the rest, elided.
    const QString rest = lines.mid(fitting - 1).join(QString());
    lines = lines.mid(0, fitting - 1);
    lines << fontMetrics().elidedText(rest, Qt::ElideRight, area.width());
    return lines;
}

bool StatusLabel::isElided() const
{
    // Elision replaces the tail, so any mismatch with the full wrap means some text is hidden.
    return shownLines() != wrappedLines(contentsRect().width());
}

bool StatusLabel::event(QEvent *event)
{
    // Only when no tooltip has been set on the label; returning true marks the event handled
    // whether the text is shown or hidden.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void StatusLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QStringList lines = shownLines();
    const int lineSpacing = fontMetrics().lineSpacing();
    const int height = lines.size() * lineSpacing;
    int top = area.top();
    // Vertical alignment offsets the whole block of lines; when they overflow, qMax keeps them
    // starting at the top.
    if (alignment() & Qt::AlignVCenter)
        top += qMax(0, (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += qMax(0, area.height() - height);
    // visualAlignment turns leading and trailing into left and right for the layout direction;
    // only the horizontal part goes to each line, whose rectangle is exactly one line high.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), lineSpacing), int(horizontal), palette(),
            isEnabled(), line, foregroundRole());
        top += lineSpacing;
    }
}
