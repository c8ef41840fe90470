// Construction of the main dialog, its status messages, the form check with
// its notice, and the About dialog.

#include "gui/kestrune.h"

#include "core/actions/requests.h"
#include "core/entry/entrycheck.h"
#include "core/system/datafiles.h"
#include "core/system/settings.h"
#include "gui/formloader.h"
#include "gui/hostcompleter.h"
#include "gui/hostkeydialog.h"
#include "gui/includedialog.h"
#include "gui/lineeditaccessible.h"
#include "gui/removeconfirmation.h"
#include "gui/replaceconfirmation.h"
#include "gui/statuslabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSysInfo>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Hides a line edit's placeholder while the edit is disabled: an empty field
// would show it greyed like a value ("none" in the jump host field), while a
// launch has every window disabled.
class PlaceholderWhileEnabled final : public QObject
{
public:
    explicit PlaceholderWhileEnabled(QLineEdit *edit)
        : QObject(edit)
        , placeholder(edit->placeholderText())
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            auto *edit = static_cast<QLineEdit *>(watched);
            edit->setPlaceholderText(edit->isEnabled() ? placeholder : QString());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QString placeholder;
};

// Calls a function, once the event loop is back, each time the watched
// object gets an event of that type.
class CallOnEvent final : public QObject
{
public:
    CallOnEvent(QObject *watched, QEvent::Type eventType, std::function<void()> function, QObject *parent)
        : QObject(parent)
        , type(eventType)
        , call(std::move(function))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type)
            QTimer::singleShot(0, this, call);
        return false;
    }

private:
    const QEvent::Type type;
    std::function<void()> call;
};

// The key types, in the order of KeyType, each with when to choose it.
void offerKeyTypes(QComboBox *keyType)
{
    const struct {
        QString name;
        QString when;
    } types[] = {
        { Kestrune::tr("RSA 4096"),
            Kestrune::tr("Choose RSA for hosts and policies that accept no other type of key.") },
        { Kestrune::tr("Ed25519"),
            Kestrune::tr("Choose Ed25519, small and fast, for any host with OpenSSH 6.5 or later.") },
        //: FIDO2 is the standard of hardware security keys; keep the name.
        { Kestrune::tr("Ed25519 on a security key (FIDO2)"),
            Kestrune::tr("Choose this when you have a FIDO2 security key: each login then needs the key plugged in and "
                         "touched.") },
    };
    keyType->clear();
    for (const auto &type : types) {
        keyType->addItem(type.name);
        keyType->setItemData(keyType->count() - 1, type.when, Qt::ToolTipRole);
        // A tooltip reaches no screen reader: the same sentence describes the item.
        keyType->setItemData(keyType->count() - 1, type.when, Qt::AccessibleDescriptionRole);
    }
    keyType->setCurrentIndex(0);
    // A screen reader gets no value of a closed list from Qt's combo box
    // before Qt 6.5: its description says the type chosen, which Where Am I
    // reads, and a notification that no one sees says each new type chosen
    // by the keyboard as it changes (Orca speaks no changed description).
    auto *said = new StatusLabel(keyType->window());
    said->setObjectName(QStringLiteral("label_keyTypeChosen"));
    said->hide();
    const auto describe = [keyType, said] {
        //: Read by a screen reader for the key type list; %1 is the type chosen, "Ed25519".
        const QString chosen
            = Kestrune::tr("%1 is chosen: Generate Key makes a key pair of this type.").arg(keyType->currentText());
        keyType->setAccessibleDescription(chosen);
        if (keyType->hasFocus())
            said->say(chosen);
    };
    describe();
    QObject::connect(keyType, QOverload<int>::of(&QComboBox::currentIndexChanged), keyType, describe);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 tells a screen reader that the opened list has the focus, but
    // not which item: the type chosen goes unsaid until the first arrow key.
    new CallOnEvent(
        keyType->view(), QEvent::FocusIn, [keyType, said] { said->say(keyType->accessibleDescription()); }, keyType);
#endif
    // Qt calls the list's current item focused, shown or not, and a screen
    // reader looking for the focus in a window where nothing has it (one a
    // launch has disabled) would land on that item of a closed list: the
    // closed list has none. The box opens it on the type chosen again.
    new CallOnEvent(
        keyType->view(), QEvent::Hide,
        [keyType] {
            if (!keyType->view()->isVisible())
                keyType->view()->selectionModel()->clearCurrentIndex();
        },
        keyType);
}

} // namespace

Kestrune::Kestrune(QWidget *parent)
    : QDialog(parent)
    , launcher(new Launcher(this))
    , entryCheck(new EntryCheck(this))
{
    // Before the fields are made, so that each gets the program's interface.
    installLineEditAccessible();
    const QString formPath = QStringLiteral("ui/kestrune.ui");
    if (!loadFormInto(formPath, this))
        return;

    // The actions that start a program: each takes the form, and the entry
    // used last, and makes its request.
    using MakeRequest = Request (*)(const HostForm &form, const Destination &lastEntry);
    const struct {
        const char *button;
        MakeRequest request;
    } launches[] = {
        { "pushButton_connectSsh", [](const HostForm &form, const Destination &) { return connectRequest(form); } },
        { "pushButton_connectionsMenu",
            [](const HostForm &, const Destination &) { return connectionsMenuRequest(); } },
        { "pushButton_generateKey",
            [](const HostForm &form, const Destination &) {
                return generateKeyRequest(form, QSysInfo::machineHostName());
            } },
        { "pushButton_sendKey", [](const HostForm &form, const Destination &) { return sendKeyRequest(form); } },
        { "pushButton_testKeys", [](const HostForm &form, const Destination &) { return testKeysRequest(form); } },
        { "pushButton_testConfig",
            [](const HostForm &form, const Destination &last) { return testConfigRequest(savedEntry(form, last)); } },
        { "pushButton_viewConfig",
            [](const HostForm &form, const Destination &last) { return viewConfigRequest(savedEntry(form, last)); } },
        { "pushButton_editConfig",
            [](const HostForm &form, const Destination &last) { return editConfigRequest(savedEntry(form, last)); } },
    };
    // Optional in the form, as a launch.
    const struct {
        const char *button;
        MakeRequest request;
    } optionalLaunches[] = {
        { "pushButton_openTunnel",
            [](const HostForm &form, const Destination &last) { return openTunnelRequest(savedEntry(form, last)); } },
    };
    // The actions that open a window of their own.
    const struct {
        const char *button;
        void (Kestrune::*handler)();
    } wiring[] = {
        { "pushButton_writeConfig", &Kestrune::pushButtonWriteConfig },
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
    for (const auto &launch : launches) {
        if (!findChild<QPushButton *>(QLatin1String(launch.button)))
            missing << QLatin1String(launch.button);
    }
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

    for (const auto &launch : launches) {
        connectAction(findChild<QPushButton *>(QLatin1String(launch.button)), &QPushButton::clicked,
            [this, make = launch.request] { run(make(form(), lastEntry)); });
    }
    for (const auto &wire : wiring) {
        connectAction(findChild<QPushButton *>(QLatin1String(wire.button)), &QPushButton::clicked,
            [this, handler = wire.handler] { (this->*handler)(); });
    }
    for (const auto &launch : optionalLaunches) {
        if (auto *button = findChild<QPushButton *>(QLatin1String(launch.button)))
            connectAction(
                button, &QPushButton::clicked, [this, make = launch.request] { run(make(form(), lastEntry)); });
    }
    if (auto *keyType = findChild<QComboBox *>(QStringLiteral("comboBox_keyType")))
        offerKeyTypes(keyType);
    // Optional in the form.
    if (auto *hostKey = findChild<QPushButton *>(QStringLiteral("pushButton_hostKey")))
        connectAction(hostKey, &QPushButton::clicked, [this] { pushButtonHostKey(); });
    if (auto *removeConfig = findChild<QPushButton *>(QStringLiteral("pushButton_removeConfig")))
        connectAction(removeConfig, &QPushButton::clicked, [this] { pushButtonRemoveConfig(); });
    label_infoBox = infoBox;
    // In the Tab order, so that the keyboard and a screen reader reach the
    // last message (and the hint before the first) again.
    label_infoBox->setFocusPolicy(Qt::TabFocus);
    label_launchState = findChild<StatusLabel *>(QStringLiteral("label_launchState"));
    if (label_launchState) {
        // Never hidden, only empty and of no height: a screen reader keeps
        // what it was told of a line's visibility, and Qt tells it only
        // "showing" when a hidden line shows, so its review of the window
        // would leave the line out.
        label_launchState->setText(QString());
        label_launchState->setMaximumHeight(0);
        launchesEnded = new StatusLabel(this);
        launchesEnded->setObjectName(QStringLiteral("label_launchesEnded"));
        launchesEnded->hide();
    }
    connect(launcher, &Launcher::started, this, &Kestrune::showLaunches);
    connect(launcher, &Launcher::ended, this, &Kestrune::showLaunches);
    checkBox_keepFormUsable = findChild<QCheckBox *>(QStringLiteral("checkBox_keepFormUsable"));
    if (checkBox_keepFormUsable) {
        checkBox_keepFormUsable->setChecked(Settings::keepFormUsable());
        connect(checkBox_keepFormUsable, &QCheckBox::toggled, this, [](bool keep) {
            // Said once: the box works all the same, for this run.
            static bool told = false;
            if (!Settings::setKeepFormUsable(keep) && !std::exchange(told, true))
                //: A message on standard error; %1 is the path of the settings file.
                qWarning("%s", qPrintable(tr("kestrune: cannot save the settings in %1").arg(Settings::fileName())));
        });
    }
    connect(entryCheck, &EntryCheck::finished, this, &Kestrune::entryChecked);
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (!edit->placeholderText().isEmpty())
            new PlaceholderWhileEnabled(edit);
    }
    auto *completer = new HostCompleter(findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname")),
        findChild<QLineEdit *>(QStringLiteral("lineEdit_user")),
        findChild<QLineEdit *>(QStringLiteral("lineEdit_port")),
        findChild<QLineEdit *>(QStringLiteral("lineEdit_jumpHost")), this);
    completer->setForwardsField(findChild<QLineEdit *>(QStringLiteral("lineEdit_forwards")));
    connect(completer, &HostCompleter::filled, this, &Kestrune::showStatus);
    // The status line's sentence about the list says what it shows now: said
    // as the list opens, and followed quietly as typing changes it, while
    // no other sentence has taken its place.
    auto listSaid = std::make_shared<QString>();
    // What the list leaves out, said once, as the list opens next.
    auto leftOut = std::make_shared<QStringList>();
    auto leftOutSaid = std::make_shared<QStringList>();
    connect(completer, &HostCompleter::namesLeftOut, this,
        [leftOut](const QStringList &sentences) { *leftOut = sentences; });
    connect(completer, &HostCompleter::listOpened, this, [this, listSaid, leftOut, leftOutSaid](int rows) {
        //: Said when the list of saved hosts opens under the host field as the user types there.
        *listSaid = tr("The list of saved hosts opened with %n host(s); Down goes to the first.", nullptr, rows);
        for (const QString &sentence : qAsConst(*leftOut)) {
            if (!leftOutSaid->contains(sentence)) {
                *listSaid += QLatin1Char(' ') + sentence;
                *leftOutSaid << sentence;
            }
        }
        showStatus(*listSaid);
    });
    connect(completer, &HostCompleter::listChanged, this, [this, listSaid](int rows, const QString &text) {
        if (listSaid->isEmpty() || label_infoBox->text() != *listSaid)
            return;
        if (rows > 0)
            //: The status line as typing narrows the open list of saved hosts; %n is how many it shows.
            *listSaid = tr("The list of saved hosts shows %n host(s); Down goes to the first.", nullptr, rows);
        else
            //: The status line once typing closed the list of saved hosts; %1 is the text in the host field.
            *listSaid = tr("No saved host begins with %1; the list is closed.").arg(text);
        label_infoBox->setText(*listSaid);
        fitHeightToTexts(this);
    });
    // Closed by its close control, Alt+F4 or Ctrl+Q.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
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

void Kestrune::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject, and so close, the window half way through a form.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Kestrune::closeEvent(QCloseEvent *event)
{
    userHostnameWindow.reset();
    configOverwriteWindow.reset();
    aboutWindow.reset();
    includeConfigWindow.reset();
    hostKeyWindow.reset();
    removeConfigWindow.reset();
    QDialog::closeEvent(event);
}

void Kestrune::changeEvent(QEvent *event)
{
    // Coming back to the window, a screen reader hears again what it waits
    // for, or which windows are open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && label_launchState
        && !label_launchState->text().isEmpty())
        label_launchState->announce();
    QDialog::changeEvent(event);
}

HostForm Kestrune::form() const
{
    const auto text
        = [this](const char *objectName) { return findChild<QLineEdit *>(QLatin1String(objectName))->text(); };
    HostForm form;
    form.user = text("lineEdit_user");
    form.hostname = text("lineEdit_hostname");
    form.port = text("lineEdit_port");
    // Optional in the form: without it, no jump host.
    if (const auto *jumpHost = findChild<QLineEdit *>(QStringLiteral("lineEdit_jumpHost")))
        form.jumpHost = jumpHost->text();
    // Optional in the form: without it, no forwards.
    if (const auto *forwards = findChild<QLineEdit *>(QStringLiteral("lineEdit_forwards")))
        form.forwards = forwards->text();
    // Optional in the form: without it, RSA.
    if (const auto *keyType = findChild<QComboBox *>(QStringLiteral("comboBox_keyType")))
        form.keyType = KeyType(qBound(0, keyType->currentIndex(), int(KeyType::Ed25519SecurityKey)));
    return form;
}

void Kestrune::showStatus(const QString &message)
{
    label_infoBox->say(message);
    fitHeightToTexts(this);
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
        connectAction(buttons, &QDialogButtonBox::rejected, [this] { aboutWindow->close(); });
        // Close has the reject role, which no button box makes its default.
        if (QPushButton *close = buttons->button(QDialogButtonBox::Close)) {
            // Qt's own text comes from Qt's translations, which may not be
            // installed: the window would then be English here alone.
            close->setText(tr("&Close"));
            close->setDefault(true);
            close->setFocus();
        }
    }
    aboutWindow->show();
}
