#pragma once

#include "savedhosts.h"

#include <QObject>

class QCompleter;
class QLineEdit;
class SavedHostsModel;

// Offers the saved host entries in the host field: typing there shows the
// entries whose host begins with the text, and choosing one fills the host,
// user and port fields, and the jump host field where the form has one. Reads the entry folder each time the list is
// about to open (never at start-up), which re-reads only the files that changed.
class HostCompleter final : public QObject
{
    Q_OBJECT

public:
    // jumpHost may be null: a form without the field.
    HostCompleter(
        QLineEdit *host, QLineEdit *user, QLineEdit *port, QLineEdit *jumpHost = nullptr, QObject *parent = nullptr);
    ~HostCompleter() override;

    QCompleter *completer() const { return completion; }

private:
    void load();
    void fill(const QModelIndex &index);

    QLineEdit *hostEdit;
    QLineEdit *userEdit;
    QLineEdit *portEdit;
    QLineEdit *jumpHostEdit;
    QCompleter *completion;
    SavedHostsModel *model;
    SavedHostsReader reader;
};
