#include "gui/formloader.h"

#include "core/system/datafiles.h"
#include "gui/statuslabel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QUiLoader>

namespace {

// Makes the status labels of the forms ones that show long texts whole.
class FormLoader final : public QUiLoader
{
public:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (className != QLatin1String("QLabel")
            || (name != QLatin1String("label_infoBox") && name != QLatin1String("label_launchState")
                && name != QLatin1String("label_hostKeyVerdict")))
            return QUiLoader::createWidget(className, parent, name);
        auto *label = new StatusLabel(parent);
        label->setObjectName(name);
        return label;
    }
};

} // namespace

bool loadFormInto(const QString &formName, QWidget *host)
{
    const QString formPath = formFile(formName);
    QFile file(formPath);
    if (!file.open(QIODevice::ReadOnly)) {
        //: A message on standard error; %1 is the form's path, %2 the reason.
        qWarning("%s", qPrintable(QCoreApplication::translate("FormLoader", "kestrune: cannot read the form %1: %2")
                                      .arg(formPath, file.errorString())));
        return false;
    }
    FormLoader loader;
    const std::unique_ptr<QWidget> form(loader.load(&file, host));
    if (!form || !form->layout()) {
        //: A message on standard error; %1 is the form's path, %2 the reason.
        qWarning(
            "%s", qPrintable(QCoreApplication::translate("FormLoader", "kestrune: cannot load the form %1: %2")
                                 .arg(formPath, form ? QCoreApplication::translate("FormLoader", "it has no layout")
                                                     : loader.errorString())));
        return false;
    }
    // The form's own top-level widget is dropped: embedding it instead would
    // leave a QDialog inside the window, and Escape would hide it.
    host->setLayout(form->layout());
    host->setWindowTitle(form->windowTitle());
    host->resize(form->size());
    // The form's default buttons were registered with the dialog that the
    // loader made, which is gone: without this, QDialog would make whichever
    // button had the focus last the default, and Enter in a field would run it.
    for (QPushButton *button : host->findChildren<QPushButton *>()) {
        if (button->isDefault()) {
            button->setDefault(false);
            button->setDefault(true);
        }
    }
    fitHeightToTexts(host);
    return true;
}

std::unique_ptr<QDialog> loadDialog(const QString &formPath)
{
    auto dialog = std::make_unique<QDialog>();
    if (!loadFormInto(formPath, dialog.get()))
        return nullptr;
    return dialog;
}
