#pragma once

#include "core/actions/requests.h"
#include "core/entry/savedhosts.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <optional>

class QCompleter;
class QLineEdit;
class SavedHostsModel;

// Offers the hosts that ssh knows in the host field: typing there shows those
// whose host, or any name of a Host line that reaches it, begins with the
// text, and choosing one fills the host, user and port fields, and the jump
// host and forwards fields where the form has them. The hosts are
// read on a thread of their own, first once the window has been shown, then
// each time the list is about to open; only files that changed are read
// again. A key typed while they are read gets its list when they are.
class HostCompleter final : public QObject
{
    Q_OBJECT

public:
    // What reading the hosts does, on the reading thread.
    using Reading = std::function<QVector<SavedHost>(SavedHostsReader &reader, const HostSources &sources)>;

    // jumpHost may be null: a form without the field.
    HostCompleter(
        QLineEdit *host, QLineEdit *user, QLineEdit *port, QLineEdit *jumpHost = nullptr, QObject *parent = nullptr);
    ~HostCompleter() override;

    QCompleter *completer() const { return completion; }
    // The Forwards field, which a chosen row fills with its entry's
    // forwards; none by default.
    void setForwardsField(QLineEdit *forwards) { forwardsEdit = forwards; }

    // Where the user's own configuration takes name, a name on one of its
    // Host lines, as the last reading found; none where no line names it.
    std::optional<NamedHost> namedHost(const QString &name) const;

    // By default this account's (HostSources::forAccount()), as ssh reads them.
    void setSources(const HostSources &sources) { hostSources = sources; }
    // By default SavedHostsReader::read(); set before the first reading.
    void setReading(Reading readHosts) { read = std::move(readHosts); }

signals:
    // The hosts as read, once they are in the list.
    void hostsRead(int rows);
    // A row was chosen, and filled in the fields; as a sentence that says
    // what it filled in, the jump host first.
    void filled(const QString &what);
    // The list opened under the host field, with so many rows; it shows no
    // focus of its own, and so says so.
    void listOpened(int rows);
    // The open list now shows so many rows, as typing or a new reading
    // changed them; 0 where it closed since no row begins with text.
    void listChanged(int rows, const QString &text);
    // A reading left names out, since ssh would run a Match exec command
    // for them: a sentence for each such line, naming its file and line.
    // Emitted with each reading that left names out.
    void namesLeftOut(const QStringList &sentences);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void requestReading();
    void takeHosts(
        const QVector<SavedHost> &hosts, HostNameIndex index, const QVector<ConfigAliases::CommandLine> &commandLines);
    // Opens the list on the rows for text, or closes it where none begins so.
    void showListFor(const QString &text);
    // The width the open list needs for its rows.
    int listWidth() const;
    void fill(const QModelIndex &index);

    QLineEdit *hostEdit;
    QLineEdit *userEdit;
    QLineEdit *portEdit;
    QLineEdit *jumpHostEdit;
    QLineEdit *forwardsEdit = nullptr;
    QCompleter *completion;
    SavedHostsModel *model;
    HostSources hostSources;
    Reading read;
    QThread thread;
    QObject *worker; // lives on the thread
    SavedHostsReader reader; // used on the thread alone
    bool readingRuns = false;
    bool readAgain = false; // asked for while a reading ran
    bool keyWaiting = false; // typed in the field, and the reading it asked for has not ended
    bool started = false;
};
