// The alarm a person can rely on: snoozing it (from its window, its
// notification, or after a clock correction), the countdown stopped from
// its alert, the days of the week it rings on, and the alarm that fell
// while the machine slept.

#include "support/ControllerFixture.h"

#include "settings/uSettingsFile.h"

#include <QLocale>

namespace {

// 2026-12-14 is a Monday.
QDateTime on(int day, int h, int mi, int s = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(h, mi, s));
}

QString shortTime(const QDateTime& t) {
    return QLocale().toString(t.time(), QLocale::ShortFormat);
}

const QByteArray kAlarmAt7 =
    "[Alarm]\r\nEnabled=1\r\nHour=7\r\nMinute=0\r\nTitle=Up\r\nMessage=Go\r\n"
    "Launch=/notes.txt\r\nSound=/ring.wav\r\n";

} // namespace

class AlarmExtrasTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        desk.files << "/ring.wav";
    }
    // Starts at from with the settings given and runs until to.
    void startAt(const QDateTime& from, const QByteArray& settingsText) {
        writeSettings(settingsText);
        desk.clock.set(from);
        start();
        desk.log.clear();
    }
    void runUntil(const QDateTime& t) { time->runUntil(t); }
    QStringList rings() const { return desk.entries("alert "); }
};

// Snoozed from its window, again from its notification, then closed: each
// time it comes at the minute it named, titled as snoozed, with its sound
// and notification but without opening its file again; closed, there is
// nothing left to snooze.
TEST_F(AlarmExtrasTest, SnoozeOnceTwiceThenClose) {
    startAt(on(16, 6, 59, 50), kAlarmAt7 + "SnoozeMinutes=2\r\n");
    runUntil(on(16, 7, 0, 10));
    EXPECT_EQ(desk.log, QStringList({"sound /ring.wav 100%", "alert \"Up\" \"Go\"",
                                     "balloon warning \"Up\" \"Go\" 2000 critical suppress-sound",
                                     "launch /notes.txt"}));
    ASSERT_EQ(desk.alerts.size(), 1);
    EXPECT_EQ(desk.alerts[0].choices.buttons.size(), 1);
    EXPECT_EQ(desk.alerts[0].choices.buttons[0].key, "snooze");

    // Snoozed at 07:00:10: back at 07:02:10, to the second. Its
    // notification no longer asks.
    ASSERT_TRUE(desk.answerAlert("alarm", "snooze"));
    EXPECT_TRUE(desk.log.contains("close balloons alarm"));
    EXPECT_EQ(form->snoozedUntil(), on(16, 7, 2, 10));
    EXPECT_TRUE(desk.trayIcon.hint().endsWith("Alarm snoozed until " + shortTime(on(16, 7, 2, 10))))
        << desk.trayIcon.hint().toStdString();
    desk.log.clear();
    runUntil(on(16, 7, 2, 9));
    EXPECT_TRUE(desk.log.isEmpty()) << desk.log.join("\n").toStdString();
    runUntil(on(16, 7, 2, 12));
    EXPECT_EQ(
        desk.log,
        QStringList({"sound /ring.wav 100%", "alert \"Up (snoozed)\" \"Go\"",
                     "balloon warning \"Up (snoozed)\" \"Go\" 2000 critical suppress-sound"}));
    EXPECT_FALSE(form->snoozedUntil().isValid());
    EXPECT_FALSE(desk.trayIcon.hint().contains("snoozed"));

    // Again, from the notification's button: its window closes.
    EXPECT_EQ(desk.openAlerts("alarm"), 1);
    ASSERT_TRUE(desk.trayIcon.chooseAction("snooze"));
    EXPECT_EQ(desk.openAlerts("alarm"), 0);
    const QDateTime again = form->snoozedUntil();
    EXPECT_EQ(again, on(16, 7, 4, 12));
    desk.log.clear();
    runUntil(again.addSecs(2));
    EXPECT_EQ(rings(), QStringList({"alert \"Up (snoozed)\" \"Go\""}));

    // Closed: the alarm is done with until tomorrow, its notification too.
    desk.log.clear();
    ASSERT_TRUE(desk.answerAlert("alarm", ""));
    EXPECT_EQ(desk.log, QStringList{"close balloons alarm"});
    EXPECT_FALSE(form->alarmSnoozable());
    EXPECT_FALSE(form->snoozeAlarm());
    desk.log.clear();
    runUntil(on(16, 7, 30));
    EXPECT_TRUE(desk.log.isEmpty()) << desk.log.join("\n").toStdString();
}

// The notification's Close closes the alarm's window too, and leaves
// nothing to snooze.
TEST_F(AlarmExtrasTest, TheNotificationsCloseClosesTheAlarm) {
    startAt(on(16, 6, 59, 58), kAlarmAt7);
    runUntil(on(16, 7, 0, 2));
    ASSERT_EQ(desk.openAlerts("alarm"), 1);
    ASSERT_TRUE(desk.trayIcon.chooseAction("close"));
    EXPECT_EQ(desk.openAlerts("alarm"), 0);
    EXPECT_FALSE(form->alarmSnoozable());
}

// Exit forgets a pending snooze, and says so before it ends: in the Exit
// item's tip while the snooze waits, in the tray's tooltip as it ends.
TEST_F(AlarmExtrasTest, ExitWithASnoozePending) {
    startAt(on(16, 6, 59, 58), kAlarmAt7);
    runUntil(on(16, 7, 0, 2));
    ASSERT_TRUE(form->snoozeAlarm());
    const QString until = shortTime(on(16, 7, 5, 2));
    EXPECT_EQ(form->actApplicationExit->statusTip(),
              "Exit: the alarm snoozed until " + until + " will not come");
    EXPECT_EQ(form->actApplicationExit->toolTip(), form->actApplicationExit->statusTip());
    form->actApplicationExit->trigger();
    EXPECT_TRUE(form->closed());
    EXPECT_FALSE(form->snoozedUntil().isValid());
    EXPECT_EQ(desk.trayIcon.hint(),
              "Kestrine ends: the alarm snoozed until " + until + " will not come");
    // A snooze is no setting: nothing of it is written.
    EXPECT_FALSE(settings().contains("Snooze"));
}

// A snooze names a time of the wall clock: a clock set back does not bring
// it early, a clock set forward (or a wake-up) past it rings it at once.
TEST_F(AlarmExtrasTest, ASnoozeAcrossAClockCorrection) {
    const struct {
        const char* name;
        QDateTime setTo;
        QDateTime runTo;
        int rings;
    } cases[] = {
        {"set back an hour: not before its time comes", on(16, 6, 5, 0), on(16, 7, 5, 1), 0},
        {"set back an hour, then its time comes", on(16, 6, 5, 0), on(16, 7, 5, 3), 1},
        {"set forward past it: at once", on(16, 9, 0, 0), on(16, 9, 0, 1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAt(on(16, 6, 59, 58), kAlarmAt7);
        runUntil(on(16, 7, 0, 2));
        ASSERT_TRUE(form->snoozeAlarm());
        EXPECT_EQ(form->snoozedUntil(), on(16, 7, 5, 2));
        desk.log.clear();
        desk.clock.set(c.setTo);
        runUntil(c.runTo);
        EXPECT_EQ(rings().size(), c.rings) << desk.log.join("\n").toStdString();
    }
}

// Snooze minutes from the file: within 1 to 60, else the default 5.
TEST_F(AlarmExtrasTest, SnoozeMinutesOutOfRangeTakeTheDefault) {
    const struct {
        const char* stored;
        int minutes;
    } cases[] = {{"1", 1}, {"60", 60}, {"0", 5}, {"61", 5}, {"-3", 5}, {"ten", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const QByteArray text = kAlarmAt7 + "SnoozeMinutes=" + c.stored + "\r\n";
        startAt(on(16, 6, 59, 58), text);
        runUntil(on(16, 7, 0, 2));
        ASSERT_TRUE(form->snoozeAlarm());
        EXPECT_EQ(form->snoozedUntil(), on(16, 7, 0, 2).addSecs(c.minutes * 60));
        // Never written back.
        EXPECT_EQ(settings(), text);
    }
}

// The countdown's alert and notification offer "Stop timer": it stops the
// countdown as the menu's Stop does.
TEST_F(AlarmExtrasTest, StopTimerFromTheCountdownsAlert) {
    for (const bool fromNotification : {false, true}) {
        SCOPED_TRACE(fromNotification ? "notification" : "alert window");
        startAt(on(16, 10, 0, 30), "[Timer]\r\nTimer=2000\r\nEnabled=1\r\n");
        time->advance(2000);
        ASSERT_EQ(desk.alerts.size(), 1);
        EXPECT_EQ(desk.alerts[0].choices.buttons.value(0).key, "stop");
        if (fromNotification)
            ASSERT_TRUE(desk.trayIcon.chooseAction("stop"));
        else
            ASSERT_TRUE(desk.answerAlert("countdown", "stop"));
        EXPECT_FALSE(form->countdownRunning());
        EXPECT_EQ(desk.log.last(), "balloon info \"Kestrine\" \"Timer Stopped!\" 1500");
        desk.log.clear();
        time->advance(10000);
        EXPECT_TRUE(rings().isEmpty());
        desk.alerts.clear();
    }
}

// The days of the week: a week of mornings, from Monday 14 to Sunday 20.
TEST_F(AlarmExtrasTest, RingsOnTheDaysItIsSetFor) {
    const struct {
        const char* name;
        const char* days; // nullptr: no such key
        QList<int> ringsOn;
    } cases[] = {
        {"no key: every day", nullptr, {14, 15, 16, 17, 18, 19, 20}},
        {"weekdays only", "Mon,Tue,Wed,Thu,Fri", {14, 15, 16, 17, 18}},
        {"none", "", {}},
        {"any case, spaces, any order", " sun , MON", {14, 20}},
        {"not a list of days: every day", "Mon,Funday", {14, 15, 16, 17, 18, 19, 20}},
        {"a day twice: every day", "Mon,Mon", {14, 15, 16, 17, 18, 19, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = kAlarmAt7;
        if (c.days)
            text += QByteArray("Days=") + c.days + "\r\n";
        startAt(on(14, 6, 59, 58), text);
        QList<int> rang;
        for (int day = 14; day <= 20; ++day) {
            desk.log.clear();
            desk.clock.set(on(day, 6, 59, 58));
            runUntil(on(day, 7, 0, 3));
            if (!rings().isEmpty())
                rang << day;
        }
        EXPECT_EQ(rang, c.ringsOn);
        EXPECT_EQ(settings(), text);
    }
}

// An alarm whose minute fell while the machine slept rings once on waking,
// saying when it was due, if that was within Alarm/SleepGraceMinutes; a
// file without the key never makes one up, and neither does the chime.
TEST_F(AlarmExtrasTest, AnAlarmMissedInASleep) {
    const struct {
        const char* name;
        const char* grace; // nullptr: no such key
        QDateTime slept;
        QDateTime woke;
        QDateTime due; // null: no ring
    } cases[] = {
        {"within the grace time", "60", on(16, 6, 30), on(16, 7, 20, 15), on(16, 7, 0)},
        {"at its very end", "60", on(16, 6, 30), on(16, 8, 0), on(16, 7, 0)},
        {"beyond it", "60", on(16, 6, 30), on(16, 8, 0, 1), {}},
        {"grace 0", "0", on(16, 6, 30), on(16, 7, 1), {}},
        {"no key: as before, never", nullptr, on(16, 6, 30), on(16, 7, 1), {}},
        {"out of range: as no key", "1441", on(16, 6, 30), on(16, 7, 1), {}},
        {"two alarm days: once, the latest", "120", on(14, 6, 0), on(16, 7, 30), on(16, 7, 0)},
        {"asleep before it was due", "60", on(16, 7, 30), on(16, 7, 40), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = kAlarmAt7;
        if (c.grace)
            text += QByteArray("SleepGraceMinutes=") + c.grace + "\r\n";
        text += "[Chime]\r\nEnabled=1\r\nNotifier=1\r\n";
        startAt(c.slept, text);
        emit desk.sleep.goingToSleep();
        // Asleep: no timer runs; the wall clock jumps.
        desk.clock.set(c.woke);
        emit desk.sleep.wokeUp();
        time->advance(3000);
        if (c.due.isValid()) {
            EXPECT_EQ(rings(), QStringList{"alert \"Up\" \"Go\nDue at " + shortTime(c.due) + "\""});
            EXPECT_EQ(desk.entries("balloon warning \"Up\"").size(), 1);
            // Rung once for its day: not again at the next tick, and it can
            // be snoozed.
            EXPECT_TRUE(form->alarmSnoozable());
        } else {
            EXPECT_TRUE(rings().isEmpty()) << rings().join("\n").toStdString();
        }
        // The chime of an hour slept through is not made up.
        EXPECT_TRUE(
            desk.entries("balloon warning \"Chime\" \"Chime on the hour: 07:00\"").isEmpty());
    }
}

// A sleep that spans the alarm's minute on a day it does not ring makes
// nothing up.
TEST_F(AlarmExtrasTest, ASleepOverADayWithoutTheAlarm) {
    startAt(on(19, 6, 30), kAlarmAt7 + "Days=Mon,Tue,Wed,Thu,Fri\r\nSleepGraceMinutes=60\r\n");
    emit desk.sleep.goingToSleep();
    desk.clock.set(on(19, 7, 10));
    emit desk.sleep.wokeUp();
    time->advance(2000);
    EXPECT_TRUE(rings().isEmpty());
}

// Pure helpers of the stored day list.
TEST(AlarmDays, StoredTextAndBack) {
    EXPECT_EQ(cfg::WeekDaysText(cfg::kEveryDay), "Mon,Tue,Wed,Thu,Fri,Sat,Sun");
    EXPECT_EQ(cfg::WeekDaysText(0x1f), "Mon,Tue,Wed,Thu,Fri");
    EXPECT_EQ(cfg::WeekDaysText(cfg::kNoDay), "");
    for (int days = 0; days <= 0x7f; ++days)
        EXPECT_EQ(cfg::ParseWeekDays(cfg::WeekDaysText(cfg::TWeekDays(days))),
                  std::optional<cfg::TWeekDays>(cfg::TWeekDays(days)));
    EXPECT_EQ(cfg::ParseWeekDays("Mon,"), std::nullopt);
    EXPECT_EQ(cfg::ParseWeekDays("Monday"), std::nullopt);
}

// Switching the alarm off (here from the session bus, as the settings
// dialog's OK does) forgets a pending snooze and leaves nothing to snooze.
TEST_F(AlarmExtrasTest, SwitchedOffTheAlarmForgetsItsSnooze) {
    startAt(on(16, 6, 59, 58), kAlarmAt7);
    runUntil(on(16, 7, 0, 2));
    ASSERT_TRUE(form->snoozeAlarm());
    form->storeScheduleSetting(TfrmMain::TScheduleSetting::AlarmEnabled, 0);
    EXPECT_FALSE(form->snoozedUntil().isValid());
    EXPECT_FALSE(form->snoozeAlarm());
    EXPECT_FALSE(desk.trayIcon.hint().contains("snoozed"));
    desk.log.clear();
    runUntil(on(16, 7, 10));
    EXPECT_TRUE(rings().isEmpty());
}
