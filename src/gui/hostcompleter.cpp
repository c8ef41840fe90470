#include "gui/hostcompleter.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTimer>

// The saved entries, one row each: the host to complete (edit role), and the
// host, user and port as the popup shows them (display role).
class SavedHostsModel final : public QAbstractListModel
{
public:
    enum { UserRole = Qt::UserRole, PortRole, JumpHostRole };

    explicit SavedHostsModel(QObject *parent)
        : QAbstractListModel(parent)
        //: A row of the host field's list of saved entries: %1 is the host, %2 the user, %3 the port.
        , format(HostCompleter::tr("%1 — %2, port %3"))
        //: A row of the host field's list of saved entries: %1 is the host, %2 the user, %3 the port, %4 the
        //: jump host (or hosts) that the host is reached through.
        , jumpFormat(HostCompleter::tr("%1 — %2, port %3, through %4"))
    { }

    void setHosts(QVector<SavedHost> newHosts)
    {
        // The completer filters the whole list again after a reset.
        if (newHosts == hosts)
            return;
        beginResetModel();
        hosts = std::move(newHosts);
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
            return host.jumpHost.isEmpty() ? format.arg(host.host, host.user, host.port)
                                           : jumpFormat.arg(host.host, host.user, host.port, host.jumpHost);
        case UserRole:
            return host.user;
        case PortRole:
            return host.port;
        case JumpHostRole:
            return host.jumpHost;
        default:
            return QVariant();
        }
    }

private:
    QVector<SavedHost> hosts;
    const QString format;
    const QString jumpFormat;
};

HostCompleter::HostCompleter(QLineEdit *host, QLineEdit *user, QLineEdit *port, QLineEdit *jumpHost, QObject *parent)
    : QObject(parent)
    , hostEdit(host)
    , userEdit(user)
    , portEdit(port)
    , jumpHostEdit(jumpHost)
    , completion(new QCompleter(this))
    , model(new SavedHostsModel(this))
    , hostSources(HostSources::forAccount())
    , read([](SavedHostsReader &hostReader, const HostSources &sources) { return hostReader.read(sources); })
    , worker(new QObject)
{
    worker->moveToThread(&thread);
    thread.setObjectName(QStringLiteral("host reading"));
    thread.start(QThread::LowPriority);
    // Read again each time the list is about to open: an entry rewritten in
    // place changes nothing a folder watch sees. Connected before the
    // completer is set, so that it runs first.
    connect(hostEdit, &QLineEdit::textEdited, this, [this] {
        keyWaiting = true;
        if (!completion->popup()->isVisible())
            requestReading();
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
    // The first reading waits for the window to be shown: the field is shown
    // with it.
    hostEdit->installEventFilter(this);
}

HostCompleter::~HostCompleter()
{
    // A reading under way ends first, as soon as it can: it uses the reader.
    thread.requestInterruption();
    thread.quit();
    thread.wait();
    delete worker;
}

bool HostCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == hostEdit && hostEdit->isVisible() && !started) {
        started = true;
        // After the show has been handled, once the event loop runs.
        QTimer::singleShot(0, this, [this] {
            if (!readingRuns)
                requestReading();
        });
    }
    return QObject::eventFilter(watched, event);
}

void HostCompleter::requestReading()
{
    started = true;
    if (readingRuns) {
        readAgain = true;
        return;
    }
    readingRuns = true;
    QPointer<HostCompleter> self(this);
    const HostSources sources = hostSources;
    const Reading readHosts = read;
    QMetaObject::invokeMethod(
        worker,
        [self, sources, readHosts, hostReader = &reader] {
            const QVector<SavedHost> hosts = readHosts(*hostReader, sources);
            QMetaObject::invokeMethod(
                self.data(),
                [self, hosts] {
                    if (self)
                        self->takeHosts(hosts);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void HostCompleter::takeHosts(const QVector<SavedHost> &hosts)
{
    readingRuns = false;
    model->setHosts(hosts);
    // A key typed before found no list, or an old one: it gets this one,
    // unless the focus has gone to another field since. It waits for the
    // reading that it asked for, which starts after this one.
    QWidget *focused = QApplication::focusWidget();
    if (keyWaiting && (!focused || focused == hostEdit) && !hostEdit->text().isEmpty()
        && !completion->popup()->isVisible()) {
        completion->setCompletionPrefix(hostEdit->text());
        if (completion->completionCount() > 0)
            completion->complete();
    }
    if (!readAgain)
        keyWaiting = false;
    emit hostsRead(hosts.size());
    if (readAgain) {
        readAgain = false;
        requestReading();
    }
}
void HostCompleter::fill(const QModelIndex &index)
{
    // The values as the entry holds them, as if typed; nothing else happens.
    hostEdit->setText(index.data(Qt::EditRole).toString());
    userEdit->setText(index.data(SavedHostsModel::UserRole).toString());
    portEdit->setText(index.data(SavedHostsModel::PortRole).toString());
    // An entry without a jump host empties the field: the host is reached directly.
    if (jumpHostEdit)
        jumpHostEdit->setText(index.data(SavedHostsModel::JumpHostRole).toString());
}
