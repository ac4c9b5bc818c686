#include "alerts/InterruptionGate.h"

#include <algorithm>
#include <utility>

InterruptionGate::Hold::Hold(InterruptionGate& gate) : FGate(&gate) {
    gate.close();
}

InterruptionGate::Hold::Hold(Hold&& other) noexcept : FGate(std::exchange(other.FGate, nullptr)) {}

InterruptionGate::Hold& InterruptionGate::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        release();
        FGate = std::exchange(other.FGate, nullptr);
    }
    return *this;
}

InterruptionGate::Hold::~Hold() {
    release();
}

void InterruptionGate::Hold::release() {
    if (InterruptionGate* gate = std::exchange(FGate, nullptr))
        gate->open();
}

void InterruptionGate::close() {
    ++FHolds;
}

void InterruptionGate::open() {
    if (FHolds == 0)
        return;
    if (--FHolds == 0)
        flush();
}

void InterruptionGate::show(TKind kind, const QString& what, std::function<void()> showIt) {
    if (!isShut() && !FFlushing) {
        showIt();
        return;
    }
    if (observer && isShut())
        observer(QStringLiteral("waiting ") + what);
    if (kind == TKind::Replacing) {
        // A newer one replaces the older at once when shown: keep the newest.
        FWaiting.erase(std::remove_if(FWaiting.begin(), FWaiting.end(),
                                      [](const TWaiting& w) { return w.kind == TKind::Replacing; }),
                       FWaiting.end());
    } else {
        // The same window again right after the last one that waits (a
        // balloon between them aside): count it.
        auto last = FWaiting.rbegin();
        if (last != FWaiting.rend() && last->kind == TKind::Replacing)
            ++last;
        if (last != FWaiting.rend() && last->what == what) {
            ++last->times;
            return;
        }
    }
    FWaiting.push_back(TWaiting{kind, what, std::move(showIt)});
}

void InterruptionGate::flush() {
    // A window shown here may run events, and a handler among them may shut
    // the gate again or show more: those wait their turn behind the rest.
    if (FFlushing)
        return;
    FFlushing = true;
    while (!isShut() && !FWaiting.empty()) {
        TWaiting& first = FWaiting.front();
        std::function<void()> showIt = first.showIt;
        if (--first.times == 0)
            FWaiting.pop_front();
        // Like the outputs themselves, a window that cannot be shown is left
        // out without a word; the rest still come.
        try {
            showIt();
        } catch (...) {
        }
    }
    FFlushing = false;
}

QStringList InterruptionGate::waiting() const {
    QStringList out;
    for (const TWaiting& w : FWaiting)
        out << (w.times == 1 ? w.what : QStringLiteral("%1 (%2 times)").arg(w.what).arg(w.times));
    return out;
}
