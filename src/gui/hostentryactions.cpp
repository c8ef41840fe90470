// Write Config with its overwrite confirmation, and the check whether ssh
// uses the entry written.

#include "gui/kestrune.h"

#include "core/actions/requests.h"
#include "core/entry/entrycheck.h"
#include "core/entry/hostentry.h"
#include "core/system/homefolder.h"
#include "gui/hostcompleter.h"
#include "gui/includedialog.h"
#include "gui/removeconfirmation.h"
#include "gui/replaceconfirmation.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

namespace {

QString notSaved(const QString &why)
{
    //: "Not saved" qualifies the host entry, which was not saved; %1 is why, as the rest of the sentence: "the host
    //: contains a line break." or "cannot write PATH: REASON."
    return Kestrune::tr("Not saved: %1").arg(why);
}

} // namespace

void Kestrune::pushButtonWriteConfig()
{
    const auto *addKey = findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig"));
    const HostForm typed = form();
    // Where a name of the user's own leads, as the host list read it last.
    std::optional<NamedHost> named;
    if (const auto *hosts = findChild<HostCompleter *>())
        named = hosts->namedHost(typed.hostname);
    const Request request = writeConfigRequest(typed, addKey->isChecked(), named);
    // An entry that the editor holds is refused before any confirmation.
    if (isRefused(request))
        return;
    if (!QFileInfo(request.entry.path()).isFile()) {
        saveEntry(request, std::nullopt);
        return;
    }
    auto confirmation = std::make_unique<ReplaceConfirmation>(request.entry);
    if (!confirmation->isLoaded()) {
        // Replacing the entry unasked could lose the user's edits.
        configOverwriteWindow.reset();
        //: "Not saved" qualifies the host entry; %1 is the path of the entry file that exists.
        showStatus(
            tr("Not saved: %1 exists, and the confirmation to replace it cannot be shown.").arg(request.entry.path())
            + QLatin1Char(' ') + confirmation->problem());
        return;
    }
    configOverwriteWindow = std::move(confirmation);
    // The confirmation writes the entry it was shown for, whatever the form
    // holds when it is answered, and only over the text it showed.
    connectAction(configOverwriteWindow.get(), &ReplaceConfirmation::confirmed,
        [this, request] { saveEntry(request, configOverwriteWindow->shownText()); });
    // What a replacement would change, for each value that differs, and
    // every line of the user's that would go.
    QFile existing(request.entry.path());
    configOverwriteWindow->show(existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray(), accountName());
}

void Kestrune::saveEntry(const Request &request, const std::optional<QByteArray> &shown)
{
    // Other actions may have used another entry since the confirmation
    // opened; the write is for the entry that was confirmed.
    if (isRefused(request))
        return;
    HostEntry entry = request.entry;
    // The key box is read as the entry is written.
    const auto *addKey = findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig"));
    entry.identityFile = entryIdentityFile(entry.alias, addKey->isChecked());
    const QString problem = entry.problem();
    if (!problem.isEmpty()) {
        showStatus(notSaved(problem));
        return;
    }
    // The verdict of a check still running would come after this write began.
    entryCheck->cancel();
    const QString error = saveHostEntry(entry, shown);
    if (!error.isEmpty()) {
        showStatus(notSaved(error));
        return;
    }
    if (request.leadsTo.isEmpty())
        //: %1 is the path of the entry file written.
        showStatus(tr("Saved to %1").arg(entry.path()));
    else
        // Where the name typed leads, since the entry's Hostname says another.
        //: %1 is the path of the entry file written, %2 the sentence that says where the host typed leads: "db01
        //: is 10.73.3.2 in your ssh configuration."
        showStatus(tr("Saved to %1; %2").arg(entry.path(), request.leadsTo));
    // A dialog about an earlier entry would act on this one: it goes, and
    // the check of this entry opens its own where needed.
    includeConfigWindow.reset();
    entryCheck->start(entry, *request.entryDestination);
}

void Kestrune::pushButtonRemoveConfig()
{
    const Request request = removeConfigRequest(savedEntry(form(), lastEntry));
    if (isRefused(request))
        return;
    auto confirmation = std::make_unique<RemoveConfirmation>(*request.entryDestination);
    if (!confirmation->isLoaded()) {
        showStatus(confirmation->problem());
        return;
    }
    removeConfigWindow = std::move(confirmation);
    connectAction(removeConfigWindow.get(), &RemoveConfirmation::confirmed,
        [this] { showStatus(removeConfigWindow->remove(*launcher)); });
    removeConfigWindow->show();
}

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
    if (!dialog->isLoaded()) {
        if (reading.verdict != AliasReading::Unknown && reading.verdict != AliasReading::Reached)
            showStatus(dialog->problem());
        return;
    }
    if (!dialog->show(reading))
        return;
    includeConfigWindow = std::move(dialog);
    // Add the Line: the line goes first in ~/.ssh/config, and ssh is asked again.
    connectAction(includeConfigWindow.get(), &IncludeDialog::addRequested, [this] {
        QString error;
        if (!includeConfigWindow->addTheLine(&error)) {
            //: "Not changed" qualifies the file ~/.ssh/config, which was not changed; %1 is why, as the rest of the
            //: sentence: "cannot write PATH: REASON."
            showStatus(tr("Not changed: %1").arg(error));
            return;
        }
        // As the first check was made: for the form's destination, and the
        // entry's tunnel, too.
        entryCheck->start(includeConfigWindow->checkedAlias(), includeConfigWindow->entryPath(),
            includeConfigWindow->checkedFor(), includeConfigWindow->withTunnel());
    });
}
