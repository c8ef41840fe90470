// The program in each of its languages, one after another in this process:
// every window speaks that language alone, Qt's own buttons included, has
// unique mnemonics, needs at most 1.2 times the width it needs in English and
// cuts no text off; the texts that matter read as their translations; and
// terminal titles and commands stay exactly as they are in every language.

#include "gui/kestrunefixture.h"
#include "gui/statuslabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QtTest>

namespace {

// Runs every check once for each language listed here, against an English baseline that
// initTestCase records for every fixture window before any translator is installed. shownTexts
// turns a window into a map from object name and property to shown text. That map is the baseline,
// and each translated window is compared with it, first by key set and then value by value.
// useLanguage installs the translators and then sets up the fixture, while cleanup tears both down
// again, so every data row starts from a fresh fixture with one language's translators at most.
// The other tests check single strings, status lines and launch arguments instead of whole
// windows.
const char *const languages[] = { "de", "fr", "es" };

// The texts a window shows, by the widget's object name and the property: a
// standard button of a button box by the box's name and the button.
QMap<QString, QString> shownTexts(QWidget *window)
{
    // A QMap keeps its keys sorted, so two windows' key lists compare equal whenever they hold the
    // same names, whatever order findChildren returns the widgets in.
    QMap<QString, QString> texts;
    const auto add = [&](const QString &key, const QString &text) {
        // Empty texts add no key, so a widget without a tooltip contributes only its text entry,
        // and a translation that empties a text changes the key set.
        if (!text.isEmpty())
            texts.insert(key, text);
    };
    // Window titles share this fixed key, which the data rows below use as "window.title".
    add(QStringLiteral("window.title"), window->windowTitle());
    // findChildren searches recursively, so widgets nested in group boxes and layouts are
    // included.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo judges against the window, not the screen, so a widget the program hides is
        // skipped, while one in a window not yet exposed still counts.
        if (!widget->isVisibleTo(window))
            continue;
        QString name = widget->objectName();
        // A standard button has no object name of its own, so it is keyed by its box's name and
        // its QDialogButtonBox::StandardButton value. Close (0x00200000) in buttonBox_about, for
        // example, gives "buttonBox_about:2097152". A button added by the program that is not a
        // standard one gives 0, as in "buttonBox_hostKey:0".
        auto *box = qobject_cast<QDialogButtonBox *>(widget->parentWidget());
        auto *button = qobject_cast<QPushButton *>(widget);
        if (box && button)
            name = box->objectName() + QLatin1Char(':') + QString::number(box->standardButton(button));
        // Unnamed widgets and Qt's internal "qt_" children have no stable key to compare across
        // languages, so they are left out.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // The tooltip is recorded for every named widget, in addition to the one property chosen
        // below.
        add(name + QStringLiteral(".toolTip"), widget->toolTip());
        // QLabel is tried before QAbstractButton, which covers both push buttons and check boxes.
        // Each widget therefore adds at most one text property besides its tooltip.
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(name + QStringLiteral(".text"), label->text());
        else if (auto *clickable = qobject_cast<QAbstractButton *>(widget))
            add(name + QStringLiteral(".text"), clickable->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(name + QStringLiteral(".title"), group->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(name + QStringLiteral(".placeholderText"), edit->placeholderText());
    }
    // A path, and the program's name: the same in every language.
    texts.remove(QStringLiteral("label_configFile.text"));
    // These are removed after the loop, whether or not the widgets were visible, so they are
    // absent from both the baseline and every translated map.
    texts.remove(QStringLiteral("label_name.text"));
    return texts;
}

// The texts that a language spells as English does.
QStringList sameAsEnglish(const QString &language)
{
    // The forwards' placeholder is ssh's own syntax, in every language.
    QStringList same { QStringLiteral("Kestrune"), QStringLiteral("-L 5432:localhost:5432 -D 1080") };
    // Each language lists only the strings it really spells as English does; Spanish adds none
    // beyond the two shared ones. "Version " KESTRUNE_VERSION is joined at compile time, so the
    // macro must expand to a string literal.
    if (language == QLatin1String("de"))
        same << QStringLiteral("&Host:") << QStringLiteral("&Port:") << QStringLiteral("OK")
             << QStringLiteral("Version " KESTRUNE_VERSION);
    if (language == QLatin1String("fr"))
        same << QStringLiteral("Session") << QStringLiteral("OK") << QStringLiteral("Version " KESTRUNE_VERSION);
    return same;
}

// One window's English baseline: its shown texts and the width of its minimum size hint.
struct English {
    QMap<QString, QString> texts;
    // english.value() returns this default for an unknown window: an empty map and width 0.
    int width = 0;
};

} // namespace

// QtTest runs initTestCase once before everything else, then each test function once per data row,
// calling cleanup after each of those runs.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowsAreInOneLanguage_data();
    void windowsAreInOneLanguage();
    void textsReadAsTranslated_data();
    void textsReadAsTranslated();
    void statusMessagesAreTranslated_data();
    void statusMessagesAreTranslated();
    void statusLinesNameWhatWasNotDone_data();
    void statusLinesNameWhatWasNotDone();
    void terminalTitlesAndCommandsStayAsTheyAre_data();
    void terminalTitlesAndCommandsStayAsTheyAre();

private:
    // The program's windows made from now on speak this language.
    void useLanguage(const QString &language);

    // Shared by all test functions; set up and torn down around each window or data row.
    KestruneFixture fixture;
    // Owned here: useLanguage fills this list and cleanup deletes its contents.
    QList<QTranslator *> translators;
    // Filled once by initTestCase and only read afterwards.
    QMap<QString, English> english; // by window
};

void TestTranslations::initTestCase()
{
    // The default QLocale follows the environment. Under C no translation applies, so the baseline
    // is untranslated text, and every test chooses its language explicitly.
    QVERIFY2(QLocale().language() == QLocale::C, "run this test under LANG=C.UTF-8: it chooses each language itself");
    for (const QString &window : KestruneFixture::windowNames()) {
        // A fresh fixture for each window keeps one window's state from leaking into the next
        // window's baseline.
        fixture.setUp();
        QWidget *shown = fixture.openWindow(window);
        QVERIFY2(shown, qPrintable(window));
        // The English minimum width recorded here is the base for the 1.2 rule checked later.
        english[window] = { shownTexts(shown), shown->minimumSizeHint().width() };
        fixture.tearDown();
    }
}

void TestTranslations::cleanup()
{
    // The fixture's windows are torn down before the translators go. Deleting a QTranslator
    // removes it from the application, so the next row starts untranslated.
    fixture.tearDown();
    qDeleteAll(translators);
    translators.clear();
}

void TestTranslations::useLanguage(const QString &language)
{
    translators = installTranslations(QStringLiteral(KESTRUNE_QM_DIR), QLocale(language));
    // Exactly two translators are expected: the program's own and Qt's, which covers the standard
    // button texts.
    QVERIFY2(translators.size() == 2, "the program's translation and Qt's own");
    // The fixture is set up only after the translators are installed, so the widgets it builds
    // already read translated strings.
    fixture.setUp();
}

void TestTranslations::windowsAreInOneLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    // One row for each language and window pair, named like "de, main".
    for (const char *language : languages) {
        for (const QString &window : KestruneFixture::windowNames())
            QTest::addRow("%s, %s", language, qPrintable(window)) << language << window;
    }
}

void TestTranslations::windowsAreInOneLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    useLanguage(language);
    QWidget *shown = fixture.openWindow(window);
    QVERIFY(shown);
    // Waiting for exposure and then processing pending events lets layouts settle, so the sizes
    // measured below are the ones the window opens with.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCoreApplication::processEvents();

    // Each text is this language's, Qt's standard buttons too.
    QStringList problems;
    const QMap<QString, QString> texts = shownTexts(shown);
    const English &reference = english.value(window);
    // Comparing keys first catches texts that vanished or appeared in translation before any value
    // is checked.
    QCOMPARE(texts.keys(), reference.texts.keys());
    for (auto text = texts.constBegin(); text != texts.constEnd(); ++text) {
        // A value equal to the English one counts as untranslated unless the language lists it as
        // spelled the same. German "&Host:", for example, passes.
        if (text.value() == reference.texts.value(text.key()) && !sameAsEnglish(language).contains(text.value()))
            problems << QStringLiteral("%1 is English: \"%2\"").arg(text.key(), text.value());
    }

    // Nothing is cut off at the size the window opens with.
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(shown))
            continue;
        const QString name = widget->objectName();
        // A StatusLabel reports its own elision, so it is tested before the general QLabel cases.
        if (auto *status = qobject_cast<StatusLabel *>(widget)) {
            if (status->isElided())
                problems << name + QStringLiteral(" is elided");
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && label->wordWrap()) {
            // A wrapped label is too short when its height is below what its current width
            // requires. A label 40 px high that needs 60 px is reported as "is 40 high, needs 60".
            if (label->height() < label->heightForWidth(label->width()))
                problems << QStringLiteral("%1 is %2 high, needs %3")
                                .arg(name)
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()));
        } else if (auto *box = qobject_cast<QGroupBox *>(widget); box && !box->title().isEmpty()) {
            // The room the style gives the whole title lies inside the box as
            // it opens: the style cuts the title at the box's edge.
            QStyleOptionGroupBox option;
            // The option is filled as the style fills it for painting, so subControlRect returns
            // the rectangle the title is really drawn in.
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect room
                = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            // Either condition reports the box. A title rectangle ending at x=310 in a 300 px wide
            // box, whose rect().right() is 299, is one example.
            if (room.right() > box->rect().right() || box->width() < box->minimumSizeHint().width())
                problems << QStringLiteral("%1's title ends at %2 px, the box at %3")
                                .arg(name)
                                .arg(room.right())
                                .arg(box->rect().right());
        } else if (label || qobject_cast<QAbstractButton *>(widget)) {
            // For a plain label or any button, being narrower than the minimum size hint means its
            // text is cut.
            if (widget->width() < widget->minimumSizeHint().width())
                problems << QStringLiteral("%1 is %2 wide, needs %3")
                                .arg(name)
                                .arg(widget->width())
                                .arg(widget->minimumSizeHint().width());
        }
    }
    // All problems are collected before this single check, so one failing run lists every cut or
    // untranslated text at once.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));

    const int width = shown->minimumSizeHint().width();
    // The ratio is logged before the check, so it appears even for windows that pass.
    qInfo("%s: %d px wide against %d px in English (%.2f times)", qPrintable(window), width, reference.width,
        double(width) / reference.width);
    // Integer arithmetic multiplies before dividing, so the fraction is not lost. A 500 px English
    // window allows 600 px, and a 333 px one allows 399 px, because 399.6 rounds down.
    QVERIFY2(width <= reference.width * 6 / 5,
        qPrintable(QStringLiteral("needs %1 px, English %2 px").arg(width).arg(reference.width)));
    // Mnemonics are checked only after the text and width checks have passed, since a failed
    // QVERIFY2 returns from the test.
    fixture.verifyMnemonicsIn(shown);
}

void TestTranslations::textsReadAsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("key"); // as shownTexts() names it
    QTest::addColumn<QString>("text");
    const struct {
        const char *window;
        const char *key;
        const char *de;
        const char *fr; // with U+00A0 before ":" "?" "!" and inside « »
        const char *es;
    } rows[] = {
        { "main", "label_user.text", "Ben&utzer:", "&Utilisateur\u00a0:", "&Usuario:" },
        { "main", "lineEdit_hostname.toolTip", "Der entfernte Host: ein Name oder eine Adresse",
            "L'hôte distant\u00a0: un nom ou une adresse", "El equipo remoto: un nombre o una dirección" },
        { "main", "label_hostname.text", "&Host:", "&Hôte\u00a0:", "&Equipo:" },
        { "main", "checkBox_addKeyToConfig.text", "Schlüssel im &Eintrag angeben", "Indiquer la clé dans l'&entrée",
            "&Indicar la clave en la entrada" },
        { "main", "checkBox_addKeyToConfig.toolTip",
            "Wenn aktiviert, fügt „Schreiben“ dem Eintrag IdentityFile ~/.ssh/BENUTZER-HOST hinzu, sofern dieser "
            "Schlüssel existiert",
            "Si la case est cochée, «\u00a0Écrire\u00a0» ajoute IdentityFile ~/.ssh/UTILISATEUR-HÔTE à l'entrée, à "
            "condition que cette clé existe",
            "Si está activada, «Escribir» añade IdentityFile ~/.ssh/USUARIO-EQUIPO a la entrada, si esa clave existe" },
        { "main", "pushButton_connectSsh.text", "&Verbinden", "Se &connecter", "&Conectar" },
        { "main", "pushButton_generateKey.text", "Schlüssel er&zeugen", "&Générer la clé", "&Generar clave" },
        { "main", "groupBox_entry.title", "Host-Eintrag ~/.ssh/config.d/BENUTZER-HOST",
            "Entrée d'hôte ~/.ssh/config.d/UTILISATEUR-HÔTE", "Entrada ~/.ssh/config.d/USUARIO-EQUIPO" },
        { "main", "pushButton_writeConfig.text", "Sch&reiben", "Éc&rire", "Esc&ribir" },
        { "main", "pushButton_testConfig.text", "Teste&n", "Te&ster", "Pr&obar" },
        { "main", "pushButton_viewConfig.text", "&Anzeigen", "&Afficher", "&Mostrar" },
        { "main", "pushButton_editConfig.text", "&Bearbeiten", "Mo&difier", "E&ditar" },
        { "main", "pushButton_removeConfig.text", "Lös&chen", "E&nlever", "&Quitar" },
        { "remove", "checkBox_removeKeyPair.text", "Auch das &Schlüsselpaar", "Aussi la &paire de clés",
            "También el par de cla&ves" },
        { "remove", "checkBox_removeHostKeys.text", "Auch die bekannten Schlüssel des &Hosts",
            "Aussi les clés connues de l'&hôte", "También las claves conocidas del &equipo" },
        { "main", "pushButton_about.text", "Über &Kestrune", "À propos de &Kestrune", "Acerca de &Kestrune" },
        { "main", "label_forwards.text", "&Weiterleitungen:", "Redirecti&ons\u00a0:", "Reen&víos:" },
        { "main", "pushButton_openTunnel.text", "Tunnel &öffnen", "Ouvrir &le tunnel", "&Abrir túnel" },
        { "main", "checkBox_keepFormUsable.text", "Formular bei offenen Terminals bedienbar &lassen",
            "Garder le &formulaire utilisable quand des terminaux sont ouverts",
            "Mantener el &formulario utilizable con terminales abiertos" },
        { "main", "checkBox_keepFormUsable.toolTip",
            "Damit lassen sich weitere Sitzungen und Aktionen starten, während die von Kestrune geöffneten "
            "Terminals und der Editor offen bleiben.",
            "Permet de lancer d'autres sessions et actions tant que les terminaux et l'éditeur lancés par "
            "Kestrune sont ouverts.",
            "Permite iniciar más sesiones y acciones mientras siguen abiertos los terminales y el editor que abrió "
            "Kestrune." },
        { "main", "label_infoBox.text", "Geben Sie Benutzer, Host und Port ein und wählen Sie dann eine Aktion.",
            "Indiquez l'utilisateur, l'hôte et le port, puis choisissez une action.",
            "Indique el usuario, el equipo y el puerto; luego elija una acción." },
        { "notice", "window.title", "Kestrune: Formular prüfen", "Kestrune\u00a0: vérifier le formulaire",
            "Kestrune: revise el formulario" },
        { "notice", "label_userHostnameProblems.text",
            "Das Feld „Benutzer“ ist leer.\nDas Feld „Host“ ist leer.\nDas Feld „Port“ ist leer.",
            "Le champ «\u00a0Utilisateur\u00a0» est vide.\nLe champ «\u00a0Hôte\u00a0» est vide.\nLe champ "
            "«\u00a0Port\u00a0» est vide.",
            "El campo «Usuario» está vacío.\nEl campo «Equipo» está vacío.\nEl campo «Puerto» está vacío." },
        { "confirmation", "window.title", "Kestrune: Host-Eintrag ersetzen?",
            "Kestrune\u00a0: remplacer l'entrée d'hôte\u00a0?", "Kestrune: ¿reemplazar la entrada de equipo?" },
        { "confirmation", "label_configWindow.text",
            "Für diesen Alias gibt es bereits einen Host-Eintrag. Beim Ersetzen wird ein neuer Eintrag aus dem "
            "Formular geschrieben und alles andere in der Datei entfernt, auch von Hand vorgenommene Änderungen.",
            "Une entrée d'hôte existe déjà pour cet alias. Si vous la remplacez, une nouvelle entrée est écrite à "
            "partir "
            "du formulaire et tout le reste du fichier est supprimé, y compris les modifications faites à la main.",
            "Ya existe una entrada de equipo para este alias. Al reemplazarla se escribe una entrada nueva a partir "
            "del formulario y se elimina todo lo demás del archivo, incluidos los cambios hechos a mano." },
        { "confirmation", "buttonBox_configWindow:1024.text", "&Ersetzen", "&Remplacer", "&Reemplazar" },
        { "confirmation", "buttonBox_configWindow:4194304.text", "&Behalten", "&Conserver", "&Conservar" },
        { "about", "window.title", "Über Kestrune", "À propos de Kestrune", "Acerca de Kestrune" },
        // One of Qt's own.
        { "about", "buttonBox_about:2097152.text", "&Schließen", "&Fermer", "&Cerrar" },
        { "include", "window.title", "Kestrune: Host-Eintrag wird nicht verwendet",
            "Kestrune\u00a0: entrée d'hôte non utilisée", "Kestrune: la entrada de equipo no se usa" },
        { "include", "buttonBox_includeWindow:4194304.text", "&Schließen", "&Fermer", "&Cerrar" },
        { "main", "pushButton_hostKey.text", "Host-Schlüssel prü&fen", "Vér&ifier la clé d'hôte",
            "Verificar la c&lave del equipo" },
        { "hostkey", "window.title", "Kestrune: Host-Schlüssel", "Kestrune\u00a0: clé d'hôte",
            "Kestrune: clave del equipo" },
        { "hostkey", "label_knownKeys.text", "Für [gateway]:922 ist kein Schlüssel bekannt.",
            "Aucune clé n'est connue pour [gateway]:922.", "No se conoce ninguna clave para [gateway]:922." },
        { "hostkey", "label_offeredKeys.text",
            "Der Host bietet an:\nED25519 SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ",
            "L'hôte propose\u00a0:\nED25519 SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ",
            "El equipo ofrece:\nED25519 SHA256:kx6ZfMM7Y5HcU/9DzhGLhB2yWiWvjGzlEd7vx/85eaQ" },
        { "hostkey", "label_hostKeyVerdict.text",
            "Von diesem Host ist noch kein Schlüssel bekannt: Prüfen Sie den angebotenen Fingerabdruck auf anderem "
            "Weg und fügen Sie ihn dann unten ein, um ihm zu vertrauen.",
            "Aucune clé de cet hôte n'est encore connue\u00a0: vérifiez l'empreinte proposée par un autre moyen, "
            "puis collez-la ci-dessous pour lui faire confiance.",
            "Todavía no se conoce ninguna clave de este equipo: compruebe la huella ofrecida por otra vía y péguela "
            "abajo para confiar en ella." },
        { "hostkey", "label_verifiedFingerprint.text",
            "&Fingerabdruck, den Sie an der Konsole des Hosts oder bei seiner Administration geprüft haben:",
            "&Empreinte que vous avez vérifiée, depuis la console de l'hôte ou auprès de son administrateur\u00a0:",
            "&Huella que ha verificado, desde la consola del equipo o con su administrador:" },
        // The button Kestrune adds, and Qt's own.
        { "hostkey", "buttonBox_hostKey:0.text", "Diesem Schlüssel &vertrauen", "Faire &confiance à cette clé",
            "Con&fiar en esta clave" },
        { "hostkey", "buttonBox_hostKey:2097152.text", "&Schließen", "&Fermer", "&Cerrar" },
    };
    for (const auto &row : rows) {
        for (const char *language : languages) {
            // Any language that is not "de" or "fr" takes the Spanish column.
            const char *text = QByteArray(language) == "de" ? row.de : QByteArray(language) == "fr" ? row.fr : row.es;
            // Rows are named like "fr, main label_user.text".
            QTest::addRow("%s, %s %s", language, row.window, row.key)
                << language << row.window << row.key << QString::fromUtf8(text);
        }
    }
}

void TestTranslations::textsReadAsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, key);
    QFETCH(QString, text);
    useLanguage(language);
    QWidget *shown = fixture.openWindow(window);
    QVERIFY(shown);
    // value() yields an empty string for a missing key, so a missing widget fails as a mismatch
    // instead of crashing.
    QCOMPARE(shownTexts(shown).value(key), text);
}

void TestTranslations::statusMessagesAreTranslated_data()
{
    // For alice at gateway, port 922: Send Key (no key), Write Config, a host
    // with a line break and a port that is no number, View Config for a host
    // without entry, and a launch (HOME stands for the home folder).
    QTest::addColumn<QString>("language");
    // The statuses are compared in order with what the test collects, so the list order must match
    // the order of the clicks below.
    QTest::addColumn<QStringList>("statuses");
    // The plain literals convert to QString as UTF-8, which keeps umlauts, accents and U+00A0
    // intact.
    QTest::newRow("de") << "de"
                        << QStringList { "Schlüsseldatei nicht gefunden.",
                               "Eintrag unter HOME/.ssh/config.d/alice-gateway gespeichert",
                               "Eintrag nicht gespeichert: Der Hostname enthält einen Zeilenumbruch.",
                               "Eintrag nicht gespeichert: Der Port „abc“ ist keine Zahl zwischen 1 und 65535.",
                               "Host-Eintrag nicht gefunden.",
                               "Kestrune wartet, bis das Terminalfenster „SSH: Connections Menu“ geschlossen wird." };
    QTest::newRow("fr") << "fr"
                        << QStringList { "Fichier de clé introuvable.",
                               "Entrée enregistrée dans HOME/.ssh/config.d/alice-gateway",
                               "Entrée non enregistrée\u00a0: le champ «\u00a0Hôte\u00a0» contient un saut de ligne.",
                               "Entrée non enregistrée\u00a0: le port «\u00a0abc\u00a0» n'est pas un nombre compris "
                               "entre 1 et 65535.",
                               "Entrée d'hôte introuvable.",
                               "En attente de la fermeture de la fenêtre de terminal «\u00a0SSH: Connections "
                               "Menu\u00a0»." };
    QTest::newRow("es") << "es"
                        << QStringList { "No se encontró el archivo de clave.",
                               "Entrada guardada en HOME/.ssh/config.d/alice-gateway",
                               "Entrada no guardada: el campo «Equipo» contiene un salto de línea.",
                               "Entrada no guardada: el puerto «abc» no es un número del 1 al 65535.",
                               "No se encontró la entrada de equipo.",
                               "Esperando a que se cierre la ventana de terminal «SSH: Connections Menu»." };
}

void TestTranslations::statusLinesNameWhatWasNotDone_data()
{
    // The status lines that say what was not done, each with its noun.
    QTest::addColumn<QString>("language");
    // Each row names the untranslated source, the expected translation with "X" in place of %1,
    // and the context to translate in.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("context");
    const struct {
        const char *context;
        const char *source;
        const char *de;
        const char *fr;
        const char *es;
    } rows[] = {
        { "Kestrune", "Saved to %1", "Eintrag unter X gespeichert", "Entrée enregistrée dans X",
            "Entrada guardada en X" },
        { "Kestrune", "Not saved: %1", "Eintrag nicht gespeichert: X", "Entrée non enregistrée\u00a0: X",
            "Entrada no guardada: X" },
        { "Request", "Not saved: %1", "Eintrag nicht gespeichert: X", "Entrée non enregistrée\u00a0: X",
            "Entrada no guardada: X" },
        { "Request", "Not generated: %1", "Schlüssel nicht erzeugt: X", "Clé non générée\u00a0: X",
            "Clave no generada: X" },
        { "Kestrune", "Not changed: %1", "Datei nicht geändert: X", "Fichier non modifié\u00a0: X",
            "Archivo no modificado: X" },
    };
    for (const auto &row : rows) {
        for (const char *language : languages) {
            // As above, anything other than "de" or "fr" takes the Spanish column.
            const char *text = QByteArray(language) == "de" ? row.de : QByteArray(language) == "fr" ? row.fr : row.es;
            // The context is part of the row name because "Not saved: %1" appears under two
            // contexts.
            QTest::addRow("%s, %s, %s", language, row.context, row.source)
                << language << row.source << QString::fromUtf8(text) << row.context;
        }
    }
}

void TestTranslations::statusLinesNameWhatWasNotDone()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(QString, context);
    useLanguage(language);
    // The source is translated in its context and %1 is then filled with "X". German "Not saved:
    // %1" thus becomes "Eintrag nicht gespeichert: X". The qPrintable buffers last until the end
    // of this full expression.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)).arg(QStringLiteral("X")), text);
}

void TestTranslations::statusMessagesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, statuses);
    useLanguage(language);
    // The HOME placeholder becomes the fixture's home path, so the expected "Saved to" line names
    // the real file.
    statuses.replaceInStrings(QStringLiteral("HOME"), fixture.home());
    QStringList shown;
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Clicked without a key for alice-gateway, which gives the first status.
    fixture.click("pushButton_sendKey");
    shown << fixture.status();
    // A valid form, so this writes the entry whose path the second status names.
    fixture.click("pushButton_writeConfig");
    shown << fixture.status();
    // A line break in the host field must be refused before anything is written.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway\nProxyCommand x"), QStringLiteral("922"));
    fixture.click("pushButton_writeConfig");
    shown << fixture.status();
    // A port that is not a number is refused with its own message.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("abc"));
    fixture.click("pushButton_writeConfig");
    shown << fixture.status();
    // No entry was written for bob at other, so viewing it reports that none was found.
    fixture.fill(QStringLiteral("bob"), QStringLiteral("other"), QStringLiteral("22"));
    fixture.click("pushButton_viewConfig");
    shown << fixture.status();
    const QString release = fixture.homePath(QStringLiteral("release"));
    // The variable names the file that the test writes only after it has read the waiting label,
    // so the label is read while the launch is still pending.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(release));
    QTest::mouseClick(fixture.button("pushButton_connectionsMenu"), Qt::LeftButton);
    // The waiting text is read from the open dialog's label_launchState, not from the status line.
    auto *waiting = fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_launchState"));
    QVERIFY(waiting && !waiting->text().isEmpty());
    shown << waiting->text();
    fixture.writeFile(QStringLiteral("release"), QByteArray());
    // Writing the release file and then waiting for idle lets the launch finish before the fixture
    // is torn down in cleanup.
    fixture.waitUntilIdle();
    // The whole list is compared at once, so a mismatch prints both lists in full.
    QCOMPARE(shown, statuses);
}

void TestTranslations::terminalTitlesAndCommandsStayAsTheyAre_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : languages)
        QTest::newRow(language) << language;
}

void TestTranslations::terminalTitlesAndCommandsStayAsTheyAre()
{
    QFETCH(QString, language);
    useLanguage(language);
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("922"));
    // Three clicks in a row, which are expected to produce three launches in click order.
    fixture.click("pushButton_connectSsh");
    fixture.click("pushButton_generateKey");
    fixture.click("pushButton_connectionsMenu");
    const QList<Launch> launches = fixture.launches();
    QCOMPARE(launches.size(), 3);
    // The terminal title and the command stay English in every language. Each ssh argument is
    // single-quoted inside the -e string.
    QCOMPARE(launches[0].argv, (QStringList { "xfce4-terminal", "--disable-server", "-T", "SSH: alice@gateway",
                                   "--hold", "-e", "'ssh' '-p' '922' 'alice@gateway'" }));
    // Index 3 is the title that follows "-T" at index 2, by the argv layout above. value() returns
    // an empty string if argv is shorter.
    QCOMPARE(launches[1].argv.value(3), QStringLiteral("Generate SSH Keys: alice-gateway"));
    // Only the first six words of the inner command are fixed. What follows "-C" is not compared.
    QCOMPARE(launches[1].inner.mid(0, 6), (QStringList { "ssh-keygen", "-t", "rsa", "-b", "4096", "-C" }));
    QCOMPARE(launches[2].argv.value(3), QStringLiteral("SSH: Connections Menu"));
}

KESTRUNE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
