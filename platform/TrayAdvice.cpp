#include "platform/TrayAdvice.h"

#include <QCoreApplication>
#include <QStringList>

namespace platform {

namespace {

// The advice is said in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TrayAdvice)
};

} // namespace

QString trayAdvice(const QString& currentDesktop) {
    const QStringList names = currentDesktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto is = [&names](const char* name) {
        return names.contains(QLatin1String(name));
    };
    if (is("gnome") || is("unity"))
        return Texts::tr("For the icon in GNOME's top bar, install and turn on the "
                         "AppIndicator extension (Debian package "
                         "gnome-shell-extension-appindicator).");
    if (is("kde"))
        return Texts::tr("For the icon, add the System Tray widget to a panel.");
    if (is("xfce"))
        return Texts::tr("For the icon, add the Status Tray plugin to a panel.");
    if (is("lxqt") || is("lxde") || is("mate") || is("x-cinnamon") || is("budgie"))
        return Texts::tr("For the icon, add a system tray (notification area) to a panel.");
    if (is("sway") || is("hyprland") || is("wlroots"))
        return Texts::tr("For the icon, add a tray to your bar (in waybar, the \"tray\" "
                         "module).");
    return Texts::tr("For the icon, add a system tray to your panel or bar.");
}

} // namespace platform
