#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QWidget;

// Starts the programs that do the interactive work, one at a time: a command
// in a held terminal window, or the text editor. Each runs as an instance of
// its own, never handed to a terminal or an editor that runs already, so that
// it ends exactly when its window closes. Until then, every window of this
// program is disabled, one that opens meanwhile too: no click, key or input
// method reaches a widget, yet all of them keep repainting and answering the
// window manager.
class Launcher final : public QObject
{
    Q_OBJECT

public:
    explicit Launcher(QObject *parent = nullptr);
    // The launched program outlives the launcher: a session in it goes on.
    ~Launcher() override;

    bool isRunning() const;

    // Opens a terminal window titled title, running command (the program
    // first, then its arguments, each reaching it as one argument), which
    // stays open after the command ends. Like startEditor(), starts nothing
    // and returns false while a launch runs: the running program goes on.
    bool startInTerminal(const QString &title, const QStringList &command);
    // Opens the file at path in the text editor.
    bool startEditor(const QString &path);

    // The argument vectors these start, the program first.
    static QStringList terminalArguments(const QString &title, const QStringList &command);
    static QStringList editorArguments(const QString &path);

signals:
    // A launch began; waitingFor says, as a sentence, which window the
    // program waits for.
    void started(const QString &waitingFor);
    // It ended: its window closed, or it could not start.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool start(const QStringList &arguments, const QString &waitingFor);
    void disableWindows();
    void disable(QWidget *window);
    void end();

    // The program launched last, while it runs.
    std::unique_ptr<QProcess> process;
    // The windows a launch disabled, and the widget each had focused.
    struct DisabledWindow {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    QList<DisabledWindow> disabledWindows;
};
