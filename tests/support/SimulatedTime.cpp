#include "support/SimulatedTime.h"

#include <QEvent>

#include <limits>

namespace testing_support {

SimulatedTime::SimulatedTime(TfrmMain& form, FakeDesktop& desk) : FForm(form), FDesk(desk) {
    FTimers = {form.tmrMain, form.tmrChime, form.tmrAlarm, form.tmrGeneral, form.tmrClock};
    for (QTimer* t : FTimers) {
        t->installEventFilter(this);
        FWatched << t;
    }
    notice();
}

SimulatedTime::~SimulatedTime() {
    // The controller may have gone first.
    for (const QPointer<QTimer>& t : FWatched)
        if (t)
            t->removeEventFilter(this);
}

bool SimulatedTime::eventFilter(QObject* watched, QEvent* event) {
    // The real clock never runs a handler here.
    if (event->type() == QEvent::Timer)
        return true;
    return QObject::eventFilter(watched, event);
}

void SimulatedTime::notice() {
    const int64_t now = FDesk.clock.monotonicMs();
    for (QTimer* t : FTimers) {
        if (!t->isActive())
            FDue.remove(t);
        else if (!FDue.contains(t))
            FDue.insert(t, now + t->interval());
    }
}

void SimulatedTime::advance(int64_t ms) {
    const int64_t target = FDesk.clock.monotonicMs() + ms;
    for (;;) {
        notice();
        QTimer* next = nullptr;
        int64_t due = std::numeric_limits<int64_t>::max();
        for (QTimer* t : FTimers) {
            const auto it = FDue.constFind(t);
            if (it != FDue.constEnd() && *it < due) {
                due = *it;
                next = t;
            }
        }
        if (!next || due > target)
            break;
        if (due > FDesk.clock.monotonicMs())
            FDesk.clock.advance(due - FDesk.clock.monotonicMs());
        FDue.remove(next);
        ++FRuns[next];
        FForm.runScheduler(next);
        // Started again (or still running): due one interval from now.
        if (next->isActive())
            FDue.insert(next, FDesk.clock.monotonicMs() + next->interval());
        if (afterEach)
            afterEach(next);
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
