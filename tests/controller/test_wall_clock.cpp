// The hourly chime, the daily alarm and the day rollover on a moving clock:
// a simulated month, both daylight-saving changes, the rules of each tick,
// and what becomes of a scheduler whose settings file fails.

#include "support/ControllerFixture.h"

#include "settings/uBigIni.h"

#include <QTimeZone>

#include <map>
#include <vector>

namespace {

const QTimeZone kBerlin("Europe/Berlin");
// A zone without daylight saving, an hour ahead of UTC.
const QTimeZone kFixed(3600);

QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms, const QTimeZone& zone) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), zone);
}

// The chime's balloon: a low one, which asks the server for no sound where
// Kestrine plays its own.
QString chimeBalloon(int hour, bool ownSound = false) {
    return QString("balloon warning \"Chime\" \"Chime on the hour: %1:00\" 2000 low%2")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(ownSound ? " suppress-sound" : "");
}

} // namespace

class WallClockTest : public ControllerTest {
protected:
    // Each new entry of the log, with the wall-clock time of the tick that
    // wrote it.
    struct Seen {
        QString entry;
        QDateTime when;
    };
    std::vector<Seen> seen;

    // Starts the controller at `from` and runs its timers until `to`,
    // noting when each output happened.
    void runFromTo(const QDateTime& from, const QDateTime& to) {
        desk.clock.set(from);
        start();
        desk.log.clear();
        seen.clear();
        time->afterEach = [this](QTimer*) {
            noteNewEntries();
        };
        time->runUntil(to);
    }
    void noteNewEntries() {
        while (static_cast<qsizetype>(FNoted) < desk.log.size())
            seen.push_back({desk.log[static_cast<qsizetype>(FNoted++)], desk.clock.current()});
    }
    std::vector<Seen> seenStarting(const QString& prefix) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.entry.startsWith(prefix))
                out.push_back(s);
        return out;
    }
    void SetUp() override {
        ControllerTest::SetUp();
        FNoted = 0;
    }

private:
    size_t FNoted = 0;
};

TEST_F(WallClockTest, AMonthOfTicksChimesEachHourAlarmsEachDayAndRecordsEachDay) {
    writeSettings("[Chime]\r\nEnabled=1\r\nNotifier=1\r\nSound=/s/chime.wav\r\n"
                  "Launch=https://example.org/hour\r\n"
                  "[Alarm]\r\nEnabled=1\r\nHour=7\r\nMinute=30\r\nTitle=Up\r\nMessage=Go\r\n");
    desk.files = {"/s/chime.wav"};
    // The day rollover writes the file every day: follow it.
    std::vector<std::pair<QDateTime, int>> recorded;
    const QDateTime from = at(2026, 2, 28, 23, 59, 0, 300, kFixed);
    const QDateTime to = at(2026, 4, 1, 0, 0, 0, 0, kFixed);
    desk.clock.set(from);
    start();
    desk.log.clear();
    int32_t lastDay = form->FLastDay;
    time->afterEach = [&](QTimer* t) {
        noteNewEntries();
        if (t == form->tmrGeneral && form->FLastDay != lastDay) {
            lastDay = form->FLastDay;
            TBigIniFile ini(settingsPath().toStdString());
            EXPECT_EQ(ini.ReadInteger("General", "LastDay", -1), lastDay);
            recorded.push_back({desk.clock.current(), lastDay});
        }
    };
    time->runUntil(to);

    // One chime each hour of March, at second 0 of minute 0, in the order
    // sound, launch, balloon.
    const auto sounds = seenStarting("sound ");
    ASSERT_EQ(sounds.size(), 31u * 24u);
    for (size_t i = 0; i < sounds.size(); ++i) {
        const QDateTime expected = at(2026, 3, 1, 0, 0, 0, 0, kFixed).addSecs(3600 * qint64(i));
        EXPECT_EQ(sounds[i].when.date(), expected.date()) << i;
        EXPECT_EQ(sounds[i].when.time().hour(), expected.time().hour()) << i;
        EXPECT_EQ(sounds[i].when.time().minute(), 0) << i;
        EXPECT_EQ(sounds[i].when.time().second(), 0) << i;
    }
    EXPECT_EQ(seenStarting("launch https://example.org/hour").size(), 31u * 24u);
    const auto chimes = seenStarting("balloon warning \"Chime\"");
    ASSERT_EQ(chimes.size(), 31u * 24u);
    for (size_t i = 0; i < chimes.size(); ++i)
        EXPECT_EQ(chimes[i].entry, chimeBalloon(static_cast<int>(i % 24), true)) << i;
    for (qsizetype i = 0; i + 2 < desk.log.size(); ++i) {
        if (desk.log[i].startsWith("sound ")) {
            EXPECT_EQ(desk.log[i + 1], "launch https://example.org/hour");
            EXPECT_TRUE(desk.log[i + 2].startsWith("balloon warning \"Chime\""));
        }
    }

    // One alarm each day at 07:30:00.
    const auto alarms = seenStarting("alert ");
    ASSERT_EQ(alarms.size(), 31u);
    for (size_t i = 0; i < alarms.size(); ++i) {
        EXPECT_EQ(alarms[i].entry, "alert \"Up\" \"Go\"");
        EXPECT_EQ(alarms[i].when.date(), QDate(2026, 3, 1).addDays(qint64(i)));
        EXPECT_EQ(alarms[i].when.time().toString("hh:mm:ss"), "07:30:00");
    }
    EXPECT_EQ(seenStarting("balloon warning \"Up\" \"Go\"").size(), 31u);

    // One record each day, within a minute of midnight.
    ASSERT_EQ(recorded.size(), 31u);
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].second, static_cast<int>(i) + 1);
        EXPECT_EQ(recorded[i].first.date(), QDate(2026, 3, 1).addDays(qint64(i)));
        EXPECT_LT(recorded[i].first.time(), QTime(0, 1, 0));
    }
    EXPECT_TRUE(desk.entries("error").isEmpty()) << desk.log.join('\n').toStdString();
    EXPECT_TRUE(form->tmrChime->isActive() && form->tmrAlarm->isActive() &&
                form->tmrGeneral->isActive());
}

TEST_F(WallClockTest, DaylightSavingChangesInBerlin) {
    struct Case {
        const char* name;
        QDateTime from, to;
        std::vector<int> chimedHours;
        int alarmsAt0230;
    };
    const Case cases[] = {
        // 02:00 becomes 03:00: hour 2 never comes, and neither does 02:30.
        {"spring",
         at(2026, 3, 28, 22, 59, 0, 0, kBerlin),
         at(2026, 3, 29, 5, 30, 0, 0, kBerlin),
         {23, 0, 1, 3, 4, 5},
         0},
        // 03:00 becomes 02:00: hour 2 is chimed once, and 02:30 comes twice
        // but rings once: the alarm rings once a day.
        {"autumn",
         at(2026, 10, 24, 22, 59, 0, 0, kBerlin),
         at(2026, 10, 25, 5, 30, 0, 0, kBerlin),
         {23, 0, 1, 2, 3, 4, 5},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Chime]\r\nEnabled=1\r\nNotifier=1\r\n"
                      "[Alarm]\r\nEnabled=1\r\nHour=2\r\nMinute=30\r\nTitle=Late\r\n");
        runFromTo(c.from, c.to);
        QStringList expected;
        for (int hour : c.chimedHours)
            expected << chimeBalloon(hour);
        EXPECT_EQ(desk.entries("balloon warning \"Chime\""), expected);
        EXPECT_EQ(desk.entries("alert \"Late\"").size(), c.alarmsAt0230);
    }
}

TEST_F(WallClockTest, ChimeTickRules) {
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        const char* name;
        QByteArray settings;
        QDateTime from, to;
        // A change made when the clock reaches this time (null: none).
        std::function<void(TfrmMain&, testing_support::FakeDesktop&)> meanwhile;
        QDateTime meanwhileAt;
        QStringList balloons;
    };
    const QByteArray on = "[Chime]\r\nEnabled=1\r\nNotifier=1\r\n";
    const Case cases[] = {
        {"the hour in two digits at midnight, nine and one",
         on,
         at(2026, 5, 4, 23, 59, 30, 0, utc),
         at(2026, 5, 5, 0, 0, 30, 0, utc),
         {},
         {},
         {chimeBalloon(0)}},
        {"nine",
         on,
         at(2026, 5, 5, 8, 59, 30, 0, utc),
         at(2026, 5, 5, 9, 0, 30, 0, utc),
         {},
         {},
         {chimeBalloon(9)}},
        {"thirteen",
         on,
         at(2026, 5, 5, 12, 59, 30, 0, utc),
         at(2026, 5, 5, 13, 0, 30, 0, utc),
         {},
         {},
         {chimeBalloon(13)}},
        {"switched on in minute 0 after second 0 waits for the next hour",
         "[Chime]\r\nNotifier=1\r\n",
         at(2026, 5, 5, 12, 59, 50, 0, utc),
         at(2026, 5, 5, 14, 0, 30, 0, utc),
         [](TfrmMain& m, testing_support::FakeDesktop&) { m.FChimeEnabled = true; },
         at(2026, 5, 5, 13, 0, 2, 0, utc),
         {chimeBalloon(14)}},
        {"the clock set back an hour just after a chime does not chime that hour again",
         on,
         at(2026, 5, 5, 12, 59, 50, 0, utc),
         at(2026, 5, 5, 14, 0, 30, 0, utc),
         [](TfrmMain&, testing_support::FakeDesktop& d) {
             d.clock.set(at(2026, 5, 5, 12, 0, 5, 0, QTimeZone::utc()));
         },
         at(2026, 5, 5, 13, 0, 5, 0, utc),
         {chimeBalloon(13), chimeBalloon(14)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.settings);
        desk.clock.set(c.from);
        start();
        desk.log.clear();
        if (c.meanwhile) {
            time->runUntil(c.meanwhileAt);
            c.meanwhile(*form, desk);
        }
        time->runUntil(c.to);
        EXPECT_EQ(desk.entries("balloon"), c.balloons);
    }
}

TEST_F(WallClockTest, ChimeNeedsATickInSecondZeroAndChimesOnceInIt) {
    const QTimeZone utc = QTimeZone::utc();
    writeSettings("[Chime]\r\nEnabled=1\r\nNotifier=1\r\n");
    start();
    const auto tickAt = [&](const QDateTime& t) {
        desk.clock.set(t);
        form->runScheduler(form->tmrChime);
    };
    // Two ticks within second 0: one chime.
    tickAt(at(2026, 5, 5, 10, 0, 0, 100, utc));
    tickAt(at(2026, 5, 5, 10, 0, 0, 950, utc));
    EXPECT_EQ(desk.entries("balloon"), QStringList{chimeBalloon(10)});
    // No tick in second 0 of 11:00 (the thread was busy): not made up later.
    desk.log.clear();
    tickAt(at(2026, 5, 5, 10, 59, 59, 900, utc));
    for (int ms = 1200; ms < 60000; ms += 850)
        tickAt(at(2026, 5, 5, 11, 0, 0, 0, utc).addMSecs(ms));
    EXPECT_TRUE(desk.log.isEmpty());
    // A tick that straddles the hour: its minute was read at 11:59:59.999,
    // its hour at 12:00:00.000. It does not chime; the next tick does.
    desk.clock.script({at(2026, 5, 5, 11, 59, 59, 999, utc), at(2026, 5, 5, 12, 0, 0, 0, utc)});
    desk.clock.resetReadings();
    form->runScheduler(form->tmrChime);
    // Its minute and hour, then one more reading as it plans its next look.
    EXPECT_EQ(desk.clock.readings(), 3) << "the minute test fails, so the second is not read";
    EXPECT_TRUE(desk.log.isEmpty());
    tickAt(at(2026, 5, 5, 12, 0, 0, 849, utc));
    EXPECT_EQ(desk.entries("balloon"), QStringList{chimeBalloon(12)});
}

TEST_F(WallClockTest, ChimeOutputsFollowTheSettingsAtEachChime) {
    const QDateTime topOfHour = at(2026, 5, 5, 9, 0, 0, 300, QTimeZone::utc());
    struct Case {
        const char* name;
        QByteArray settings; // empty: no settings file
        bool notifier;
        bool notifiers;
        QStringList log;
    };
    const Case cases[] = {
        {"sound, launch, balloon in this order",
         "[Chime]\r\nSound=/s/c.wav\r\nLaunch=/d/missing.txt\r\n",
         true,
         false,
         {"sound /s/c.wav 100%", "launch /d/missing.txt", chimeBalloon(9, true)}},
        {"no balloon without the notifier; general notifications play no part",
         "[Chime]\r\nSound=/s/c.wav\r\nLaunch=https://example.org/\r\n",
         false,
         true,
         {"sound /s/c.wav 100%", "launch https://example.org/"}},
        {"a missing sound file is left out",
         "[Chime]\r\nSound=/s/gone.wav\r\n",
         true,
         true,
         {chimeBalloon(9)}},
        {"no settings file: only the balloon", "", true, true, {chimeBalloon(9)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.settings.isEmpty())
            QFile::remove(settingsPath());
        else
            writeSettings(c.settings);
        desk.files = {"/s/c.wav"};
        desk.clock.set(topOfHour);
        start();
        form->FChimeEnabled = true;
        form->FChimeNotifier = c.notifier;
        form->FNotifiersEnabled = c.notifiers;
        desk.log.clear();
        form->runScheduler(form->tmrChime);
        EXPECT_EQ(desk.log, c.log);
        EXPECT_TRUE(form->tmrChime->isActive());
    }
}

TEST_F(WallClockTest, AlarmTitleAndMessageDecideTheWindowAndTheBalloon) {
    struct Case {
        const char* name;
        QByteArray alarm;
        QStringList log;
    };
    const Case cases[] = {
        {"both set: sound, window, balloon, launch",
         "Title=T\r\nMessage=M\r\nSound=/s/a.wav\r\nLaunch=/d/gone.txt\r\n",
         {"sound /s/a.wav 100%", "alert \"T\" \"M\"",
          "balloon warning \"T\" \"M\" 2000 critical suppress-sound", "launch /d/gone.txt"}},
        {"neither: the alarm is silent", "", {}},
        {"title present but empty: no window, an untitled balloon",
         "Title=\r\nMessage=M\r\n",
         {"balloon warning \"\" \"M\" 2000 critical"}},
        {"title missing: no window, the balloon titled Alarm!",
         "Message=M\r\n",
         {"balloon warning \"Alarm!\" \"M\" 2000 critical"}},
        {"message missing: the window says Alarm!, no balloon",
         "Title=T\r\n",
         {"alert \"T\" \"Alarm!\""}},
        {"message empty: an empty window, no balloon",
         "Title=T\r\nMessage=\r\n",
         {"alert \"T\" \"\""}},
        {"both empty: only sound and launch",
         "Title=\r\nMessage=\r\nSound=/s/a.wav\r\nLaunch=https://example.org/\r\n",
         {"sound /s/a.wav 100%", "launch https://example.org/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Alarm]\r\nEnabled=1\r\nHour=6\r\nMinute=45\r\n" + c.alarm);
        desk.files = {"/s/a.wav"};
        desk.clock.set(at(2026, 5, 5, 6, 45, 0, 200, QTimeZone::utc()));
        start();
        form->FNotifiersEnabled = false;
        desk.log.clear();
        form->runScheduler(form->tmrAlarm);
        EXPECT_EQ(desk.log, c.log);
        EXPECT_EQ(form->FAlarmFiredSecond, 0);
        EXPECT_TRUE(form->tmrAlarm->isActive());
    }
}

TEST_F(WallClockTest, AlarmFiresOnceInItsMinuteAndNeverOutOfRange) {
    struct Case {
        const char* name;
        QByteArray alarm;
        int firings;
    };
    const Case cases[] = {
        {"06:45", "Enabled=1\r\nHour=6\r\nMinute=45\r\n", 1},
        {"hour 24", "Enabled=1\r\nHour=24\r\nMinute=0\r\n", 0},
        {"hour -1", "Enabled=1\r\nHour=-1\r\nMinute=0\r\n", 0},
        {"minute 60", "Enabled=1\r\nHour=6\r\nMinute=60\r\n", 0},
        {"switched off", "Enabled=0\r\nHour=6\r\nMinute=45\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Alarm]\r\nTitle=T\r\n" + c.alarm);
        runFromTo(at(2026, 5, 5, 0, 0, 0, 500, QTimeZone::utc()),
                  at(2026, 5, 6, 0, 0, 0, 500, QTimeZone::utc()));
        EXPECT_EQ(desk.entries("alert").size(), c.firings);
    }
    // Two ticks within second 0: the second finds the marker, clears it, and
    // does not fire.
    writeSettings("[Alarm]\r\nEnabled=1\r\nHour=6\r\nMinute=45\r\nTitle=T\r\n");
    desk.clock.set(at(2026, 5, 5, 6, 45, 0, 50, QTimeZone::utc()));
    start();
    desk.log.clear();
    form->runScheduler(form->tmrAlarm);
    desk.clock.advance(850);
    form->runScheduler(form->tmrAlarm);
    EXPECT_EQ(desk.entries("alert").size(), 1);
    EXPECT_EQ(form->FAlarmFiredSecond, -1);
}

// The alarm rings once a day, whatever the clock does after it rang: set
// back a few seconds (a time server's correction) it does not ring again that
// day; the next day it rings.
TEST_F(WallClockTest, AlarmRingsOnceADay) {
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        const char* name;
        int hour, minute;
        QDateTime from, to;
        // When the clock reaches the first, it is set to the second.
        std::vector<std::pair<QDateTime, QDateTime>> setBack;
        std::vector<QDateTime> rang; // to the second
    };
    const Case cases[] = {
        {"set back 3 s right after it rang",
         6,
         45,
         at(2026, 5, 5, 6, 44, 50, 0, utc),
         at(2026, 5, 5, 6, 47, 0, 0, utc),
         {{at(2026, 5, 5, 6, 45, 0, 900, utc), at(2026, 5, 5, 6, 44, 57, 900, utc)}},
         {at(2026, 5, 5, 6, 45, 0, 0, utc)}},
        {"set back a minute twice",
         6,
         45,
         at(2026, 5, 5, 6, 44, 50, 0, utc),
         at(2026, 5, 5, 6, 47, 0, 0, utc),
         {{at(2026, 5, 5, 6, 45, 2, 0, utc), at(2026, 5, 5, 6, 44, 2, 0, utc)},
          {at(2026, 5, 5, 6, 45, 30, 0, utc), at(2026, 5, 5, 6, 44, 30, 0, utc)}},
         {at(2026, 5, 5, 6, 45, 0, 0, utc)}},
        {"set back, and the next day rings",
         6,
         45,
         at(2026, 5, 5, 6, 44, 50, 0, utc),
         at(2026, 5, 6, 6, 47, 0, 0, utc),
         {{at(2026, 5, 5, 6, 45, 0, 900, utc), at(2026, 5, 5, 6, 44, 57, 900, utc)}},
         {at(2026, 5, 5, 6, 45, 0, 0, utc), at(2026, 5, 6, 6, 45, 0, 0, utc)}},
        // The day is the alarm's: set back over midnight, the date the clock
        // shows for a moment is the day before, and midnight comes again.
        {"at midnight, set back over it",
         0,
         0,
         at(2026, 5, 5, 23, 59, 50, 0, utc),
         at(2026, 5, 6, 0, 2, 0, 0, utc),
         {{at(2026, 5, 6, 0, 0, 0, 900, utc), at(2026, 5, 5, 23, 59, 56, 0, utc)}},
         {at(2026, 5, 6, 0, 0, 0, 0, utc)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Alarm]\r\nTitle=Up\r\n");
        desk.clock.set(c.from);
        start();
        form->FAlarmEnabled = true;
        form->FAlarmHour = c.hour;
        form->FAlarmMinute = c.minute;
        desk.log.clear();
        std::vector<QDateTime> rang;
        time->afterEach = [&](QTimer* t) {
            if (t == form->tmrAlarm && !desk.log.isEmpty()) {
                rang.push_back(desk.clock.current());
                desk.log.clear();
            }
        };
        for (const auto& [when, to] : c.setBack) {
            time->runUntil(when);
            desk.clock.set(to);
        }
        time->runUntil(c.to);
        ASSERT_EQ(rang.size(), c.rang.size());
        for (size_t i = 0; i < rang.size(); ++i)
            EXPECT_EQ(rang[i].toString("yyyy-MM-dd hh:mm:ss"),
                      c.rang[i].toString("yyyy-MM-dd hh:mm:ss"));
    }
}

TEST_F(WallClockTest, DayRolloverComparesTheDayOfTheMonthOnly) {
    struct Case {
        const char* name;
        QByteArray general; // the General section's lines
        QDateTime startAt;
        bool writes;
    };
    const QTimeZone utc = QTimeZone::utc();
    const Case cases[] = {
        {"the 14th of a later month is no news", "LastDay=14\r\n", at(2027, 2, 14, 9, 0, 0, 0, utc),
         false},
        {"no day recorded yet", "", at(2027, 2, 14, 9, 0, 0, 0, utc), true},
        {"another day", "LastDay=13\r\n", at(2027, 2, 14, 9, 0, 0, 0, utc), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[General]\r\n" + c.general);
        const QByteArray before = settings();
        desk.clock.set(c.startAt);
        start();
        time->advance(59999);
        EXPECT_EQ(settings(), before) << "nothing before the first minute";
        time->advance(1);
        if (c.writes) {
            EXPECT_EQ(form->FLastDay, 14);
            TBigIniFile ini(settingsPath().toStdString());
            EXPECT_EQ(ini.ReadInteger("General", "LastDay", -1), 14);
        } else {
            EXPECT_EQ(settings(), before);
        }
    }
}

// A settings file that cannot be read or written (here a folder in its
// place) must not stop a scheduler; the error is reported once while it
// keeps failing, and once more after a success.
TEST_F(WallClockTest, AFailingSchedulerRunsOnAndReportsOncePerFailure) {
    const QTimeZone utc = QTimeZone::utc();
    desk.clock.set(at(2026, 5, 5, 23, 58, 0, 500, utc));
    start();
    form->FChimeEnabled = true;
    form->FAlarmEnabled = true;
    form->FAlarmHour = 0;
    form->FAlarmMinute = 0;
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    desk.log.clear();

    // The rollover fails every minute: one report, and it keeps trying.
    time->runUntil(at(2026, 5, 6, 0, 10, 0, 0, utc));
    const QStringList errors = desk.entries("error");
    // One for the rollover, one for the chime, one for the alarm.
    EXPECT_EQ(errors.size(), 3) << desk.log.join('\n').toStdString();
    for (QTimer* t : {form->tmrChime, form->tmrAlarm, form->tmrGeneral})
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
    EXPECT_NE(form->FLastDay, 6) << "a day not on disk is not taken as recorded";

    // The file comes back: the next tick records the day, no more reports.
    ASSERT_TRUE(QDir().rmdir(settingsPath()));
    desk.log.clear();
    time->advance(60000);
    EXPECT_EQ(form->FLastDay, 6);
    TBigIniFile ini(settingsPath().toStdString());
    EXPECT_EQ(ini.ReadInteger("General", "LastDay", -1), 6);
    EXPECT_TRUE(desk.entries("error").isEmpty());

    // It fails again: reported again, once.
    QFile::remove(settingsPath());
    ASSERT_TRUE(QDir().mkpath(settingsPath()));
    form->FLastDay = 5;
    time->advance(5 * 60000);
    EXPECT_EQ(desk.entries("error").size(), 1);
}
