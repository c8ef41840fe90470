#include "hostcompleter.h"

#include "homefolder.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QCompleter>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

// The saved entries, one row each: the host to complete (edit role), and the
// host, user and port as the popup shows them (display role).
class SavedHostsModel final : public QAbstractListModel
{
public:
    enum { UserRole = Qt::UserRole, PortRole };

    using QAbstractListModel::QAbstractListModel;

    void setHosts(QVector<SavedHost> newHosts)
    {
        beginResetModel();
        hosts = std::move(newHosts);
        //: A row of the host field's list of saved entries: %1 is the host, %2 the user, %3 the port.
        format = HostCompleter::tr("%1 — %2, port %3");
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : hosts.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= hosts.size())
            return QVariant();
        const SavedHost &host = hosts.at(index.row());
        switch (role) {
        case Qt::EditRole:
            return host.host;
        case Qt::DisplayRole:
            return format.arg(host.host, host.user, host.port);
        case UserRole:
            return host.user;
        case PortRole:
            return host.port;
        default:
            return QVariant();
        }
    }

private:
    QVector<SavedHost> hosts;
    QString format;
};

HostCompleter::HostCompleter(QLineEdit *host, QLineEdit *user, QLineEdit *port, QObject *parent)
    : QObject(parent)
    , hostEdit(host)
    , userEdit(user)
    , portEdit(port)
    , completion(new QCompleter(this))
    , model(new SavedHostsModel(this))
{
    // Before the completer is set, so that the entries are there when it
    // looks for them after the first key.
    connect(hostEdit, &QLineEdit::textEdited, this, [this] {
        if (!loaded)
            load();
    });
    completion->setModel(model);
    completion->setCompletionRole(Qt::EditRole);
    completion->setCaseSensitivity(Qt::CaseInsensitive);
    completion->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completion->setFilterMode(Qt::MatchStartsWith);
    if (auto *list = qobject_cast<QListView *>(completion->popup()))
        list->setUniformItemSizes(true);
    connect(completion, QOverload<const QModelIndex &>::of(&QCompleter::activated), this, &HostCompleter::fill);
    hostEdit->setCompleter(completion);
}

HostCompleter::~HostCompleter() = default;

void HostCompleter::entriesChanged()
{
    if (loaded)
        scheduleReload();
}

void HostCompleter::load()
{
    loaded = true;
    const QString ssh = homeFolder() + QLatin1String("/.ssh");
    const QString folder = ssh + QLatin1String("/config.d");
    model->setHosts(reader.read(folder));
    // Told when the folder changes, rather than asking the disk at each key.
    if (!watcher) {
        watcher = new QFileSystemWatcher(this);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &HostCompleter::scheduleReload);
    }
    if (!watcher->directories().contains(folder)) {
        if (QFileInfo(folder).isDir())
            watcher->addPath(folder);
        else if (QFileInfo(ssh).isDir() && !watcher->directories().contains(ssh))
            watcher->addPath(ssh); // until the entry folder is made
    }
}

// Read once control is back in the event loop, so that several changes in a
// row are read once, and no key press waits for them.
void HostCompleter::scheduleReload()
{
    if (reloadPending)
        return;
    reloadPending = true;
    QTimer::singleShot(0, this, [this] {
        reloadPending = false;
        load();
    });
}

void HostCompleter::fill(const QModelIndex &index)
{
    // The values as the entry holds them, as if typed; nothing else happens.
    hostEdit->setText(index.data(Qt::EditRole).toString());
    userEdit->setText(index.data(SavedHostsModel::UserRole).toString());
    portEdit->setText(index.data(SavedHostsModel::PortRole).toString());
}
