// Write Config with its overwrite confirmation and the check whether ssh uses
// the entry, and the actions on the saved entry: Test Config, View Config and
// Edit Config.

#include "gui/kestrune.h"

#include "core/entry/entrycheck.h"
#include "core/entry/hostentry.h"
#include "core/system/filewriting.h"
#include "core/system/homefolder.h"
#include "gui/formloader.h"
#include "gui/includedialog.h"
#include "gui/replaceconfirmation.h"
#include "gui/statuslabel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

QString notSaved(const QString &why)
{
    //: "Not saved" qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: "the host
    //: contains a line break." or "cannot write PATH: REASON."
    return Kestrune::tr("Not saved: %1").arg(why);
}

} // namespace

QString Kestrune::entryIdentityFile() const
{
    const auto *addKey = findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig"));
    return addKey->isChecked() && QFileInfo(names.key_file).isFile() ? names.key_file : QString();
}

void Kestrune::pushButtonWriteConfig()
{
    const HostForm form = this->form();
    if (!checkForm(form))
        return;
    names = form.derivedNames();
    const HostEntry entry = form.entry(entryIdentityFile());
    if (!QFileInfo(names.config_file).isFile()) {
        writeConfig(entry);
        return;
    }
    // A value that cannot be written is reported now, not after a confirmation.
    const QString problem = entry.problem();
    if (!problem.isEmpty()) {
        showStatus(notSaved(problem));
        return;
    }
    auto confirmation = std::make_unique<ReplaceConfirmation>(entry, names.config_file);
    if (!confirmation->isLoaded()) {
        // Replacing the entry unasked could lose the user's edits.
        configOverwriteWindow.reset();
        //: "Not saved" qualifies the host entry; %1 is the path of the entry file that exists.
        showStatus(
            tr("Not saved: %1 exists, and the confirmation to replace it cannot be shown.").arg(names.config_file));
        return;
    }
    configOverwriteWindow = std::move(confirmation);
    // The confirmation writes the entry it was shown for, whatever the form
    // holds when it is answered.
    connectAction(configOverwriteWindow.get(), &ReplaceConfirmation::confirmed,
        [this] { configOverwriteOk(configOverwriteWindow->entry()); });
    // What a replacement would change, for each value that differs, and
    // every line of the user's that would go.
    QFile existing(names.config_file);
    configOverwriteWindow->show(existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray(), accountName());
}

void Kestrune::configOverwriteOk(const HostEntry &confirmed)
{
    // Other actions may have derived names for another host since the
    // confirmation opened; the write is for the entry that was confirmed.
    names = derivedNames(confirmed.user, confirmed.hostname, confirmed.port, confirmed.jumpHost);
    writeConfig(confirmed);
}

void Kestrune::writeConfig(HostEntry entry)
{
    // The key box is read as the entry is written.
    entry.identityFile = entryIdentityFile();
    const QString problem = entry.problem();
    if (!problem.isEmpty()) {
        showStatus(notSaved(problem));
        return;
    }
    // The editor would save its own text over the entry written now.
    //: "Not saved" qualifies the host entry; %1 is the path of the entry file, which the editor holds.
    if (isInUse(names.config_file, tr("Not saved: %1 is still open in the editor.")))
        return;
    // The verdict of a check still running would come after this write began.
    entryCheck->cancel();
    QString error;
    if (!replaceFileDurably(names.config_file, entry.text().toUtf8(), &error)) {
        showStatus(notSaved(error));
        return;
    }
    //: %1 is the path of the entry file written.
    showStatus(tr("Saved to %1").arg(names.config_file));
    // A dialog about an earlier entry would act on this one: it goes, and
    // the check of this entry opens its own where needed.
    includeConfigWindow.reset();
    entryCheck->start(entry, names.config_file);
}

// The verdict of ssh on the entry just written, or on the entry of the
// include dialog once Add the Line has added the line.
void Kestrune::entryChecked(const AliasReading &reading)
{
    if (includeConfigWindow && includeConfigWindow->isAwaitingRecheck()) {
        if (includeConfigWindow->recheckDone(reading))
            //: %1 is the file changed, %2 the alias.
            showStatus(tr("Added \"Include config.d/*\" to %1: \"ssh %2\" now reaches the entry.")
                           .arg(userConfigFile(), includeConfigWindow->alias()));
        return;
    }
    auto dialog = std::make_unique<IncludeDialog>(reading.alias, reading.entryPath);
    if (!dialog->show(reading))
        return;
    includeConfigWindow = std::move(dialog);
    connectAction(includeConfigWindow.get(), &IncludeDialog::addRequested, &Kestrune::includeConfigOk);
}

void Kestrune::includeConfigOk()
{
    QString error;
    if (!includeConfigWindow->addTheLine(&error)) {
        //: "Not changed" qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the
        //: sentence: "cannot write PATH: REASON."
        showStatus(tr("Not changed: %1").arg(error));
        return;
    }
    entryCheck->start(includeConfigWindow->alias(), includeConfigWindow->entryPath());
}

const DerivedNames &Kestrune::savedEntry()
{
    const HostForm form = this->form();
    if (form.namesAnEntry())
        names = form.derivedNames();
    return names;
}

void Kestrune::pushButtonTestConfig()
{
    const DerivedNames &entry = savedEntry();
    if (!requireRegularFile(entry.config_file, tr("Config file not found.")))
        return;
    launcher->startInTerminal(
        QStringLiteral("SSH: ") + entry.user_hostname, { QStringLiteral("ssh"), entry.user_hostname }, launchMode());
}

void Kestrune::pushButtonViewConfig()
{
    const DerivedNames &entry = savedEntry();
    if (!requireRegularFile(entry.config_file, tr("Config file not found.")))
        return;
    launcher->startInTerminal(QStringLiteral("View SSH Config File: ") + entry.config_file,
        { QStringLiteral("cat"), entry.config_file }, launchMode());
}

void Kestrune::pushButtonEditConfig()
{
    const DerivedNames &entry = savedEntry();
    if (!requireRegularFile(entry.config_file, tr("Config file not found.")))
        return;
    //: "Not opened" qualifies the host entry; %1 is the path of the entry file, which an editor holds already.
    if (isInUse(entry.config_file, tr("Not opened: %1 is still open in the editor.")))
        return;
    launcher->startEditor(entry.config_file, launchMode());
}
