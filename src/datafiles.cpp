/*
 * Finds the program's forms and translations, whether it runs from the source tree or installed.
 * formFile picks a form's path by checking where the main form ui/kestrune.ui exists.
 * installTranslations installs Qt's translation first, then the program's own, both for the system
 * locale.
 */
#include "datafiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString dataFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KESTRUNE_DATA_FROM_PROGRAM);
}

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

void install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // load looks for NAME_LANGUAGE files in folder; a translator that finds none is deleted, not
    // installed.
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString formFile(const QString &form)
{
    // This relative path is checked against the working directory, so the source tree's forms win.
    if (QFileInfo::exists(QStringLiteral("ui/kestrune.ui")))
        return form;
    const QString installed = dataFolder() + QLatin1Char('/') + form;
    return QFileInfo::exists(dataFolder() + QStringLiteral("/ui/kestrune.ui")) ? installed : form;
}

void installTranslations(const QString &folder)
{
    install(QStringLiteral("qtbase"), qtTranslationsFolder());
    if (!folder.isEmpty()) {
        install(QStringLiteral("kestrune"), folder);
        return;
    }
    // With no folder given, the translations beside the program are used if that folder exists,
    // else the data folder's.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    install(QStringLiteral("kestrune"),
        QFileInfo(beside).isDir() ? beside : dataFolder() + QStringLiteral("/translations"));
}
