#pragma once

#include "core/hostkeys/hostkeycheck.h"

#include "gui/formdialog.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

// The dialog that shows a host's key: the name and file under which ssh
// keeps it, the keys known, the key the host offers now, and the verdict.
// It trusts the offered key only when the user has pasted the fingerprint
// they got another way and it names exactly that key. It owns its window
// and the check, which it starts as it opens and again after a save.
class HostKeyDialog final : public FormDialog
{
    Q_OBJECT

public:
    // Loads the form for the destination, given as ssh's arguments for it
    // ("-p PORT [-J JUMP] USER@HOST"). timeLimitMs bounds each check.
    explicit HostKeyDialog(const QStringList &destination, QObject *parent = nullptr, int timeLimitMs = 20000);
    ~HostKeyDialog() override;

    HostKeyCheck *check() const { return hostKeyCheck; }

    // Shows the window and asks the host.
    void show();
    void close();

signals:
    // What was saved, or why not, as the sentence for the status line.
    void reported(const QString &message);

private:
    // Sets the text of the form's label of that name, shown only while it has one.
    void setText(const char *labelName, const QString &text);
    // Shows the verdict, and has a screen reader say it.
    void showVerdict(const QString &verdict);
    void showAsking();
    void showReport(const HostKeyReport &report);
    // The offered key of that fingerprint, if any: the one Trust trusts.
    const OfferedKey *offeredKeyWith(const QString &fingerprint) const;
    void updateTrust();
    void trustVerifiedKey();

    // What ssh is asked about: "-p PORT [-J JUMP] USER@HOST".
    const QStringList destination;
    HostKeyCheck *hostKeyCheck;
    QLineEdit *pasted = nullptr; // where the user pastes what they verified
    QPushButton *trustButton = nullptr;
};
