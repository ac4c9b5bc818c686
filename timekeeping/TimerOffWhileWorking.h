#pragma once
// A scheduler's timer is off while its handler works and on again when the
// handler ends, whether it returns or throws: one failed tick (a settings
// file that cannot be read or written) must not stop the chime, the alarm or
// the day rollover for the rest of the program's life. The next tick comes
// one interval after the handler ended.

#include <QTimer>

class TTimerOffWhileWorking {
public:
    explicit TTimerOffWhileWorking(QTimer& timer) : FTimer(timer) { FTimer.stop(); }
    ~TTimerOffWhileWorking() { FTimer.start(); }
    TTimerOffWhileWorking(const TTimerOffWhileWorking&) = delete;
    TTimerOffWhileWorking& operator=(const TTimerOffWhileWorking&) = delete;

private:
    QTimer& FTimer;
};
