/*
 * Turns the events of one menu into a single hold on the interruption gate. An event filter passes
 * showing and input to sign(), which stamps the time, takes the hold if none is active and
 * restarts a single-shot timer. The timer runs check(), which ends the hold or waits out the
 * remainder. Hiding ends it from the event loop.
 */
#include "alerts/MenuHold.h"

#include <QEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <utility>

TMenuHold::TMenuHold(QMenu& menu, InterruptionGate& gate, std::function<int64_t()> monotonicMs,
                     QObject* parent)
    : QObject(parent), FMenu(&menu), FGate(gate), FClock(std::move(monotonicMs)),
      FWatch(new QTimer(this)) {
    FWatch->setObjectName(QStringLiteral("menuHoldWatch"));
    FWatch->setSingleShot(true);
    connect(FWatch, &QTimer::timeout, this, &TMenuHold::check);
    menu.installEventFilter(this);
}

TMenuHold::~TMenuHold() {
    if (FMenu)
        FMenu->removeEventFilter(this);
}

void TMenuHold::sign() {
    FLastSignMs = FClock();
    if (!FHold.active())
        FHold = FGate.hold();
    FWatch->start(int(kQuietLimitMs));
}

// Ending the gate's last hold runs the waiting windows' callbacks before this returns.
void TMenuHold::release() {
    FWatch->stop();
    FHold.release();
}

void TMenuHold::check() {
    if (!FHold.active())
        return;
    if (!FMenu || !FMenu->isVisible()) {
        release();
        return;
    }
    const int64_t quiet = FClock() - FLastSignMs;
    if (quiet >= kQuietLimitMs) {
        release();
        return;
    }
    // Waits only for what is left: after 4990 ms of quiet, 10 ms more.
    FWatch->start(int(std::clamp<int64_t>(kQuietLimitMs - quiet, 1, kQuietLimitMs)));
}

bool TMenuHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FMenu)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        sign();
        break;
    case QEvent::Hide:
        // The menu lets go of the pointer and the keyboard only after it has
        // hidden: release once it has, unless it opened again meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (!FMenu || !FMenu->isVisible())
                release();
        });
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // Input that arrives once the menu has hidden must not take a new hold.
        if (FMenu->isVisible())
            sign();
        break;
    default:
        break;
    }
    // The events are only watched: the menu still handles them.
    return false;
}
