// Drives the host key dialog of the real main window, on the real ssh and
// ssh-keygen, for the roads: fills the form, clicks Verify Host Key, waits for
// the verdict, pastes each text given and says whether Trust This Key is
// enabled, and with --trust clicks it and waits for the new verdict. It prints
// what the dialog and the status line say, one "what: text" line each, with
// the lines of a label joined by " | ".
//
// Usage: hostkeydriver USER HOST PORT JUMP [--paste TEXT]... [--trust]
// (run in a folder with the forms in ui/). Exits 0; 2 where no verdict came
// within a minute, 3 where --trust found Trust This Key disabled.

#include "core/system/datafiles.h"
#include "gui/kestrune.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

void say(const char *what, const QString &text)
{
    std::printf("%s: %s\n", what, qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1String(" | "))));
    std::fflush(stdout);
}

QDialog *hostKeyDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->findChild<QLineEdit *>(QStringLiteral("lineEdit_verifiedFingerprint")))
            return qobject_cast<QDialog *>(window);
    }
    return nullptr;
}

QString labelText(QDialog *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

QPushButton *trustButton(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_hostKey"));
    for (QAbstractButton *button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// Waits for a verdict other than the one asking, and prints the dialog.
bool waitForVerdict(QDialog *dialog, const QString &asking)
{
    QElapsedTimer waited;
    waited.start();
    while (labelText(dialog, "label_hostKeyVerdict") == asking || labelText(dialog, "label_hostKeyVerdict").isEmpty()) {
        if (waited.elapsed() > 60000)
            return false;
        QTest::qWait(50);
    }
    say("seconds", QString::number(waited.elapsed() / 1000.0, 'f', 1));
    say("name", labelText(dialog, "label_hostKeyName"));
    say("known", labelText(dialog, "label_knownKeys"));
    say("offered", labelText(dialog, "label_offeredKeys"));
    say("verdict", labelText(dialog, "label_hostKeyVerdict"));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    installTranslations();
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: hostkeydriver USER HOST PORT JUMP [--paste TEXT]... [--trust]\n");
        return 1;
    }
    Kestrune window;
    window.show();
    const char *fields[] = { "lineEdit_user", "lineEdit_hostname", "lineEdit_port", "lineEdit_jumpHost" };
    for (int i = 0; i < 4; ++i)
        window.findChild<QLineEdit *>(QLatin1String(fields[i]))->setText(arguments.at(i));
    window.findChild<QPushButton *>(QStringLiteral("pushButton_hostKey"))->click();
    QDialog *dialog = hostKeyDialog();
    if (!dialog) {
        say("status", window.findChild<QLabel *>(QStringLiteral("label_infoBox"))->text());
        return 2;
    }
    const QString asking = labelText(dialog, "label_hostKeyVerdict");
    say("asking", asking);
    if (!waitForVerdict(dialog, asking))
        return 2;
    auto *pasted = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_verifiedFingerprint"));
    bool trust = false;
    for (int i = 4; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--paste") && i + 1 < arguments.size()) {
            pasted->setText(arguments.at(++i));
            say("pasted", pasted->text());
            say("trust", trustButton(dialog)->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
            say("match", labelText(dialog, "label_fingerprintMatch"));
        } else if (arguments.at(i) == QLatin1String("--trust")) {
            trust = true;
        }
    }
    if (!trust)
        return 0;
    if (!trustButton(dialog)->isEnabled())
        return 3;
    // The status before the click: a save may end within it.
    auto *status = window.findChild<QLabel *>(QStringLiteral("label_infoBox"));
    const QString before = status->text();
    trustButton(dialog)->click();
    QElapsedTimer waited;
    waited.start();
    while (status->text() == before && waited.elapsed() < 60000)
        QTest::qWait(50);
    say("status", status->text());
    if (!waitForVerdict(dialog, asking))
        return 2;
    return 0;
}
