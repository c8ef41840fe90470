#pragma once

#include <QString>

#include <memory>

class QDialog;
class QWidget;

// Loads the form "ui/NAME.ui" (see formFile()) into host: the form's layout,
// with the widgets in it, moves to host, which takes the form's title and
// size. The labels named label_infoBox, label_launchState and
// label_hostKeyVerdict become status labels. On failure says why on standard error and returns false.
bool loadFormInto(const QString &formPath, QWidget *host);

// A new plain dialog with the form loaded into it, or null if it cannot be loaded.
std::unique_ptr<QDialog> loadDialog(const QString &formPath);
