#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;

// A dialog with a life of its own: it owns the window it loads from a form
// and answers it. Where the form cannot be loaded, or lacks a widget the
// dialog needs, there is no window at all: isLoaded() is false, nothing is
// shown, and problem() says which file is broken, for the status line.
class FormDialog : public QObject
{
    Q_OBJECT

public:
    ~FormDialog() override;

    bool isLoaded() const { return dialog != nullptr; }
    QDialog *window() const { return dialog.get(); }
    // Why there is no window, as a sentence naming the form's file; empty
    // while there is one.
    QString problem() const { return brokenForm; }
    // Closes the window, where there is one.
    void close();

protected:
    // Loads the form "ui/NAME.ui" (see loadDialog()); it must hold a widget
    // of each of requiredWidgets' object names.
    FormDialog(const QString &formPath, const QStringList &requiredWidgets, QObject *parent);

    std::unique_ptr<QDialog> dialog;

private:
    QString brokenForm;
};
