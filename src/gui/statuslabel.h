#pragma once

#include <QLabel>
#include <QStringList>

// The status label. Its text is often a long path with no space in it, which
// QLabel's word wrap would leave cut off at the window's edge: this label
// wraps anywhere, so that the whole text shows. Where the window leaves too
// little room even so, the last line it shows ends in "…" and the whole text
// is the tooltip. The text itself is QLabel's, as it was set.
//
// To assistive technology it is a notification whose name is its text, and
// announce() has a screen reader speak that text, even when it is the text
// shown already: a screen reader speaks a change of name only for the object
// that has the focus, which a status label never has.
class StatusLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The lines as they are drawn at the label's present size.
    QStringList shownLines() const;
    // Whether some of the text does not show at the present size.
    bool isElided() const;

    // Has a screen reader speak the text now.
    void announce();
    // Shows the text, and has a screen reader speak it.
    void say(const QString &text);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The text broken into lines that fit the width, wrapping anywhere.
    QStringList wrappedLines(int width) const;
};

// Makes the window as high as the texts in it need at its width, if it is
// less: a window does not grow by itself when a label needs more lines (a
// long path, or a longer translation, wraps into more). Once the texts need
// less again, it gives back what it grew, down to the height it had before.
void fitHeightToTexts(QWidget *window);
