#include "core/system/datafiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString qtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

// Loads and installs the translation NAME for the locale from folder, where it exists.
QTranslator *install(const QString &name, const QLocale &locale, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

QString dataFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" KESTRUNE_DATA_FROM_PROGRAM);
}

QString formFile(const QString &form)
{
    if (QFileInfo::exists(QStringLiteral("ui/kestrune.ui")))
        return form;
    const QString installed = dataFolder() + QLatin1Char('/') + form;
    return QFileInfo::exists(dataFolder() + QStringLiteral("/ui/kestrune.ui")) ? installed : form;
}

QList<QTranslator *> installTranslations(const QString &folder, const QLocale &locale)
{
    QString own = folder;
    if (own.isEmpty()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        own = QFileInfo(beside).isDir() ? beside : dataFolder() + QStringLiteral("/translations");
    }
    // Qt's own texts (the standard buttons) follow the language that the
    // program's translation is in, and only that one: a window in one
    // language, never English text with French buttons.
    QList<QTranslator *> installed;
    QTranslator *program = install(QStringLiteral("kestrune"), locale, own);
    if (!program) {
        // English, where the source texts need only their plural forms
        // ("1 more line", "2 more lines"), which the English catalogue holds.
        if (QTranslator *english = install(QStringLiteral("kestrune"), QLocale(QLocale::English), own))
            installed << english;
        return installed;
    }
    installed << program;
    if (QTranslator *qt = install(QStringLiteral("qtbase"), QLocale(program->language()), qtTranslationsFolder()))
        installed << qt;
    return installed;
}
