#include "app/RemoteControl.h"

#include "platform/BuildInfo.h"
#include "app/uMain.h"

#include <QAction>
#include <QDBusMessage>
#include <QVariantMap>

namespace remote {

QString serviceName() {
    return QStringLiteral(KESTRINE_APP_ID);
}

} // namespace remote

RemoteControl::RemoteControl(TfrmMain& form, QObject* parent)
    : QObject(parent), FForm(form), FBus(QString()) {}

RemoteControl::~RemoteControl() {
    if (!FPublished)
        return;
    FBus.unregisterService(remote::serviceName());
    FBus.unregisterObject(QString::fromLatin1(remote::kObjectPath));
}

QString RemoteControl::publish(const QDBusConnection& bus) {
    if (!bus.isConnected())
        return QStringLiteral("no session bus (%1)").arg(bus.lastError().message());
    FBus = bus;
    const QString path = QString::fromLatin1(remote::kObjectPath);
    if (!FBus.registerObject(path, this,
                             QDBusConnection::ExportScriptableSlots |
                                 QDBusConnection::ExportScriptableProperties))
        return QStringLiteral("cannot serve the object %1 on the session bus").arg(path);
    if (!FBus.registerService(remote::serviceName())) {
        const QString why = FBus.lastError().isValid() ? FBus.lastError().message()
                                                       : QStringLiteral("another program holds it");
        FBus.unregisterObject(path);
        return QStringLiteral("cannot take the name %1 on the session bus: %2")
            .arg(remote::serviceName(), why);
    }
    FPublished = true;
    FLastRemaining = remainingMs();
    FLastPeriod = periodMs();
    FLastRunning = running();
    connect(&FForm, &TfrmMain::countdownChanged, this, &RemoteControl::announceChanges);
    return {};
}

int RemoteControl::remainingMs() const {
    return FForm.FTimerRemaining;
}

int RemoteControl::periodMs() const {
    return FForm.FTimerInterval;
}

bool RemoteControl::running() const {
    return FForm.countdownRunning();
}

std::optional<RemoteControl::Refusal> RemoteControl::trigger(QAction* action, bool queued) {
    if (!action->isEnabled())
        return Refusal{remote::kErrorUnavailable,
                       QStringLiteral("\"%1\" is not available now").arg(action->iconText())};
    if (!queued) {
        action->trigger();
        return std::nullopt;
    }
    // After the answer has gone out: a modal dialog would keep the caller
    // waiting until it closes, and Exit ends the connection.
    QMetaObject::invokeMethod(
        this,
        [this, action] {
            if (!FForm.closed() && action->isEnabled())
                action->trigger();
        },
        Qt::QueuedConnection);
    return std::nullopt;
}

std::optional<RemoteControl::Refusal> RemoteControl::carryOut(cli::Command command,
                                                              int32_t periodSeconds) {
    if (FForm.closed())
        return Refusal{remote::kErrorUnavailable, QStringLiteral("Kestrine is ending")};
    using cli::Command;
    switch (command) {
    case Command::Start:
        return trigger(FForm.actTimerStart, false);
    case Command::Stop:
        return trigger(FForm.actTimerStop, false);
    case Command::Reset:
        return trigger(FForm.actTimerReset, false);
    case Command::ToggleTimer:
        return trigger(FForm.actApplicationTimerWindowToggle, false);
    case Command::ToggleClock:
        return trigger(FForm.actApplicationToggleClock, false);
    case Command::Settings:
        return trigger(FForm.actApplicationSettings, true);
    case Command::About:
        return trigger(FForm.actHelpAbout, true);
    case Command::Quit:
        return trigger(FForm.actApplicationExit, true);
    case Command::Set: {
        if (periodSeconds < 0 || periodSeconds > cli::longestPeriodSeconds())
            return Refusal{remote::kErrorInvalidArgs,
                           QStringLiteral("a period runs from 0 to %1 seconds")
                               .arg(cli::longestPeriodSeconds())};
        // The period is set where "Edit Timer" sets it: not while that
        // action cannot be used.
        if (!FForm.actEditSetTimer->isEnabled())
            return Refusal{remote::kErrorUnavailable, QStringLiteral("\"%1\" is not available now")
                                                          .arg(FForm.actEditSetTimer->iconText())};
        const int hours = periodSeconds / 3600;
        const int minutes = periodSeconds / 60 % 60;
        const int seconds = periodSeconds % 60;
        if (!FForm.guarded([&] { FForm.setTimerPeriod(hours, minutes, seconds); }))
            return Refusal{remote::kErrorFailed,
                           QStringLiteral("the new period could not be set (see Kestrine's "
                                          "error report)")};
        return std::nullopt;
    }
    case Command::None:
    case Command::Status:
    case Command::Autostart:
    case Command::Help:
    case Command::Version:
        break;
    }
    return Refusal{remote::kErrorInvalidArgs, QStringLiteral("not a command for Kestrine")};
}

void RemoteControl::call(cli::Command command, int32_t periodSeconds) {
    const std::optional<Refusal> refusal = carryOut(command, periodSeconds);
    if (refusal && calledFromDBus())
        sendErrorReply(QString::fromLatin1(refusal->name), refusal->text);
}

void RemoteControl::Start() {
    call(cli::Command::Start);
}

void RemoteControl::Stop() {
    call(cli::Command::Stop);
}

void RemoteControl::Reset() {
    call(cli::Command::Reset);
}

void RemoteControl::SetTimer(uint seconds) {
    // Beyond the bounds: refused without a cast that could wrap.
    const int32_t period = seconds > static_cast<uint>(cli::longestPeriodSeconds())
                               ? -1
                               : static_cast<int32_t>(seconds);
    call(cli::Command::Set, period);
}

void RemoteControl::ToggleTimerWindow() {
    call(cli::Command::ToggleTimer);
}

void RemoteControl::ToggleClock() {
    call(cli::Command::ToggleClock);
}

void RemoteControl::ShowSettings() {
    call(cli::Command::Settings);
}

void RemoteControl::ShowAbout() {
    call(cli::Command::About);
}

void RemoteControl::Quit() {
    call(cli::Command::Quit);
}

QString RemoteControl::Status(int& remaining_ms, int& period_ms) {
    remaining_ms = remainingMs();
    period_ms = periodMs();
    return running() ? QStringLiteral("running") : QStringLiteral("stopped");
}

void RemoteControl::announceChanges() {
    QVariantMap changed;
    if (const int now = remainingMs(); now != FLastRemaining) {
        changed.insert(QStringLiteral("RemainingMs"), now);
        FLastRemaining = now;
    }
    if (const int now = periodMs(); now != FLastPeriod) {
        changed.insert(QStringLiteral("PeriodMs"), now);
        FLastPeriod = now;
    }
    if (const bool now = running(); now != FLastRunning) {
        changed.insert(QStringLiteral("Running"), now);
        FLastRunning = now;
    }
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(remote::kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << QString::fromLatin1(remote::kInterface) << changed << QStringList();
    FBus.send(signal);
}
