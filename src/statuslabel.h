#pragma once

#include <QLabel>
#include <QStringList>

// The status label. Its text is often a long path with no space in it, which
// QLabel's word wrap would leave cut off at the window's edge: this label
// wraps anywhere, so that the whole text shows. Where the window leaves too
// little room even so, the last line it shows ends in "…" and the whole text
// is the tooltip. The text itself is QLabel's, as it was set.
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

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The text broken into lines that fit the width, wrapping anywhere.
    QStringList wrappedLines(int width) const;
};
