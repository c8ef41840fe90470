#pragma once

#include "core/entry/hostform.h"
#include "gui/launcher.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class EntryCheck;
class QCheckBox;
class QComboBox;
class HostKeyDialog;
class IncludeDialog;
class ReplaceConfirmation;
class StatusLabel;
struct AliasReading;

// The main window: a form with the connection fields and its action buttons.
// It checks the form, derives the names from it and reports; the launcher
// starts the programs, the entry check asks ssh about a written entry, and
// the include dialog offers the line that makes ssh read the entries.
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

private slots:
    // Main dialog
    void pushButtonAbout();
    void aboutClose();
    void pushButtonUserHostnameOk();

    // Terminal actions
    void pushButtonConnectSsh();
    void pushButtonConnectionsMenu();
    void pushButtonGenerateKey();
    void pushButtonSendKey();
    void pushButtonTestKeys();
    void pushButtonHostKey();

    // Host entry configuration
    void pushButtonWriteConfig();
    void pushButtonTestConfig();
    void pushButtonViewConfig();
    void pushButtonEditConfig();
    void configOverwriteOk(const HostEntry &confirmed);
    void includeConfigOk();
    void entryChecked(const AliasReading &reading);

private:
    // Main dialog
    static void offerKeyTypes(QComboBox *keyType);
    HostForm form() const;
    // Whether every action can run on the form; if not, shows the notice.
    bool checkForm(const HostForm &form);
    void showStatus(const QString &message);
    bool requireRegularFile(const QString &path, const QString &missingMessage);

    // Runs an action's handler, unless a launch that locks the windows is
    // running: a click, key or mnemonic that reaches a disabled window must
    // still start nothing.
    template <typename Sender, typename Signal>
    void connectAction(Sender *sender, Signal signal, std::function<void()> handler);
    template <typename Sender, typename Signal>
    void connectAction(Sender *sender, Signal signal, void (Kestrune::*handler)());

    // Terminal actions
    // The launch state line: the window a locking launch waits for, else
    // the windows open, else nothing.
    void showLaunches();
    // How the next launch treats the windows: locked, unless the box says
    // to keep the form usable.
    Launcher::Mode launchMode() const;
    // Whether an open window uses file; if one does, shows message with
    // the file for %1 and that window for %2 (none for the editor, whose
    // window is named by the file).
    bool isInUse(const QString &file, const QString &message);
    // For Send Key and Test Keys: checks the form, derives the names, and
    // finds the key there and free of any open window; false, with the
    // reason shown, where the action cannot run.
    bool readyToUseKey(const HostForm &form, const QString &inUseMessage);

    // Host entry configuration
    // The key that an entry of the derived names names: none unless the box
    // is ticked and the key exists, read when the entry is written.
    QString entryIdentityFile() const;
    void writeConfig(HostEntry entry);
    // The entry the saved-entry actions act on: the form's where it is
    // complete, else the one derived last.
    const DerivedNames &savedEntry();

    StatusLabel *label_infoBox = nullptr;
    // Whether launches keep the form usable; optional in the form.
    QCheckBox *checkBox_keepFormUsable = nullptr;
    // Says, while a launch runs, which window it waits for; optional in the form.
    StatusLabel *label_launchState = nullptr;
    Launcher *launcher = nullptr;
    EntryCheck *entryCheck = nullptr;

    // The names derived last, by a key action, Write Config or a saved-entry action.
    DerivedNames names;

    std::unique_ptr<QDialog> userHostnameWindow;
    std::unique_ptr<ReplaceConfirmation> configOverwriteWindow;
    std::unique_ptr<QDialog> aboutWindow;
    std::unique_ptr<IncludeDialog> includeConfigWindow;
    std::unique_ptr<HostKeyDialog> hostKeyWindow;
};

template <typename Sender, typename Signal>
void Kestrune::connectAction(Sender *sender, Signal signal, std::function<void()> handler)
{
    connect(sender, signal, this, [this, handler = std::move(handler)] {
        if (!launcher->isLocking())
            handler();
    });
}

template <typename Sender, typename Signal>
void Kestrune::connectAction(Sender *sender, Signal signal, void (Kestrune::*handler)())
{
    connectAction(sender, signal, std::function<void()>([this, handler] { (this->*handler)(); }));
}
