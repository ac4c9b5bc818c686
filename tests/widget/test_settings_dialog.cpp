// The settings dialog driven for real: the controller loads it from the
// settings file, the test works it from inside its modal loop, and what OK
// or Cancel leave in the file and in the controller is checked afterwards.

#include "WidgetFixture.h"

#include "settings/TFileNameEdit.h"
#include "settings/uDLGSettings.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include "ui_uDLGSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

namespace {

// Path that SetUp hands to desk.soundPath. The tests expect it wherever the file has no sound key,
// and again after the buttons that put a default sound back.
const QString kSound = "/opt/kestrine/bin/kestrine.wav";

// What the twenty controls show, in the order the dialog loads them.
QStringList shownValues(const Ui::TfrmDLGSettings& ui) {
    // Check boxes become "1" or "0", the form the settings file uses, so all values fit into one
    // string list. That list is compared position by position, so a control added or moved here
    // has to be added or moved in each expected list too.
    const auto b = [](const QCheckBox* c) {
        return QString(c->isChecked() ? "1" : "0");
    };
    return {ui.txtAlarmTitle->text(),
            ui.txtAlarmMessage->text(),
            ui.feLaunch->fileName(),
            ui.feSound->fileName(),
            b(ui.chkMessage),
            b(ui.chkNotifier),
            b(ui.chkChime),
            ui.feChime->fileName(),
            ui.feChimeLaunch->fileName(),
            b(ui.chkChimeNotifier),
            b(ui.chkAlarm),
            ui.feAlarm->fileName(),
            ui.txtAlarmTitle1->text(),
            ui.txtAlarmMessage1->text(),
            QString::number(ui.seAlarmHour->value()),
            QString::number(ui.seAlarmMinute->value()),
            ui.feAlarmLaunch->fileName(),
            b(ui.chkNotifiers),
            b(ui.chkNNTP),
            ui.txtNNTPHost->text()};
}

// The controller's settings that the dialog changes.
struct Memory {
    // memory() fills the struct by position, as do the expected values written out in the tests,
    // so changing the order of these members would silently pair values with the wrong settings.
    bool alarm, chime, notifiers, chimeNotifier;
    int hour, minute, lastDay, alarmFired;
    // The defaulted comparison covers every member, so a member added later is compared without
    // further work.
    bool operator==(const Memory&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it when a comparison fails. It
// has to stay in the same namespace as Memory, or a failure would print raw bytes.
void PrintTo(const Memory& m, std::ostream* os) {
    *os << "alarm " << m.alarm << " chime " << m.chime << " notifiers " << m.notifiers
        << " chimeNotifier " << m.chimeNotifier << " " << m.hour << ":" << m.minute << " lastDay "
        << m.lastDay << " alarmFired " << m.alarmFired;
}

// A file that holds every key the dialog carries, none at its default.
const QByteArray kFullFile = "[Timer]\r\nTitle=T1\r\nMessage=M1\r\nLaunch=/l1\r\nSound=/s1.wav\r\n"
                             "ShowMessage=0\r\nShowNotifier=0\r\n"
                             "[Chime]\r\nEnabled=1\r\nSound=/s2.wav\r\nLaunch=/l2\r\nNotifier=1\r\n"
                             "[Alarm]\r\nEnabled=1\r\nSound=/s3.wav\r\nTitle=T3\r\nMessage=M3\r\n"
                             "Hour=7\r\nMinute=45\r\nLaunch=/l3\r\n"
                             "[General]\r\nNotifiers=0\r\nNetTime=1\r\nNetTimeHost=time.example\r\n"
                             "LastDay=16\r\n";

} // namespace

// Fixture that runs the modal dialog from a straight-line test. settingsCycle queues a callback,
// then starts the handler that blocks in the dialog; the callback runs inside that modal loop,
// records the dialog in seen and its values in shown, and lets the test's drive function work it.
// Once the handler returns, memory(), text() and settings() tell what the controller and the file
// were left with. A test calls start() before its first cycle, because the handler runs on form.
class SettingsDialogTest : public FormsTest {
protected:
    // Values taken right after loading and before drive touches anything, so edits made by a test
    // do not show up here.
    QStringList shown;
    // A QPointer turns null when the dialog is destroyed. Tests that check seen.isNull() after a
    // cycle prove that the dialog was deleted and not merely hidden.
    QPointer<TfrmDLGSettings> seen;

    // Runs the controller's handler; once the dialog is up, notes what it
    // shows and lets drive work it. A dialog left open is cancelled.
    void settingsCycle(const std::function<void(TfrmDLGSettings&)>& drive,
                       const std::function<void()>& handler = {}) {
        // Cleared first, so that a cycle in which no dialog appears cannot be judged by the dialog
        // of the cycle before.
        seen = nullptr;
        // The callback must be queued before the handler runs, because the handler does not return
        // until the dialog closes. A zero timer fires only when an event loop turns, and the next
        // one to do so is the dialog's own. drive is captured by copy, so the callback does not
        // depend on the caller's object.
        QTimer::singleShot(0, [this, drive] {
            auto* dlg = qobject_cast<TfrmDLGSettings*>(QApplication::activeModalWidget());
            if (!dlg) {
                ADD_FAILURE() << "no modal Settings dialog";
                // Some other dialog may be up in place of the expected one. Rejecting it ends its
                // modal loop, so the test fails with a message and does not hang.
                if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    other->reject();
                return;
            }
            seen = dlg;
            shown = shownValues(*dlg->ui);
            drive(*dlg);
            // When drive has pressed OK or Cancel the dialog is hidden already and is left alone.
            // A failed ASSERT inside drive returns from drive only, so control still comes here
            // and the dialog is closed instead of blocking the test run.
            if (dlg->isVisible())
                dlg->reject();
        });
        // A handler passed in replaces the direct call, which lets a test open the dialog through
        // a menu action or a tool button and still use the same callback.
        if (handler)
            handler();
        else
            form->guarded([this] { form->actApplicationSettingsExecute(form.get()); });
    }
    // Clicks the real button, so the dialog goes through its own OK or Cancel handling and not
    // through a shortcut to accept() or reject().
    static void press(TfrmDLGSettings& dlg, QDialogButtonBox::StandardButton which) {
        dlg.ui->ButtonPanel1->button(which)->click();
    }
    // Snapshot by value: one taken before a cycle can be compared with one taken afterwards. The
    // order of the fields follows Memory.
    Memory memory() const {
        return {form->FAlarmEnabled,  form->FChimeEnabled,    form->FNotifiersEnabled,
                form->FChimeNotifier, form->FAlarmHour,       form->FAlarmMinute,
                form->FLastDay,       form->FAlarmFiredSecond};
    }
    std::string text(const char* section, const char* key) const {
        TBigIniFile ini(settingsFile());
        return ini.ReadString(section, key, "<none>");
    }
    void SetUp() override {
        FormsTest::SetUp();
        // Set here, before any test calls start(), so the default sound is a known path on every
        // machine.
        desk.soundPath = kSound;
    }
};

// Each case opens the dialog and leaves it to settingsCycle to cancel, so only loading is
// exercised. In the last case the fields limit what the file says: hour 25 shows as 23 and minute
// -3 as 0.
TEST_F(SettingsDialogTest, LoadsTheFileOrEachKeysDefault) {
    struct Case {
        const char* name;
        QByteArray file;
        // Value the controller holds when the dialog opens. It decides the tenth expected value
        // only where the file has no Notifier key: true without a file gives "1", false with only
        // an [Alarm] section gives "0". With every key present the file's 1 wins over false in
        // memory.
        bool chimeNotifierInMemory;
        QStringList expected;
    };
    const Case cases[] = {
        {"no file",
         {},
         true,
         {"Kestrine Timer!",
          "This is a Kestrine timer alarm message!",
          "",
          kSound,
          "1",
          "1",
          "0",
          kSound,
          "",
          "1",
          "0",
          kSound,
          "Alarm!",
          "This is a Kestrine alarm message!",
          "12",
          "0",
          "",
          "1",
          "0",
          ""}},
        {"every key", kFullFile, false, {"T1", "M1",      "/l1",     "/s1.wav", "0",
                                         "0",  "1",       "/s2.wav", "/l2",     "1",
                                         "1",  "/s3.wav", "T3",      "M3",      "7",
                                         "45", "/l3",     "0",       "1",       "time.example"}},
        {"hour and minute beyond their ranges",
         "[Alarm]\r\nHour=25\r\nMinute=-3\r\n",
         false,
         {"Kestrine Timer!",
          "This is a Kestrine timer alarm message!",
          "",
          kSound,
          "1",
          "1",
          "0",
          kSound,
          "",
          "0",
          "0",
          kSound,
          "Alarm!",
          "This is a Kestrine alarm message!",
          "23",
          "0",
          "",
          "1",
          "0",
          ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.file.isEmpty())
            writeSettings(c.file);
        start();
        // Assigned after start(), which would otherwise be free to replace it with what it loads.
        form->FChimeNotifier = c.chimeNotifierInMemory;
        // Taken after start-up, so anything written by start() is not blamed on the dialog.
        const QByteArray before = settings();
        settingsCycle([](TfrmDLGSettings&) {});
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(settings(), before) << "loading wrote the file";
        // The next case, and its start(), must not find what this one wrote.
        QFile::remove(settingsPath());
    }
}

// Compares the whole file byte for byte, so the order of sections and keys, the CRLF line ends and
// the blank line after each section are checked along with the values.
TEST_F(SettingsDialogTest, OkWithoutChangesStoresWhatItShowedAndRecordsTheDay) {
    start();
    // No file means no Notifier key, so the dialog shows the value in memory; it comes back below
    // as Notifier=1 under [Chime].
    form->FChimeNotifier = true;
    // Any value other than -1 would do: the expected -1 at the end then proves that OK reset it.
    form->FAlarmFiredSecond = 17;
    // Today (the 16th) is recorded already: only the reset to -1 makes the
    // rollover write it again.
    form->FLastDay = 16;
    ASSERT_FALSE(settingsExist());
    settingsCycle([](TfrmDLGSettings& dlg) { press(dlg, QDialogButtonBox::Ok); });
    EXPECT_TRUE(seen.isNull()) << "the dialog outlived its use";
    // Besides the twenty designed controls, OK writes the settings added beside them, such as
    // Volume, SnoozeMinutes and Days, with the defaults for a user who has no file. LastDay comes
    // from the day rollover and not from a control.
    const QByteArray expected = "[Timer]\r\nTitle=Kestrine Timer!\r\n"
                                "Message=This is a Kestrine timer alarm message!\r\nLaunch=\r\n"
                                "Sound=" +
                                kSound.toUtf8() +
                                "\r\nShowMessage=1\r\nShowNotifier=1\r\n"
                                "Volume=100\r\nRepeatSound=0\r\n\r\n"
                                "[Chime]\r\nEnabled=0\r\nSound=" +
                                kSound.toUtf8() +
                                "\r\nLaunch=\r\nNotifier=1\r\n"
                                "Volume=100\r\nQuietInDoNotDisturb=1\r\n\r\n"
                                "[Alarm]\r\nEnabled=0\r\nSound=" +
                                kSound.toUtf8() +
                                "\r\nTitle=Alarm!\r\nMessage=This is a Kestrine alarm message!\r\n"
                                "Hour=12\r\nMinute=0\r\nLaunch=\r\nSnoozeMinutes=5\r\n"
                                "Days=Mon,Tue,Wed,Thu,Fri,Sat,Sun\r\nSleepGraceMinutes=60\r\n"
                                "Volume=100\r\nRepeatSound=0\r\n\r\n"
                                "[General]\r\nNotifiers=1\r\nNetTime=0\r\nNetTimeHost=\r\n"
                                "TrayProgress=1\r\nLastDay=16\r\n\r\n";
    EXPECT_EQ(settings(), expected);
    // The day reads 16 and not -1, because the rollover has already run again after the reset by
    // the time the cycle returns. The alarm's fired second stays at -1.
    EXPECT_EQ(memory(), (Memory{false, false, true, true, 12, 0, 16, -1}));
    EXPECT_TRUE(desk.entries("error").isEmpty()) << desk.log.join("\n").toStdString();
}

TEST_F(SettingsDialogTest, OkStoresTheEditsAndTakesThemIntoMemory) {
    // Hour 25 is more than the field can hold, and day 3 is not today, so both have to differ
    // after OK.
    writeSettings("[Alarm]\r\nHour=25\r\n[General]\r\nLastDay=3\r\n");
    start();
    ASSERT_EQ(form->FAlarmHour, 25) << "start-up takes the hour as it stands";
    settingsCycle([](TfrmDLGSettings& dlg) {
        Ui::TfrmDLGSettings& ui = *dlg.ui;
        // Typing goes in at the cursor; selecting the loaded title first makes the typed text
        // replace it.
        ui.txtAlarmTitle->selectAll();
        typeText(ui.txtAlarmTitle, "Tea is ready");
        ui.chkChime->setChecked(true);
        ui.chkChimeNotifier->setChecked(true);
        ui.chkAlarm->setChecked(true);
        ui.seAlarmMinute->setValue(30);
        ui.feAlarmLaunch->setFileName("/home/me/notes.txt");
        ui.chkNotifiers->setChecked(false);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(text("Timer", "Title"), "Tea is ready");
    EXPECT_EQ(text("Chime", "Enabled"), "1");
    EXPECT_EQ(text("Chime", "Notifier"), "1");
    EXPECT_EQ(text("Alarm", "Enabled"), "1");
    EXPECT_EQ(text("Alarm", "Hour"), "23") << "the hour is stored as the field held it";
    EXPECT_EQ(text("Alarm", "Minute"), "30");
    EXPECT_EQ(text("Alarm", "Launch"), "/home/me/notes.txt");
    EXPECT_EQ(text("General", "Notifiers"), "0");
    EXPECT_EQ(text("General", "LastDay"), "16");
    // The controller's hour goes from 25 to 23 although the test never touched that field: OK
    // takes what the field shows, which was limited on loading.
    EXPECT_EQ(memory(), (Memory{true, true, false, true, 23, 30, 16, -1}));
}

// The Alarm page's snooze, days and sleep rows: a value out of range shows
// what the alarm does with it (the snooze's 5 minutes, no sleep grace); the days stand in the
// locale's order under its names; OK stores them (the days as English names, whatever the language)
// and the alarm takes its days at once.
TEST_F(SettingsDialogTest, SnoozeDaysAndSleepOnTheAlarmPage) {
    writeSettings("[Alarm]\r\nSnoozeMinutes=0\r\nDays=Tue,Sat\r\nSleepGraceMinutes=2000\r\n");
    // Set before start(), so the whole run, and with it the day buttons, is built under the German
    // locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    // One bit for each day with Monday lowest: Tuesday is 0x02 and Saturday 0x20, together 0x22.
    ASSERT_EQ(form->FAlarmDays, 0x22);
    settingsCycle([](TfrmDLGSettings& dlg) {
        TAlarmScheduleRows& rows = *dlg.alarmRows;
        EXPECT_EQ(rows.seSnoozeMinutes->value(), 5);
        EXPECT_EQ(rows.seSleepGraceMinutes->value(), 0);
        EXPECT_EQ(rows.days(), 0x22);
        // A German week starts on Monday, with German names.
        const QList<QToolButton*> shown =
            dlg.findChild<QWidget*>("pnlAlarmDays")->findChildren<QToolButton*>();
        // An ASSERT, because first() on an empty list is undefined. It leaves only this lambda,
        // and settingsCycle then closes the dialog.
        ASSERT_EQ(shown.size(), 7);
        // btnDays is indexed from Monday whatever the locale; only the order inside the panel
        // changes. Here the first button is index 0, in the American week further down it is index
        // 6, Sunday.
        EXPECT_EQ(shown.first(), rows.btnDays[0]);
        EXPECT_EQ(rows.btnDays[0]->text(), QLocale().standaloneDayName(1, QLocale::ShortFormat));
        EXPECT_EQ(rows.btnDays[6]->accessibleName(), "Sonntag");
        // Each click toggles a day: Tuesday goes off, Monday and Friday come on. From 0x22 that
        // leaves Monday 0x01, Friday 0x10 and Saturday 0x20, which is 0x31 and "Mon,Fri,Sat" in
        // the file.
        rows.btnDays[1]->click();
        rows.btnDays[0]->click();
        rows.btnDays[4]->click();
        rows.seSnoozeMinutes->setValue(9);
        rows.seSleepGraceMinutes->setValue(0);
        press(dlg, QDialogButtonBox::Ok);
    });
    // Switched before the second cycle, which counts on a week starting on Sunday. The days read
    // next are English although they were stored while the locale was German.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(text("Alarm", "Days"), "Mon,Fri,Sat");
    EXPECT_EQ(text("Alarm", "SnoozeMinutes"), "9");
    EXPECT_EQ(text("Alarm", "SleepGraceMinutes"), "0");
    EXPECT_EQ(form->FAlarmDays, 0x31);

    // An American week starts on Sunday.
    settingsCycle([](TfrmDLGSettings& dlg) {
        const QList<QToolButton*> shown =
            dlg.findChild<QWidget*>("pnlAlarmDays")->findChildren<QToolButton*>();
        ASSERT_EQ(shown.size(), 7);
        EXPECT_EQ(shown.first(), dlg.alarmRows->btnDays[6]);
        // Nothing checked: the alarm rings on no day, and says so in the file.
        for (QToolButton* b : shown)
            b->setChecked(false);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(text("Alarm", "Days"), "");
    EXPECT_EQ(form->FAlarmDays, 0);
}

// Three ways out that must all count as Cancel, each tried after edits to fields, check boxes and
// a clear button.
TEST_F(SettingsDialogTest, CancelAndTheCloseBoxChangeNothing) {
    const std::function<void(TfrmDLGSettings&)> ways[] = {
        [](TfrmDLGSettings& dlg) { press(dlg, QDialogButtonBox::Cancel); },
        [](TfrmDLGSettings& dlg) { dlg.close(); },
        [](TfrmDLGSettings& dlg) {
            // A line edit does not use Escape, so the key event passes up through its parents to
            // the dialog, which rejects itself.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(dlg.ui->txtAlarmTitle, &escape);
        },
    };
    for (const auto& way : ways) {
        writeSettings(kFullFile);
        start();
        // Differs from the -1 that OK would leave, so a reset done by mistake on Cancel shows up
        // in the comparison.
        form->FAlarmFiredSecond = 40;
        const Memory before = memory();
        settingsCycle([&way](TfrmDLGSettings& dlg) {
            Ui::TfrmDLGSettings& ui = *dlg.ui;
            ui.txtAlarmTitle->setText("changed");
            ui.chkChimeNotifier->setChecked(false);
            ui.chkAlarm->setChecked(false);
            ui.seAlarmHour->setValue(1);
            ui.SpeedButton1->click();
            way(dlg);
            // Checked inside the callback, before settingsCycle gets to its own reject(). Checked
            // later, a way that failed to close the dialog would go unnoticed.
            EXPECT_FALSE(dlg.isVisible());
        });
        EXPECT_TRUE(seen.isNull());
        EXPECT_EQ(settings(), kFullFile);
        EXPECT_EQ(memory(), before);
    }
}

TEST_F(SettingsDialogTest, ClearAndDefaultButtons) {
    writeSettings(kFullFile);
    start();
    settingsCycle([](TfrmDLGSettings& dlg) {
        Ui::TfrmDLGSettings& ui = *dlg.ui;
        // The first six buttons empty their field, the last two put the default sound into theirs.
        // feChime and feAlarm appear twice, and the later row decides what OK stores: they end
        // with kSound, while feSound and feLaunch end empty.
        const struct {
            QToolButton* button;
            TFileNameEdit* field;
            QString after;
        } cases[] = {
            {ui.SpeedButton1, ui.feSound, ""},       {ui.SpeedButton2, ui.feLaunch, ""},
            {ui.SpeedButton4, ui.feChime, ""},       {ui.SpeedButton6, ui.feAlarm, ""},
            {ui.SpeedButton8, ui.feChimeLaunch, ""}, {ui.SpeedButton9, ui.feAlarmLaunch, ""},
            {ui.SpeedButton5, ui.feChime, kSound},   {ui.SpeedButton7, ui.feAlarm, kSound},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button->objectName().toStdString());
            // A known text before every click, so the result is the button's doing and not left
            // over from the file or an earlier row.
            c.field->setFileName("/before");
            c.button->click();
            EXPECT_EQ(c.field->fileName(), c.after);
        }
        // Each button shows only a short mark: it names what it does.
        for (QToolButton* b : dlg.findChildren<QToolButton*>()) {
            EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
            EXPECT_EQ(b->accessibleName(), b->toolTip()) << b->objectName().toStdString();
        }
        EXPECT_EQ(ui.feSound->browseButton()->toolTip(), "Browse for the timer's sound\u2026");
        press(dlg, QDialogButtonBox::Ok);
    });
    // "..." left the timer's sound empty: no sound; "D" put the others back.
    EXPECT_EQ(text("Timer", "Sound"), "");
    EXPECT_EQ(text("Chime", "Sound"), kSound.toStdString());
    EXPECT_EQ(text("Alarm", "Sound"), kSound.toStdString());
    EXPECT_EQ(text("Timer", "Launch"), "");
}

TEST_F(SettingsDialogTest, BrowseOffersItsFilterAndTakesTheChosenFile) {
    const QString chosen = dir.path() + "/chime.wav";
    {
        // The file dialog is to pick an existing file, so an empty one is created. The inner block
        // closes it before the dialog opens.
        QFile f(chosen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    start();
    settingsCycle([&](TfrmDLGSettings& dlg) {
        Ui::TfrmDLGSettings& ui = *dlg.ui;
        const struct {
            TFileNameEdit* field;
            const char* filter;
        } cases[] = {
            {ui.feLaunch, "Any File (*)"},      {ui.feSound, "Wave Files (*.wav)"},
            {ui.feChime, "Wave Files (*.wav)"}, {ui.feChimeLaunch, "Any File (*)"},
            {ui.feAlarm, "Wave Files (*.wav)"}, {ui.feAlarmLaunch, "Any File (*)"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.field->objectName().toStdString());
            EXPECT_EQ(c.field->edit()->placeholderText(), "Leave blank for none");
            EXPECT_GE(c.field->browseButton()->width(), 23);
            QStringList filters;
            // One field accepts a file and the others cancel, which covers both outcomes in one
            // loop.
            const bool choose = c.field == ui.feChime;
            // The same device as in settingsCycle, one level deeper: the callback is queued before
            // the click, since the click returns only when the file dialog has closed. That is
            // also why the locals can be captured by reference.
            QTimer::singleShot(0, [&] {
                auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!files) {
                    ADD_FAILURE() << "no file dialog";
                    return;
                }
                filters = files->nameFilters();
                if (choose) {
                    files->selectFile(chosen);
                    // QFileDialog declares its accept() protected, while the one in QDialog is a
                    // public slot. The cast makes the call compile, and being virtual it still
                    // runs the file dialog's version.
                    static_cast<QDialog*>(files)->accept();
                } else {
                    files->reject();
                }
            });
            // Gives the cancelled dialogs something to preserve: the field must still read
            // /kept.wav after reject().
            c.field->setFileName("/kept.wav");
            // Focus starts on the button, so finding it on the edit afterwards shows that it was
            // moved there.
            c.field->browseButton()->setFocus();
            c.field->browseButton()->click();
            EXPECT_EQ(filters, QStringList{c.filter});
            EXPECT_EQ(c.field->fileName(), choose ? chosen : "/kept.wav");
            EXPECT_EQ(dlg.focusWidget(), c.field->edit()) << "the keyboard goes back to the edit";
        }
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(text("Chime", "Sound"), chosen.toStdString());
}

TEST_F(SettingsDialogTest, TheTreeSwitchesPagesByMouseAndKeyboard) {
    start();
    settingsCycle([](TfrmDLGSettings& dlg) {
        Ui::TfrmDLGSettings& ui = *dlg.ui;
        QTreeWidget* tree = ui.tvSettings;
        // The loops and clicks below dereference topLevelItem() without a check, so a wrong count
        // has to stop the lambda here.
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        const QStringList texts{"Timer", "Chimes", "Alarm"};
        const QList<QWidget*> pages{ui.pgTimer, ui.pgChimes, ui.pgAlarm};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tree->topLevelItem(i)->text(0), texts[i]);
            EXPECT_FALSE(tree->topLevelItem(i)->icon(0).isNull());
        }
        // There are more pages than nodes, so the tree does not reach all of them.
        EXPECT_EQ(ui.nbSettings->count(), 6);

        // A click on a node.
        const auto click = [tree](int node) {
            // Item views take mouse input on their viewport, and visualItemRect() answers in
            // viewport coordinates, so the events are sent there and not to the tree itself.
            const QRect r = tree->visualItemRect(tree->topLevelItem(node));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // The last button argument is the state after the event: the left button is held
                // on the press and nothing is held on the release.
                QMouseEvent e(type, QPointF(r.center()), tree->viewport()->mapToGlobal(r.center()),
                              Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
                QCoreApplication::sendEvent(tree->viewport(), &e);
            }
        };
        const auto key = [tree](int k) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(tree, &e);
        };
        click(2);
        EXPECT_EQ(ui.nbSettings->currentWidget(), pages[2]);
        click(1);
        EXPECT_EQ(ui.nbSettings->currentWidget(), pages[1]);
        // The keys continue from the node clicked last: Up goes from 1 to 0, End jumps to 2, and
        // Down at the last node stays on 2.
        key(Qt::Key_Up);
        EXPECT_EQ(ui.nbSettings->currentWidget(), pages[0]);
        key(Qt::Key_End);
        EXPECT_EQ(ui.nbSettings->currentWidget(), pages[2]);
        key(Qt::Key_Down);
        EXPECT_EQ(ui.nbSettings->currentWidget(), pages[2]) << "no node leads past the alarm";
    });
}

TEST_F(SettingsDialogTest, EveryOpeningShowsTheTimerPage) {
    start();
    for (int opening = 0; opening < 2; ++opening) {
        // Neither start value is a valid result, so a cycle whose dialog never came up fails the
        // checks below.
        int page = -1;
        QString node;
        settingsCycle([&](TfrmDLGSettings& dlg) {
            page = dlg.ui->nbSettings->currentIndex();
            node = dlg.ui->tvSettings->currentItem()->text(0);
            // Leaves the dialog on the alarm page before it is cancelled. Without this step the
            // second opening would prove nothing, since the first one would have ended on the
            // timer page anyway.
            dlg.ui->tvSettings->setCurrentItem(dlg.ui->tvSettings->topLevelItem(2));
            ASSERT_EQ(dlg.ui->nbSettings->currentIndex(), 2);
        });
        EXPECT_EQ(page, 0) << "opening " << opening;
        EXPECT_EQ(node, "Timer") << "opening " << opening;
    }
}

TEST_F(SettingsDialogTest, TheKeyboardAloneCanWorkTheDialog) {
    start();
    settingsCycle([](TfrmDLGSettings& dlg) {
        Ui::TfrmDLGSettings& ui = *dlg.ui;
        EXPECT_EQ(dlg.windowTitle(), "Settings");
        // Its designed size, or more where the desktop's fonts need it; fixed.
        EXPECT_GE(dlg.width(), 538);
        EXPECT_GE(dlg.height(), 301);
        EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
        EXPECT_EQ(dlg.parentWidget(), frmMain);
        EXPECT_TRUE(ui.ButtonPanel1->button(QDialogButtonBox::Ok)->isDefault());
        // Tab runs from the tree down the timer page, then to the buttons.
        const QList<QWidget*> expected{ui.tvSettings,
                                       ui.txtAlarmTitle,
                                       ui.txtAlarmMessage,
                                       ui.chkMessage,
                                       ui.chkNotifier,
                                       ui.feLaunch->edit(),
                                       ui.feLaunch->browseButton(),
                                       ui.SpeedButton2,
                                       ui.feSound->edit(),
                                       ui.feSound->browseButton(),
                                       ui.SpeedButton1,
                                       ui.SpeedButton3,
                                       ui.ButtonPanel1->button(QDialogButtonBox::Ok),
                                       ui.ButtonPanel1->button(QDialogButtonBox::Cancel)};
        QList<QWidget*> order;
        QWidget* w = ui.tvSettings;
        // The focus chain is a ring that also holds hidden widgets and ones Tab skips. The filter
        // keeps what Tab would stop at; controls on the other pages drop out as not visible to the
        // dialog. The walk ends once it has as many entries as expected, and the guard ends it
        // when they never turn up.
        for (int guard = 0; guard < 200 && order.size() < expected.size(); ++guard) {
            if (w->isVisibleTo(&dlg) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                !order.contains(w))
                order << w;
            w = w->nextInFocusChain();
        }
        // Widget pointers say nothing in a failure message, so names and classes are listed. The
        // class helps where an inner widget has no object name.
        QStringList names;
        for (QWidget* o : order)
            names << o->objectName() + "/" + o->metaObject()->className();
        EXPECT_EQ(order, expected) << names.join(" ").toStdString();

        // Enter in a field presses OK.
        ui.txtAlarmTitle->setText("by keyboard");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // A line edit lets Return pass on to its dialog, which then clicks the default button. The
        // title found in the file afterwards proves that OK really ran.
        QCoreApplication::sendEvent(ui.txtAlarmTitle, &enter);
    });
    EXPECT_EQ(text("Timer", "Title"), "by keyboard");
}

TEST_F(SettingsDialogTest, NoCaptionIsCutOffOrReadAsMarkup) {
    // A title that looks like HTML has to appear in the edit exactly as the file holds it.
    writeSettings("[Timer]\r\nTitle=<b>bold</b>\r\n");
    start();
    settingsCycle([](TfrmDLGSettings& dlg) {
        // Every page, the one no node leads to among them.
        for (int page = 0; page < 4; ++page) {
            // The page is made current before its labels are measured.
            dlg.ui->nbSettings->setCurrentIndex(page);
            for (QLabel* label : dlg.ui->nbSettings->currentWidget()->findChildren<QLabel*>()) {
                SCOPED_TRACE(label->objectName().toStdString());
                EXPECT_EQ(label->textFormat(), Qt::PlainText);
                // The room inside the label must hold its whole text at the font in use, so a
                // larger desktop font counts as well.
                EXPECT_GE(label->contentsRect().width(),
                          label->fontMetrics().horizontalAdvance(label->text()));
            }
        }
        EXPECT_EQ(dlg.ui->txtAlarmTitle->text(), "<b>bold</b>");
    });
}

// A save made by another of Kestrine's handlers while the dialog is open is
// still in the file after OK, beside the dialog's own values.
TEST_F(SettingsDialogTest, SavesMadeWhileTheDialogIsOpenSurviveItsSave) {
    writeSettings(kFullFile);
    start();
    form->actApplicationTimerWindowToggleExecute(form.get());
    ASSERT_NE(frmTimer, nullptr);
    // Moved before the dialog opens; hiding the window later is what puts this position into the
    // file, as Left=300 and Top=400.
    frmTimer->move(300, 400);
    settingsCycle([this](TfrmDLGSettings& dlg) {
        dlg.ui->txtAlarmTitle->setText("mine");
        // The timer window hides through its action, the day rolls over.
        form->actApplicationTimerWindowToggleExecute(form.get());
        // One day in milliseconds, which takes the test clock from the 16th to the 17th. The
        // general timer is then run by hand instead of being waited for.
        desk.clock.advance(24 * 3600 * 1000);
        form->tmrGeneralTimer(form->tmrGeneral);
        // Makes sure the other save has reached the file before OK is pressed; otherwise the
        // checks after the cycle would not show that it survived.
        ASSERT_EQ(text("General", "LastDay"), "17");
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(text("Timer", "Top"), "400");
    EXPECT_EQ(text("Timer", "Left"), "300");
    EXPECT_EQ(text("Timer", "Title"), "mine");
    EXPECT_EQ(text("Alarm", "Hour"), "7");
    EXPECT_EQ(text("General", "NetTimeHost"), "time.example");
    EXPECT_EQ(text("General", "LastDay"), "17");
}

// After the alarm rang today, OK with an alarm set anew (another time, or
// switched on) rings it again today when its time is still to come; OK that
// leaves the alarm as it was keeps today's ring, so a clock set back does not
// ring it twice.
TEST_F(SettingsDialogTest, AnAlarmSetAnewRingsTheSameDay) {
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        const char* name;
        std::function<void(Ui::TfrmDLGSettings&)> edit;
        QDateTime next; // when the alarm may ring next
        bool rings;
    };
    const Case cases[] = {
        {"another minute", [](Ui::TfrmDLGSettings& ui) { ui.seAlarmMinute->setValue(50); },
         QDateTime(QDate(2026, 5, 5), QTime(6, 50), utc), true},
        {"unchanged, the clock set back", [](Ui::TfrmDLGSettings&) {},
         QDateTime(QDate(2026, 5, 5), QTime(6, 45), utc), false},
        {"another title only", [](Ui::TfrmDLGSettings& ui) { ui.txtAlarmTitle1->setText("Later"); },
         QDateTime(QDate(2026, 5, 5), QTime(6, 45), utc), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("[Alarm]\r\nEnabled=1\r\nHour=6\r\nMinute=45\r\nTitle=Up\r\n");
        desk.clock.set(QDateTime(QDate(2026, 5, 5), QTime(6, 45, 0, 100), utc));
        start();
        // Only alerts from the scheduler run that follows may be counted, so entries left by
        // start-up or an earlier case are dropped.
        desk.log.clear();
        form->runScheduler(form->tmrAlarm);
        // If the first ring did not happen, a silent second run would pass for the wrong reason.
        ASSERT_EQ(desk.entries("alert").size(), 1);
        desk.clock.set(QDateTime(QDate(2026, 5, 5), QTime(6, 46), utc));
        settingsCycle([&c](TfrmDLGSettings& dlg) {
            c.edit(*dlg.ui);
            press(dlg, QDialogButtonBox::Ok);
        });
        desk.log.clear();
        // A tenth of a second past the full minute, the same offset at which the first ring was
        // made.
        desk.clock.set(c.next.addMSecs(100));
        form->runScheduler(form->tmrAlarm);
        EXPECT_EQ(desk.entries("alert").size(), c.rings ? 1 : 0);
    }
}

// A save that fails is reported; the dialog's values that were taken before
// it stay taken, the rest of memory stays as it was.
TEST_F(SettingsDialogTest, ASaveThatFailsIsReported) {
    writeSettings(kFullFile);
    start();
    form->FAlarmFiredSecond = 40;
    const Memory before = memory();
    settingsCycle([this](TfrmDLGSettings& dlg) {
        // Replaces the settings file with a directory of the same name, so the save cannot write
        // there. It happens after the dialog has loaded, so loading still works normally.
        ASSERT_TRUE(QFile::remove(settingsPath()));
        ASSERT_TRUE(QDir().mkdir(settingsPath()));
        dlg.ui->chkChimeNotifier->setChecked(false);
        dlg.ui->seAlarmHour->setValue(9);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(seen.isNull());
    ASSERT_EQ(desk.entries("error").size(), 1) << desk.log.join("\n").toStdString();
    Memory after = before;
    // The notifier choice and the reset of the day are taken before the save and stay. The hour
    // stays at 7 although 9 was entered, and the fired second stays at 40, since the failure comes
    // before those are taken.
    after.chimeNotifier = false;
    after.lastDay = -1;
    EXPECT_EQ(memory(), after);
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
}

TEST_F(SettingsDialogTest, MenuAndFloatingWindowButtonsOpenIt) {
    start();
    // Both floating windows have to exist before their buttons can be looked up.
    form->actApplicationTimerWindowToggleExecute(form.get());
    form->actApplicationToggleClockExecute(form.get());
    ASSERT_NE(frmTimer, nullptr);
    const std::function<void()> ways[] = {
        [this] { form->actApplicationSettings->trigger(); },
        [] { frmTimer->findChild<QToolButton*>("ToolButton7")->click(); },
        [] { frmClock->findChild<QToolButton*>("ToolButton7")->click(); },
    };
    for (const auto& way : ways) {
        bool opened = false;
        // Each way is passed as the handler, so the dialog must come up through the real action or
        // button. opened shows that the callback found the Settings dialog and no other.
        settingsCycle([&](TfrmDLGSettings&) { opened = true; }, way);
        EXPECT_TRUE(opened);
    }
}

// Keys added to the file over time show what Kestrine does where the file
// lacks them, and OK stores that: an old file goes on as it always did (no
// quiet chime, no alarm made up after a sleep), while a user without a file
// gets the newer defaults, shown and stored alike.
TEST_F(SettingsDialogTest, KeysAFileLacksShowWhatKestrineDoes) {
    const struct {
        const char* name;
        QByteArray file; // empty: no file
        bool quiet;
        int grace;
    } cases[] = {
        {"an old file", "[Timer]\r\nTitle=Tea\r\n", false, 0},
        {"no file", {}, true, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // OK in the case before left a complete file, which would hide the missing keys this case
        // is about.
        QFile::remove(settingsPath());
        if (!c.file.isEmpty())
            writeSettings(c.file);
        start();
        settingsCycle([&c](TfrmDLGSettings& dlg) {
            EXPECT_EQ(dlg.chkChimeQuietInDoNotDisturb->isChecked(), c.quiet);
            EXPECT_EQ(dlg.alarmRows->seSleepGraceMinutes->value(), c.grace);
            press(dlg, QDialogButtonBox::Ok);
        });
        // The stored values must equal the shown ones: the old file gets 0 and 0 written, the user
        // without a file gets 1 and 60.
        EXPECT_EQ(text("Chime", "QuietInDoNotDisturb"), c.quiet ? "1" : "0");
        EXPECT_EQ(text("Alarm", "SleepGraceMinutes"), std::to_string(c.grace));
    }
}

// The sound settings beside the designed ones: each sound's volume (a value
// the file holds outside 0 to 100 shows as 100), the countdown's and the
// alarm's RepeatSound, and the chime's QuietInDoNotDisturb, off where a file
// does not say, as the chime does. OK stores what they show.
TEST_F(SettingsDialogTest, SoundVolumesRepeatAndDoNotDisturb) {
    const struct {
        const char* name;
        QByteArray file;
        QList<int> volumes; // timer, chime, alarm
        QList<bool> checks; // timer repeat, chime quiet, alarm repeat
    } cases[] = {
        {"no keys", "", {100, 100, 100}, {false, false, false}},
        {"all set",
         "[Timer]\r\nVolume=30\r\nRepeatSound=1\r\n[Chime]\r\nVolume=0\r\n"
         "QuietInDoNotDisturb=0\r\n[Alarm]\r\nVolume=75\r\nRepeatSound=1\r\n",
         {30, 0, 75},
         {true, false, true}},
        {"out of range or no number",
         "[Timer]\r\nVolume=101\r\n[Chime]\r\nVolume=-5\r\n[Alarm]\r\nVolume=half\r\n",
         {100, 100, 100},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called even for the empty text, so the first case has a file without keys and not a
        // missing file. That is why the quiet box is expected off here, while with no file at all
        // it is on.
        writeSettings(c.file);
        start();
        settingsCycle([&c](TfrmDLGSettings& dlg) {
            EXPECT_EQ(QList<int>({dlg.tbTimerVolume->value(), dlg.tbChimeVolume->value(),
                                  dlg.tbAlarmVolume->value()}),
                      c.volumes);
            EXPECT_EQ(QList<bool>({dlg.chkTimerRepeatSound->isChecked(),
                                   dlg.chkChimeQuietInDoNotDisturb->isChecked(),
                                   dlg.chkAlarmRepeatSound->isChecked()}),
                      c.checks);
            press(dlg, QDialogButtonBox::Ok);
        });
        // Turn the expected numbers and flags into the text the file holds, so the same case data
        // checks both the controls and the stored keys.
        const auto n = [](int v) {
            return std::to_string(v);
        };
        const auto b = [](bool v) {
            return std::string(v ? "1" : "0");
        };
        EXPECT_EQ(text("Timer", "Volume"), n(c.volumes[0]));
        EXPECT_EQ(text("Chime", "Volume"), n(c.volumes[1]));
        EXPECT_EQ(text("Alarm", "Volume"), n(c.volumes[2]));
        EXPECT_EQ(text("Timer", "RepeatSound"), b(c.checks[0]));
        EXPECT_EQ(text("Chime", "QuietInDoNotDisturb"), b(c.checks[1]));
        EXPECT_EQ(text("Alarm", "RepeatSound"), b(c.checks[2]));
    }

    // Edited: OK stores what the controls show.
    start();
    // Starts from the file the last case left, with every volume at 100. The alarm's 0 matters: it
    // is a valid volume and must be stored as such, not taken for a missing value.
    settingsCycle([](TfrmDLGSettings& dlg) {
        dlg.tbTimerVolume->setValue(20);
        dlg.tbChimeVolume->setValue(55);
        dlg.tbAlarmVolume->setValue(0);
        dlg.chkAlarmRepeatSound->setChecked(true);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(text("Timer", "Volume"), "20");
    EXPECT_EQ(text("Chime", "Volume"), "55");
    EXPECT_EQ(text("Alarm", "Volume"), "0");
    EXPECT_EQ(text("Alarm", "RepeatSound"), "1");
}

// The Timer page lists the timers, the menu's first: each shows its own
// fields; a timer added, renamed and given a period, and one removed, are
// what OK leaves in the file and in the controller. A name another timer
// has already is refused with a hint, and the old name stays.
TEST_F(SettingsDialogTest, TheTimerPageAddsRenamesAndRemovesTimers) {
    // Eggs has no title and no Repeat key, so it shows its own name as the title and counts as
    // repeating. The menu's timer has no period in the file either.
    writeSettings("[Timer]\r\nTitle=First\r\n\r\n"
                  "[Timer: Tea]\r\nTimer=180000\r\nRepeat=0\r\nTitle=Tea is ready\r\n\r\n"
                  "[Timer: Eggs]\r\nTimer=420000\r\n\r\n");
    start();
    QStringList listed, titles;
    settingsCycle([&](TfrmDLGSettings& dlg) {
        QListWidget& list = *dlg.lstTimers;
        for (int row = 0; row < list.count(); ++row) {
            listed << list.item(row)->text();
            // Selecting a row loads that timer's fields into the shared controls, so the title
            // read next belongs to this row. The suffix " once" marks a timer that does not
            // repeat.
            list.setCurrentRow(row);
            titles << dlg.ui->txtAlarmTitle->text() +
                          (dlg.chkTimerRepeat->isChecked() ? "" : " once");
        }
        // Renaming Eggs to Tea is refused; to "Soft eggs" it is taken.
        list.item(2)->setText("tea");
        EXPECT_EQ(list.item(2)->text(), "Eggs");
        EXPECT_TRUE(dlg.findChild<QLabel*>("lblTimerNameHint")->isVisibleTo(&dlg));
        list.item(2)->setText("Soft eggs");
        // Tea goes; a new one comes, with a period of its own.
        list.setCurrentRow(1);
        // Removing row 1 moves Soft eggs up to row 1, and the added timer becomes row 2. No row is
        // selected by hand after that, so the period and repeat set below reach Pasta only because
        // adding a timer selects it.
        dlg.btnRemoveTimer->click();
        dlg.btnAddTimer->click();
        ASSERT_EQ(list.count(), 3);
        list.item(2)->setText("Pasta");
        // Eight minutes, found later as 8 * 60 * 1000 = 480000 milliseconds.
        dlg.seTimerPeriodMinutes->setValue(8);
        dlg.chkTimerRepeat->setChecked(false);
        press(dlg, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(listed, QStringList({"Timer (the menu's)", "Tea", "Eggs"}));
    EXPECT_EQ(titles, QStringList({"First", "Tea is ready once", "Eggs"}));
    QStringList names;
    for (const auto& c : form->countdowns())
        names << c->name() + "=" + QString::number(c->Interval) + (c->Repeat ? "" : " once");
    // The menu's timer comes first with an empty name and the 30000 it has when the file gives no
    // period. Soft eggs keeps the 420000 of Eggs, so renaming changes the name and not the
    // countdown.
    EXPECT_EQ(names, QStringList({"=30000", "Soft eggs=420000", "Pasta=480000 once"}));
    const QByteArray file = settings();
    // A rename must drop the section under the old name as a removal does, or the old timer would
    // be there again at the next start.
    EXPECT_FALSE(file.contains("[Timer: Tea]")) << file.toStdString();
    EXPECT_FALSE(file.contains("[Timer: Eggs]")) << file.toStdString();
    // A title and message that said the old name say the new one, and are
    // left to follow the name.
    EXPECT_EQ(text("Timer: Soft eggs", "Timer"), "420000");
    EXPECT_EQ(text("Timer: Soft eggs", "Title"), "<none>");
    EXPECT_EQ(text("Timer: Pasta", "Message"), "<none>");
    EXPECT_EQ(text("Timer: Pasta", "Timer"), "480000");
    EXPECT_EQ(text("Timer: Pasta", "Repeat"), "0");
    EXPECT_EQ(text("Timer", "Title"), "First");
}
