// Opens the confirmation to replace an entry, as a user would, and prints its
// title, its text, what would change and its two buttons, then the About dialog's Close button,
// a standard button, one to a line: for tests that run it under one locale
// after another (the locale is read once, at start-up).
//
// Usage: confirmationtexts   (in the source folder, with HOME set to a
// folder that holds .ssh/config.d/alice-gateway; the form's port is 22)
#include "core/system/datafiles.h"
#include "gui/kestrune.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslations(QStringLiteral(KESTRUNE_QM_DIR));
    Kestrune dialog;
    if (!dialog.isFormLoaded())
        return 1;
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_user"))->setText(QStringLiteral("alice"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_hostname"))->setText(QStringLiteral("gateway"));
    dialog.findChild<QPushButton *>(QStringLiteral("pushButton_writeConfig"))->click();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *buttons = window->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_configWindow"));
        if (!buttons || !window->isVisible())
            continue;
        const QString texts[]
            = { window->windowTitle(), window->findChild<QLabel *>(QStringLiteral("label_configWindow"))->text(),
                  window->findChild<QLabel *>(QStringLiteral("label_configChanges"))->text(),
                  buttons->button(QDialogButtonBox::Ok)->text(), buttons->button(QDialogButtonBox::Cancel)->text() };
        for (const QString &text : texts)
            std::printf("%s\n", qPrintable(text));
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_about"))->click();
        for (QWidget *about : QApplication::topLevelWidgets()) {
            if (auto *close = about->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_about"))) {
                std::printf("%s\n", qPrintable(close->button(QDialogButtonBox::Close)->text()));
                return 0;
            }
        }
        std::fprintf(stderr, "confirmationtexts: no About dialog opened\n");
        return 1;
    }
    std::fprintf(stderr, "confirmationtexts: no confirmation opened\n");
    return 1;
}
