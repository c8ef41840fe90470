#pragma once

#include "savedhosts.h"

#include <QObject>

class QCompleter;
class QLineEdit;
class SavedHostsModel;

// Offers the saved host entries in the host field: typing there shows the
// entries whose host begins with the text, and choosing one fills the host,
// user and port fields. Reads the entry folder each time the list is about to
// open (never at start-up), which re-reads only the files that changed.
class HostCompleter final : public QObject
{
    Q_OBJECT

public:
    HostCompleter(QLineEdit *host, QLineEdit *user, QLineEdit *port, QObject *parent = nullptr);
    ~HostCompleter() override;

    QCompleter *completer() const { return completion; }

private:
    void load();
    void fill(const QModelIndex &index);

    QLineEdit *hostEdit;
    QLineEdit *userEdit;
    QLineEdit *portEdit;
    QCompleter *completion;
    SavedHostsModel *model;
    SavedHostsReader reader;
};
