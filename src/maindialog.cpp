// Construction of the main dialog, the status label, the form check with its
// notice, the derived names, and the About dialog.

#include "kestrune.h"

#include "datafiles.h"
#include "entrycheck.h"
#include "homefolder.h"
#include "hostcompleter.h"
#include "statuslabel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUiLoader>

namespace {

// Makes the status labels of the main form ones that show long texts whole.
class FormLoader final : public QUiLoader
{
public:
    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (className != QLatin1String("QLabel")
            || (name != QLatin1String("label_infoBox") && name != QLatin1String("label_launchState")))
            return QUiLoader::createWidget(className, parent, name);
        auto *label = new StatusLabel(parent);
        label->setObjectName(name);
        return label;
    }
};

// Loads a form into host: the form's layout, with the widgets in it, moves to
// host and the form's own top-level widget is dropped. Embedding that widget
// instead would leave a QDialog inside the window, and Escape would hide it.
bool loadFormInto(const QString &formName, QWidget *host)
{
    const QString formPath = formFile(formName);
    QFile file(formPath);
    if (!file.open(QIODevice::ReadOnly)) {
        //: A message on standard error; %1 is the form's path, %2 the reason.
        qWarning(
            "%s", qPrintable(Kestrune::tr("kestrune: cannot read the form %1: %2").arg(formPath, file.errorString())));
        return false;
    }
    FormLoader loader;
    const std::unique_ptr<QWidget> form(loader.load(&file, host));
    if (!form || !form->layout()) {
        //: A message on standard error; %1 is the form's path, %2 the reason.
        qWarning("%s", qPrintable(Kestrune::tr("kestrune: cannot load the form %1: %2")
                                      .arg(formPath, form ? Kestrune::tr("it has no layout") : loader.errorString())));
        return false;
    }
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
    growToFitTexts(host);
    return true;
}

} // namespace

Kestrune::Kestrune(QWidget *parent)
    : QDialog(parent)
    , launcher(new Launcher(this))
    , entryCheck(new EntryCheck(this))
{
    const QString formPath = QStringLiteral("ui/kestrune.ui");
    if (!loadFormInto(formPath, this))
        return;

    const struct {
        const char *button;
        void (Kestrune::*handler)();
    } wiring[] = {
        { "pushButton_connectSsh", &Kestrune::pushButtonConnectSsh },
        { "pushButton_connectionsMenu", &Kestrune::pushButtonConnectionsMenu },
        { "pushButton_generateKey", &Kestrune::pushButtonGenerateKey },
        { "pushButton_sendKey", &Kestrune::pushButtonSendKey },
        { "pushButton_testKeys", &Kestrune::pushButtonTestKeys },
        { "pushButton_writeConfig", &Kestrune::pushButtonWriteConfig },
        { "pushButton_testConfig", &Kestrune::pushButtonTestConfig },
        { "pushButton_viewConfig", &Kestrune::pushButtonViewConfig },
        { "pushButton_editConfig", &Kestrune::pushButtonEditConfig },
        { "pushButton_about", &Kestrune::pushButtonAbout },
    };

    // Handlers rely on these widgets, so a form without one of them is unusable.
    QStringList missing;
    for (const char *name : { "lineEdit_user", "lineEdit_hostname", "lineEdit_port" }) {
        if (!findChild<QLineEdit *>(QLatin1String(name)))
            missing << QLatin1String(name);
    }
    if (!findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig")))
        missing << QStringLiteral("checkBox_addKeyToConfig");
    auto *infoBox = findChild<StatusLabel *>(QStringLiteral("label_infoBox"));
    if (!infoBox)
        missing << QStringLiteral("label_infoBox");
    for (const auto &wire : wiring) {
        if (!findChild<QPushButton *>(QLatin1String(wire.button)))
            missing << QLatin1String(wire.button);
    }
    if (!missing.isEmpty()) {
        //: A message on standard error; %1 is the form's path, %2 a list of widget names.
        qWarning("%s", qPrintable(tr("kestrune: the form %1 lacks the widgets %2")
                                      .arg(formFile(formPath), missing.join(QLatin1String(", ")))));
        return;
    }

    for (const auto &wire : wiring)
        connectAction(findChild<QPushButton *>(QLatin1String(wire.button)), &QPushButton::clicked, wire.handler);
    label_infoBox = infoBox;
    label_launchState = findChild<StatusLabel *>(QStringLiteral("label_launchState"));
    if (label_launchState)
        label_launchState->hide();
    connect(launcher, &Launcher::started, this, &Kestrune::showLaunch);
    connect(launcher, &Launcher::ended, this, &Kestrune::hideLaunch);
    connect(entryCheck, &EntryCheck::finished, this, &Kestrune::entryChecked);
    hostCompleter = new HostCompleter(findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname")),
        findChild<QLineEdit *>(QStringLiteral("lineEdit_user")),
        findChild<QLineEdit *>(QStringLiteral("lineEdit_port")), this);
    // The main window, unlike the auxiliary dialogs, is an ordinary window
    // that the window manager lets the user minimise and maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    show();
}

Kestrune::~Kestrune() = default;

bool Kestrune::isFormLoaded() const
{
    return label_infoBox != nullptr;
}

QString Kestrune::fieldText(const char *objectName) const
{
    return findChild<QLineEdit *>(QLatin1String(objectName))->text();
}

void Kestrune::showStatus(const QString &message)
{
    label_infoBox->setText(message);
    label_infoBox->announce();
    growToFitTexts(this);
}

bool Kestrune::requireRegularFile(const QString &path, const QString &missingMessage)
{
    // A symbolic link counts when it leads to a regular file; a folder does not.
    if (QFileInfo(path).isFile())
        return true;
    showStatus(missingMessage);
    return false;
}

std::unique_ptr<QDialog> Kestrune::loadDialog(const QString &formPath)
{
    auto dialog = std::make_unique<QDialog>();
    if (!loadFormInto(formPath, dialog.get()))
        return nullptr;
    return dialog;
}

QStringList Kestrune::formProblems() const
{
    // One sentence for each field and problem, so that each translates whole.
    const struct {
        const char *lineEdit;
        QString empty;
        QString slash; // empty: the field takes no part in the derived names
        QString dash;
    } fields[] = {
        { "lineEdit_user", tr("The user is empty."),
            tr("The user contains \"/\", which would put its entry and key files outside their folders."),
            tr("The user begins with \"-\", which a tool would take for an option.") },
        { "lineEdit_hostname", tr("The host is empty."),
            tr("The host contains \"/\", which would put its entry and key files outside their folders."),
            tr("The host begins with \"-\", which a tool would take for an option.") },
        { "lineEdit_port", tr("The port is empty."), QString(), QString() },
    };
    QStringList problems;
    for (const auto &f : fields) {
        const QString text = fieldText(f.lineEdit);
        if (text.isEmpty())
            problems << f.empty;
        else if (!f.slash.isEmpty() && text.contains(QLatin1Char('/')))
            problems << f.slash;
        else if (!f.dash.isEmpty() && text.startsWith(QLatin1Char('-')))
            problems << f.dash;
    }
    return problems;
}

bool Kestrune::checkFormElements() const
{
    return formProblems().isEmpty();
}

bool Kestrune::checkForm()
{
    if (checkFormElements())
        return true;

    userHostnameWindow = loadDialog(QStringLiteral("ui/user_hostname-dialog.ui"));
    if (!userHostnameWindow)
        return false;
    if (auto *button = userHostnameWindow->findChild<QPushButton *>(QStringLiteral("pushButton_userHostname")))
        connectAction(button, &QPushButton::clicked, &Kestrune::pushButtonUserHostnameOk);
    else
        //: A message on standard error; %1 is the object name of the widget the form lacks.
        qWarning(
            "%s", qPrintable(
                      tr("kestrune: the notice form has no button %1").arg(QStringLiteral("pushButton_userHostname"))));
    if (auto *details = userHostnameWindow->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems")))
        details->setText(formProblems().join(QLatin1Char('\n')));
    growToFitTexts(userHostnameWindow.get());
    userHostnameWindow->show();
    return false;
}

void Kestrune::pushButtonUserHostnameOk()
{
    if (userHostnameWindow)
        userHostnameWindow->close();
}

void Kestrune::setConfigVariables()
{
    setDerivedNames(fieldText("lineEdit_user"), fieldText("lineEdit_hostname"), fieldText("lineEdit_port"));
}

void Kestrune::setDerivedNames(const QString &newUser, const QString &newHostname, const QString &newPort)
{
    user = newUser;
    hostname = newHostname;
    port = newPort;
    user_hostname = user + QLatin1Char('-') + hostname;
    user_at_hostname = user + QLatin1Char('@') + hostname;
    config_file = entryFile(user_hostname);
    key_file = keyFile(user_hostname);
}

void Kestrune::pushButtonAbout()
{
    aboutWindow = loadDialog(QStringLiteral("ui/about.ui"));
    if (!aboutWindow)
        return;
    if (auto *version = aboutWindow->findChild<QLabel *>(QStringLiteral("label_version")))
        //: %1 is the program's version number.
        version->setText(tr("Version %1").arg(QStringLiteral(KESTRUNE_VERSION)));
    if (auto *buttons = aboutWindow->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_about"))) {
        connectAction(buttons, &QDialogButtonBox::rejected, &Kestrune::aboutClose);
        // Close has the reject role, which no button box makes its default.
        if (QPushButton *close = buttons->button(QDialogButtonBox::Close)) {
            close->setDefault(true);
            close->setFocus();
        }
    }
    aboutWindow->show();
}

void Kestrune::aboutClose()
{
    aboutWindow->close();
}
