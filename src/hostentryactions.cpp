// Write Config with its overwrite confirmation, and the actions on the saved
// entry: Test Config, View Config and Edit Config.

#include "kestrune.h"

#include "hostentry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>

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
    //: %1 is why, as the rest of the sentence: "the host contains a line break." or "cannot write PATH: REASON."
    showStatus(tr("Not saved: %1").arg(problem));
    return true;
}

void Kestrune::pushButtonWriteConfig()
{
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
            qWarning("%s", qPrintable(tr("kestrune: the overwrite form has no button box %1")
                                          .arg(QStringLiteral("buttonBox_configWindow"))));
        configOverwriteWindow.reset();
        showStatus(tr("Not saved: %1 exists, and the confirmation to replace it cannot be shown.").arg(config_file));
        return;
    }
    if (auto *file = configOverwriteWindow->findChild<QLabel *>(QStringLiteral("label_configFile")))
        file->setText(config_file);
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
        //: %1 is why, as the rest of the sentence: "the host contains a line break." or "cannot write PATH: REASON."
        showStatus(tr("Not saved: %1").arg(error));
        return;
    }
    //: %1 is the path of the entry file written.
    showStatus(tr("Saved to %1").arg(config_file));
}

void Kestrune::pushButtonTestConfig()
{
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launchInTerminal(QStringLiteral("SSH: ") + user_hostname, { QStringLiteral("ssh"), user_hostname });
}

void Kestrune::pushButtonViewConfig()
{
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launchInTerminal(QStringLiteral("View SSH Config File: ") + config_file, { QStringLiteral("cat"), config_file });
}

void Kestrune::pushButtonEditConfig()
{
    if (!requireRegularFile(config_file, tr("Config file not found.")))
        return;
    launchDirect(QStringLiteral("gedit"), { config_file });
}
