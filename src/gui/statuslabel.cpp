#include "gui/statuslabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QToolTip>

namespace {

// A notification, which screen readers present when it shows (Orca speaks it
// on its "showing" state change), named by the label's text.
class StatusLabelAccessible final : public QAccessibleWidget
{
public:
    explicit StatusLabelAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *statusLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("StatusLabel") && object && object->isWidgetType())
        return new StatusLabelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(statusLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed)
    // Qt keeps an object's interface once made, also one made for the QLabel
    // this still was while its constructor ran: that one gives way to ours.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(this);
    if (accessible && accessible->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));

    setTextFormat(Qt::PlainText);
    // Drawn here, not by QLabel, so QLabel's selection would not match what
    // shows; the text can be copied from the context menu instead.
    setTextInteractionFlags(Qt::NoTextInteraction);
    auto *copy = new QAction(tr("&Copy"), this);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    QSizePolicy policy = sizePolicy();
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
        line.setLineWidth(qMax(width, 1));
        QString part = shown.mid(line.textStart(), line.textLength());
        if (part.endsWith(QLatin1Char('\n')))
            part.chop(1);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

namespace {

// The height of a line of text: the font's line spacing, or its height where
// the spacing is less (a negative leading, as DejaVu Sans has), so that the
// underscores and the bottoms of g, p and y are never cut off.
int lineStep(const QFontMetrics &metrics)
{
    return qMax(metrics.lineSpacing(), metrics.height());
}

} // namespace

bool StatusLabel::hasHeightForWidth() const
{
    return true;
}

int StatusLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int lines = qMax(1, wrappedLines(width - margins.left() - margins.right()).size());
    return lines * lineStep(fontMetrics()) + margins.top() + margins.bottom();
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
    return { fontMetrics().averageCharWidth() * 10 + margins.left() + margins.right(),
        lineStep(fontMetrics()) + margins.top() + margins.bottom() };
}

QStringList StatusLabel::shownLines() const
{
    const QRect area = contentsRect();
    QStringList lines = wrappedLines(area.width());
    const int fitting = qMax(1, area.height() / lineStep(fontMetrics()));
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
    return shownLines() != wrappedLines(contentsRect().width());
}

void StatusLabel::announce()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text());
#else
    QAccessibleEvent event(this, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}

void StatusLabel::say(const QString &text)
{
    setText(text);
    announce();
}

bool StatusLabel::event(QEvent *event)
{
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
    const int lineSpacing = lineStep(fontMetrics());
    const int height = lines.size() * lineSpacing;
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += qMax(0, (area.height() - height) / 2);
    else if (alignment() & Qt::AlignBottom)
        top += qMax(0, area.height() - height);
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    for (const QString &line : lines) {
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), lineSpacing), int(horizontal), palette(),
            isEnabled(), line, foregroundRole());
        top += lineSpacing;
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void fitHeightToTexts(QWidget *window)
{
    if (!window->layout())
        return;
    // The height the window had before it grew for its texts; a height the
    // user gave it is never taken back.
    static const char grownFrom[] = "kestruneHeightBeforeTexts";
    const int needed = window->layout()->totalHeightForWidth(window->width());
    const QVariant before = window->property(grownFrom);
    if (needed > window->height()) {
        // Before it shows, the window takes its first height.
        if (!before.isValid() && window->isVisible())
            window->setProperty(grownFrom, window->height());
        window->resize(window->width(), needed);
    } else if (before.isValid() && needed < window->height()) {
        const int height = qMax(needed, before.toInt());
        if (height <= before.toInt())
            window->setProperty(grownFrom, QVariant());
        window->resize(window->width(), height);
    }
}
