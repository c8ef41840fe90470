#include "gui/hostcompleter.h"

#include "core/system/homefolder.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <algorithm>

// The saved entries whose host or any of whose names begins with the text
// typed, one row each: the host to fill (edit role), the row as the popup
// shows it (display role), and the other fields.
class SavedHostsModel final : public QAbstractListModel
{
public:
    enum { UserRole = Qt::UserRole, PortRole, JumpHostRole, ForwardsRole };

    explicit SavedHostsModel(QObject *parent)
        : QAbstractListModel(parent)
        //: A row of the host field's list of saved entries: %1 is the host, %2 the user, %3 the port.
        , format(HostCompleter::tr("%1 — %2, port %3"))
        //: A row of the host field's list of saved entries: %1 is the host, %2 the user, %3 the port, %4 the
        //: jump host (or hosts) that the host is reached through.
        , jumpFormat(HostCompleter::tr("%1 — %2, port %3, through %4"))
        //: A row of the host field's list of saved entries: %1 is the names that the user gave the host, as
        //: "web1, web1.lab, www", %2 the host, %3 the user, %4 the port.
        , namesFormat(HostCompleter::tr("%1 — %2, %3, port %4"))
        //: A row of the host field's list of saved entries: %1 is the names that the user gave the host, %2 the
        //: host, %3 the user, %4 the port, %5 the jump host (or hosts) that the host is reached through.
        , namesJumpFormat(HostCompleter::tr("%1 — %2, %3, port %4, through %5"))
    { }

    const QVector<SavedHost> &savedHosts() const { return hosts; }

    // The hosts as read, with their index.
    void setHosts(QVector<SavedHost> newHosts, HostNameIndex newIndex)
    {
        if (newHosts == hosts)
            return;
        beginResetModel();
        hosts = std::move(newHosts);
        nameIndex = std::move(newIndex);
        filter();
        endResetModel();
    }

    // The rows for the text typed: those whose host or a name begins with it.
    void setPrefix(const QString &text)
    {
        if (text == prefix)
            return;
        beginResetModel();
        prefix = text;
        filter();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return QVariant();
        const SavedHost &host = hosts.at(rows.at(index.row()));
        switch (role) {
        case Qt::EditRole:
            return host.formHost.isEmpty() ? host.hostname : host.formHost;
        case Qt::DisplayRole: {
            const QStringList names = host.shownNames();
            if (names.isEmpty())
                return host.jumpHost.isEmpty() ? format.arg(host.hostname, host.user, host.port)
                                               : jumpFormat.arg(host.hostname, host.user, host.port, host.jumpHost);
            const QString shown = names.join(QLatin1String(", "));
            return host.jumpHost.isEmpty()
                       ? namesFormat.arg(shown, host.hostname, host.user, host.port)
                       : namesJumpFormat.arg(shown, host.hostname, host.user, host.port, host.jumpHost);
        }
        case UserRole:
            return host.user;
        case PortRole:
            return host.port;
        case JumpHostRole:
            return host.jumpHost;
        case ForwardsRole:
            return host.forwards;
        default:
            return QVariant();
        }
    }

private:
    void filter() { rows = nameIndex.rowsBeginningWith(prefix); }

    QVector<SavedHost> hosts;
    HostNameIndex nameIndex;
    QString prefix;
    QVector<int> rows; // of hosts, for the prefix
    const QString format;
    const QString jumpFormat;
    const QString namesFormat;
    const QString namesJumpFormat;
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
    // place changes nothing a folder watch sees.
    connect(hostEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        keyWaiting = true;
        if (!completion->popup()->isVisible())
            requestReading();
        showListFor(text);
    });
    // The model filters, by every name of a host, which a completer on one
    // role cannot: the completer only shows the list and takes the keys.
    // It is no completer of the line edit's, which would replace the text
    // with the host of the row chosen after that row has filled the form.
    completion->setWidget(hostEdit);
    completion->setModel(model);
    completion->setCompletionMode(QCompleter::PopupCompletion);
    if (auto *list = qobject_cast<QListView *>(completion->popup()))
        list->setUniformItemSizes(true);
    connect(completion, QOverload<const QModelIndex &>::of(&QCompleter::activated), this, &HostCompleter::fill);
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
            const QVector<ConfigAliases::CommandLine> commandLines = hostReader->commandLines();
            // Built here, off the window's thread.
            HostNameIndex index(hosts);
            QMetaObject::invokeMethod(
                self.data(),
                [self, hosts, commandLines, index = std::move(index)]() mutable {
                    if (self)
                        self->takeHosts(hosts, std::move(index), commandLines);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

namespace {

// The file as a user knows it: below the home, from "~".
QString shownPath(const QString &path)
{
    for (const QString &home : { homeFolder(), accountHome() }) {
        if (!home.isEmpty() && path.startsWith(home + QLatin1Char('/')))
            return QLatin1Char('~') + path.mid(home.size());
    }
    return path;
}

} // namespace

void HostCompleter::takeHosts(
    const QVector<SavedHost> &hosts, HostNameIndex index, const QVector<ConfigAliases::CommandLine> &commandLines)
{
    readingRuns = false;
    model->setHosts(hosts, std::move(index));
    QStringList leftOut;
    for (const ConfigAliases::CommandLine &line : commandLines) {
        const QString file = shownPath(line.path);
        if (line.criteria.isEmpty())
            //: Said once in the status line; %1 is a file of the user's ssh configuration, %2 a line number.
            leftOut << tr("%1, line %2, runs a command for every name: no name is offered.").arg(file).arg(line.line);
        else if (!line.hostPatterns.isEmpty())
            //: Said once in the status line; %1 is a file of the user's ssh configuration, %2 a line number, %3
            //: the host patterns before "exec" on that Match line, as "*.lab".
            leftOut << tr("%1, line %2, runs a command for names matching %3: those are not offered.")
                           .arg(file)
                           .arg(line.line)
                           .arg(line.hostPatterns.join(QLatin1String(", ")));
        else
            //: Said once in the status line; %1 is a file of the user's ssh configuration, %2 a line number, %3
            //: the criteria before "exec" on that Match line, as written: "user alice".
            leftOut << tr("%1, line %2, runs a command for the names that \"%3\" matches: those are not offered.")
                           .arg(file)
                           .arg(line.line)
                           .arg(line.criteria);
    }
    if (!leftOut.isEmpty())
        emit namesLeftOut(leftOut);
    // An open list shows what was read now: fewer rows, or none.
    if (completion->popup()->isVisible())
        showListFor(hostEdit->text());
    // A key typed before found no list, or an old one: it gets this one,
    // unless the focus has gone to another field since. It waits for the
    // reading that it asked for, which starts after this one.
    QWidget *focused = QApplication::focusWidget();
    if (keyWaiting && (!focused || focused == hostEdit) && !hostEdit->text().isEmpty()
        && !completion->popup()->isVisible())
        showListFor(hostEdit->text());
    if (!readAgain)
        keyWaiting = false;
    emit hostsRead(hosts.size());
    if (readAgain) {
        readAgain = false;
        requestReading();
    }
}

void HostCompleter::showListFor(const QString &text)
{
    // The model has the rows for the text already: the completer, with no
    // prefix of its own, shows them all without matching them again.
    const bool wasOpen = completion->popup()->isVisible();
    const int before = wasOpen ? completion->completionCount() : 0;
    model->setPrefix(text);
    completion->setCompletionPrefix(QString());
    // No list opens under a field that a launch has disabled.
    if (!text.isEmpty() && completion->completionCount() > 0 && hostEdit->isEnabled()) {
        // As wide as its rows need, the field's width at least; the
        // completer keeps it within the screen.
        QRect below = hostEdit->rect();
        below.setWidth(std::max(below.width(), listWidth()));
        completion->complete(below);
        if (!wasOpen && completion->popup()->isVisible())
            emit listOpened(completion->completionCount());
        else if (wasOpen && completion->completionCount() != before)
            emit listChanged(completion->completionCount(), text);
    } else {
        completion->popup()->hide();
        if (wasOpen)
            emit listChanged(0, text);
    }
}

int HostCompleter::listWidth() const
{
    // The rows a user sees first, as they show: measuring every row of a
    // long list would cost each key more than the list itself.
    QAbstractItemView *popup = completion->popup();
    const QFontMetrics metrics(popup->font());
    const int rows = std::min(completion->completionCount(), 200);
    int widest = 0;
    for (int row = 0; row < rows; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model->index(row, 0).data(Qt::DisplayRole).toString()));
    // The item's own margins, the frame and a vertical scroll bar.
    const int margins = 2 * popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup) + 8;
    const int scrollBar = popup->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, popup);
    return widest + margins + 2 * popup->frameWidth() + scrollBar;
}

std::optional<NamedHost> HostCompleter::namedHost(const QString &name) const
{
    // ssh matches Host lines against the name in lower case.
    for (const SavedHost &host : model->savedHosts()) {
        if (host.userName && !host.formHost.isEmpty()
            && std::any_of(host.names.begin(), host.names.end(),
                [&name](const QString &given) { return given.compare(name, Qt::CaseInsensitive) == 0; }))
            return NamedHost { host, host.proxyCommand, host.hostKeyAlias };
    }
    return std::nullopt;
}

void HostCompleter::fill(const QModelIndex &index)
{
    // The values as the entry holds them, as if typed; nothing else happens
    // but the status line saying so.
    hostEdit->setText(index.data(Qt::EditRole).toString());
    userEdit->setText(index.data(SavedHostsModel::UserRole).toString());
    portEdit->setText(index.data(SavedHostsModel::PortRole).toString());
    // An entry without a jump host empties the field: the host is reached directly.
    const QString jumpHost = index.data(SavedHostsModel::JumpHostRole).toString();
    if (jumpHostEdit)
        jumpHostEdit->setText(jumpHost);
    // Said, since nothing else shows a screen reader that the other fields
    // changed, least of all the jump host, which decides the way in.
    // The forwards of the entry's tunnel, or none: a row of the user's own
    // names has no tunnel of Kestrune's.
    QString forwardsSaid;
    if (forwardsEdit) {
        const QString forwards = index.data(SavedHostsModel::ForwardsRole).toString();
        if (forwards != forwardsEdit->text()) {
            forwardsEdit->setText(forwards);
            forwardsSaid = forwards.isEmpty()
                               //: Said after the sentence on the fields a chosen saved host filled in.
                               ? tr("The forwards are now empty.")
                               //: Said after the sentence on the fields a chosen saved host filled in; %1 is the
                               //: forwards of the entry's tunnel, "-L 5432:localhost:5432".
                               : tr("The forwards are now %1.").arg(forwards);
        }
    }
    const QString host = hostEdit->text();
    const QString user = userEdit->text();
    const QString port = portEdit->text();
    QString said;
    if (!jumpHostEdit)
        //: Said when a saved host is chosen from the host field's list; %1 is the host, %2 the user, %3 the port.
        said = tr("Filled in the host %1, the user %2 and the port %3.").arg(host, user, port);
    else if (jumpHost.isEmpty())
        //: Said when a saved host is chosen from the host field's list; %1 is the host, %2 the user, %3 the port.
        said = tr("The jump host is now empty; filled in the host %1, the user %2 and the port %3.")
                   .arg(host, user, port);
    else
        //: Said when a saved host is chosen from the host field's list; %1 is the jump host (or hosts), %2 the host,
        //: %3 the user, %4 the port.
        said = tr("The jump host is now %1; filled in the host %2, the user %3 and the port %4.")
                   .arg(jumpHost, host, user, port);
    emit filled(forwardsSaid.isEmpty() ? said : said + QLatin1Char(' ') + forwardsSaid);
}
