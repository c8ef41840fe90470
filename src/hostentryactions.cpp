// Write Config with its overwrite confirmation and the check whether ssh uses
// the entry, and the actions on the saved entry: Test Config, View Config and
// Edit Config.

#include "kestrune.h"

#include "entrycheck.h"
#include "homefolder.h"
#include "hostentry.h"
#include "sshconfig.h"
#include "statuslabel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString Kestrune::entryIdentityFile() const
{
    const auto *addKey = findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig"));
    return addKey->isChecked() && QFileInfo(key_file).isFile() ? key_file : QString();
}

bool Kestrune::refuseEntry(const QString &identityFile)
{
    const QString problem = hostEntryProblem(user_hostname, hostname, user, port, identityFile);
    if (problem.isEmpty())
        return false;
    reportNotSaved(problem);
    return true;
}

void Kestrune::reportNotSaved(const QString &why)
{
    //: "Not saved" qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: "the host
    //: contains a line break." or "cannot write PATH: REASON."
    showStatus(tr("Not saved: %1").arg(why));
}

void Kestrune::pushButtonWriteConfig()
{
    // The verdict of a check still running would come after this write began.
    entryCheck->cancel();
    if (!checkForm())
        return;
    setConfigVariables();
    if (!QFileInfo(config_file).isFile()) {
        writeConfig();
        return;
    }
    // A value that cannot be written is reported now, not after a confirmation.
    if (refuseEntry(entryIdentityFile()))
        return;

    configOverwriteWindow = loadDialog(QStringLiteral("ui/overwrite_config-dialog.ui"));
    auto *buttons = configOverwriteWindow
                        ? configOverwriteWindow->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"))
                        : nullptr;
    if (!buttons) {
        // Replacing the entry unasked could lose the user's edits.
        if (configOverwriteWindow)
            //: A message on standard error; %1 is the object name of the widget the form lacks.
            qWarning("%s", qPrintable(tr("kestrune: the overwrite form has no button box %1")
                                          .arg(QStringLiteral("buttonBox_configWindow"))));
        configOverwriteWindow.reset();
        //: "Not saved" qualifies the host entry; %1 is the path of the entry file that exists.
        showStatus(tr("Not saved: %1 exists, and the confirmation to replace it cannot be shown.").arg(config_file));
        return;
    }
    if (auto *file = configOverwriteWindow->findChild<QLabel *>(QStringLiteral("label_configFile")))
        file->setText(config_file);
    // Named by what they do, and the harmless one the default: Enter keeps
    // a file that may hold the user's own edits.
    QPushButton *keep = buttons->button(QDialogButtonBox::Cancel);
    if (QPushButton *replace = buttons->button(QDialogButtonBox::Ok))
        replace->setText(tr("&Replace"));
    if (keep) {
        keep->setText(tr("&Keep"));
        keep->setDefault(true);
        keep->setFocus();
    }
    confirmed_user = user;
    confirmed_hostname = hostname;
    confirmed_port = port;
    connectAction(buttons, &QDialogButtonBox::accepted, &Kestrune::configOverwriteOk);
    connectAction(buttons, &QDialogButtonBox::rejected, &Kestrune::configOverwriteCancel);
    configOverwriteWindow->show();
}

void Kestrune::configOverwriteOk()
{
    configOverwriteWindow->close();
    // Other actions may have derived names for another host since the
    // confirmation opened; the write is for the entry that was confirmed.
    setDerivedNames(confirmed_user, confirmed_hostname, confirmed_port);
    writeConfig();
}

void Kestrune::configOverwriteCancel()
{
    configOverwriteWindow->close();
}

void Kestrune::writeConfig()
{
    const QString identityFile = entryIdentityFile();
    if (refuseEntry(identityFile))
        return;
    const QString text = hostEntryText(user_hostname, hostname, user, port, identityFile);
    QString error;
    if (!saveHostEntry(config_file, text.toUtf8(), &error)) {
        reportNotSaved(error);
        return;
    }
    //: %1 is the path of the entry file written.
    showStatus(tr("Saved to %1").arg(config_file));
    // A dialog about an earlier entry would act on this one: it goes, and
    // the check of this entry opens its own where needed.
    includeConfigWindow.reset();
    checked_entry = { user_hostname, config_file };
    checkEntryReached(false);
}

// Asks ssh whether `ssh ALIAS` reaches the entry just written (again, once
// Add the Line has added the line); the verdict comes to entryChecked().
void Kestrune::checkEntryReached(bool afterAddingLine)
{
    const CheckedEntry &entry = checked_entry;
    recheckAfterAddingLine = afterAddingLine;
    entryCheck->start(entry.alias, entry.path);
}

void Kestrune::entryChecked(const AliasReading &reading)
{
    if (recheckAfterAddingLine)
        lineAdded(reading);
    else
        showIncludeDialog(reading);
}

// Says why `ssh ALIAS` does not reach the entry, in a dialog of its own; a
// check that could not be made shows nothing.
void Kestrune::showIncludeDialog(const AliasReading &reading)
{
    if (reading.verdict == AliasReading::Unknown || reading.verdict == AliasReading::Reached)
        return;
    includeConfigWindow = loadDialog(QStringLiteral("ui/include_config-dialog.ui"));
    if (!includeConfigWindow)
        return;
    auto *buttons = includeConfigWindow->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_includeWindow"));
    if (buttons) {
        connectAction(buttons, &QDialogButtonBox::accepted, &Kestrune::includeConfigOk);
        connectAction(buttons, &QDialogButtonBox::rejected, &Kestrune::includeConfigCancel);
    } else {
        //: A message on standard error; %1 is the object name of the widget the form lacks.
        qWarning("%s",
            qPrintable(
                tr("kestrune: the include form has no button box %1").arg(QStringLiteral("buttonBox_includeWindow"))));
    }
    showIncludeReason(reading);
    includeConfigWindow->show();
}

// Fills the open include dialog for this reading: the reason in plain words,
// and "Add the Line" only where adding it helps.
void Kestrune::showIncludeReason(const AliasReading &reading)
{
    const CheckedEntry &entry = checked_entry;
    const QString config = userConfigFile();
    QString reason;
    QFile file(config);
    const bool exists = file.exists();
    const bool readable = !exists || file.open(QIODevice::ReadOnly);
    const QByteArray content = file.isOpen() ? file.readAll() : QByteArray();
    switch (reading.verdict) {
    case AliasReading::NotRead:
        if (!exists)
            //: %1 is the entry's path, %2 the path of the user's ssh configuration.
            reason = tr("ssh does not read %1: %2 does not exist.").arg(entry.path, config);
        else if (includePlace(content, entryFolder()) == IncludePlace::AfterHostOrMatch)
            //: %1 is the entry's path, %2 the path of the user's ssh configuration.
            reason = tr("ssh does not read %1: the line \"Include config.d/*\" in %2 comes after a Host or Match "
                        "line, so it belongs to that block and applies only where the block does.")
                         .arg(entry.path, config);
        else
            //: %1 is the entry's path, %2 the path of the user's ssh configuration.
            reason = tr("ssh does not read %1: %2 has no line \"Include config.d/*\" before its first Host or Match "
                        "line.")
                         .arg(entry.path, config);
        break;
    case AliasReading::EarlierWins:
        //: %1 is the entry's path.
        reason = tr("ssh reads %1, but earlier lines of its configuration set other values first.").arg(entry.path);
        break;
    case AliasReading::OtherHome:
        //: %1 is the account's home in the password database, %2 the home the entry was written in.
        reason = tr("ssh reads the configuration in %1, the account's home, not in %2, where the entry was written.")
                     .arg(accountHome(), homeFolder());
        break;
    case AliasReading::ConfigError:
        //: %1 is ssh's own message.
        reason = tr("ssh reports an error in its configuration, which stops every ssh command: %1").arg(reading.error);
        break;
    case AliasReading::AliasUnusable:
        if (reading.error.isEmpty())
            //: %1 is the alias, which holds "@".
            reason = tr("ssh reads \"%1\" as a user and a host, so \"ssh %1\" never reaches the entry. It is saved, "
                        "for use through another name.")
                         .arg(entry.alias);
        else
            //: %1 is the alias, %2 ssh's own message.
            reason = tr("ssh refuses \"%1\" as a destination: %2. The entry is saved, but \"ssh %1\" cannot reach it.")
                         .arg(entry.alias, reading.error);
        break;
    default:
        break;
    }
    if (reading.verdict != AliasReading::ConfigError && reading.verdict != AliasReading::AliasUnusable) {
        //: %1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use.
        reason += QLatin1String("\n\n")
                  + tr("\"ssh %1\" would reach %2 as %3 on port %4.")
                        .arg(entry.alias, reading.hostname, reading.user, reading.port);
    }
    if (auto *label = includeConfigWindow->findChild<QLabel *>(QStringLiteral("label_includeReason")))
        label->setText(reason);

    const bool helps = (reading.verdict == AliasReading::NotRead || reading.verdict == AliasReading::EarlierWins)
                       && readable && !beginsWithIncludeLine(content);
    auto *buttons = includeConfigWindow->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_includeWindow"));
    if (!buttons)
        return;
    // The button that the dialog offers is its default and has the focus; a
    // hidden one never does, where Enter and Space would do nothing.
    QPushButton *add = buttons->button(QDialogButtonBox::Ok);
    QPushButton *close = buttons->button(QDialogButtonBox::Cancel);
    if (add) {
        add->setText(tr("&Add the Line"));
        add->setVisible(helps);
        add->setDefault(helps);
    }
    if (close) {
        close->setText(helps ? tr("&Not Now") : tr("&Close"));
        close->setDefault(!helps || !add);
    }
    QPushButton *offered = helps && add ? add : close;
    if (offered)
        offered->setFocus();
    growToFitTexts(includeConfigWindow.get());
}

void Kestrune::includeConfigOk()
{
    const QString config = userConfigFile();
    const auto notChanged = [this](const QString &why) {
        //: "Not changed" qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the
        //: sentence: "cannot write PATH: REASON."
        showStatus(tr("Not changed: %1").arg(why));
    };
    const QFileInfo info(config);
    QByteArray content;
    if (info.exists()) {
        QFile file(config);
        if (!info.isFile()) {
            //: The rest of a sentence that says what was not done; %1 is the path of ~/.ssh/config.
            notChanged(tr("%1 is not a regular file.").arg(config));
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            notChanged(tr("cannot read %1: %2.").arg(config, file.errorString()));
            return;
        }
        content = file.readAll();
        // Replacing would otherwise succeed where only the folder is writable.
        if (::access(QFile::encodeName(config).constData(), W_OK) != 0) {
            //: The rest of a sentence that says what was not done; %1 is a file's path, %2 the system's reason.
            notChanged(tr("cannot write %1: %2.").arg(config, QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
    }
    if (!beginsWithIncludeLine(content)) {
        QString error;
        if (!saveHostEntry(config, withIncludeLine(content), &error)) {
            notChanged(error);
            return;
        }
    }
    checkEntryReached(true);
}

void Kestrune::lineAdded(const AliasReading &reading)
{
    if (!includeConfigWindow)
        return;
    if (reading.verdict == AliasReading::Reached) {
        includeConfigWindow->close();
        //: %1 is the file changed, %2 the alias.
        showStatus(tr("Added \"Include config.d/*\" to %1: \"ssh %2\" now reaches the entry.")
                       .arg(userConfigFile(), checked_entry.alias));
        return;
    }
    if (reading.verdict != AliasReading::Unknown)
        showIncludeReason(reading);
}

void Kestrune::includeConfigCancel()
{
    includeConfigWindow->close();
}

// The entry that the form shows, where it names one; an incomplete form
// leaves the entry derived last.
void Kestrune::deriveFromCompleteForm()
{
    if (checkFormElements())
        setConfigVariables();
}

void Kestrune::pushButtonTestConfig()
{
    deriveFromCompleteForm();
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launcher->startInTerminal(QStringLiteral("SSH: ") + user_hostname, { QStringLiteral("ssh"), user_hostname });
}

void Kestrune::pushButtonViewConfig()
{
    deriveFromCompleteForm();
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launcher->startInTerminal(
        QStringLiteral("View SSH Config File: ") + config_file, { QStringLiteral("cat"), config_file });
}

void Kestrune::pushButtonEditConfig()
{
    deriveFromCompleteForm();
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launcher->startEditor(config_file);
}
