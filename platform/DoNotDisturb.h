#pragma once
// Whether the desktop is in Do Not Disturb. Most notification servers that
// have the mode say so through their Inhibited property (the notification
// client reads it); GNOME Shell does not, and keeps it in its own setting,
// org.gnome.desktop.notifications show-banners, which is asked of the
// gsettings command (no GNOME library is linked).

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// XDG_CURRENT_DESKTOP (a colon-separated list) names GNOME.
bool isGnomeDesktop(const QByteArray& currentDesktop);

// What gsettings printed for show-banners: true for "false" (banners hidden,
// Do Not Disturb), false for "true", none for anything else.
std::optional<bool> bannersHiddenFrom(const QByteArray& gsettingsOutput);

// GNOME's Do Not Disturb, asked now; none where this is not GNOME or the
// setting cannot be read. Blocks for at most a second.
std::optional<bool> gnomeDoNotDisturb();

} // namespace platform
