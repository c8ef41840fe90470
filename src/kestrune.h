#pragma once

#include "launcher.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class EntryCheck;
class HostCompleter;
class StatusLabel;
struct AliasReading;

// The main window: a form with the connection fields and ten action buttons.
// Holds the whole state of the program: the names derived from the form at the
// last derivation, and the auxiliary dialogs it has open.
class Kestrune final : public QDialog
{
    Q_OBJECT

public:
    explicit Kestrune(QWidget *parent = nullptr);
    ~Kestrune() override;

    // False when the main form could not be loaded; the window is then not shown.
    bool isFormLoaded() const;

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

    // Host entry configuration
    void pushButtonWriteConfig();
    void pushButtonTestConfig();
    void pushButtonViewConfig();
    void pushButtonEditConfig();
    void configOverwriteOk();
    void configOverwriteCancel();
    void includeConfigOk();
    void includeConfigCancel();
    void entryChecked(const AliasReading &reading);

private:
    // Main dialog
    QString fieldText(const char *objectName) const;
    void showStatus(const QString &message);
    bool requireRegularFile(const QString &path, const QString &missingMessage);
    std::unique_ptr<QDialog> loadDialog(const QString &formPath);
    QStringList formProblems() const;
    bool checkFormElements() const;
    bool checkForm();
    void setConfigVariables();
    void setDerivedNames(const QString &newUser, const QString &newHostname, const QString &newPort);

    // Runs an action's handler, unless a launch is running: a click, key or
    // mnemonic that reaches a disabled window must still start nothing.
    template <typename Sender, typename Signal>
    void connectAction(Sender *sender, Signal signal, void (Kestrune::*handler)());

    // Terminal actions
    void showLaunch(const QString &waitingFor);
    void hideLaunch();

    // Host entry configuration
    QString entryIdentityFile() const;
    bool refuseEntry(const QString &identityFile);
    void reportNotSaved(const QString &why);
    void writeConfig();
    void deriveFromCompleteForm();
    void checkEntryReached(bool afterAddingLine);
    void showIncludeDialog(const AliasReading &reading);
    void lineAdded(const AliasReading &reading);
    void showIncludeReason(const AliasReading &reading);

    StatusLabel *label_infoBox = nullptr;
    // Says, while a launch runs, which window it waits for; optional in the form.
    StatusLabel *label_launchState = nullptr;
    HostCompleter *hostCompleter = nullptr;
    Launcher *launcher = nullptr;
    EntryCheck *entryCheck = nullptr;

    QString config_file;
    QString key_file;
    QString user_hostname;
    QString user_at_hostname;
    QString user;
    QString hostname;
    QString port;

    // The form values the open overwrite confirmation was shown for.
    QString confirmed_user;
    QString confirmed_hostname;
    QString confirmed_port;

    std::unique_ptr<QDialog> userHostnameWindow;
    std::unique_ptr<QDialog> configOverwriteWindow;
    std::unique_ptr<QDialog> aboutWindow;
    std::unique_ptr<QDialog> includeConfigWindow;

    // The entry whose reach the open include dialog is about.
    struct CheckedEntry {
        QString alias;
        QString path;
    } checked_entry;
    // Whether the entry check that runs follows Add the Line, rather than a write.
    bool recheckAfterAddingLine = false;
};

template <typename Sender, typename Signal>
void Kestrune::connectAction(Sender *sender, Signal signal, void (Kestrune::*handler)())
{
    connect(sender, signal, this, [this, handler] {
        if (!launcher->isRunning())
            (this->*handler)();
    });
}
