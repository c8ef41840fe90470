#include "gui/formdialog.h"

#include "core/system/datafiles.h"
#include "gui/formloader.h"

#include <QDialog>

FormDialog::FormDialog(const QString &formPath, const QStringList &requiredWidgets, QObject *parent)
    : QObject(parent)
    , dialog(loadDialog(formPath))
{
    if (!dialog) {
        //: %1 is the path of a form file of the program's, which could not be read or loaded.
        brokenForm = tr("The form %1 cannot be loaded, so its window cannot be shown.").arg(formFile(formPath));
        return;
    }
    QStringList missing;
    for (const QString &name : requiredWidgets) {
        if (!dialog->findChild<QWidget *>(name))
            missing << name;
    }
    if (missing.isEmpty())
        return;
    dialog.reset();
    //: %1 is the path of a form file of the program's, %2 the object names of the widgets it lacks.
    brokenForm = tr("The form %1 lacks %2, so its window cannot be shown.")
                     .arg(formFile(formPath), missing.join(QLatin1String(", ")));
    qWarning("kestrune: %s", qPrintable(brokenForm));
}

FormDialog::~FormDialog() = default;

void FormDialog::close()
{
    if (dialog)
        dialog->close();
}
