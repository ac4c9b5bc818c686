// The daily alarm: at second 0 of its hour and minute, on the days of the
// week it is set for, the alarm sound, the alert window, a balloon and the
// alarm file, each as the settings ask. Snoozed, it comes again some
// minutes later by the wall clock; missed while the machine slept, it rings
// on waking if it is not too late.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/TimerOffWhileWorking.h"
#include "timekeeping/WallClockPlan.h"

#include <QLocale>
#include <QPointer>
#include <QScopeGuard>

#include <cstdio>
#include <utility>

namespace {

// The alarm's alert windows, closed together when it is snoozed.
const QString kAlarmTag = QStringLiteral("alarm");
const QString kSnoozeKey = QStringLiteral("snooze");
const QString kCloseKey = QStringLiteral("close");

QString shortTime(const QDateTime& t) {
    return QLocale().toString(t.time(), QLocale::ShortFormat);
}

} // namespace

bool TfrmMain::alarmRingsOn(const QDate& day) const {
    // On the days it is set for, and once a day: a clock set back a few
    // seconds after it rang, or the hour an autumn clock change repeats,
    // does not ring it again.
    return cfg::HasWeekDay(FAlarmDays, day.dayOfWeek()) && FAlarmLastDate != day;
}

void TfrmMain::tmrAlarmTimer(QObject* /*Sender*/) {
    // However the look ends, the alarm sleeps until its next moment.
    const TTimerOffWhileWorking off(*tmrAlarm, [this] { planAlarm(); });
    // A snoozed alarm comes at the wall-clock time it named: after a sleep
    // or a clock set forward at the first tick past it.
    if (FSnoozeDue.isValid() && FDesktop.now() >= FSnoozeDue) {
        FSnoozeDue = QDateTime();
        showSnoozeState();
        ringAlarm(TAlarmRing::Snoozed);
    }

    // Each value from a reading of its own: a tick can straddle a second.
    // The day is the one of the hour's reading.
    const QDateTime hourReading = FDesktop.now();
    const int hour = hourReading.time().hour();
    const int minute = FDesktop.now().time().minute();
    // Fires once in its minute: a second tick in the same second finds the
    // marker set and clears it. An hour or minute out of range never matches.
    if (!FAlarmEnabled || hour != FAlarmHour || minute != FAlarmMinute ||
        FDesktop.now().time().second() != 0 ||
        FAlarmFiredSecond == FDesktop.now().time().second() || !alarmRingsOn(hourReading.date())) {
        FAlarmFiredSecond = -1;
        return;
    }

    FAlarmFiredSecond = FDesktop.now().time().second();
    FAlarmLastDate = hourReading.date();
    ringAlarm(TAlarmRing::OnTime);
}

void TfrmMain::ringAlarm(TAlarmRing ring, const QDateTime& due) {
    FAlarmSnoozable = true;
    emit alarmRang();

    // The title says a snoozed alarm is one; the message says when a late
    // one was due.
    const auto titled = [ring](const QString& title) {
        return ring == TAlarmRing::Snoozed ? tr("%1 (snoozed)").arg(title) : title;
    };
    const auto told = [ring, &due](const QString& message) {
        return ring == TAlarmRing::Late
                   ? message + QLatin1Char('\n') + tr("Due at %1").arg(shortTime(due))
                   : message;
    };
    const QPointer<TfrmMain> self(this);
    const auto answer = [self](const QString& key) {
        if (self)
            self->guarded([&] { self->alarmAnswered(key); });
    };

    // Read afresh at every alarm. An empty title means no window, an empty
    // message no balloon; where they fill them, a missing key reads "Alarm!".
    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    const std::optional<TSoundPlayed> played = PlaySoundSetting(ini, sAlarm, alarm::Sound);
    const QString title = ReadText(ini, sAlarm, kTitle, alarm::TitleGate);
    if (!title.isEmpty()) {
        // Where asked, the sound rings until this window is answered (closed,
        // or snoozed).
        const auto answered =
            ringUntilAnswered(ini, sAlarm, TRepeatingSound::TEvent::Alarm, played, answer);
        openAlert(titled(title), told(ReadShownText(ini, sAlarm, kMessage, alarm::MessageText)),
                  {kAlarmTag, {{kSnoozeKey, tr("S&nooze")}}, answered});
    }
    // A notification that must be seen, Do Not Disturb or not; the server
    // plays no sound of its own where Kestrine plays one.
    if (!ReadText(ini, sAlarm, kMessage, alarm::MessageGate).isEmpty())
        NotifyWarning(titled(ReadShownText(ini, sAlarm, kTitle, alarm::TitleText)),
                      told(ReadShownText(ini, sAlarm, kMessage, alarm::MessageText)),
                      {kAlarmTag, {{kSnoozeKey, tr("Snooze")}, {kCloseKey, tr("Close")}}, answer},
                      platform::TBalloonUrgency::Critical, played.has_value());
    // Any value is handed to the desktop: a file, missing or not, or a web
    // address. A snoozed alarm has opened it already.
    if (ring != TAlarmRing::Snoozed)
        LaunchSetting(ini, sAlarm, alarm::Launch, TLaunchWhen::Always);
}

void TfrmMain::alarmAnswered(const QString& key) {
    if (key == kSnoozeKey) {
        snoozeAlarm();
    } else if (key == kCloseKey) {
        // Close on the notification closes the alarm's windows too, and
        // ends its ringing sound.
        FDesktop.closeAlerts(kAlarmTag);
        stopRepeatingSound(TRepeatingSound::TEvent::Alarm);
        dismissAlarm();
    } else if (key.isEmpty()) {
        dismissAlarm();
    }
}

void TfrmMain::dismissAlarm() {
    FAlarmSnoozable = false;
    // Its notification no longer asks.
    sysTray.closeBalloons(kAlarmTag);
}

bool TfrmMain::snoozeAlarm() {
    if (!FAlarmSnoozable)
        return false;
    using namespace cfg;
    int32_t minutes = alarm::SnoozeMinutes;
    {
        TSettingsFile ini(Options.ConfigFile);
        minutes = ReadBoundedInteger(ini, sAlarm, kSnoozeMinutes, alarm::SnoozeMinutes,
                                     alarm::SnoozeMinutesLow, alarm::SnoozeMinutesHigh);
    }
    // The alarm's windows close as their Close closes them, and what stops
    // with them stops now.
    FDesktop.closeAlerts(kAlarmTag);
    stopRepeatingSound(TRepeatingSound::TEvent::Alarm);
    sysTray.closeBalloons(kAlarmTag);
    // To the second it was snoozed.
    FSnoozeDue = FDesktop.now().addSecs(qint64(minutes) * 60);
    showSnoozeState();
    planAlarm();
    return true;
}

void TfrmMain::setTrayHint(const QString& base) {
    FTrayHint = base;
    sysTray.setHint(FSnoozeDue.isValid()
                        ? base + QLatin1Char('\n') +
                              tr("Alarm snoozed until %1").arg(shortTime(FSnoozeDue))
                        : base);
}

void TfrmMain::showSnoozeState() {
    setTrayHint(FTrayHint);
    // Exit forgets a snoozed alarm: the menu says so before.
    const QString exitTip =
        FSnoozeDue.isValid()
            ? tr("Exit: the alarm snoozed until %1 will not come").arg(shortTime(FSnoozeDue))
            : QString();
    actApplicationExit->setToolTip(exitTip.isEmpty() ? actApplicationExit->text() : exitTip);
    actApplicationExit->setStatusTip(exitTip);
}

QDateTime TfrmMain::latestAlarmDue(const QDateTime& from, const QDateTime& to) const {
    const QTime at(FAlarmHour, FAlarmMinute);
    if (!at.isValid() || !from.isValid() || !to.isValid() || to <= from)
        return {};
    // Back from the day of waking: within a week every day it rings comes.
    for (QDate day = to.date(); day >= from.date() && day > to.date().addDays(-8);
         day = day.addDays(-1)) {
        // In the zone the clock reads in.
        QDateTime due = to;
        due.setDate(day);
        due.setTime(at);
        if (due > from && due <= to && alarmRingsOn(day))
            return due;
    }
    return {};
}

void TfrmMain::machineSleeps() {
    // A second word before the wake-up (a suspend that failed and was
    // tried again) does not move the start of the sleep.
    if (!FSleptAt.isValid())
        FSleptAt = FDesktop.now();
}

void TfrmMain::machineWoke() {
    // Asleep, the wall clock went on without the timers: plan anew.
    const auto replan = qScopeGuard([this] { planWallClock(); });
    const QDateTime slept = std::exchange(FSleptAt, QDateTime());
    if (!slept.isValid() || !FAlarmEnabled)
        return;
    const QDateTime woke = FDesktop.now();
    using namespace cfg;
    int32_t grace = 0;
    {
        TSettingsFile ini(Options.ConfigFile);
        grace =
            added::ReadBoundedInteger(ini, added::SleepGraceMinutes, alarm::SleepGraceMinutesLow,
                                      alarm::SleepGraceMinutesHigh);
    }
    if (grace <= 0)
        return;
    // A sleep across several of its minutes rings once: for the latest.
    const QDateTime due = latestAlarmDue(slept, woke);
    if (!due.isValid() || due.secsTo(woke) > qint64(grace) * 60)
        return;
    const TTimerOffWhileWorking off(*tmrAlarm, [this] { planAlarm(); });
    FAlarmLastDate = due.date();
    ringAlarm(TAlarmRing::Late, due);
}

void TfrmMain::planAlarm() {
    if (FClosed) {
        tmrAlarm->stop();
        return;
    }
    const QDateTime now = FDesktop.now();
    QDateTime next = FSnoozeDue;
    if (FAlarmEnabled) {
        const QDateTime due =
            wallclock::nextAlarm(now, FAlarmHour, FAlarmMinute, FAlarmDays, FAlarmLastDate);
        if (due.isValid() && (!next.isValid() || due < next))
            next = due;
    }
    if (!next.isValid()) {
        tmrAlarm->stop();
        return;
    }
    tmrAlarm->start(int(wallclock::waitFor(now, next)));
}
