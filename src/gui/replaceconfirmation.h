#pragma once

#include "core/entry/hostentry.h"

#include "gui/formdialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The confirmation that Write Config asks for before it replaces an entry
// file: it says what replacing the file would change and names every line
// of it that would go, and offers Replace and Keep, Keep the default. It
// owns its window and the entry it was opened for, which it hands back when
// the user chooses Replace, whatever the form holds by then.
class ReplaceConfirmation final : public FormDialog
{
    Q_OBJECT

public:
    // Loads the form for replacing the entry's file with entry.
    explicit ReplaceConfirmation(const HostEntry &entry, QObject *parent = nullptr);
    ~ReplaceConfirmation() override;

    const HostEntry &entry() const { return newEntry; }
    // The file's text as the window showed it.
    const QByteArray &shownText() const { return shown; }

    // Shows the window with what replacing existing, the file's text now,
    // would change; localUser is the user where the file names none.
    void show(const QByteArray &existing, const QString &localUser);

    // What the window says of replacing now with next, one line each: the
    // values that would change, then the lines that would go, at most ten
    // of them, and how many more.
    static QStringList replacementTexts(const ReadEntry &now, const HostEntry &next);

signals:
    // Replace was chosen: write entry() over the file shownText() is of.
    void confirmed();

private:
    const HostEntry newEntry;
    QByteArray shown;
};
