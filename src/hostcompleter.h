#pragma once

#include "savedhosts.h"

#include <QObject>

class QCompleter;
class QFileSystemWatcher;
class QLineEdit;
class SavedHostsModel;

// Offers the saved host entries in the host field: typing there shows the
// entries whose host begins with the text, and choosing one fills the host,
// user and port fields. Reads the entry folder when the user first types in
// the host field, and again only once the folder has changed.
class HostCompleter final : public QObject
{
    Q_OBJECT

public:
    HostCompleter(QLineEdit *host, QLineEdit *user, QLineEdit *port, QObject *parent = nullptr);
    ~HostCompleter() override;

    QCompleter *completer() const { return completion; }

    // The entries are read again soon, for an entry written meanwhile.
    void entriesChanged();

private:
    void load();
    void scheduleReload();
    void fill(const QModelIndex &index);

    QLineEdit *hostEdit;
    QLineEdit *userEdit;
    QLineEdit *portEdit;
    QCompleter *completion;
    SavedHostsModel *model;
    QFileSystemWatcher *watcher = nullptr;
    SavedHostsReader reader;
    bool loaded = false;
    bool reloadPending = false;
};
