#include "core/system/datafiles.h"
#include "gui/kestrune.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

namespace {

// From the icon theme, where the program is installed under a prefix that the
// desktop searches; else the icon installed beside its data folder, or the one
// in data/ of the source tree it runs from. (An SVG icon needs Qt's SVG plugin.)
QIcon programIcon()
{
    const QString name = QStringLiteral("org.kestrune.Kestrune");
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull())
        return themed;
    const QString file = QStringLiteral("/%1.svg").arg(name);
    for (const QString &path :
        { dataFolder() + QStringLiteral("/../icons/hicolor/scalable/apps") + file, QStringLiteral("data") + file }) {
        if (QFileInfo::exists(path))
            return QIcon(path);
    }
    return themed;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrune"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrune.Kestrune"));
    QApplication::setWindowIcon(programIcon());

    // Before any form is loaded, so that the forms come out translated.
    installTranslations();

    Kestrune dialog;
    if (!dialog.isFormLoaded())
        return 1;
    return app.exec();
}
