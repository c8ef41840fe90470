#include "gui/launcher.h"

#include "core/system/filewriting.h"
#include "core/system/shellquote.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <utility>

// One program launched, while it runs.
struct Launcher::Running {
    Open open;
    // Parentless, so that it is never destroyed with the launcher (see below).
    std::unique_ptr<QProcess> process;
};

Launcher::Launcher(QObject *parent)
    : QObject(parent)
{ }

Launcher::~Launcher()
{
    // Destroying a QProcess kills its program, and a live session would end
    // with the window that started it.
    for (const auto &launch : running) {
        launch->process->disconnect(this);
        (void)launch->process.release();
    }
}

bool Launcher::isRunning() const
{
    return !running.empty();
}

bool Launcher::isLocking() const
{
    return std::any_of(running.begin(), running.end(),
        [](const std::unique_ptr<Running> &launch) { return launch->open.mode == Mode::LockWindows; });
}

QList<Launcher::Open> Launcher::openLaunches() const
{
    QList<Open> open;
    for (const auto &launch : running)
        open << launch->open;
    return open;
}

Launcher::Open Launcher::launchUsing(const QString &file) const
{
    for (const auto &launch : running) {
        if (isSameFile(launch->open.file, file))
            return launch->open;
    }
    return {};
}

QStringList Launcher::terminalArguments(const QString &title, const QStringList &command)
{
    // --disable-server: a terminal of its own, not a window handed to one
    // that runs already (whose process would end long before or after it).
    // Titles are never translated: window rules and scripts match them.
    // The terminal splits its -e string with POSIX shell quoting rules and
    // runs the result without a shell, so each quoted word is one argument.
    return { QStringLiteral("xfce4-terminal"), QStringLiteral("--disable-server"), QStringLiteral("-T"), title,
        QStringLiteral("--hold"), QStringLiteral("-e"), shellJoin(command) };
}

QStringList Launcher::editorArguments(const QString &path)
{
    // --standalone: an editor of its own, which ends with its window.
    return { QStringLiteral("gedit"), QStringLiteral("--standalone"), path };
}

int Launcher::startInTerminal(const QString &title, const QStringList &command, Mode mode, const QString &file)
{
    //: Shown while the program waits for a terminal window that it opened; %1 is the window's title.
    return start(terminalArguments(title, command), tr("Waiting for the terminal window \"%1\" to close.").arg(title),
        Open { 0, title, file, mode, QString() });
}

int Launcher::startEditor(const QString &path, Mode mode)
{
    //: Shown while the program waits for the editor that it opened; %1 is the path of the file in it.
    return start(editorArguments(path), tr("Waiting for the editor window of %1 to close.").arg(path),
        Open { 0, path, path, mode, QString() });
}

int Launcher::start(const QStringList &arguments, const QString &waitingFor, const Open &open)
{
    // Beside a locking launch nothing starts: a new process in its place
    // would have killed it, and its session.
    if (isLocking())
        return 0;
    const QString program = arguments.first();
    auto launch = std::make_unique<Running>();
    launch->open = open;
    launch->open.id = ++lastId;
    launch->open.waitingFor = waitingFor;
    launch->process = std::make_unique<QProcess>();
    const int id = launch->open.id;
    QProcess *process = launch->process.get();
    // A stdin pipe that is never closed would hang a child that reads it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The program's status is not examined: its window is where its outcome shows.
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this, id] { end(id); });
    connect(process, &QProcess::errorOccurred, this, [this, id, program, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished follows
        //: A message on standard error; %1 is a program's name, %2 the reason.
        qWarning("%s", qPrintable(tr("kestrune: cannot start %1: %2").arg(program, process->errorString())));
        end(id);
    });
    running.push_back(std::move(launch));
    if (open.mode == Mode::LockWindows)
        disableWindows();
    emit started(waitingFor, id);
    // May fail at once, and then has ended the launch already.
    process->start(program, arguments.mid(1));
    return id;
}

void Launcher::disableWindows()
{
    // Each popup once: one that refuses to close stays, and ends the loop.
    QWidget *closed = nullptr;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == closed)
            break;
        closed = popup;
        popup->close();
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        disable(window);
    // A window shown meanwhile (a dialog whose cause came in the background)
    // is disabled as it shows.
    qApp->installEventFilter(this);
}

void Launcher::disable(QWidget *window)
{
    if (!window->isEnabled())
        return;
    disabledWindows.append(DisabledWindow { window, window->focusWidget() });
    window->setEnabled(false);
}

bool Launcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && isLocking() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::ToolTip && type != Qt::Popup)
            disable(widget);
    }
    return QObject::eventFilter(watched, event);
}

void Launcher::enableWindows()
{
    qApp->removeEventFilter(this);
    const QList<DisabledWindow> windows = std::exchange(disabledWindows, {});
    for (const DisabledWindow &disabled : windows) {
        if (!disabled.window)
            continue;
        disabled.window->setEnabled(true);
        if (disabled.focus)
            disabled.focus->setFocus(Qt::OtherFocusReason);
    }
}

void Launcher::end(int id)
{
    const auto found = std::find_if(
        running.begin(), running.end(), [id](const std::unique_ptr<Running> &launch) { return launch->open.id == id; });
    if (found == running.end())
        return;
    const bool locked = (*found)->open.mode == Mode::LockWindows;
    // Deleted only once the signal that called this has returned.
    (*found)->process.release()->deleteLater();
    running.erase(found);
    if (locked)
        enableWindows();
    emit ended(id);
}
