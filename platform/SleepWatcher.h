#pragma once
// When the machine goes to sleep and when it wakes up: logind's
// PrepareForSleep signal on the system bus (org.freedesktop.login1). Where
// no logind is on the system bus (or no system bus), nothing is told and
// nothing fails.

#include <QObject>

namespace platform {

class SleepWatcher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The machine is about to sleep (suspend or hibernate).
    void goingToSleep();
    // It has woken up again.
    void wokeUp();
};

// The watcher over logind. It listens from construction on.
class LogindSleepWatcher : public SleepWatcher {
    Q_OBJECT
public:
    explicit LogindSleepWatcher(QObject* parent = nullptr);
    // Whether it could subscribe to logind's signal on the system bus.
    bool listening() const { return FListening; }

private slots:
    void prepareForSleep(bool start);

private:
    bool FListening = false;
};

} // namespace platform
