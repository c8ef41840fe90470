#include "gui/includedialog.h"

#include "core/entry/entrycheck.h"
#include "core/entry/includeline.h"
#include "core/system/homefolder.h"
#include "gui/formloader.h"
#include "gui/statuslabel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

IncludeDialog::IncludeDialog(const QString &alias, const QString &entryPath, QObject *parent)
    : FormDialog(QStringLiteral("ui/include_config-dialog.ui"), { QStringLiteral("buttonBox_includeWindow") }, parent)
    , entryAlias(alias)
    , path(entryPath)
{
    if (!dialog)
        return;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_includeWindow"));
    connect(buttons, &QDialogButtonBox::accepted, this, &IncludeDialog::addRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &IncludeDialog::close);
}

IncludeDialog::~IncludeDialog() = default;

bool IncludeDialog::show(const AliasReading &reading)
{
    if (!dialog || reading.verdict == AliasReading::Unknown || reading.verdict == AliasReading::Reached)
        return false;
    firstChecked = { reading.checkedAlias.isEmpty() ? reading.alias : reading.checkedAlias, reading.checkedFor,
        reading.withTunnel };
    showReason(reading);
    dialog->show();
    return true;
}

bool IncludeDialog::addTheLine(QString *error)
{
    if (!addIncludeLine(userConfigFile(), error))
        return false;
    awaitingRecheck = true;
    return true;
}

bool IncludeDialog::recheckDone(const AliasReading &reading)
{
    awaitingRecheck = false;
    if (reading.verdict == AliasReading::Reached) {
        close();
        return true;
    }
    if (dialog && reading.verdict != AliasReading::Unknown)
        showReason(reading);
    return false;
}

// The reason in plain words, and "Add the Line" only where adding it helps.
void IncludeDialog::showReason(const AliasReading &reading)
{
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
            reason = tr("ssh does not read %1: %2 does not exist.").arg(path, config);
        else if (includePlace(content, entryFolder()) == IncludePlace::AfterHostOrMatch)
            //: %1 is the entry's path, %2 the path of the user's ssh configuration.
            reason = tr("ssh does not read %1: the line \"Include config.d/*\" in %2 comes after a Host or Match "
                        "line, so it belongs to that block and applies only where the block does.")
                         .arg(path, config);
        else
            //: %1 is the entry's path, %2 the path of the user's ssh configuration.
            reason = tr("ssh does not read %1: %2 has no line \"Include config.d/*\" before its first Host or Match "
                        "line.")
                         .arg(path, config);
        break;
    case AliasReading::EarlierWins:
        //: %1 is the entry's path.
        reason = tr("ssh reads %1, but earlier lines of its configuration set other values first.").arg(path);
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
    case AliasReading::LeadsElsewhere:
        //: %1 is the alias, %2 and %3 the host and port ssh takes it to; %4 is the host of the form, %5 and %6
        //: the host and port ssh takes that one to, through the user's own configuration.
        reason = tr("The entry does not lead where the form does: \"ssh %1\" goes to %2, port %3; \"ssh %4\" goes "
                    "to %5, port %6.")
                     .arg(entryAlias, reading.hostname, reading.port, reading.destinationName,
                         reading.destination.hostname, reading.destination.port);
        if (!reading.differences.isEmpty())
            //: Follows the sentence above; %1 is the list of ssh_config keywords that differ, "proxycommand".
            reason
                += QLatin1Char(' ') + tr("They differ in %1 too.").arg(reading.differences.join(QLatin1String(", ")));
        break;
    case AliasReading::ForwardsDiffer:
        if (reading.forwards.isEmpty())
            //: %1 is the alias of the entry's tunnel, %2 the forwards its block holds, as ssh -G prints them:
            //: "localforward 5432 [localhost]:5432, dynamicforward 1080".
            reason = tr("\"ssh %1\" reaches the entry's tunnel, but other lines of your configuration clear its "
                        "forwards: ssh opens none; the tunnel's block holds %2.")
                         .arg(entryAlias, reading.writtenForwards.join(QLatin1String(", ")));
        else
            //: %1 is the alias of the entry's tunnel, %2 the forwards ssh opens for it, %3 those its block holds,
            //: each list as ssh -G prints it: "localforward 5432 [localhost]:5432, dynamicforward 1080".
            reason = tr("\"ssh %1\" reaches the entry's tunnel, but other lines of your configuration change its "
                        "forwards: ssh opens %2; the tunnel's block holds %3.")
                         .arg(entryAlias, reading.forwards.join(QLatin1String(", ")),
                             reading.writtenForwards.join(QLatin1String(", ")));
        break;
    case AliasReading::AliasUnusable:
        if (reading.error.isEmpty())
            //: %1 is the alias, which holds "@".
            reason = tr("ssh reads \"%1\" as a user and a host, so \"ssh %1\" never reaches the entry. It is saved, "
                        "for use through another name.")
                         .arg(entryAlias);
        else
            //: %1 is the alias, %2 ssh's own message.
            reason = tr("ssh refuses \"%1\" as a destination: %2. The entry is saved, but \"ssh %1\" cannot reach it.")
                         .arg(entryAlias, reading.error);
        break;
    default:
        break;
    }
    if (reading.verdict != AliasReading::ConfigError && reading.verdict != AliasReading::AliasUnusable
        && reading.verdict != AliasReading::LeadsElsewhere) {
        reason += QLatin1String("\n\n");
        if (reading.jumpHost.isEmpty())
            //: %1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use.
            reason += tr("\"ssh %1\" would reach %2 as %3 on port %4.")
                          .arg(entryAlias, reading.hostname, reading.user, reading.port);
        else
            //: %1 is the alias, %2 the host, %3 the user and %4 the port that ssh would use, %5 the jump host (or
            //: hosts) it would go through.
            reason += tr("\"ssh %1\" would reach %2 as %3 on port %4, through %5.")
                          .arg(entryAlias, reading.hostname, reading.user, reading.port, reading.jumpHost);
    }
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_includeReason")))
        label->setText(reason);

    const bool helps = (reading.verdict == AliasReading::NotRead || reading.verdict == AliasReading::EarlierWins)
                       && readable && !beginsWithIncludeLine(content);
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_includeWindow"));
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
        // Out of the focus chain too, where a screen reader might still find it.
        add->setFocusPolicy(helps ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (close) {
        if (helps)
            //: The button that closes the dialog without adding the line.
            close->setText(tr("&Not Now"));
        else
            close->setText(tr("&Close"));
        close->setDefault(!helps || !add);
    }
    QPushButton *offered = helps && add ? add : close;
    if (offered)
        offered->setFocus();
    fitHeightToTexts(dialog.get());
}
