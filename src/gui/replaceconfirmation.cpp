#include "gui/replaceconfirmation.h"

#include "gui/formloader.h"
#include "gui/statuslabel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The lines that would go are named up to here; past it, how many more.
constexpr int namedLines = 10;

} // namespace

ReplaceConfirmation::ReplaceConfirmation(const HostEntry &entry, QObject *parent)
    : FormDialog(QStringLiteral("ui/overwrite_config-dialog.ui"), { QStringLiteral("buttonBox_configWindow") }, parent)
    , newEntry(entry)
{
    if (!dialog)
        return;
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_configFile"))) {
        label->setText(newEntry.path());
        // A screen reader says a dialog's lines as it opens only where they
        // are sentences (Orca leaves out a line of fewer than three words):
        // the path alone would be left out.
        //: Read by a screen reader for the line that shows the entry's path; %1 is that path.
        label->setAccessibleName(tr("The entry's file: %1").arg(newEntry.path()));
    }
    // Named by what they do, and the harmless one the default: Enter keeps
    // a file that may hold the user's own edits.
    if (QPushButton *replace = buttons->button(QDialogButtonBox::Ok))
        replace->setText(tr("&Replace"));
    if (QPushButton *keep = buttons->button(QDialogButtonBox::Cancel)) {
        keep->setText(tr("&Keep"));
        keep->setDefault(true);
        keep->setFocus();
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        close();
        emit confirmed();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &ReplaceConfirmation::close);
}

ReplaceConfirmation::~ReplaceConfirmation() = default;

QStringList ReplaceConfirmation::replacementTexts(const ReadEntry &now, const HostEntry &next)
{
    QStringList texts;
    if (!now.readable)
        texts << tr("What the entry holds now cannot be read as ssh reads it.");
    else
        texts << entryChanges(now.entry, next);
    if (!now.otherLines.isEmpty()) {
        //: Followed by the lines of the entry file that Replace would remove, one a line.
        texts << tr("Replacing it removes these lines, which the new entry does not hold:");
        for (const QString &line : now.otherLines.mid(0, namedLines))
            texts << QStringLiteral("    ") + line;
        const int more = now.otherLines.size() - namedLines;
        if (more > 0)
            //: After the first ten lines that Replace would remove: how many more it would remove.
            texts << tr("… and %n more line(s).", nullptr, more);
    }
    // Only where nothing at all would go.
    if (texts.isEmpty())
        texts << tr("The entry holds these same values now.");
    return texts;
}

void ReplaceConfirmation::show(const QByteArray &existing, const QString &localUser)
{
    if (!dialog)
        return;
    shown = existing;
    const QStringList texts = replacementTexts(readHostEntry(existing, newEntry.alias, localUser), newEntry);
    if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_configChanges")))
        label->setText(texts.join(QLatin1Char('\n')));
    // A screen reader reads a dialog's labels as it opens: the sentence, the
    // file and the changes are said once, from them, and from nothing else.
    fitHeightToTexts(dialog.get());
    dialog->show();
}
