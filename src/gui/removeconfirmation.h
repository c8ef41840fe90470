#pragma once

#include "core/entry/destination.h"
#include "core/hostkeys/hostkeycheck.h"
#include "gui/formdialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Launcher;
class QCheckBox;

// The confirmation that Remove Config asks for: it names each file that
// would go to the Trash (the entry, and on request its key pair and the
// host's known keys), and the entry's lines that Kestrune does not write,
// and offers Move to Trash and Cancel, Cancel the default. It owns its
// window, the entry's text as it showed it, and the look-up of the host's
// known keys, which it starts as it opens.
class RemoveConfirmation final : public FormDialog
{
    Q_OBJECT

public:
    // Loads the form for the entry of destination, whose file must exist.
    explicit RemoveConfirmation(const Destination &destination, QObject *parent = nullptr);

    // Shows the window, and looks up the host's known keys.
    void show();

    // Moves what the window names to the Trash, unless something changed
    // since it showed it or a window of launcher uses a file of it;
    // returns what the status line says, either way.
    QString remove(const Launcher &launcher);

signals:
    // Move to Trash was chosen.
    void confirmed();

private:
    // The files that would go, one a line, and the known-hosts lines.
    void showFiles();
    // The key pair's files that exist.
    QStringList keyFiles() const;
    // The lines of the report's file that hold a key for the name alone or
    // among other names (not a marker line, not a pattern line).
    QVector<KnownKey> removableKeys() const;
    bool ticked(QCheckBox *box) const;

    const Destination entry;
    QByteArray shown; // the entry's text as the window showed it
    QByteArray knownText; // the known-hosts file's text when its keys were read
    HostKeyCheck *hostKeys;
    QCheckBox *keyPair = nullptr;
    QCheckBox *knownKeys = nullptr;
};
