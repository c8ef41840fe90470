#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QWidget;

// Starts the programs that do the interactive work: a command in a held
// terminal window, or the text editor. Each runs as an instance of its own,
// never handed to a terminal or an editor that runs already, so that it ends
// exactly when its window closes. A launch that locks the windows disables
// every window of this program until it ends, one that opens meanwhile too:
// no click, key or input method reaches a widget, yet all of them keep
// repainting and answering the window manager. Launches that keep the
// windows usable may run side by side, each followed to its own end.
class Launcher final : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        LockWindows, // alone: nothing else starts until it ends
        KeepWindowsUsable, // beside other launches of this mode
    };

    // A launch whose window is open.
    struct Open {
        int id = 0;
        QString window; // a terminal's title, or the path of the file in the editor
        QString file; // the key or entry file it uses; empty for none
        Mode mode = Mode::LockWindows;
        QString waitingFor; // as started() says it
    };

    explicit Launcher(QObject *parent = nullptr);
    // The launched programs outlive the launcher: a session in one goes on.
    ~Launcher() override;

    // Whether any launch runs.
    bool isRunning() const;
    // Whether a launch that locks the windows runs.
    bool isLocking() const;
    // The launches whose windows are open, in the order they opened.
    QList<Open> openLaunches() const;
    // The open launch that uses file, or one with id 0.
    Open launchUsing(const QString &file) const;

    // Opens a terminal window titled title, running command (the program
    // first, then its arguments, each reaching it as one argument), which
    // stays open after the command ends; file is the key or entry file that
    // it uses, if any. Like startEditor(), starts nothing and returns 0
    // beside a launch that locks the windows; else returns the launch's id,
    // which ended() names.
    int startInTerminal(const QString &title, const QStringList &command, Mode mode = Mode::LockWindows,
        const QString &file = QString());
    // Opens the file at path in the text editor.
    int startEditor(const QString &path, Mode mode = Mode::LockWindows);

    // The argument vectors these start, the program first.
    static QStringList terminalArguments(const QString &title, const QStringList &command);
    static QStringList editorArguments(const QString &path);

signals:
    // A launch began; waitingFor says, as a sentence, which window the
    // program waits for.
    void started(const QString &waitingFor, int id);
    // It ended: its window closed, or it could not start.
    void ended(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Running;
    int start(const QStringList &arguments, const QString &waitingFor, const Open &open);
    void disableWindows();
    void disable(QWidget *window);
    void enableWindows();
    void end(int id);

    std::vector<std::unique_ptr<Running>> running;
    int lastId = 0;
    // The windows a locking launch disabled, and the widget each had focused.
    struct DisabledWindow {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    QList<DisabledWindow> disabledWindows;
};
