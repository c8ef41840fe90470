// How the window refuses or starts a request, what it shows while a launch
// runs, and Verify Host Key.

#include "gui/kestrune.h"

#include "core/actions/requests.h"
#include "gui/formloader.h"
#include "gui/hostkeydialog.h"
#include "gui/statuslabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

void Kestrune::showLaunches()
{
    if (!label_launchState)
        return;
    const QList<Launcher::Open> open = launcher->openLaunches();
    const bool wasShown = !label_launchState->text().isEmpty();
    QString text;
    bool locked = false;
    QStringList windows;
    for (const Launcher::Open &launch : open) {
        if (launch.mode == Launcher::Mode::LockWindows) {
            text = launch.waitingFor;
            locked = true;
        }
        windows << launch.window;
    }
    if (!open.isEmpty() && text.isEmpty())
        //: The windows that the program opened and that are still open, in the order they opened: terminals by
        //: their titles, the editor by the file it holds; %1 is their list, "SSH: alice@gateway, SSH: bob@db1".
        text = tr("Open: %1.").arg(windows.join(QLatin1String(", ")));
    label_launchState->setText(text);
    label_launchState->setMaximumHeight(text.isEmpty() ? 0 : QWIDGETSIZE_MAX);
    // In the Tab order while it says something, as the status line is.
    if (text.isEmpty() && label_launchState->hasFocus())
        focusNextChild();
    label_launchState->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    // While the window is disabled, nothing in it can take the focus: Where
    // Am I reads the window, and its description says what it waits for.
    setAccessibleDescription(locked ? text : QString());
    if (!text.isEmpty())
        label_launchState->announce();
    else if (wasShown && launchesEnded)
        launchesEnded->say(tr("Every window that Kestrune opened is closed now."));
    fitHeightToTexts(this);
}

bool Kestrune::isRefused(const Request &request)
{
    if (request.entryDestination)
        lastEntry = *request.entryDestination;
    if (!request.formProblems.isEmpty()) {
        userHostnameWindow = loadDialog(QStringLiteral("ui/user_hostname-dialog.ui"));
        if (!userHostnameWindow)
            return true;
        if (auto *button = userHostnameWindow->findChild<QPushButton *>(QStringLiteral("pushButton_userHostname")))
            connectAction(button, &QPushButton::clicked, [this] { userHostnameWindow->close(); });
        else
            //: A message on standard error; %1 is the object name of the widget the form lacks.
            qWarning("%s",
                qPrintable(
                    tr("kestrune: the notice form has no button %1").arg(QStringLiteral("pushButton_userHostname"))));
        if (auto *details = userHostnameWindow->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems")))
            details->setText(request.formProblems.join(QLatin1Char('\n')));
        fitHeightToTexts(userHostnameWindow.get());
        userHostnameWindow->show();
        return true;
    }
    if (!request.refusal.isEmpty()) {
        showStatus(request.refusal);
        return true;
    }
    if (request.oneWindow) {
        for (const Launcher::Open &open : launcher->openLaunches()) {
            if (open.window == request.title) {
                showStatus(request.inUseRefusal.arg(open.window));
                return true;
            }
        }
    }
    if (request.file.isEmpty())
        return false;
    // By the file itself: two forms may derive one alias (user a-b with
    // host c, and user a with host b-c), and share its key and entry.
    const Launcher::Open open = launcher->launchUsing(request.file);
    if (open.id == 0)
        return false;
    // The editor's window is named by the file it holds: its messages name
    // the file alone.
    const bool editor = open.window == open.file;
    showStatus(editor ? request.inUseRefusal.arg(request.file) : request.inUseRefusal.arg(request.file, open.window));
    return true;
}

void Kestrune::run(const Request &request)
{
    if (isRefused(request))
        return;
    const QString folderRefusal = prepareFolder(request);
    if (!folderRefusal.isEmpty()) {
        showStatus(folderRefusal);
        return;
    }
    // Locked, unless the box says to keep the form usable.
    const Launcher::Mode mode = checkBox_keepFormUsable && checkBox_keepFormUsable->isChecked()
                                    ? Launcher::Mode::KeepWindowsUsable
                                    : Launcher::Mode::LockWindows;
    if (request.mode == Request::Mode::Editor)
        launcher->startEditor(request.file, mode);
    else
        launcher->startInTerminal(request.title, request.command, mode, request.file);
}

void Kestrune::pushButtonHostKey()
{
    const Request request = hostKeyRequest(form());
    if (isRefused(request))
        return;
    auto dialog = std::make_unique<HostKeyDialog>(request.command);
    if (!dialog->isLoaded()) {
        showStatus(dialog->problem());
        return;
    }
    hostKeyWindow = std::move(dialog);
    connect(hostKeyWindow.get(), &HostKeyDialog::reported, this, &Kestrune::showStatus);
    hostKeyWindow->show();
}
