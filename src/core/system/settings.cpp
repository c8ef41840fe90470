#include "core/system/settings.h"

#include <QSettings>

#include <memory>

namespace {

const QString keepFormUsableKey = QStringLiteral("keepFormUsable");

std::unique_ptr<QSettings> file()
{
    // Not the organisation's folder that QSettings() would choose.
    return std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kestrune"), QStringLiteral("kestrune"));
}

} // namespace

bool Settings::keepFormUsable()
{
    const auto settings = file();
    // As QSettings writes a bool; any other text ("maybe", "yes") is no choice made.
    return settings->status() == QSettings::NoError
           && settings->value(keepFormUsableKey).toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool Settings::setKeepFormUsable(bool keep)
{
    const auto settings = file();
    settings->setValue(keepFormUsableKey, keep);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString Settings::fileName()
{
    return file()->fileName();
}
