#include "gui/formloader.h"

#include "core/system/datafiles.h"
#include "gui/statuslabel.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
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
                && name != QLatin1String("label_hostKeyVerdict") && name != QLatin1String("label_fingerprintMatch")))
            return QUiLoader::createWidget(className, parent, name);
        auto *label = new StatusLabel(parent);
        label->setObjectName(name);
        return label;
    }
};

// Enter or Return on a focused push button presses it, as Space does: the
// buttons are not auto-default, so that Enter elsewhere presses the window's
// one default button, and the default a screen reader announces is that one.
class EnterPressesFocusedButton final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};

} // namespace

void keepOneDefaultButton(QWidget *window)
{
    static const char filterName[] = "kestruneEnterPressesFocusedButton";
    auto *filter
        = window->findChild<EnterPressesFocusedButton *>(QLatin1String(filterName), Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new EnterPressesFocusedButton(window);
        filter->setObjectName(QLatin1String(filterName));
    }
    // Qt tells assistive technology nothing when an auto-default button
    // takes the default with the focus and gives it back, so a screen reader
    // would go on naming the button focused last as the default.
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->removeEventFilter(filter);
        button->installEventFilter(filter);
    }
}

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
    keepOneDefaultButton(host);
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
