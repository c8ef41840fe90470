#include "datafiles.h"
#include "kestrune.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrune"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrune.Kestrune"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.kestrune.Kestrune")));

    // Before any form is loaded, so that the forms come out translated.
    installTranslations();

    Kestrune dialog;
    if (!dialog.isFormLoaded())
        return 1;
    return app.exec();
}
