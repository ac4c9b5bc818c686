/*
 * Runs a controller's timer handlers on the fake clock, going from one due time to the next. Real
 * timer events are swallowed by the event filter. advance() calls notice() before each choice,
 * because the handler just run may have started or stopped other timers. The form must outlive
 * each call of advance(), but not this object.
 */
#include "support/SimulatedTime.h"

#include <QEvent>

namespace testing_support {

SimulatedTime::SimulatedTime(TfrmMain& form, FakeDesktop& desk) : FForm(form), FDesk(desk) {
    FTimers = {form.tmrMain,    form.tmrChime, form.tmrAlarm,
               form.tmrGeneral, form.tmrClock, form.tmrSoundRepeat};
    for (int i = 0; i < kTimers; ++i) {
        FTimers[i]->installEventFilter(this);
        FWatched[i] = FTimers[i];
        FDue[i] = kNotDue;
    }
    // Timers that already run are due one interval from now.
    notice();
}

SimulatedTime::~SimulatedTime() {
    // The controller may have gone first.
    for (const QPointer<QTimer>& t : FWatched)
        if (t)
            t->removeEventFilter(this);
}

int SimulatedTime::runs(QTimer* timer) const {
    for (int i = 0; i < kTimers; ++i)
        if (FTimers[i] == timer)
            return FRuns[i];
    return 0;
}

bool SimulatedTime::eventFilter(QObject* watched, QEvent* event) {
    // The real clock never runs a handler here.
    if (event->type() == QEvent::Timer)
        return true;
    return QObject::eventFilter(watched, event);
}

bool SimulatedTime::restarted(int i) const {
    // Qt may give a timer started anew the id it just gave up; a new
    // interval tells it then.
    return FIds[i] != std::pair(FTimers[i]->timerId(), FTimers[i]->interval());
}

// A due time stays as it is while the timer's id and interval do, so repeated calls do not push it
// back.
void SimulatedTime::notice() {
    const int64_t now = FDesk.clock.monotonicMs();
    for (int i = 0; i < kTimers; ++i) {
        if (!FTimers[i]->isActive()) {
            FDue[i] = kNotDue;
        } else if (FDue[i] == kNotDue || restarted(i)) {
            FDue[i] = now + FTimers[i]->interval();
            FIds[i] = {FTimers[i]->timerId(), FTimers[i]->interval()};
        }
    }
}

void SimulatedTime::advance(int64_t ms) {
    // With an interval of 1000 and ms at 2500, handlers run at 1000 and 2000, and the last 500
    // pass after the loop.
    const int64_t target = FDesk.clock.monotonicMs() + ms;
    for (;;) {
        notice();
        int next = -1;
        for (int i = 0; i < kTimers; ++i)
            if (FDue[i] != kNotDue && (next < 0 || FDue[i] < FDue[next]))
                next = i;
        if (next < 0 || FDue[next] > target)
            break;
        // A handler can move the clock past another timer's due time; that timer then runs late,
        // as the clock never goes back.
        if (FDue[next] > FDesk.clock.monotonicMs())
            FDesk.clock.advance(FDue[next] - FDesk.clock.monotonicMs());
        QTimer* timer = FTimers[next];
        FDue[next] = kNotDue;
        ++FRuns[next];
        FForm.runScheduler(timer);
        // Started again (or still running): due one interval from now.
        if (timer->isActive()) {
            FDue[next] = FDesk.clock.monotonicMs() + timer->interval();
            FIds[next] = {timer->timerId(), timer->interval()};
        }
        if (afterEach)
            afterEach(timer);
    }
    if (target > FDesk.clock.monotonicMs())
        FDesk.clock.advance(target - FDesk.clock.monotonicMs());
}

void SimulatedTime::runUntil(const QDateTime& t) {
    const int64_t ms = FDesk.clock.current().msecsTo(t);
    if (ms > 0)
        advance(ms);
}

} // namespace testing_support
