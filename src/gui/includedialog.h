#pragma once

#include "gui/formdialog.h"

#include "core/entry/destination.h"

#include <QString>

#include <optional>

struct AliasReading;

// The dialog that says why `ssh ALIAS` does not reach an entry just written,
// and offers "Add the Line" where putting the include line first in
// ~/.ssh/config helps. It owns its window and knows the entry it is about,
// and whether it waits for the check that follows Add the Line.
class IncludeDialog final : public FormDialog
{
    Q_OBJECT

public:
    // Loads the form for the entry at entryPath, written for alias; the
    // window is then shown by show().
    IncludeDialog(const QString &alias, const QString &entryPath, QObject *parent = nullptr);
    ~IncludeDialog() override;

    QString alias() const { return entryAlias; }
    QString entryPath() const { return path; }
    // The check that the dialog's first reading came from, to be made again
    // after Add the Line: the destination and the tunnel too, as before.
    QString checkedAlias() const { return firstChecked.alias; }
    std::optional<Destination> checkedFor() const { return firstChecked.destination; }
    bool withTunnel() const { return firstChecked.tunnel; }

    // Shows the window with the reason for this reading; a check that could
    // not be made, or one that found the entry reached, shows nothing and
    // returns false.
    bool show(const AliasReading &reading);

    // Adds the line to ~/.ssh/config, and from then on waits for the check
    // of the entry again; on failure returns false and sets error to why.
    bool addTheLine(QString *error);
    bool isAwaitingRecheck() const { return awaitingRecheck; }
    // The verdict of that check: when ssh now reaches the entry, closes the
    // window and returns true; else shows the new reason.
    bool recheckDone(const AliasReading &reading);

signals:
    // The user chose "Add the Line".
    void addRequested();

private:
    void showReason(const AliasReading &reading);

    const QString entryAlias;
    const QString path;
    bool awaitingRecheck = false;
    struct Check {
        QString alias;
        std::optional<Destination> destination;
        bool tunnel = false;
    };
    Check firstChecked;
};
