#pragma once
// Keeps the interruption gate shut while a menu Kestrine draws itself is on
// the screen and in use: the Qt menu of an XEmbed tray icon or of a floating
// window. A window shown meanwhile would take the menu's pointer grab and
// close it under the user's hand.
//
// Only a menu that is a window of Kestrine's counts. A menu a panel draws
// from the tray item's D-Bus menu (a StatusNotifierItem tray) is no window
// of ours: it opens no hold, whatever the item is told about it, and nothing
// waits for it. Nor does a menu left open and untouched hold anything for
// long: the hold ends kQuietLimitMs after the last sign of use (the menu
// shown, the pointer moved over it, a key or button pressed in it), so an
// alert is never late by more than that.

#include "alerts/InterruptionGate.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

class QMenu;
class QTimer;

class TMenuHold : public QObject {
    Q_OBJECT
public:
    static constexpr int64_t kQuietLimitMs = 5000;

    // monotonicMs reads a clock that only moves forward.
    TMenuHold(QMenu& menu, InterruptionGate& gate, std::function<int64_t()> monotonicMs,
              QObject* parent = nullptr);
    ~TMenuHold() override;

    // Looks again: ends the hold when the menu is gone or has been quiet for
    // kQuietLimitMs. Runs on a timer of its own while a hold lasts.
    void check();
    bool holding() const { return FHold.active(); }
    // Ends the hold now (the program is ending).
    void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu is in use now.
    void sign();

    QPointer<QMenu> FMenu;
    InterruptionGate& FGate;
    std::function<int64_t()> FClock;
    InterruptionGate::Hold FHold;
    int64_t FLastSignMs = 0;
    QTimer* FWatch;
};
