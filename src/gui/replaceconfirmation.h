#pragma once

#include "core/entry/hostentry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;

// The confirmation that Write Config asks for before it replaces an entry
// file: it says what replacing the file would change and names every line
// of it that would go, and offers Replace and Keep, Keep the default. It
// owns its window and the entry it was opened for, which it hands back when
// the user chooses Replace, whatever the form holds by then.
class ReplaceConfirmation final : public QObject
{
    Q_OBJECT

public:
    // Loads the form for replacing the file at path with entry; isLoaded()
    // is false where the form, or its button box, could not be loaded.
    ReplaceConfirmation(const HostEntry &entry, const QString &path, QObject *parent = nullptr);
    ~ReplaceConfirmation() override;

    bool isLoaded() const;
    QDialog *window() const;
    const HostEntry &entry() const { return newEntry; }
    QString path() const { return file; }

    // Shows the window with what replacing existing, the file's text now,
    // would change; localUser is the user where the file names none.
    void show(const QByteArray &existing, const QString &localUser);
    void close();

    // What the window says of replacing now with next, one line each: the
    // values that would change, then the lines that would go, at most ten
    // of them, and how many more.
    static QStringList replacementTexts(const ReadEntry &now, const HostEntry &next);

signals:
    // Replace was chosen: write this entry to path().
    void confirmed(const HostEntry &entry);

private:
    const HostEntry newEntry;
    const QString file;
    std::unique_ptr<QDialog> dialog;
    bool loaded = false;
};
