#pragma once
// A scheduler's timer is off while its handler works and on again when the
// handler ends, whether it returns or throws: one failed tick (a settings
// file that cannot be read or written) must not stop the chime, the alarm or
// the day rollover for the rest of the program's life. A periodic timer
// comes again one interval after the handler ended; a scheduler that plans
// its next moment on the wall clock gives the planning to run instead.

#include <QTimer>

#include <functional>
#include <utility>

class TTimerOffWhileWorking {
public:
    explicit TTimerOffWhileWorking(QTimer& timer, std::function<void()> planNext = {})
        : FTimer(timer), FPlanNext(std::move(planNext)) {
        FTimer.stop();
    }
    ~TTimerOffWhileWorking() {
        if (!FPlanNext) {
            FTimer.start();
            return;
        }
        try {
            FPlanNext();
        } catch (...) {
            // Planning reads only memory and the clock; should it fail, the
            // scheduler looks again a second later rather than never.
            FTimer.start(1000);
        }
    }
    TTimerOffWhileWorking(const TTimerOffWhileWorking&) = delete;
    TTimerOffWhileWorking& operator=(const TTimerOffWhileWorking&) = delete;

private:
    QTimer& FTimer;
    std::function<void()> FPlanNext;
};
