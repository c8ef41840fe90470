#include "gui/kestrunefixture.h"

#include "core/entry/entrycheck.h"
#include "lib/files.h"
#include "lib/hostkeystandins.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <sys/stat.h>

// Copies every form from the current folder's ui folder except missingForm into dir, strips the
// named widgets from widgetsOf, then makes dir the current folder so forms load from the copy; the
// destructor returns to previous.
FormsWithout::FormsWithout(const QString &missingForm, const QStringList &missingWidgets, const QString &widgetsOf)
    : previous(QDir::currentPath())
{
    QDir().mkpath(dir.filePath(QStringLiteral("ui")));
    // The relative "ui" is still resolved against the old current folder here, which is why
    // setCurrent comes only at the end.
    for (const QString &form : QDir(QStringLiteral("ui")).entryList({ QStringLiteral("*.ui") })) {
        if (form != missingForm)
            QFile::copy(QStringLiteral("ui/") + form, dir.filePath(QStringLiteral("ui/") + form));
    }
    if (!missingWidgets.isEmpty()) {
        const QString mainForm = dir.filePath(QStringLiteral("ui/") + widgetsOf);
        QFile file(mainForm);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(mainForm));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // The layout item that holds the widget, which holds no other widget.
        for (const QString &name : missingWidgets) {
            // The name is escaped so it matches literally; DotMatchesEverything lets the lazy .*?
            // run across the form's lines up to the first closing widget tag.
            const QRegularExpression item(
                QStringLiteral("<item[^>]*>\\s*<widget class=\"[A-Za-z]+\" name=\"%1\">.*?</widget>\\s*</item>")
                    .arg(QRegularExpression::escape(name)),
                QRegularExpression::DotMatchesEverythingOption);
            // A name not found aborts the run, so a renamed widget cannot leave the form silently
            // whole.
            if (!text.contains(item))
                qFatal("the form %s has no widget %s", qPrintable(widgetsOf), qPrintable(name));
            text.remove(item);
        }
        // Truncate matters because the edited text is shorter than the file it replaces.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(mainForm));
    }
    QDir::setCurrent(dir.path());
}

FormsWithout::~FormsWithout()
{
    QDir::setCurrent(previous);
}

// Keeps the permission bits, setuid, setgid and sticky, so mode 0100600 yields 0600; a failed stat
// yields mode_t(-1), which no masked mode can equal.
mode_t modeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// Trimming drops the newline, so "1234\n" gives 1234; an unreadable file, or text that is not a
// number, gives 0.
qint64 pidInFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

void KestruneFixture::setUp()
{
    homeDir = std::make_unique<QTemporaryDir>();
    recordDir = std::make_unique<QTemporaryDir>();
    QVERIFY(homeDir->isValid() && recordDir->isValid());
    // PATH is saved before it is changed, so tearDown and useRealPrograms can put it back.
    savedPath = qgetenv("PATH");
    qputenv("HOME", QFile::encodeName(homeDir->path()));
    qputenv("RECORDER_DIR", QFile::encodeName(recordDir->path()));
    // STANDIN_DIR comes first, so its programs shadow any real ones of the same name.
    qputenv("PATH", QByteArray(STANDIN_DIR) + ':' + savedPath);
    // ssh, run by Write Config's check, reads the entries written in this home.
    const QString sshConfig = homeDir->filePath(QStringLiteral("ssh_config"));
    // The include covers every file under the home's .ssh/config.d; openWindow("include")
    // overwrites this file so ssh reads nothing.
    writeFile(QStringLiteral("ssh_config"), "Include " + QFile::encodeName(home()) + "/.ssh/config.d/*\n");
    qputenv("RECORDER_SSH_CONFIG", QFile::encodeName(sshConfig));
    // Cleared so a delay or hold set by one test does not carry into the next.
    qunsetenv("RECORDER_DELAY_MS");
    qunsetenv("RECORDER_HOLD_UNTIL");
    // The program's settings in this home, never in the account's own. The
    // environment stays: the programs it starts keep the settings folder
    // they were given (with-session-bus.sh gives them one of their own).
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, homeDir->filePath(QStringLiteral(".config")));
    // Built only after the environment and settings path are set, so the window's constructor
    // already sees them.
    window = std::make_unique<Kestrune>();
    QVERIFY(window->isFormLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void KestruneFixture::reopenWindow()
{
    // The old window is destroyed before the new one is built, so two main windows never exist
    // together.
    window.reset();
    window = std::make_unique<Kestrune>();
    QVERIFY(window->isFormLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void KestruneFixture::tearDown()
{
    // The window goes first, while HOME and PATH still point at the temporary folders; the folders
    // are deleted last, with everything in them.
    window.reset();
    unsetHostKeyStandinVariables();
    qputenv("PATH", savedPath);
    recordDir.reset();
    homeDir.reset();
}

QLineEdit *KestruneFixture::lineEdit(const char *objectName) const
{
    // Aborting here, rather than returning null, names the missing object instead of crashing
    // later on a null pointer.
    auto *edit = window->findChild<QLineEdit *>(QLatin1String(objectName));
    if (!edit)
        qFatal("the main form has no line edit %s", objectName);
    return edit;
}

QPushButton *KestruneFixture::button(const char *objectName) const
{
    auto *found = window->findChild<QPushButton *>(QLatin1String(objectName));
    if (!found)
        qFatal("the main form has no button %s", objectName);
    return found;
}

QCheckBox *KestruneFixture::keyBox() const
{
    return window->findChild<QCheckBox *>(QStringLiteral("checkBox_addKeyToConfig"));
}

QString KestruneFixture::status() const
{
    return window->findChild<QLabel *>(QStringLiteral("label_infoBox"))->text();
}

void KestruneFixture::useRealPrograms()
{
    // Real programs run from now on, and ssh no longer gets the fixture's ssh_config through
    // RECORDER_SSH_CONFIG.
    qputenv("PATH", savedPath);
    qunsetenv("RECORDER_SSH_CONFIG");
}

void KestruneFixture::fill(const QString &user, const QString &hostname, const QString &port)
{
    // Set as a paste would set them: typed keys would open the host field's
    // list of saved entries, which the tests of that list type for.
    for (const auto &[name, text] : { std::pair { "lineEdit_user", user }, std::pair { "lineEdit_hostname", hostname },
             std::pair { "lineEdit_port", port } }) {
        QLineEdit *edit = lineEdit(name);
        edit->setText(text);
        // Catches an edit that changes the text it is given, so a test never runs on values it did
        // not ask for.
        if (edit->text() != text)
            qFatal("could not set the text of %s", name);
    }
}

void KestruneFixture::click(const char *buttonObjectName) const
{
    // Every click waits, so the test sees the state after any launch or entry check that the click
    // started.
    QTest::mouseClick(button(buttonObjectName), Qt::LeftButton);
    waitUntilIdle();
}

void KestruneFixture::waitUntilIdle() const
{
    // A launch disables the window until its program ends, and the entry
    // check gives its verdict once ssh has answered.
    QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 30000);
    const auto *check = window->findChild<EntryCheck *>();
    QVERIFY(check);
    // The timeouts are 30 s for the window to be enabled again and 10 s for the check to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!check->isRunning(), 10000);
}

void KestruneFixture::closeLaunch(int index) const
{
    // The name is the launch index padded to three digits, so index 7 gives 007.close; only the
    // file's existence matters, and nothing is written to it.
    QFile close(recordDir->filePath(QStringLiteral("%1.close").arg(index, 3, 10, QLatin1Char('0'))));
    QVERIFY(close.open(QIODevice::WriteOnly));
}

QList<Launch> KestruneFixture::launches() const
{
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto words = [](const QByteArray &data) {
        QStringList list;
        // Splitting "ssh\0-p\0" gives "ssh", "-p" and an empty tail, which removeLast drops; empty
        // data gives one empty part and so an empty list.
        QList<QByteArray> parts = data.split('\0');
        parts.removeLast(); // each word ends with NUL
        for (const QByteArray &part : parts)
            list << QString::fromUtf8(part);
        return list;
    };
    QList<Launch> found;
    const QDir dir(recordDir->path());
    // Sorting by name puts the zero-padded indices in launch order; chopped(5) strips ".argv".
    for (const QString &name : dir.entryList({ QStringLiteral("*.argv") }, QDir::Files, QDir::Name)) {
        const QString base = dir.filePath(name.chopped(5));
        Launch launch;
        launch.argv = words(read(base + QStringLiteral(".argv")));
        launch.inner = words(read(base + QStringLiteral(".inner")));
        // A missing record file reads as empty, so a launch without it gets an empty list or
        // string instead of failing.
        launch.innerError = QString::fromUtf8(read(base + QStringLiteral(".inner-error")));
        launch.ran = words(read(base + QStringLiteral(".ran")));
        launch.execError = QString::fromUtf8(read(base + QStringLiteral(".exec-error")));
        launch.stdinState = QString::fromUtf8(read(base + QStringLiteral(".stdin")));
        launch.finished = QFileInfo::exists(base + QStringLiteral(".done"));
        found << launch;
    }
    return found;
}

QList<QWidget *> KestruneFixture::dialogsWith(const char *childObjectName) const
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Hidden dialogs that still exist are included; the main window and top-level widgets that
        // are not dialogs are left out.
        if (widget != window.get() && qobject_cast<QDialog *>(widget)
            && widget->findChild<QWidget *>(QLatin1String(childObjectName)))
            found << widget;
    }
    return found;
}

QList<QWidget *> KestruneFixture::openDialogsWith(const char *childObjectName) const
{
    QList<QWidget *> open;
    for (QWidget *widget : dialogsWith(childObjectName)) {
        if (widget->isVisible())
            open << widget;
    }
    return open;
}

QWidget *KestruneFixture::openWindow(const QString &which)
{
    // Gives null when no match is open or more than one is, so a test catches both cases.
    const auto only = [](const QList<QWidget *> &windows) { return windows.size() == 1 ? windows.first() : nullptr; };
    if (which == QLatin1String("main"))
        return window.get();
    if (which == QLatin1String("notice")) {
        // Empty fields make Connect show the notice instead of launching.
        fill(QString(), QString(), QString());
        click("pushButton_connectSsh");
        return only(openDialogsWith("pushButton_userHostname"));
    }
    if (which == QLatin1String("confirmation")) {
        // An existing entry file is what makes Write Config ask before it replaces the entry.
        writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), "Host alice-gateway\n");
        fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
        click("pushButton_writeConfig");
        return only(openDialogsWith("buttonBox_configWindow"));
    }
    if (which == QLatin1String("about")) {
        click("pushButton_about");
        return only(openDialogsWith("label_version"));
    }
    if (which == QLatin1String("hostkey")) {
        useHostKeyStandins("ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIHVJ5X7N9LBwTb85VNmJx42IdvyE9BhWUBmMonpK/Gz8\n");
        fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
        click("pushButton_hostKey");
        waitForHostKeyVerdict();
        return only(openDialogsWith("buttonBox_hostKey"));
    }
    if (which == QLatin1String("remove")) {
        // An entry with a hand-written line and a key pair, whose boxes
        // are then enabled.
        writeFile(QStringLiteral(".ssh/config.d/alice-gateway"), "Host alice-gateway\n    ForwardAgent yes\n");
        writeFile(QStringLiteral(".ssh/alice-gateway"), "private\n");
        fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
        click("pushButton_removeConfig");
        return only(openDialogsWith("buttonBox_remove"));
    }
    if (which == QLatin1String("include")) {
        // ssh reads no entry: with this home not the account's, the dialog
        // says that ssh reads the configuration of another home.
        writeFile(QStringLiteral("ssh_config"), "# nothing\n");
        fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
        click("pushButton_writeConfig");
        return only(openDialogsWith("buttonBox_includeWindow"));
    }
    // Any name not in windowNames aborts the run.
    qFatal("no such window: %s", qPrintable(which));
}

QStringList KestruneFixture::windowNames()
{
    return { "main", "notice", "confirmation", "about", "include", "hostkey", "remove" };
}

void KestruneFixture::addWindowRows()
{
    QTest::addColumn<QString>("window");
    // One data row per name, named after it, so a test using addWindowRows runs once for each
    // window openWindow knows.
    for (const QString &name : windowNames())
        QTest::newRow(qPrintable(name)) << name;
}

void KestruneFixture::useHostKeyStandins(const QByteArray &offers)
{
    const QString records = homeDir->filePath(QStringLiteral("hostkey-records"));
    QDir().mkpath(records);
    writeFile(QStringLiteral("hostkey-offers"), offers);
    qputenv("HOSTKEY_RECORD_DIR", QFile::encodeName(records));
    qputenv("HOSTKEY_OFFERS", QFile::encodeName(homeDir->filePath(QStringLiteral("hostkey-offers"))));
    qputenv("PATH", QByteArray(HOSTKEY_STANDIN_DIR) + ':' + QByteArray(STANDIN_DIR) + ':' + savedPath);
}

QList<QStringList> KestruneFixture::hostKeyCalls() const
{
    return argvRecords(homeDir->filePath(QStringLiteral("hostkey-records")));
}

QWidget *KestruneFixture::hostKeyDialog() const
{
    const QList<QWidget *> open = openDialogsWith("buttonBox_hostKey");
    return open.size() == 1 ? open.first() : nullptr;
}

QString KestruneFixture::waitForHostKeyVerdict() const
{
    QWidget *dialog = hostKeyDialog();
    // Without exactly one open host-key dialog there is no verdict to wait for, so it returns an
    // empty string.
    if (!dialog)
        return QString();
    auto *verdict = dialog->findChild<QLabel *>(QStringLiteral("label_hostKeyVerdict"));
    // The text is translated as the dialog translates it, so the comparison holds under any
    // locale.
    const QString asking = QCoreApplication::translate("HostKeyDialog", "Asking the host for its key…");
    QElapsedTimer waited;
    waited.start();
    // Polls every 10 ms for up to 20 s; after the timeout it returns whatever the label shows,
    // even the asking text.
    while ((verdict->text() == asking || verdict->text().isEmpty()) && waited.elapsed() < 20000)
        QTest::qWait(10);
    return verdict->text();
}

void KestruneFixture::verifyMnemonics(const QString &name)
{
    QWidget *shown = openWindow(name);
    QVERIFY(shown);
    verifyMnemonicsIn(shown);
}

void KestruneFixture::verifyMnemonicsIn(QWidget *shown)
{
    // Problems are collected rather than failed on one by one, so a single failure lists them all.
    QStringList problems;
    QMap<QString, QString> owners; // mnemonic key, the control's text
    const auto take = [&](const QString &text) {
        // The key comes from the ampersand, so "&Save" gives Alt+S; text with no mnemonic gives an
        // empty key and is skipped.
        const QString key = QKeySequence::mnemonic(text).toString();
        if (key.isEmpty())
            return;
        if (owners.contains(key))
            problems << QStringLiteral("\"%1\" and \"%2\" share %3").arg(owners.value(key), text, key);
        // insert overwrites, so a third control with the same key is compared against the latest
        // owner.
        owners.insert(key, text);
    };
    for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
        // Only visible buttons count, while labels count only when they have a buddy.
        if (button->isVisible())
            take(button->text());
    }
    const QList<QLabel *> labels = shown->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy())
            take(label->text());
    }
    // Every line edit, visible or not, needs a buddy label that has a mnemonic.
    for (QLineEdit *edit : shown->findChildren<QLineEdit *>()) {
        const auto buddy = std::find_if(labels.begin(), labels.end(), [&](QLabel *l) { return l->buddy() == edit; });
        if (buddy == labels.end())
            problems << edit->objectName() + QStringLiteral(" has no label");
        else if (QKeySequence::mnemonic((*buddy)->text()).isEmpty())
            problems << QStringLiteral("the label \"%1\" has no mnemonic").arg((*buddy)->text());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
}

void KestruneFixture::writeFile(const QString &relativeToHome, const QByteArray &content) const
{
    const QString path = homePath(relativeToHome);
    // Missing parent folders are created first; a short write counts as failure and aborts the
    // run.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray KestruneFixture::readFile(const QString &relativeToHome) const
{
    QFile file(homePath(relativeToHome));
    // A missing file and an empty one both give empty data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
