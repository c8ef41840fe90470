#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class HostCompleter;
class QLabel;
class QProcess;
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
    void launchInTerminal(const QString &title, const QStringList &command);
    void launchDirect(const QString &program, const QStringList &arguments);
    void disableWindows();
    void endLaunch();

    // Host entry configuration
    QString entryIdentityFile() const;
    bool refuseEntry(const QString &identityFile);
    void writeConfig();
    void checkEntryReached();
    static QString userConfigPath();
    void showIncludeReason(const AliasReading &reading);

    QLabel *label_infoBox = nullptr;
    HostCompleter *hostCompleter = nullptr;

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
        QString hostname;
        QString user;
        QString port;
    } checked_entry;

    // The program launched last, while it runs; there is one at a time.
    std::unique_ptr<QProcess> launch;
    // The windows a launch disabled, and the widget each had focused.
    struct DisabledWindow {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    QList<DisabledWindow> disabledWindows;
};

template <typename Sender, typename Signal>
void Kestrune::connectAction(Sender *sender, Signal signal, void (Kestrune::*handler)())
{
    connect(sender, signal, this, [this, handler] {
        if (!launch)
            (this->*handler)();
    });
}
