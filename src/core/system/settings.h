#pragma once

#include <QString>

// The program's settings, in the user's settings folder, where every desktop
// program keeps its own: $XDG_CONFIG_HOME/kestrune/kestrune.conf, or
// ~/.config/kestrune/kestrune.conf. A file that cannot be read gives the
// defaults; nothing else depends on it.
namespace Settings {

// Whether the form stays usable while the windows it opened are open; off
// by default.
bool keepFormUsable();
// Saves the choice; returns false where the file could not be written.
bool setKeepFormUsable(bool keep);

// The settings file.
QString fileName();

} // namespace Settings
