#include "platform/SleepWatcher.h"

#include <QDBusConnection>

namespace platform {

LogindSleepWatcher::LogindSleepWatcher(QObject* parent) : SleepWatcher(parent) {
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected())
        return;
    // A match rule only: the bus accepts it whether or not logind runs, and
    // the signal comes once logind is there.
    FListening = system.connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
}

void LogindSleepWatcher::prepareForSleep(bool start) {
    if (start)
        emit goingToSleep();
    else
        emit wokeUp();
}

} // namespace platform
