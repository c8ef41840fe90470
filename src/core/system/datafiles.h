#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// Where the program finds its forms and translations. Run from the source
// tree, the forms are in ui/ of the working directory and the translations in
// translations/ beside the program. Installed, both are in the program's data
// folder, whose place beside the program is fixed when it is built; forms in
// ui/ of the working directory still come first.

// The program's data folder when it is installed: share/kestrune beside
// the program's bin/, whatever the prefix.
QString dataFolder();

// The path to open for a form given as "ui/NAME.ui": that path itself when the
// working directory has the main form ui/kestrune.ui (or the data folder has
// none), else the form in the data folder.
QString formFile(const QString &form);

// Loads the program's translation for the locale, where it has one, and then
// Qt's own translation for that same language; with no translation of the
// program, every text stays English, with the English plural forms. Forms loaded afterwards come out
// translated. An empty folder means the program's own places: beside the
// program, then its data folder. Returns the translators installed, owned by
// the application; deleting one uninstalls it.
QList<QTranslator *> installTranslations(const QString &folder = QString(), const QLocale &locale = QLocale());
