// When the wall-clock schedulers wake: the next moment of each on a moving
// clock (an hour, a midnight, both clock changes of the year), and the
// controller asleep between them, planning anew when the clock is set, its
// zone changes, the machine wakes, or the clock moved without a word.

#include "support/ControllerFixture.h"

#include "timekeeping/WallClockPlan.h"

#include <QTimeZone>

namespace {

const QTimeZone kBerlin("Europe/Berlin");

QDateTime berlin(int mo, int d, int h, int mi, int s = 0, int ms = 0) {
    return QDateTime(QDate(2026, mo, d), QTime(h, mi, s, ms), kBerlin);
}

std::string iso(const QDateTime& t) {
    return t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : "none";
}

} // namespace

TEST(WallClockPlan, TheNextTopOfTheHour) {
    const struct {
        const char* name;
        QDateTime now;
        int hourDone;
        QDateTime next;
    } cases[] = {
        {"within an hour", berlin(5, 5, 9, 59, 59, 999), -1, berlin(5, 5, 10, 0)},
        {"in its second 0, not chimed yet", berlin(5, 5, 10, 0, 0, 400), -1, berlin(5, 5, 10, 0)},
        {"in its second 0, chimed", berlin(5, 5, 10, 0, 0, 400), 10, berlin(5, 5, 11, 0)},
        {"past its second 0", berlin(5, 5, 10, 0, 1), -1, berlin(5, 5, 11, 0)},
        {"across midnight", berlin(5, 5, 23, 30), -1, berlin(5, 6, 0, 0)},
        // 02:00 becomes 03:00: the top after 01:00 is 03:00, an hour later.
        {"spring", berlin(3, 29, 1, 30), -1, berlin(3, 29, 3, 0)},
        // 03:00 becomes 02:00: 02:00 comes twice, an hour apart.
        {"autumn, first 02:00", berlin(10, 25, 1, 30), -1,
         QDateTime::fromSecsSinceEpoch(berlin(10, 25, 1, 0).toSecsSinceEpoch() + 3600, kBerlin)},
        {"autumn, second 02:00", berlin(10, 25, 1, 30).addSecs(3600), 2,
         QDateTime::fromSecsSinceEpoch(berlin(10, 25, 1, 0).toSecsSinceEpoch() + 2 * 3600,
                                       kBerlin)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime next = wallclock::nextTopOfHour(c.now, c.hourDone);
        EXPECT_EQ(next, c.next) << iso(next) << " " << iso(c.next);
        EXPECT_GE(wallclock::waitFor(c.now, next), 0);
    }
    // The hour autumn repeats: its first 02:00 is one hour after 01:00 CEST,
    // its second two hours after.
    EXPECT_EQ(berlin(10, 25, 1, 0).secsTo(wallclock::nextTopOfHour(berlin(10, 25, 1, 30))), 3600);
}

TEST(WallClockPlan, TheAlarmsNextMoment) {
    const uint8_t everyDay = 0x7f, weekdays = 0x1f;
    const struct {
        const char* name;
        QDateTime now;
        int hour, minute;
        uint8_t days;
        QDate rungOn;
        QDateTime next;
    } cases[] = {
        {"later today", berlin(5, 5, 6, 0), 7, 30, everyDay, {}, berlin(5, 5, 7, 30)},
        {"in its second", berlin(5, 5, 7, 30, 0, 500), 7, 30, everyDay, {}, berlin(5, 5, 7, 30)},
        {"rung today already", berlin(5, 5, 7, 30, 0, 500), 7, 30, everyDay, QDate(2026, 5, 5),
         berlin(5, 6, 7, 30)},
        {"past: tomorrow, across midnight",
         berlin(5, 5, 23, 0),
         7,
         30,
         everyDay,
         {},
         berlin(5, 6, 7, 30)},
        // 2026-05-08 is a Friday: weekdays skip to Monday.
        {"weekdays from Friday night",
         berlin(5, 8, 8, 0),
         7,
         30,
         weekdays,
         {},
         berlin(5, 11, 7, 30)},
        {"no day", berlin(5, 5, 6, 0), 7, 30, 0, {}, {}},
        {"no such time", berlin(5, 5, 6, 0), 24, 0, everyDay, {}, {}},
        // 02:30 does not come on the day spring skips it.
        {"in the hour spring skips",
         berlin(3, 29, 1, 0),
         2,
         30,
         everyDay,
         {},
         berlin(3, 30, 2, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QDateTime next = wallclock::nextAlarm(c.now, c.hour, c.minute, c.days, c.rungOn);
        EXPECT_EQ(iso(next), iso(c.next));
    }
}

class WallClockPlanTest : public ControllerTest {
protected:
    // Wake-ups of the wall-clock schedulers (the countdown is not running).
    int wakeUps() const {
        return time->runs(form->tmrChime) + time->runs(form->tmrAlarm) +
               time->runs(form->tmrGeneral) + time->runs(form->tmrClock);
    }
};

// A day with nothing due but the chime and one alarm: the schedulers wake
// for those, and the day rollover's look once a minute; no more.
TEST_F(WallClockPlanTest, ADayAsleepBetweenItsMoments) {
    const struct {
        const char* name;
        QByteArray settings;
        int atMost;
    } cases[] = {
        {"nothing set", "", 24 * 60},
        {"the chime and the alarm",
         "[Chime]\r\nEnabled=1\r\n[Alarm]\r\nEnabled=1\r\nHour=7\r\n"
         "Minute=30\r\nTitle=Up\r\n",
         24 * 60 + 24 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.settings);
        desk.clock.set(berlin(5, 5, 0, 0, 30));
        start();
        time->advance(24LL * 3600 * 1000);
        EXPECT_LE(wakeUps(), c.atMost);
        EXPECT_GE(wakeUps(), 24 * 60);
    }
}

// The wall clock set back or forward (the kernel says so), its zone changed,
// the machine woken from a sleep, or the clock moved without a word: the
// chime and the alarm come at their moments of the clock as it now reads.
TEST_F(WallClockPlanTest, PlansAgainWhenTheClockMoves) {
    const QByteArray settings = "[Chime]\r\nEnabled=1\r\nNotifier=1\r\n"
                                "[Alarm]\r\nEnabled=1\r\nHour=7\r\nMinute=30\r\nTitle=Up\r\n";
    enum class Move { SetForward, SetBack, Zone, Silent, Sleep };
    const struct {
        const char* name;
        Move move;
        // How long after the move the alarm at 07:30 and the next chime come
        // (-1: not within the 40 minutes watched).
        int alarmAfterS, chimeAfterS;
    } cases[] = {
        {"set forward by the user", Move::SetForward, 10, 1810},
        {"set back by the user", Move::SetBack, 300, 2100},
        // 05:00:50 in Berlin is 08:30:50 in Kolkata: its top of the hour
        // comes half an hour before Berlin's.
        {"the zone changed to one half an hour off", Move::Zone, -1, 1750},
        {"moved without a word: noticed within a minute", Move::Silent, 60, 1860},
        {"a sleep from which the machine wakes", Move::Sleep, 5, 1805},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(settings);
        // Planned from 05:00: the alarm two and a half hours off.
        desk.clock.set(berlin(5, 5, 5, 0, 30));
        start();
        time->advance(20000);
        desk.log.clear();
        switch (c.move) {
        case Move::SetForward:
            desk.clock.set(berlin(5, 5, 7, 29, 50));
            break;
        case Move::SetBack:
            desk.clock.set(berlin(5, 5, 7, 25, 0));
            break;
        case Move::Zone:
            desk.clock.set(desk.clock.current().toTimeZone(QTimeZone("Asia/Kolkata")));
            break;
        case Move::Silent:
            desk.clock.setSilently(berlin(5, 5, 7, 29, 0));
            break;
        case Move::Sleep:
            emit desk.sleep.goingToSleep();
            desk.clock.setSilently(berlin(5, 5, 7, 29, 55));
            emit desk.sleep.wokeUp();
            break;
        }
        const QDateTime moved = desk.clock.current();
        int alarmAfter = -1, chimeAfter = -1;
        time->afterEach = [&](QTimer*) {
            const int after = int(moved.secsTo(desk.clock.current()));
            if (alarmAfter < 0 && !desk.entries("alert \"Up\"").isEmpty())
                alarmAfter = after;
            if (chimeAfter < 0 && !desk.entries("balloon warning \"Chime\"").isEmpty())
                chimeAfter = after;
        };
        time->advance(40 * 60 * 1000);
        time->afterEach = nullptr;
        if (c.alarmAfterS < 0) {
            EXPECT_EQ(alarmAfter, -1);
        } else {
            // Within the minute's look for a silent move; else to the second.
            EXPECT_GE(alarmAfter, c.alarmAfterS - 60);
            EXPECT_LE(alarmAfter, c.alarmAfterS);
        }
        EXPECT_EQ(chimeAfter < 0, c.chimeAfterS < 0);
        if (c.move != Move::Silent) {
            EXPECT_EQ(chimeAfter, c.chimeAfterS);
        } else if (c.chimeAfterS >= 0 && alarmAfter >= 0) {
            EXPECT_EQ(chimeAfter - alarmAfter, c.chimeAfterS - c.alarmAfterS);
        }
    }
}
