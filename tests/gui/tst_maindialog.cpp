// The main window as the program builds it from its forms: its fields and
// buttons, the form check with its notice, About, and what happens when a
// form is missing.

#include "gui/kestrunefixture.h"
#include "gui/statuslabel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

namespace {

// The eleven main-window buttons in the order the focus chain is expected to visit them;
// tabOrderAndTooltipsServeTheKeyboard builds its expected order by walking this array, so
// reordering it changes that test's expectation as well as the loops that check visibility,
// tooltips and mnemonics.
const char *const buttonNames[] = { "pushButton_connectSsh", "pushButton_connectionsMenu", "pushButton_generateKey",
    "pushButton_sendKey", "pushButton_testKeys", "pushButton_writeConfig", "pushButton_testConfig",
    "pushButton_viewConfig", "pushButton_editConfig", "pushButton_removeConfig", "pushButton_about" };
} // namespace

// QtTest runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name; init and cleanup run around every function and every data row, so
// each case starts from a fresh fixture.
class TestMainDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so one row's typing, notices and launches
    // never leak into the next.
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void showsTheFormInsideTheMainWindow();
    void tabOrderAndTooltipsServeTheKeyboard();
    void mnemonicsAreUniqueInEachWindow_data();
    void mnemonicsAreUniqueInEachWindow();
    void mainWindowCanBeMinimisedAndMaximised();
    void escapeLeavesTheWindowAndItsForm();
    void windowGivesBackTheHeightItGrew();
    void launchLeavesTheWindowAsItWas();
    void statusLabelStartsWithTheFormsText();
    void statusLabelShowsTextAsPlainText();
    void longStatusShowsWhole();
    void statusLineDrawsWholeLetters();

    void formCheck_data();
    void formCheck();
    void threeFailedChecksLeaveOneNotice();
    void noticeCloses_data();
    void noticeCloses();

    void aboutTwiceLeavesOneAbout();
    void aboutClosesWithItsButton();
    void aboutShowsItsWholeText();

    void missingNoticeFormStillStopsTheAction();
    void missingAboutFormShowsNothing();
    void unusableMainFormEndsTheProgram_data();
    void unusableMainFormEndsTheProgram();

private:
    // Shared by all slots; setUp and tearDown bracket every test, so its dialog and recorded
    // launches belong to the current case only.
    KestruneFixture fixture;
};

void TestMainDialog::showsTheFormInsideTheMainWindow()
{
    // The dialog pointer is taken once and compared by identity with each widget's window() below.
    Kestrune *dialog = fixture.dialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Kestrune"));
    // Each field must be visible, belong to the main window rather than a separate one, and be
    // wider than 50 pixels, which guards against a layout that squeezes it to nothing.
    for (const char *name : { "lineEdit_user", "lineEdit_hostname", "lineEdit_port" }) {
        QLineEdit *edit = fixture.lineEdit(name);
        QVERIFY2(edit->isVisible(), name);
        QCOMPARE(edit->window(), dialog);
        QVERIFY2(edit->width() > 50, name);
    }
    // The port field starts filled with 22, so a user who types only user and host already has a
    // complete form.
    QCOMPARE(fixture.lineEdit("lineEdit_port")->text(), QStringLiteral("22"));
    QVERIFY(fixture.keyBox()->isVisible());
    // Ticked, as the typical road has it: with no key it changes nothing.
    QVERIFY(fixture.keyBox()->isChecked());
    // Same identity check for every button listed in buttonNames.
    for (const char *name : buttonNames) {
        QVERIFY2(fixture.button(name)->isVisible(), name);
        QCOMPARE(fixture.button(name)->window(), dialog);
    }
    // The form itself must not be a window of its own beside the main one.
    QCOMPARE(fixture.dialogsWith("lineEdit_user"), QList<QWidget *> {});
}

void TestMainDialog::tabOrderAndTooltipsServeTheKeyboard()
{
    // The six focusable fields come first; the loop below appends the buttons and slots in the
    // extra widgets at fixed points.
    QStringList expectedOrder = { "lineEdit_user", "lineEdit_hostname", "lineEdit_port", "lineEdit_jumpHost",
        "lineEdit_forwards", "checkBox_addKeyToConfig" };
    // Traced, the list becomes the six fields, connectSsh, connectionsMenu, hostKey, openTunnel,
    // keyType, generateKey, sendKey through removeConfig, keepFormUsable, infoBox, about: 6 + 11 +
    // 5 = 22 names.
    for (const char *name : buttonNames) {
        // The host's key beside Connect, whose failure it explains; the key
        // type beside the key actions it serves; the box that keeps the form usable, above the launch state
        // line; the status line, which the keyboard reaches to read it
        // again, above About.
        if (name == QLatin1String("pushButton_generateKey"))
            expectedOrder << QStringLiteral("comboBox_keyType");
        // These two go in before About is appended on the next line, so they precede it in the
        // chain.
        if (name == QLatin1String("pushButton_about"))
            expectedOrder << QStringLiteral("checkBox_keepFormUsable") << QStringLiteral("label_infoBox");
        expectedOrder << QLatin1String(name);
        // These two go in after connectionsMenu, because this check follows the append.
        if (name == QLatin1String("pushButton_connectionsMenu"))
            expectedOrder << QStringLiteral("pushButton_hostKey") << QStringLiteral("pushButton_openTunnel");
    }
    // Records names along the real focus chain, starting at the user field, until it has as many
    // as expected.
    QStringList order;
    QWidget *widget = fixture.lineEdit("lineEdit_user");
    // The count bounds the walk: if the chain wraps early, names repeat and the comparison fails
    // instead of looping on.
    while (order.size() < expectedOrder.size()) {
        order << widget->objectName();
        // The do-while advances at least once, so the current widget is not recorded twice;
        // widgets that Tab would skip, having no tab focus or being hidden, are passed over. The
        // user field itself qualifies, so the inner loop ends even if the chain wraps.
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible());
    }
    QCOMPARE(order, expectedOrder);

    // Every button needs a tooltip and a keyboard mnemonic; QKeySequence::mnemonic returns an
    // empty sequence when the text has no ampersand marker.
    for (const char *name : buttonNames) {
        QPushButton *button = fixture.button(name);
        QVERIFY2(!button->toolTip().isEmpty(), name);
        QVERIFY2(!QKeySequence::mnemonic(button->text()).isEmpty(), name);
    }
}

void TestMainDialog::mnemonicsAreUniqueInEachWindow_data()
{
    // The fixture adds the rows, one per window, each carrying the window column fetched below.
    KestruneFixture::addWindowRows();
}

void TestMainDialog::mnemonicsAreUniqueInEachWindow()
{
    QFETCH(QString, window);
    // The fixture does the checking for the window named by this row.
    fixture.verifyMnemonics(window);
}

void TestMainDialog::mainWindowCanBeMinimisedAndMaximised()
{
    // An ordinary window, not a dialog, which window managers give neither button.
    const Qt::WindowFlags flags = fixture.dialog()->windowFlags();
    // Qt::Window rather than Qt::Dialog; the flags checked next are the title-bar buttons the
    // window must offer.
    QCOMPARE(fixture.dialog()->windowType(), Qt::Window);
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

void TestMainDialog::escapeLeavesTheWindowAndItsForm()
{
    // Escape reaches the focused field first; neither the window nor a part
    // of the form may hide, and what was typed stays.
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gate"), QStringLiteral("22"));
    // The first Escape goes to the focused field; the second goes to the window handle, as the
    // window system would deliver it, so both paths are tried.
    QTest::keyClick(fixture.lineEdit("lineEdit_hostname"), Qt::Key_Escape);
    QTest::keyClick(fixture.dialog()->windowHandle(), Qt::Key_Escape);
    QVERIFY(fixture.dialog()->isVisible());
    QVERIFY(fixture.lineEdit("lineEdit_hostname")->isVisible());
    // The field still sits in the main window, so no part of the form was torn off or hidden by
    // Escape.
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->parentWidget(), fixture.dialog());
    QCOMPARE(fixture.lineEdit("lineEdit_hostname")->text(), QStringLiteral("gate"));
    // Ctrl+Q closes it.
    fixture.dialog()->activateWindow();
    // Shortcuts are matched for the active window, so the test waits until it is active;
    // qWaitForWindowActive returns false on timeout and fails the test.
    QVERIFY(QTest::qWaitForWindowActive(fixture.dialog()));
    // As the window system delivers it, where shortcuts are looked up.
    QTest::keyClick(fixture.dialog()->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    // QTRY_VERIFY polls, since the close may be handled after keyClick returns.
    QTRY_VERIFY(!fixture.dialog()->isVisible());
}

void TestMainDialog::windowGivesBackTheHeightItGrew()
{
    Kestrune *dialog = fixture.dialog();
    // Baseline height before any long status text.
    const int before = dialog->height();
    // A host of 150 letters makes the "Saved to" status far wider than the window, so the status
    // wraps and the window grows.
    fixture.fill(QStringLiteral("alice"), QString(150, QLatin1Char('h')), QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    QVERIFY2(dialog->height() > before, qPrintable(QString::number(dialog->height())));
    // Sending a key with no key file gives a short one-line status; the window must shrink back to
    // exactly its height before, not merely to something smaller.
    fixture.click("pushButton_sendKey");
    QCOMPARE(fixture.status(), QStringLiteral("Key file not found."));
    QCOMPARE(dialog->height(), before);
}

void TestMainDialog::launchLeavesTheWindowAsItWas()
{
    // While the window is disabled, an empty field shows no placeholder that
    // would read as its value; once the launch ends, the launch line's height
    // goes back with it.
    Kestrune *dialog = fixture.dialog();
    QLineEdit *jumpHost = fixture.lineEdit("lineEdit_jumpHost");
    QCOMPARE(jumpHost->placeholderText(), QStringLiteral("none"));
    // Lets pending layout settle, so the baseline height is the one the window really keeps.
    QTest::qWait(50);
    const int before = dialog->height();
    QTemporaryDir hold;
    // The path given through RECORDER_HOLD_UNTIL does not exist yet; the test creates it only
    // after inspecting the disabled window, then waits for the launch to end.
    qputenv("RECORDER_HOLD_UNTIL", QFile::encodeName(hold.filePath(QStringLiteral("release"))));
    fixture.fill(QStringLiteral("alice"), QStringLiteral("gateway"), QStringLiteral("22"));
    QTest::mouseClick(fixture.button("pushButton_connectSsh"), Qt::LeftButton);
    // Polled, because the window is disabled some time after the click is handled.
    QTRY_VERIFY(!dialog->isEnabled());
    // While disabled, placeholders are cleared so that an empty field does not look as if it held
    // "none" or a port.
    QCOMPARE(jumpHost->placeholderText(), QString());
    QCOMPARE(fixture.lineEdit("lineEdit_port")->placeholderText(), QString());
    // Creating the empty file at the held path is the release; nothing is written to it.
    QFile release(hold.filePath(QStringLiteral("release")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    fixture.waitUntilIdle();
    // Unset so that later tests in the same process are not held.
    qunsetenv("RECORDER_HOLD_UNTIL");
    QCOMPARE(jumpHost->placeholderText(), QStringLiteral("none"));
    QCOMPARE(fixture.lineEdit("lineEdit_port")->placeholderText(), QStringLiteral("port number"));
    // Polled, since the launch line's height goes back only after a new layout pass.
    QTRY_COMPARE(dialog->height(), before);
}

void TestMainDialog::statusLabelStartsWithTheFormsText()
{
    // The status the form shows before any action; formCheck relies on a failed check leaving it
    // unchanged.
    QCOMPARE(fixture.status(), QStringLiteral("Fill in user, host and port, then pick an action."));
}

void TestMainDialog::statusLabelShowsTextAsPlainText()
{
    // A host name is shown in the label; markup in it must not be rendered.
    QCOMPARE(fixture.dialog()->findChild<QLabel *>(QStringLiteral("label_infoBox"))->textFormat(), Qt::PlainText);
}

void TestMainDialog::longStatusShowsWhole()
{
    // A path with no space in it, longer than the window is wide.
    const QString host = QString(150, QLatin1Char('h'));
    // Same 150-letter host as in windowGivesBackTheHeightItGrew; it contains no space at which the
    // label could break.
    fixture.fill(QStringLiteral("alice"), host, QStringLiteral("22"));
    fixture.click("pushButton_writeConfig");
    // The saved entry is named user, dash, host under .ssh/config.d in the fixture's home, e.g.
    // alice-hhh…h with 150 letters.
    const QString status
        = QStringLiteral("Saved to ") + fixture.homePath(QStringLiteral(".ssh/config.d/alice-") + host);
    QCOMPARE(fixture.status(), status);

    auto *label = fixture.dialog()->findChild<StatusLabel *>(QStringLiteral("label_infoBox"));
    QVERIFY(label);
    // Confirms that the single line really is too wide, so the checks below test wrapping and not
    // a text that fits.
    QVERIFY(label->fontMetrics().horizontalAdvance(status) > label->width());
    // Laid out again once the new text has asked for the room it needs.
    QTRY_VERIFY2(label->shownLines().size() > 1, qPrintable(label->shownLines().join(QLatin1Char('|'))));
    // With no spaces, the label must break inside the path.
    const QStringList lines = label->shownLines();
    // Joining the lines with nothing between them must give back the exact status, so the breaks
    // neither drop nor add characters.
    QCOMPARE(lines.join(QString()), status);
    // Each shown line fits the contents width, which excludes the label's margins and frame.
    for (const QString &line : lines)
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
    QVERIFY(!label->isElided());

    // Squeezed below what the text needs, the label elides it and offers the
    // whole text as its tooltip.
    label->setFixedHeight(label->fontMetrics().lineSpacing());
    // Polled until the new height has been applied by layout.
    QTRY_COMPARE(label->height(), label->fontMetrics().lineSpacing());
    QVERIFY(label->isElided());
    QCOMPARE(label->shownLines().size(), 1);
    // U+2026 is the single-character horizontal ellipsis ending the shortened line.
    QVERIFY(label->shownLines().first().endsWith(QChar(0x2026)));
    // A synthetic tooltip event at the label's centre, with local and global positions, as
    // hovering would send it.
    QHelpEvent help(QEvent::ToolTip, label->rect().center(), label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &help);
    // Polled, because QToolTip shows its text asynchronously.
    QTRY_COMPARE(QToolTip::text(), status);
}

namespace {

// The pixels darker than mid-grey in the widget as drawn on white.
int inkOf(QWidget *widget)
{
    // White background and black text, with the background filled, make the count depend only on
    // the glyphs and not on the style's colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    // grab paints the widget into a pixmap; Grayscale8 gives one byte per pixel, from 0 for black
    // to 255 for white.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int ink = 0;
    // Counts pixels below mid-grey: a 600-pixel row with 40 dark pixels adds 40.
    for (int y = 0; y < image.height(); ++y) {
        // Scan lines can be padded, so only the first width() bytes of each row are read.
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            ink += row[x] < 128 ? 1 : 0;
    }
    return ink;
}

} // namespace

// The status line draws each line whole, as a plain label does: with a font
// whose line spacing is less than its height, the underscores and the bottoms
// of g, p and y were cut off.
void TestMainDialog::statusLineDrawsWholeLetters()
{
    // Underscores and the descenders of g, j, p, q and y reach lowest, where clipping would show
    // first.
    const QString text = QStringLiteral("/home_de_DE/gjpqy_");
    StatusLabel status;
    QLabel plain;
    // Both labels get the same text, font, size and alignment, so any difference in ink comes from
    // how each draws.
    for (QLabel *label : { static_cast<QLabel *>(&status), &plain }) {
        label->setText(text);
        label->setFont(fixture.dialog()->font());
        label->resize(600, 80);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const QFontMetrics metrics(status.font());
    // Logs whether this font's line spacing is below its height, the case in which clipping
    // happened.
    qInfo("line spacing %d, height %d", metrics.lineSpacing(), metrics.height());
    const int whole = inkOf(&plain);
    // A plain label that drew nothing would make the comparison below meaningless.
    QVERIFY(whole > 0);
    const int drawn = inkOf(&status);
    // The status line must draw at least 97% of the plain label's ink: for 1000 pixels it needs
    // 970 or more. Multiplying both sides avoids rounding in a division.
    QVERIFY2(drawn * 100 >= whole * 97,
        qPrintable(QStringLiteral("the status line drew %1 pixels of ink, a plain label %2").arg(drawn).arg(whole)));
    // And the height it asks for holds the whole line.
    QVERIFY(status.heightForWidth(600) >= metrics.height());
}

void TestMainDialog::formCheck_data()
{
    // problem is matched as a substring of the notice's text; an empty problem means the check
    // passes and the action runs.
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("problem"); // empty: the check passes

    // A port other than 22 shows that any filled port passes.
    QTest::newRow("complete") << "alice"
                              << "gateway"
                              << "922"
                              << "";
    QTest::newRow("empty user") << ""
                                << "gateway"
                                << "22"
                                << "The user is empty.";
    QTest::newRow("empty host") << "alice"
                                << ""
                                << "22"
                                << "The host is empty.";
    QTest::newRow("empty port") << "alice"
                                << "gateway"
                                << ""
                                << "The port is empty.";
    // A slash in user or host is refused; the quoted character appears in the expected text.
    QTest::newRow("slash in user") << "al/ice"
                                   << "gateway"
                                   << "22"
                                   << "The user contains \"/\"";
    QTest::newRow("slash in host") << "alice"
                                   << "../gateway"
                                   << "22"
                                   << "The host contains \"/\"";
    // A leading dash in user or host is refused.
    QTest::newRow("leading dash in user") << "-oProxyCommand=x"
                                          << "gateway"
                                          << "22"
                                          << "The user begins with \"-\"";
    QTest::newRow("leading dash in host") << "alice"
                                          << "-gateway"
                                          << "22"
                                          << "The host begins with \"-\"";
    // A dash inside a value is accepted; only the first character matters.
    QTest::newRow("inner dash is fine") << "a-b"
                                        << "c-d"
                                        << "22"
                                        << "";
    // A value of one space counts as filled, so presence is tested without trimming.
    QTest::newRow("spaces only count as present") << " "
                                                  << "h"
                                                  << " "
                                                  << "";
    // The port is not checked for digits, nor for a slash, as the next row shows.
    QTest::newRow("port abc passes") << "alice"
                                     << "gateway"
                                     << "abc"
                                     << "";
    QTest::newRow("slash in port passes") << "alice"
                                          << "gateway"
                                          << "2/2"
                                          << "";
}

void TestMainDialog::formCheck()
{
    QFETCH(QString, user);
    QFETCH(QString, hostname);
    QFETCH(QString, port);
    QFETCH(QString, problem);
    // Whether the check passes or fails, the status line must stay as it was.
    const QString statusBefore = fixture.status();
    fixture.fill(user, hostname, port);
    fixture.click("pushButton_connectSsh");

    // A notice is recognised by containing pushButton_userHostname.
    const QList<QWidget *> notices = fixture.openDialogsWith("pushButton_userHostname");
    QCOMPARE(fixture.status(), statusBefore);
    // On a pass: no notice and exactly one recorded launch, then nothing more to check.
    if (problem.isEmpty()) {
        QCOMPARE(notices.size(), 0);
        QCOMPARE(fixture.launches().size(), 1);
        return;
    }
    QCOMPARE(fixture.launches().size(), 0);
    QCOMPARE(notices.size(), 1);
    // The notice is not modal, so the main form stays usable while it is shown.
    QVERIFY(!static_cast<QDialog *>(notices.first())->isModal());
    const QString details = notices.first()->findChild<QLabel *>(QStringLiteral("label_userHostnameProblems"))->text();
    // contains lets a notice listing several problems still match the one this row expects.
    QVERIFY2(details.contains(problem), qPrintable(details));
}

void TestMainDialog::threeFailedChecksLeaveOneNotice()
{
    // An empty user makes each of the three actions below fail its check.
    fixture.fill(QString(), QStringLiteral("gateway"), QStringLiteral("22"));
    for (const char *button : { "pushButton_connectSsh", "pushButton_generateKey", "pushButton_writeConfig" })
        fixture.click(button);
    // Three failures reuse a single notice instead of stacking three, and that one is still open.
    QCOMPARE(fixture.dialogsWith("pushButton_userHostname").size(), 1);
    QCOMPARE(fixture.openDialogsWith("pushButton_userHostname").size(), 1);
    // The main window is not disabled by a failed check, and no launch was made.
    QVERIFY(fixture.dialog()->isEnabled());
    QCOMPARE(fixture.launches().size(), 0);
}

void TestMainDialog::noticeCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("its button") << "button";
    QTest::newRow("its window closed") << "close";
}

void TestMainDialog::noticeCloses()
{
    QFETCH(QString, how);
    // All fields empty; testKeys runs the same check as the other actions.
    fixture.fill(QString(), QString(), QString());
    fixture.click("pushButton_testKeys");
    const QList<QWidget *> notices = fixture.openDialogsWith("pushButton_userHostname");
    QCOMPARE(notices.size(), 1);
    // Closes through the notice's own button or by closing its window; after either, no open
    // notice may remain.
    if (how == QLatin1String("button"))
        QTest::mouseClick(
            notices.first()->findChild<QPushButton *>(QStringLiteral("pushButton_userHostname")), Qt::LeftButton);
    else
        notices.first()->close();
    QCOMPARE(fixture.openDialogsWith("pushButton_userHostname").size(), 0);
}

void TestMainDialog::aboutTwiceLeavesOneAbout()
{
    // A second click while About is open must not open another.
    fixture.click("pushButton_about");
    fixture.click("pushButton_about");
    const QList<QWidget *> about = fixture.dialogsWith("label_version");
    QCOMPARE(about.size(), 1);
    QVERIFY(about.first()->isVisible());
    // About is not modal, so the main window stays usable behind it.
    QVERIFY(!static_cast<QDialog *>(about.first())->isModal());
    QCOMPARE(about.first()->windowTitle(), QStringLiteral("About Kestrune"));
    // KESTRUNE_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    QCOMPARE(about.first()->findChild<QLabel *>(QStringLiteral("label_version"))->text(),
        QStringLiteral("Version " KESTRUNE_VERSION));
    // Showing About launches nothing.
    QCOMPARE(fixture.launches().size(), 0);
}

void TestMainDialog::aboutClosesWithItsButton()
{
    fixture.click("pushButton_about");
    const QList<QWidget *> about = fixture.openDialogsWith("label_version");
    QCOMPARE(about.size(), 1);
    // The standard Close button of the named button box must close the window.
    auto *buttons = about.first()->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox_about"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(fixture.openDialogsWith("label_version").size(), 0);
}

void TestMainDialog::aboutShowsItsWholeText()
{
    // Shown through the fixture and waited for until exposed, so the labels have their final
    // sizes.
    QWidget *about = fixture.openWindow(QStringLiteral("about"));
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    for (const char *name : { "label_description", "label_licence" }) {
        auto *label = about->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        // Each label must be at least as tall as heightForWidth asks at its present width; a
        // shorter one would cut off wrapped text.
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1: %2 high, needs %3 at width %4")
                           .arg(QLatin1String(name))
                           .arg(label->height())
                           .arg(label->heightForWidth(label->width()))
                           .arg(label->width())));
    }
}

void TestMainDialog::missingNoticeFormStillStopsTheAction()
{
    // The form for the user and host notice is left out, and loading it warns with the message
    // given next.
    FormsWithout forms(QStringLiteral("user_hostname-dialog.ui"));
    // ignoreMessage requires that exact warning: an unexpected warning or the message never coming
    // fails the test.
    QTest::ignoreMessage(
        QtWarningMsg, "kestrune: cannot read the form ui/user_hostname-dialog.ui: No such file or directory");
    fixture.fill(QString(), QStringLiteral("gateway"), QStringLiteral("22"));
    fixture.click("pushButton_connectSsh");
    // Even without a notice to show, the check still blocks the launch.
    QCOMPARE(fixture.launches().size(), 0);
    QCOMPARE(fixture.dialogsWith("pushButton_userHostname").size(), 0);
}

void TestMainDialog::missingAboutFormShowsNothing()
{
    FormsWithout forms(QStringLiteral("about.ui"));
    // The About form is left out; clicking About then only warns and opens nothing.
    QTest::ignoreMessage(QtWarningMsg, "kestrune: cannot read the form ui/about.ui: No such file or directory");
    fixture.click("pushButton_about");
    QCOMPARE(fixture.dialogsWith("label_version").size(), 0);
}

void TestMainDialog::unusableMainFormEndsTheProgram_data()
{
    QTest::addColumn<QString>("form"); // what stands at ui/kestrune.ui: "missing", "directory", or file content
    QTest::addColumn<QString>("message");

    // "missing" and "directory" are keywords handled in unusableMainFormEndsTheProgram; any other
    // value is written as the file's content.
    QTest::newRow("missing") << "missing"
                             << "cannot read the form ui/kestrune.ui";
    QTest::newRow("a folder") << "directory"
                              << "cannot read the form ui/kestrune.ui: file to open is a directory";
    QTest::newRow("not a form") << "garbage <ui"
                                << "cannot load the form ui/kestrune.ui";
    // Well-formed XML with the top widget but no layout, so loading gets past parsing and fails at
    // the layout.
    QTest::newRow("form without a layout") << "<ui version=\"4.0\"><widget class=\"QDialog\" name=\"Kestrune\"/></ui>"
                                           << "cannot load the form ui/kestrune.ui: it has no layout";
    // It has a layout but none of the fields; the message names lineEdit_user, the first one
    // lacking.
    QTest::newRow("form without the fields") << "<ui version=\"4.0\"><widget class=\"QDialog\" name=\"Kestrune\">"
                                                "<layout class=\"QVBoxLayout\" name=\"l\"/></widget></ui>"
                                             << "the form ui/kestrune.ui lacks the widgets lineEdit_user";
}

void TestMainDialog::unusableMainFormEndsTheProgram()
{
    QFETCH(QString, form);
    QFETCH(QString, message);
    // The temporary directory and everything made in it are removed when the test returns.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ui")));
    const QString formPath = dir.filePath(QStringLiteral("ui/kestrune.ui"));
    // A directory standing where the form file should be, so opening it fails differently from a
    // missing file.
    if (form == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(formPath));
    } else if (form != QLatin1String("missing")) {
        // The file closes at the end of this block, so its content is written before the program
        // starts.
        QFile file(formPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(form.toUtf8());
    }

    QProcess program;
    // The form is placed under this directory, and the expected messages name it by the relative
    // path ui/kestrune.ui.
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without any display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KESTRUNE_BINARY), QStringList());
    // waitForFinished returns false after 20 seconds, so a program that keeps running fails here.
    QVERIFY(program.waitForFinished(20000));
    // A normal exit with code 1, not a crash, is how an unusable main form must end the program.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    // The message is matched as a substring, so the system's reason text after it may vary, as in
    // the "missing" row.
    QVERIFY2(errors.contains(QStringLiteral("kestrune: ")) && errors.contains(message), qPrintable(errors));
}

// The test's main function comes from KESTRUNE_TEST_MAIN; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
KESTRUNE_TEST_MAIN(TestMainDialog)
#include "tst_maindialog.moc"
