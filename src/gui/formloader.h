#pragma once

#include <QString>

#include <memory>

class QDialog;
class QWidget;

// Loads the form "ui/NAME.ui" (see formFile()) into host: the form's layout,
// with the widgets in it, moves to host, which takes the form's title and
// size. The labels named label_infoBox, label_launchState,
// label_hostKeyVerdict and label_fingerprintMatch become status labels. On
// failure says why on standard error and returns false.
bool loadFormInto(const QString &formPath, QWidget *host);

// Makes the window's default button the only one Enter presses outside a
// button, whichever button had the focus last, and has Enter on a focused
// button press that button. loadFormInto() does this; a window that adds a
// button later does it again.
void keepOneDefaultButton(QWidget *window);

// A new plain dialog with the form loaded into it, or null if it cannot be loaded.
std::unique_ptr<QDialog> loadDialog(const QString &formPath);
