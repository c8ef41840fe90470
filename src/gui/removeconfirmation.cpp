#include "gui/removeconfirmation.h"

#include "core/entry/hostentry.h"
#include "core/system/filewriting.h"
#include "core/system/homefolder.h"
#include "core/system/trash.h"
#include "gui/formloader.h"
#include "gui/launcher.h"
#include "gui/statuslabel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// The hand-written lines are named up to here; past it, how many more.
constexpr int namedLines = 10;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

RemoveConfirmation::RemoveConfirmation(const Destination &destination, QObject *parent)
    : FormDialog(QStringLiteral("ui/remove-dialog.ui"),
        { QStringLiteral("buttonBox_remove"), QStringLiteral("label_removeFiles") }, parent)
    , entry(destination)
    , hostKeys(new HostKeyCheck(this))
{
    if (!dialog)
        return;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_remove"));
    // Named by what they do, and the harmless one the default: Enter keeps
    // every file where it is.
    if (QPushButton *move = buttons->button(QDialogButtonBox::Ok))
        move->setText(tr("Move to &Trash"));
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
        cancel->setText(tr("&Cancel"));
        cancel->setDefault(true);
        cancel->setFocus();
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        close();
        emit confirmed();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &RemoveConfirmation::close);
    connect(dialog.get(), &QDialog::finished, hostKeys, &HostKeyCheck::cancel);
    // Optional in the form: without them, the entry alone goes.
    keyPair = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_removeKeyPair"));
    knownKeys = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_removeHostKeys"));
    for (QCheckBox *box : { keyPair, knownKeys }) {
        if (box) {
            box->setChecked(false);
            connect(box, &QCheckBox::toggled, this, &RemoveConfirmation::showFiles);
        }
    }
    if (knownKeys)
        knownKeys->setEnabled(false);
    connect(hostKeys, &HostKeyCheck::finished, this, [this](const HostKeyReport &report) {
        knownText = readFile(report.file);
        if (knownKeys)
            knownKeys->setEnabled(!removableKeys().isEmpty());
        showFiles();
    });
}

bool RemoveConfirmation::ticked(QCheckBox *box) const
{
    return box && box->isEnabled() && box->isChecked();
}

QStringList RemoveConfirmation::keyFiles() const
{
    QStringList files;
    for (const QString &file : { entry.keyPath(), entry.keyPath() + QStringLiteral(".pub") }) {
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            files << file;
    }
    return files;
}

QVector<KnownKey> RemoveConfirmation::removableKeys() const
{
    QVector<KnownKey> keys;
    const HostKeyReport &report = hostKeys->report();
    for (const KnownKey &key : report.known) {
        if (key.file == report.file && key.marker == KnownKey::Plain && !key.isPatternLine())
            keys << key;
    }
    return keys;
}

void RemoveConfirmation::show()
{
    if (!dialog)
        return;
    shown = readFile(entry.entryPath());
    if (keyPair)
        keyPair->setEnabled(!keyFiles().isEmpty());
    // What the entry holds that Kestrune does not write goes with it.
    QStringList own;
    const ReadEntry read = readHostEntry(shown, entry.entryName(), accountName());
    if (!read.readable) {
        own << tr("What the entry holds cannot be read as ssh reads it; all of it goes.");
    } else if (!read.otherLines.isEmpty()) {
        own << tr("The entry holds lines that Kestrune does not write, which go with it:");
        for (const QString &line : read.otherLines.mid(0, namedLines))
            own << QStringLiteral("    ") + line;
        const int more = read.otherLines.size() - namedLines;
        if (more > 0)
            //: Said after the lines of the entry that are named; %n is how many more there are.
            own << tr("… and %n more line(s).", nullptr, more);
    }
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_removeOwnLines"))) {
        label->setText(own.join(QLatin1Char('\n')));
        label->setVisible(!own.isEmpty());
    }
    showFiles();
    dialog->show();
    // The known keys as Verify Host Key shows them: under the name ssh
    // keeps them for the destination as Connect reaches it.
    hostKeys->lookUp(entry.sshArguments());
}

void RemoveConfirmation::showFiles()
{
    QStringList lines;
    const QString path = entry.entryPath();
    const QFileInfo info(path);
    if (info.isSymLink())
        //: %1 is the entry's path, a symbolic link; %2 the file it leads to.
        lines << tr("%1, a link to %2, which stays").arg(path, info.symLinkTarget());
    else
        lines << path;
    if (ticked(keyPair))
        lines << keyFiles();
    if (ticked(knownKeys)) {
        const HostKeyReport &report = hostKeys->report();
        const QList<QByteArray> text = knownText.split('\n');
        int hashed = 0;
        for (const KnownKey &key : removableKeys()) {
            if (key.names.startsWith(QLatin1Char('|'))) {
                ++hashed;
                continue;
            }
            const QString line = QString::fromUtf8(text.value(key.line - 1)).trimmed();
            if (key.otherNames(report.name).isEmpty())
                //: A known-hosts line that goes: %1 the file, %2 the line's number, %3 the line as it stands.
                lines << tr("%1, line %2: \"%3\"").arg(report.file).arg(key.line).arg(line);
            else
                //: A known-hosts line that serves other names too: %1 the file, %2 the line's number, %3 the
                //: line as it stands, %4 the name that goes from it.
                lines << tr("%1, line %2: \"%3\", which keeps its other names and loses %4")
                             .arg(report.file)
                             .arg(key.line)
                             .arg(line, report.name);
        }
        if (hashed > 0)
            //: %n is how many hashed lines go, %1 the name they are for, "[gateway]:922", %2 the file.
            lines << tr("%n hashed line(s) for %1 in %2", nullptr, hashed).arg(report.name, report.file);
    }
    if (dialog) {
        dialog->findChild<QLabel *>(QStringLiteral("label_removeFiles"))->setText(lines.join(QLatin1Char('\n')));
        fitHeightToTexts(dialog.get());
    }
}

QString RemoveConfirmation::remove(const Launcher &launcher)
{
    const QString path = entry.entryPath();
    if (!QFileInfo(path).isFile() || readFile(path) != shown)
        //: %1 is the entry's path, which another program changed or removed while the confirmation was open.
        return tr("Not removed: %1 changed since the confirmation opened; Remove Config again to see what it holds "
                  "now.")
            .arg(path);
    QStringList files { path };
    if (ticked(keyPair))
        files << keyFiles();
    for (const QString &file : qAsConst(files)) {
        const Launcher::Open open = launcher.launchUsing(file);
        if (open.id == 0)
            continue;
        if (open.window == open.file)
            //: "Not removed" qualifies the host entry; %1 is the path of the entry file, which the editor holds.
            return tr("Not removed: %1 is still open in the editor.").arg(file);
        //: %1 is the path of a file, %2 the title of the window that uses it.
        return tr("Not removed: %1 is still in use by the window \"%2\".").arg(file, open.window);
    }
    const QString linkTarget = QFileInfo(path).isSymLink() ? QFileInfo(path).symLinkTarget() : QString();
    QVector<TrashedFile> moved;
    QString error;
    if (!moveToTrash(files, &moved, &error))
        //: "Not removed" qualifies the host entry; %1 is why, as the rest of the sentence.
        return tr("Not removed: %1").arg(error);
    //: %1 is the list of files moved to the Trash, each with its whole path.
    QStringList said { tr("Moved to the Trash: %1.").arg(files.join(QLatin1String(", "))) };
    if (!linkTarget.isEmpty())
        //: %1 is the entry's path, which was a symbolic link; %2 the file it led to.
        said << tr("%1 was a link: the link went, and %2 stays.").arg(path, linkTarget);
    if (ticked(keyPair))
        //: No host is changed by the action: the public key may still be installed there. %1 is the host.
        said << tr("The key may still be in ~/.ssh/authorized_keys on %1.").arg(entry.hostname);
    if (ticked(knownKeys)) {
        QVector<int> numbers;
        for (const KnownKey &key : removableKeys())
            numbers << key.line;
        QString result;
        connect(hostKeys, &HostKeyCheck::saved, this,
            [&result](const QString &name, const QString &file, const QString &old) {
                //: %1 is the known-hosts file, %2 the name ssh keeps the host's key under, %3 the earlier file kept.
                result = tr("%1 no longer holds a key for %2; the earlier file is %3.").arg(file, name, old);
            });
        connect(hostKeys, &HostKeyCheck::notSaved, this, [&result](const QString &why) {
            //: %1 is why the known keys were not removed, as the rest of the sentence.
            result = tr("The known keys stay: %1").arg(why);
        });
        hostKeys->forget(knownText, numbers);
        hostKeys->disconnect(this);
        said << result;
    }
    return said.join(QLatin1Char(' '));
}
