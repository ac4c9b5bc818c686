/*
 * Answers whether GNOME hides its banners by running gsettings and reading the one word it prints.
 * An empty optional means "not known" and passes through each step, so callers can tell it from a
 * plain no.
 */
#include "platform/DoNotDisturb.h"

#include "platform/Spawn.h"

#include <QList>

namespace platform {

namespace {
constexpr int kGsettingsTimeoutMs = 1000;
} // namespace

bool isGnomeDesktop(const QByteArray& currentDesktop) {
    // Whole entries are compared: "ubuntu:GNOME" matches through its second entry, "GNOME-Classic"
    // alone does not.
    const QList<QByteArray> names = currentDesktop.split(':');
    for (const QByteArray& name : names)
        if (name.trimmed().compare("GNOME", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<bool> bannersHiddenFrom(const QByteArray& gsettingsOutput) {
    const QByteArray value = gsettingsOutput.trimmed();
    if (value == "false")
        return true;
    if (value == "true")
        return false;
    return std::nullopt;
}

std::optional<bool> gnomeDoNotDisturb() {
    // Tested first, so that no process is started on other desktops.
    if (!isGnomeDesktop(qgetenv("XDG_CURRENT_DESKTOP")))
        return std::nullopt;
    const std::optional<QByteArray> out =
        runForOutput(QStringLiteral("gsettings"),
                     {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.notifications"),
                      QStringLiteral("show-banners")},
                     kGsettingsTimeoutMs);
    return out ? bannersHiddenFrom(*out) : std::nullopt;
}

} // namespace platform
