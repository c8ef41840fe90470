// Each window speaks one language: the program's own, where it has a
// translation for the locale (German, French, Spanish), with Qt's standard
// buttons in that same language; English throughout otherwise, byte for byte. Qt reads the locale once, so each
// locale is tried in a process of its own (confirmationtexts).

#include <QtTest>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void confirmationIsInOneLanguage_data();
    void confirmationIsInOneLanguage();
};

void TestLanguages::confirmationIsInOneLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language"); // the LANGUAGE list, or empty
    // The confirmation's title, text, what would change and two buttons, then About's Close,
    // a standard button whose text is the program's own, so that it never depends on Qt's
    // translations being installed.
    QTest::addColumn<QStringList>("texts");

    // The entry holds twelve lines of the user's: ten are named, then how many more.
    QStringList handWritten;
    for (int i = 1; i <= 10; ++i)
        handWritten << QStringLiteral("    ServerAliveInterval %1").arg(i);
    const auto removed = [&handWritten](const char *heading, const char *more) {
        return QStringList { QString::fromUtf8(heading) } + handWritten + QStringList { QString::fromUtf8(more) };
    };
    const QStringList english
        = QStringList { "Kestrune: Replace Host Entry?",
              "A host entry for this alias exists already. Replacing it writes a new entry from the form and removes "
              "everything else in the file, including changes made by hand.",
              "The port is 2201 in the entry now, and would be 22." }
          + removed("Replacing it removes these lines, which the new entry does not hold:", "… and 2 more lines.")
          + QStringList { "&Replace", "&Keep", "&Close" };
    const QStringList german = QStringList { "Kestrune: Host-Eintrag ersetzen?",
        "Für diesen Alias gibt es bereits einen Host-Eintrag. Beim Ersetzen wird ein neuer Eintrag aus dem Formular "
        "geschrieben und alles andere in der Datei entfernt, auch von Hand vorgenommene Änderungen.",
        "Der Port ist im Eintrag bisher 2201 und wäre nach dem Ersetzen 22." }
                               + removed(
                                   "Beim Ersetzen werden folgende Zeilen entfernt, die der neue Eintrag nicht enthält:",
                                   "… und 2 weitere Zeilen.")
                               + QStringList { "&Ersetzen", "&Behalten", "&Schließen" };
    const QStringList french = QStringList { QString::fromUtf8("Kestrune\u00a0: remplacer l'entrée d'hôte\u00a0?"),
        "Une entrée d'hôte existe déjà pour cet alias. Si vous la remplacez, une nouvelle entrée est écrite à partir "
        "du formulaire et tout le reste du fichier est supprimé, y compris les modifications faites à la main.",
        "Le port, actuellement 2201 dans l'entrée, deviendrait 22." }
                               + removed(
                                   "Le remplacement supprime les lignes suivantes, absentes de la nouvelle entrée\u00a0:",
                                   "… et 2 autres lignes.")
                               + QStringList { "&Remplacer", "&Conserver", "&Fermer" };
    const QStringList spanish = QStringList { "Kestrune: ¿reemplazar la entrada de equipo?",
        "Ya existe una entrada de equipo para este alias. Al reemplazarla se escribe una entrada nueva a partir del "
        "formulario y se elimina todo lo demás del archivo, incluidos los cambios hechos a mano.",
        "El puerto, que ahora es 2201 en la entrada, pasaría a ser 22." }
                                + removed("Al reemplazarla se eliminan estas líneas, que la nueva entrada no contiene:",
                                    "… y 2 líneas más.")
                                + QStringList { "&Reemplazar", "&Conservar", "&Cerrar" };
    QTest::newRow("C: English") << "C.UTF-8"
                                << "" << english;
    QTest::newRow("German: German") << "de_DE.UTF-8"
                                    << "" << german;
    QTest::newRow("French: French") << "fr_FR.UTF-8"
                                    << "" << french;
    QTest::newRow("Spanish: Spanish") << "es_ES.UTF-8"
                                      << "" << spanish;
    // Qt has Italian texts of its own, Kestrune has none: no Italian button.
    QTest::newRow("Italian: English, with English buttons") << "it_IT.UTF-8"
                                                            << "" << english;
    QTest::newRow("Italian, then French: French, with French buttons") << "it_IT.UTF-8"
                                                                       << "it:fr" << french;
    QTest::newRow("Japanese, then Italian: English") << "ja_JP.UTF-8"
                                                     << "ja:it" << english;
}

void TestLanguages::confirmationIsInOneLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".ssh/config.d")));
    QFile entry(home.filePath(QStringLiteral(".ssh/config.d/alice-gateway")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    // Another port: the confirmation says so.
    entry.write("Host alice-gateway\n    Hostname gateway\n    User alice\n    Port 2201\n");
    // And twelve lines of the user's own.
    for (int i = 1; i <= 12; ++i)
        entry.write("    ServerAliveInterval " + QByteArray::number(i) + '\n');
    entry.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("LC_ALL"), lang);
    environment.remove(QStringLiteral("LANGUAGE"));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(CONFIRMATIONTEXTS_BINARY), QStringList());
    QVERIFY(probe.waitForFinished(20000));
    QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), texts);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
