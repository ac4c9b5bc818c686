#pragma once
// Holds back the windows a firing opens (alert windows, the balloon Kestrine
// draws itself) while the user is in a menu Kestrine draws (see TMenuHold): a
// new window would take the menu's pointer grab and close it. Dialogs hold
// nothing: an alert appears above them without taking the keyboard. What
// waits appears in order as soon as the last hold ends; nothing is dropped.
//
// Only windows wait. Sound, launching and the countdown's own timing never
// go through here.
//
// No display is needed: the gate only keeps and runs callbacks.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>

class InterruptionGate {
public:
    // What kind of window an output opens.
    enum class TKind {
        // Every one is shown, in order (alert windows).
        Window,
        // Shown one at a time, each replacing the one before (a balloon): of
        // those still waiting, only the newest is kept.
        Replacing,
    };

    // Keeps the gate shut while it lives. Movable, not copyable.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(InterruptionGate& gate);
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
        // Ends the hold now (once).
        void release();
        bool active() const { return FGate != nullptr; }

    private:
        InterruptionGate* FGate = nullptr;
    };

    InterruptionGate() = default;
    InterruptionGate(const InterruptionGate&) = delete;
    InterruptionGate& operator=(const InterruptionGate&) = delete;

    // Shuts the gate until the returned hold ends.
    [[nodiscard]] Hold hold() { return Hold(*this); }
    // Shuts and opens the gate by hand, for holds that start and end in
    // different handlers (a menu's show and hide). Each close needs one open.
    void close();
    void open();

    bool isShut() const { return FHolds > 0; }

    // Shows a window now when the gate is open, or keeps it until it opens.
    // What describes it (for the observer and waiting()); repeats of the same
    // description in a row are kept once with a count, so a long hold costs
    // no memory per firing.
    void show(TKind kind, const QString& what, std::function<void()> showIt);

    // What is waiting, oldest first; an entry that came n times in a row
    // reads "what (n times)".
    QStringList waiting() const;

    // Drops whatever waits (the program is ending).
    void discard() { FWaiting.clear(); }

    // Told "waiting <what>" each time an output is held back.
    std::function<void(const QString&)> observer;

private:
    struct TWaiting {
        TKind kind;
        QString what;
        std::function<void()> showIt;
        int64_t times = 1;
    };

    void flush();

    int FHolds = 0;
    bool FFlushing = false;
    std::deque<TWaiting> FWaiting;
};
