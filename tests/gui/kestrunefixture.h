#pragma once

#include "core/system/datafiles.h"
#include "gui/kestrune.h"
#include "lib/processes.h"
#include "lib/skip.h"

#include <QApplication>
#include <QTest>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <sys/types.h>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Copies the forms into a fresh folder, without the one named, and makes it
// the working directory for as long as it lives. The copy of the form
// widgetsOf (the main form unless named) lacks the widgets named, each with
// the layout item that holds it.
class FormsWithout
{
public:
    explicit FormsWithout(const QString &missingForm, const QStringList &missingWidgets = {},
        const QString &widgetsOf = QStringLiteral("kestrune.ui"));
    ~FormsWithout();

private:
    QTemporaryDir dir;
    QString previous;
};

// The permission bits of a file or folder, or mode_t(-1) if there is none.
mode_t modeOf(const QString &path);

// The process id written in the file, or 0.
qint64 pidInFile(const QString &path);

// One call of a recording stand-in (see recorder.c).
struct Launch {
    QStringList argv; // program name first
    QStringList inner; // for xfce4-terminal: its -e command as the terminal splits it
    QString innerError; // the terminal's parser refused the -e command
    QStringList ran; // for xfce4-terminal: the argument vector the inner program received
    QString execError; // the inner program could not be started
    QString stdinState; // "eof": standard input ended; "open": a reader would wait forever
    bool finished = false; // the stand-in ran to its end
};

// A main dialog made from the real forms, with a fresh home folder, and the
// recording stand-ins for xfce4-terminal and gedit first on PATH.
class KestruneFixture
{
public:
    void setUp();
    void tearDown();
    // Closes the main window and opens a new one, from the forms in ui/ of
    // the working directory as they are now.
    void reopenWindow();
    // Closes the main window and destroys it, as the program does at exit.
    void closeWindow() { window.reset(); }

    Kestrune *dialog() const { return window.get(); }
    QString home() const { return homeDir->path(); }
    QString homePath(const QString &relative) const { return homeDir->filePath(relative); }

    QLineEdit *lineEdit(const char *objectName) const;
    QPushButton *button(const char *objectName) const;
    QCheckBox *keyBox() const;
    QString status() const;

    // Takes the stand-ins off PATH: the real terminal, editor and ssh are started.
    void useRealPrograms();
    void fill(const QString &user, const QString &hostname, const QString &port);
    // Clicks the button, and returns once a launch or an entry check it
    // started has ended.
    void click(const char *buttonObjectName) const;
    void waitUntilIdle() const;

    QList<Launch> launches() const;
    // Lets the held launch of that index in launches() end, as closing its
    // window does (see RECORDER_HOLD_UNTIL).
    void closeLaunch(int index) const;

    // The visible top-level dialogs, other than the main one, that hold a child of this name.
    QList<QWidget *> openDialogsWith(const char *childObjectName) const;
    // All the top-level dialogs, visible or not, that hold a child of this name.
    QList<QWidget *> dialogsWith(const char *childObjectName) const;

    // Opens one of the program's windows as a user would: "main", "notice",
    // "confirmation", "about", "include" (the dialog after Write Config
    // when ssh does not use the entry) or "hostkey" (Verify Host Key's, on
    // the host key stand-ins, once it has its verdict). Returns it, or null
    // if it did not open.
    QWidget *openWindow(const QString &which);
    // The windows openWindow() opens, by name.
    static QStringList windowNames();
    // A test table with the column "window", a row for each window openWindow() opens.
    static void addWindowRows();
    // Opens the window, and fails the test if two of its controls share a
    // mnemonic, or a field's label has none (or the field no label).
    void verifyMnemonics(const QString &name);
    void verifyMnemonicsIn(QWidget *window);

    // Puts the stand-ins of the host key check first on PATH (see
    // hostkey-ssh.sh), with a host that offers these keys, "TYPE BASE64"
    // lines in the host's order; the real ssh-keygen runs.
    void useHostKeyStandins(const QByteArray &offers);
    // The runs of ssh and ssh-keygen that the host key check made, program
    // name first, in call order.
    QList<QStringList> hostKeyCalls() const;
    // The host key dialog open, if one is, and its verdict once it has one.
    QWidget *hostKeyDialog() const;
    QString waitForHostKeyVerdict() const;

    void writeFile(const QString &relativeToHome, const QByteArray &content) const;
    QByteArray readFile(const QString &relativeToHome) const;

private:
    std::unique_ptr<QTemporaryDir> homeDir;
    std::unique_ptr<QTemporaryDir> recordDir;
    std::unique_ptr<Kestrune> window;
    QByteArray savedPath;
};

// Like QTEST_MAIN, but loads the built translations for the system locale
// first, as the program does before it loads any form.
#define KESTRUNE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        installTranslations(QStringLiteral(KESTRUNE_QM_DIR));                                                          \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
