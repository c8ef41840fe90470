#pragma once

#include "core/entry/destination.h"
#include "core/entry/hostform.h"
#include "gui/launcher.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class EntryCheck;
class HostKeyDialog;
class IncludeDialog;
class QCheckBox;
class RemoveConfirmation;
class ReplaceConfirmation;
class StatusLabel;
struct AliasReading;
struct Request;

// The main window: a form with the connection fields and its action buttons.
// Each button turns the form into a request (see requests.h), and the window
// refuses it with its reason or hands it on: to the launcher, which starts
// the programs, to the host key dialog, or to the entry writer, which asks
// first where an entry exists. The entry check then asks ssh about a written
// entry, and the include dialog offers the line that makes ssh read it.
class Kestrune final : public QDialog
{
    Q_OBJECT

public:
    explicit Kestrune(QWidget *parent = nullptr);
    ~Kestrune() override;

    // False when the main form could not be loaded; the window is then not shown.
    bool isFormLoaded() const;

protected:
    // Escape closes a list or a dialog, never the main window and its form.
    void keyPressEvent(QKeyEvent *event) override;
    // Coming back to the window while a launch has it disabled, a screen
    // reader hears again which window it waits for.
    void changeEvent(QEvent *event) override;
    // The windows it opened close with it, the host key dialog and its
    // check too, so that the program ends; nothing is trusted or written.
    // Terminals and the editor stay.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void pushButtonAbout();
    void pushButtonHostKey();
    void pushButtonWriteConfig();
    void pushButtonRemoveConfig();
    // The verdict of ssh on the entry just written, or on the entry of the
    // include dialog once Add the Line has added the line.
    void entryChecked(const AliasReading &reading);

private:
    HostForm form() const;
    void showStatus(const QString &message);
    // Whether the request is refused: by the form (the notice shows its
    // problems), by its own reason, or by an open window that uses its file;
    // the reason is shown. Remembers the entry it acts on either way.
    bool isRefused(const Request &request);
    // Starts a terminal or editor request, unless it is refused.
    void run(const Request &request);
    // Writes the entry of a Write Config request, unless the file is no
    // longer shown, the text the confirmation showed (none where there
    // was no file); the key box is read as the entry is written.
    void saveEntry(const Request &request, const std::optional<QByteArray> &shown);
    // The launch state line: the window a locking launch waits for, else
    // the windows open, else nothing.
    void showLaunches();

    // Runs an action's handler, unless a launch that locks the windows is
    // running: a click, key or mnemonic that reaches a disabled window must
    // still start nothing.
    template <typename Sender, typename Signal>
    void connectAction(Sender *sender, Signal signal, std::function<void()> handler);

    StatusLabel *label_infoBox = nullptr;
    // Whether launches keep the form usable; optional in the form.
    QCheckBox *checkBox_keepFormUsable = nullptr;
    // Says, while a launch runs, which window it waits for; optional in the form.
    StatusLabel *label_launchState = nullptr;
    // Unseen; says that the last window the program opened has closed.
    StatusLabel *launchesEnded = nullptr;
    Launcher *launcher = nullptr;
    EntryCheck *entryCheck = nullptr;

    // The entry that an action used last, which the actions on the saved
    // entry act on while the form names none.
    Destination lastEntry;

    std::unique_ptr<QDialog> userHostnameWindow;
    std::unique_ptr<ReplaceConfirmation> configOverwriteWindow;
    std::unique_ptr<QDialog> aboutWindow;
    std::unique_ptr<IncludeDialog> includeConfigWindow;
    std::unique_ptr<HostKeyDialog> hostKeyWindow;
    std::unique_ptr<RemoveConfirmation> removeConfigWindow;
};

template <typename Sender, typename Signal>
void Kestrune::connectAction(Sender *sender, Signal signal, std::function<void()> handler)
{
    connect(sender, signal, this, [this, handler = std::move(handler)] {
        if (!launcher->isLocking())
            handler();
    });
}
