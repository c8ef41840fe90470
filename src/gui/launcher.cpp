#include "gui/launcher.h"

#include "core/system/shellquote.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QWidget>

#include <utility>

Launcher::Launcher(QObject *parent)
    : QObject(parent)
{ }

Launcher::~Launcher()
{
    // Destroying a QProcess kills its program, and a live session would end
    // with the window that started it.
    if (process) {
        process->disconnect(this);
        (void)process.release();
    }
}

bool Launcher::isRunning() const
{
    return process != nullptr;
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

bool Launcher::startInTerminal(const QString &title, const QStringList &command)
{
    //: Shown while the program waits for a terminal window that it opened; %1 is the window's title.
    return start(terminalArguments(title, command), tr("Waiting for the terminal window \"%1\" to close.").arg(title));
}

bool Launcher::startEditor(const QString &path)
{
    //: Shown while the program waits for the editor that it opened; %1 is the path of the file in it.
    return start(editorArguments(path), tr("Waiting for the editor window of %1 to close.").arg(path));
}

bool Launcher::start(const QStringList &arguments, const QString &waitingFor)
{
    // A new process in its place would kill the running one, and its session.
    if (process)
        return false;
    const QString program = arguments.first();
    // Parentless, so that it is never destroyed with the launcher (see above).
    process = std::make_unique<QProcess>();
    // A stdin pipe that is never closed would hang a child that reads it.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // The program's status is not examined: its window is where its outcome shows.
    connect(process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &Launcher::end);
    connect(process.get(), &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // finished follows
        //: A message on standard error; %1 is a program's name, %2 the reason.
        qWarning("%s", qPrintable(tr("kestrune: cannot start %1: %2").arg(program, process->errorString())));
        end();
    });
    disableWindows();
    emit started(waitingFor);
    // May fail at once, and then has ended the launch already.
    process->start(program, arguments.mid(1));
    return true;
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
    if (event->type() == QEvent::Show && process && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::ToolTip && type != Qt::Popup)
            disable(widget);
    }
    return QObject::eventFilter(watched, event);
}

void Launcher::end()
{
    if (!process)
        return;
    // Deleted only once the signal that called this has returned.
    process.release()->deleteLater();
    qApp->removeEventFilter(this);
    const QList<DisabledWindow> windows = std::exchange(disabledWindows, {});
    for (const DisabledWindow &disabled : windows) {
        if (!disabled.window)
            continue;
        disabled.window->setEnabled(true);
        if (disabled.focus)
            disabled.focus->setFocus(Qt::OtherFocusReason);
    }
    emit ended();
}
