#pragma once
// One countdown: its period, the time left, whether it runs and repeats,
// and the settings section it keeps them in. The first countdown is the
// timer Kestrine always had, in the [Timer] section; the others are the
// user's named timers, each in a section "Timer: NAME".
//
// All of them count on one shared tick of the controller (see
// TfrmMain::tmrMainTimer): a second of each running countdown goes at each
// tick, so any number of them cost one wake-up a second. The countdown
// itself knows no timer and no clock: a test drives it tick by tick.

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class TCountdown {
public:
    // The first countdown has no name; a named one has its own section.
    explicit TCountdown(QString name = {}) : FName(std::move(name)), FId(++gLastId) {}

    // Tells this countdown from every other one for the program's life
    // (an answer that comes later finds it, or finds it gone).
    uint64_t id() const { return FId; }
    const QString& name() const { return FName; }
    bool isFirst() const { return FName.isEmpty(); }
    void rename(const QString& name) { FName = name; }
    // "Timer", or "Timer: NAME".
    std::string section() const;
    // The alert windows' and notifications' tag: "countdown", or
    // "countdown:NAME".
    QString tag() const;

    // What a tick does to it, in two steps: a second goes (false where it
    // joined the tick late in a second, which then is its own), and then,
    // once the displays show it, whether it runs out. wallSecond reads the
    // wall clock's second, at each call anew.
    bool countDown();
    enum class TTick {
        Counted, // time is left: it goes on
        Waits,   // ran out in the second it fired in already: one tick more
        Fires,   // ran out: it fires now, its period reloaded
    };
    TTick afterCount(const std::function<int()>& wallSecond);
    // Joins a tick that runs already, due in msToTick: a second that is
    // more than half gone is not counted, so its period comes out within
    // half a second of true.
    void joinTick(int64_t msToTick) { FSkipNext = msToTick < 500; }

    // The state, as the controller and the settings keep it. The first
    // countdown's fields are also the controller's FTimerInterval,
    // FTimerRemaining, FTimerFiredSecond and FTimerText.
    int32_t Interval = 0;
    int32_t Remaining = 0;
    int32_t FiredSecond = 0;
    bool Running = false;
    // Repeats after it fired (reloads and goes on), or stops then, showing
    // its whole period again.
    bool Repeat = true;
    // The period is the default standing in for an unusable stored one;
    // the exit save leaves the stored one alone until a period is set.
    bool StandIn = false;
    // A Stop came while its outputs ran: it stays stopped.
    bool StoppedWhileFiring = false;
    // The time text shown for it (the time left before the last tick's
    // decrement, or at the last display step).
    QString Text = QStringLiteral("00:00:00");

private:
    QString FName;
    uint64_t FId;
    bool FSkipNext = false;
    static inline uint64_t gLastId = 0;
};

// The longest a timer's name may be, and whether a text is one: not empty,
// no line breaks or control characters, no "]" (the settings file's section
// names end there), no spaces at either end, and not "Timer", the first
// timer's own name, in any case.
inline constexpr int kLongestTimerName = 40;
bool isTimerName(const QString& name);
