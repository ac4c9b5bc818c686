// The sounds of the countdown, the chime and the alarm: the volume each plays
// at, the sound that keeps ringing until its alert window is closed (never
// overlapping itself, at most five minutes, never for the chime), and the
// desktop's Do Not Disturb.

#include "support/ControllerFixture.h"

#include <QTimeZone>

#include <vector>

namespace {

using TEvent = TRepeatingSound::TEvent;

// One second before each event, on a clock without daylight saving: the
// countdown (a 1 s period, started by hand), the chime at 10:00, the alarm
// at 10:00 (the chime is off for it).
enum class TFires { Countdown, Chime, Alarm };

const char* sectionOf(TFires e) {
    return e == TFires::Countdown ? "Timer" : e == TFires::Chime ? "Chime" : "Alarm";
}

} // namespace

class AlarmSoundTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        desk.files = {"/s/ring.wav", "/s/other.wav"};
        desk.soundLengths = {{"/s/ring.wav", 2500}};
    }

    // A settings file in which event plays /s/ring.wav and shows its alert
    // window (the chime has none). extra comes first in its section, so its
    // keys win over these; more follows the section.
    void writeFor(TFires e, const QByteArray& extra, const QByteArray& more = {}) {
        QByteArray text =
            "[" + QByteArray(sectionOf(e)) + "]\r\n" + extra + "Sound=/s/ring.wav\r\n";
        if (e == TFires::Countdown)
            text += "Timer=60000\r\nTitle=Tea\r\nMessage=Steep\r\n";
        if (e == TFires::Chime)
            text += "Enabled=1\r\n";
        if (e == TFires::Alarm)
            text += "Enabled=1\r\nHour=10\r\nMinute=0\r\nTitle=Wake\r\nMessage=Up\r\n";
        writeSettings(text + more);
    }

    struct Sound {
        QString entry;
        int64_t atMs;
    };
    // The sounds of the last fire().
    std::vector<Sound> fired;

    // The user closes the index-th alert window shown (from 0).
    void closeAlert(int index) {
        ASSERT_LT(index, desk.alerts.size());
        desk.alerts[index].open = false;
        if (desk.alerts[index].choices.answered)
            desk.alerts[index].choices.answered(QString());
    }

    // Starts the controller just before event and runs until it has fired.
    void fire(TFires e) {
        desk.clock.set(QDateTime(QDate(2026, 12, 16), QTime(9, 59, 59, 500), QTimeZone::utc()));
        TfrmMain& m = start();
        desk.log.clear();
        desk.alerts.clear();
        if (e == TFires::Countdown)
            countdownFromOneSecond();
        fired = runNoting(1500);
        // Only the firing counts here.
        m.tmrMain->stop();
    }
    void countdownFromOneSecond() {
        form->FTimerRemaining = 1000;
        form->FTimerFiredSecond = -1;
        form->actTimerStartExecute(form.get());
        desk.log.clear();
    }

    // Runs the clocks on for ms, noting the monotonic time of each sound
    // entry the log gets.
    std::vector<Sound> runNoting(int64_t ms) {
        std::vector<Sound> sounds;
        qsizetype seen = desk.log.size();
        time->afterEach = [&](QTimer*) {
            for (; seen < desk.log.size(); ++seen)
                if (desk.log[seen].startsWith("sound "))
                    sounds.push_back({desk.log[seen], desk.clock.monotonicMs()});
        };
        time->advance(ms);
        time->afterEach = nullptr;
        return sounds;
    }
};

// The volume of each event's sound reaches the player; a value the file
// holds outside 0 to 100, or no number, plays at full volume and stays in
// the file as it was.
TEST_F(AlarmSoundTest, EachEventPlaysAtItsVolume) {
    const struct {
        const char* volume; // nullptr: no such key (an old settings file)
        const char* played;
    } volumes[] = {
        {nullptr, "100%"}, {"50", "50%"},  {"0", "0%"},      {"100", "100%"},
        {"101", "100%"},   {"-1", "100%"}, {"loud", "100%"},
    };
    for (TFires e : {TFires::Countdown, TFires::Chime, TFires::Alarm}) {
        for (const auto& v : volumes) {
            SCOPED_TRACE(std::string(sectionOf(e)) + " Volume=" + (v.volume ? v.volume : "-"));
            const QByteArray extra =
                v.volume ? "Volume=" + QByteArray(v.volume) + "\r\n" : QByteArray();
            writeFor(e, extra);
            fire(e);
            EXPECT_EQ(desk.entries("sound "),
                      QStringList{"sound /s/ring.wav " + QString::fromLatin1(v.played)});
            form.reset();
            EXPECT_TRUE(settings().contains(extra)) << "the stored value stays as it was";
        }
    }
}

// Where RepeatSound is on, the countdown's and the alarm's sound rings again
// after its end and a gap until the alert window is closed; closing cuts off
// the play still sounding.
TEST_F(AlarmSoundTest, ASoundThatKeepsRingingStopsWhenItsAlertIsClosed) {
    for (TFires e : {TFires::Countdown, TFires::Alarm}) {
        SCOPED_TRACE(sectionOf(e));
        desk.alerts.clear();
        writeFor(e, "RepeatSound=1\r\nVolume=40\r\n");
        fire(e);
        ASSERT_EQ(desk.entries("alert ").size(), 1);
        ASSERT_EQ(fired.size(), 1u);

        const std::vector<Sound> again = runNoting(10'000);
        // 2.5 s of sound and a 1 s gap: again 3.5, 7 and 10.5 s after.
        ASSERT_EQ(again.size(), 3u);
        for (const Sound& s : again)
            EXPECT_EQ(s.entry, "sound /s/ring.wav 40%");
        int64_t last = fired[0].atMs;
        for (const Sound& s : again) {
            EXPECT_GE(s.atMs - last, 2500 + TRepeatingSound::kGapMs) << "never over itself";
            last = s.atMs;
        }

        desk.log.clear();
        closeAlert(0);
        EXPECT_EQ(desk.entries("sound"), QStringList{"sound stop"});
        EXPECT_FALSE(
            form->repeatingSound().ringing(e == TFires::Alarm ? TEvent::Alarm : TEvent::Countdown));
        EXPECT_TRUE(runNoting(60'000).empty());
        EXPECT_FALSE(form->tmrSoundRepeat->isActive());
    }
}

// Left ringing, it ends five minutes after its first play.
TEST_F(AlarmSoundTest, ARingingSoundEndsAfterFiveMinutes) {
    writeFor(TFires::Alarm, "RepeatSound=1\r\n");
    fire(TFires::Alarm);
    ASSERT_EQ(fired.size(), 1u);
    const int64_t firstMs = fired[0].atMs;
    const std::vector<Sound> again = runNoting(TRepeatingSound::kLongestMs + 60'000);
    ASSERT_FALSE(again.empty());
    EXPECT_LT(again.back().atMs - firstMs, TRepeatingSound::kLongestMs);
    EXPECT_GE(again.back().atMs - firstMs, TRepeatingSound::kLongestMs - 3500);
    EXPECT_FALSE(form->repeatingSound().ringing(TEvent::Alarm));
    EXPECT_FALSE(form->tmrSoundRepeat->isActive());
    // Closing the alert afterwards cuts off nothing.
    desk.log.clear();
    closeAlert(0);
    EXPECT_TRUE(desk.entries("sound").isEmpty());
}

// Snoozing the alarm, from its window, its notification or the command
// line, ends its ringing as closing does; so does the countdown's Stop timer.
TEST_F(AlarmSoundTest, SnoozeAndStopTimerEndTheRinging) {
    writeFor(TFires::Alarm, "RepeatSound=1\r\n");
    fire(TFires::Alarm);
    ASSERT_TRUE(form->repeatingSound().ringing(TEvent::Alarm));
    desk.log.clear();
    ASSERT_TRUE(form->snoozeAlarm());
    EXPECT_EQ(desk.entries("sound"), QStringList{"sound stop"});
    EXPECT_FALSE(form->repeatingSound().ringing(TEvent::Alarm));

    writeFor(TFires::Countdown, "RepeatSound=1\r\n");
    fire(TFires::Countdown);
    ASSERT_TRUE(form->repeatingSound().ringing(TEvent::Countdown));
    form->countdownAnswered(QStringLiteral("stop"));
    EXPECT_FALSE(form->repeatingSound().ringing(TEvent::Countdown));
}

// One play, as always: RepeatSound missing or off (an old settings file),
// no alert window to close, a sound the player cannot play, and the chime,
// which never repeats.
TEST_F(AlarmSoundTest, ASoundPlaysOnceWhereNothingAsksOrNothingCanStopIt) {
    const struct {
        const char* name;
        TFires event;
        QByteArray extra;
    } cases[] = {
        {"countdown, no key", TFires::Countdown, ""},
        {"alarm, no key", TFires::Alarm, ""},
        {"alarm, off", TFires::Alarm, "RepeatSound=0\r\n"},
        {"countdown without its window", TFires::Countdown, "RepeatSound=1\r\nShowMessage=0\r\n"},
        {"alarm without its window", TFires::Alarm, "RepeatSound=1\r\nTitle=\r\n"},
        {"chime", TFires::Chime, "RepeatSound=1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFor(c.event, c.extra);
        fire(c.event);
        EXPECT_EQ(desk.entries("sound ").size(), 1);
        EXPECT_TRUE(runNoting(20'000).empty());
        EXPECT_FALSE(form->tmrSoundRepeat->isActive());
    }
    desk.soundLengths = {{"/s/ring.wav", -1}};
    writeFor(TFires::Alarm, "RepeatSound=1\r\n");
    fire(TFires::Alarm);
    EXPECT_TRUE(runNoting(20'000).empty()) << "silence is not repeated";
}

// Closing cuts off only the ringing's own sound: after another sound (here
// the chime at the same minute) nothing is cut off. The function snooze
// calls ends it the same way as closing does.
TEST_F(AlarmSoundTest, EndingARingingCutsOffOnlyItsOwnSound) {
    writeFor(TFires::Alarm, "RepeatSound=1\r\n", "[Chime]\r\nEnabled=1\r\nSound=/s/other.wav\r\n");
    fire(TFires::Alarm);
    EXPECT_EQ(desk.entries("sound "),
              QStringList({"sound /s/other.wav 100%", "sound /s/ring.wav 100%"}));
    runNoting(3600);
    ASSERT_TRUE(form->repeatingSound().ringing(TEvent::Alarm));
    form->PlaySoundFile("/s/other.wav");
    desk.log.clear();
    form->stopRepeatingSound(TEvent::Alarm);
    EXPECT_TRUE(desk.log.isEmpty()) << desk.log.join("\n").toStdString();
    EXPECT_FALSE(form->repeatingSound().ringing(TEvent::Alarm));
}

// A countdown that fires again while its last alert is open rings for the
// new alert; closing the older one leaves it ringing.
TEST_F(AlarmSoundTest, TheNewerFiringsRingingOutlivesTheOlderAlert) {
    writeFor(TFires::Countdown, "RepeatSound=1\r\n");
    fire(TFires::Countdown);
    countdownFromOneSecond();
    time->advance(1500);
    form->tmrMain->stop();
    ASSERT_EQ(desk.alerts.size(), 2);
    closeAlert(0);
    EXPECT_TRUE(form->repeatingSound().ringing(TEvent::Countdown));
    closeAlert(1);
    EXPECT_FALSE(form->repeatingSound().ringing(TEvent::Countdown));
}

// Do Not Disturb: the chime keeps quiet (no sound, no file, no balloon) only
// where QuietInDoNotDisturb=1; a missing key keeps it chiming as it always
// did, and the desktop is then not even asked. The alarm and the countdown
// always ring.
TEST_F(AlarmSoundTest, DoNotDisturbSilencesOnlyAChimeThatAsksForIt) {
    const struct {
        TFires event;
        const char* quiet; // nullptr: no key
        bool dnd;
        bool outputs;
        bool asked;
    } cases[] = {
        {TFires::Chime, nullptr, true, true, false},
        {TFires::Chime, "0", true, true, false},
        {TFires::Chime, "1", true, false, true},
        {TFires::Chime, "1", false, true, true},
        {TFires::Chime, nullptr, false, true, false},
        {TFires::Alarm, "1", true, true, false},
        {TFires::Alarm, nullptr, true, true, false},
        {TFires::Countdown, "1", true, true, false},
        {TFires::Countdown, nullptr, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(sectionOf(c.event)) + " QuietInDoNotDisturb=" +
                     (c.quiet ? c.quiet : "-") + (c.dnd ? " in" : " out of") + " Do Not Disturb");
        // The key lives in the chime's section; the alarm and the countdown
        // find it set there too.
        QByteArray extra = "Launch=https://example.org/\r\nNotifier=1\r\n";
        const QByteArray quiet =
            c.quiet ? "QuietInDoNotDisturb=" + QByteArray(c.quiet) + "\r\n" : QByteArray();
        if (c.event == TFires::Chime)
            writeFor(c.event, extra + quiet);
        else
            writeFor(c.event, extra, "[Chime]\r\n" + quiet);
        desk.dnd = c.dnd;
        desk.dndAsked = 0;
        fire(c.event);
        EXPECT_EQ(!desk.entries("sound ").isEmpty(), c.outputs);
        EXPECT_EQ(!desk.entries("balloon ").isEmpty(), c.outputs)
            << desk.log.join("\n").toStdString();
        EXPECT_EQ(desk.dndAsked > 0, c.asked);
        if (c.event == TFires::Chime)
            EXPECT_EQ(!desk.entries("launch ").isEmpty(), c.outputs);
        else
            EXPECT_EQ(desk.entries("alert ").size(), 1);
    }
}

// A sound or a file to open that is a named pipe, a device or a folder: no
// sound plays (the path is never handed to the player, which would wait on a
// pipe), the countdown opens nothing (it opens files only), the chime and
// the alarm hand the path to the desktop's opener as they hand any value,
// and the rest of the event happens as always.
TEST_F(AlarmSoundTest, PathsThatAreNotFilesNeitherPlayNorStopTheEvent) {
    for (const char* path : {"/s/pipe.wav", "/dev/dsp", "/s/folder"}) {
        for (TFires e : {TFires::Countdown, TFires::Chime, TFires::Alarm}) {
            SCOPED_TRACE(std::string(sectionOf(e)) + " " + path);
            desk.notFiles = {path};
            writeFor(e, "Sound=" + QByteArray(path) + "\r\nRepeatSound=1\r\nNotifier=1\r\n" +
                            "Launch=" + QByteArray(path) + "\r\n");
            fire(e);
            EXPECT_TRUE(desk.entries("sound ").isEmpty()) << desk.log.join("\n").toStdString();
            EXPECT_EQ(desk.entries("launch "), e == TFires::Countdown
                                                   ? QStringList()
                                                   : QStringList{"launch " + QString(path)});
            EXPECT_EQ(desk.entries("balloon ").size(), 1);
            if (e != TFires::Chime) {
                EXPECT_EQ(desk.entries("alert ").size(), 1);
                EXPECT_FALSE(form->repeatingSound().ringing(
                    e == TFires::Countdown ? TEvent::Countdown : TEvent::Alarm));
            }
        }
    }
}
