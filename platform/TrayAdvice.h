#pragma once
// What a user can do on their desktop to get a system tray where there is
// none, in one or two sentences.

#include <QString>

namespace platform {

// currentDesktop is $XDG_CURRENT_DESKTOP: names separated by ":", such as
// "GNOME", "ubuntu:GNOME", "KDE", "XFCE", "sway".
QString trayAdvice(const QString& currentDesktop);

} // namespace platform
