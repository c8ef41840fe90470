// Start-up as the program does it, up to the main window shown and its first
// events handled, then exit: for timing the whole start of a process with and
// without loading translations (see startup.sh).
//
// Usage: bench_startup [--no-translations]   (run in the source folder)
#include "core/system/datafiles.h"
#include "gui/kestrune.h"

#include <QApplication>
#include <QTimer>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!(argc > 1 && std::strcmp(argv[1], "--no-translations") == 0))
        installTranslations();
    Kestrune dialog;
    if (!dialog.isFormLoaded())
        return 1;
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
