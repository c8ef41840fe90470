#include "core/system/datafiles.h"
#include "gui/kestrune.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QThread>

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

    // At exit Qt hands text of ours on the clipboard to the clipboard manager
    // and waits up to five seconds for it to answer: the clipboard is let go
    // first, so that quitting waits for no other program. A manager keeps
    // what it took when the text was copied.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard->ownsClipboard() && !clipboard->ownsSelection())
            return;
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
        // The X server's word that they are let go, which Qt waits for no
        // more once it has: at most a fifth of a second, with no window left.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    });

    Kestrune dialog;
    if (!dialog.isFormLoaded())
        return 1;
    return app.exec();
}
