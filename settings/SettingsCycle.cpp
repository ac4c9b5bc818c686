// The controller's side of the settings dialog: load the dialog from the
// settings file, run it, and after OK store it, take the settings the
// controller keeps in memory and record the day afresh. A change of the
// alarm's or the chime's settings from the session bus is stored the same
// way.

#include "app/IniText.h"
#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uDLGSettings.h"
#include "settings/uSettingsFile.h"

#include "ui_uDLGSettings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QVariant>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

// One setting the dialog carries: the control, where the value lives in the
// settings file, and what the control shows when the file does not hold it.
// The control's kind decides how the value is read and written: text for
// edits and file fields, a Boolean for check boxes, an integer for spin edits.
struct TDialogSetting {
    QWidget* control;
    const char* section;
    const char* key;
    QVariant def;
};

// Every setting of the dialog, in the order they are loaded and saved. Load
// and save both walk this one table.
std::array<TDialogSetting, 20> dialogSettings(const Ui::TfrmDLGSettings& ui,
                                              const QString& defaultSound, bool chimeNotifier) {
    using namespace cfg;
    namespace d = cfg::dialog;
    return {{
        // The texts the dialog proposes are in the user's language, as the
        // alert's own defaults are: OK stores what the user read.
        {ui.txtAlarmTitle, sTimer, kTitle, ShownDefault(d::TimerTitle)},
        {ui.txtAlarmMessage, sTimer, kMessage, ShownDefault(d::TimerMessage)},
        {ui.feLaunch, sTimer, kLaunch, d::TimerLaunch},
        {ui.feSound, sTimer, kSound, defaultSound},
        {ui.chkMessage, sTimer, kShowMessage, d::TimerShowMessage},
        {ui.chkNotifier, sTimer, kShowNotifier, d::TimerShowNotifier},
        {ui.chkChime, sChime, kEnabled, d::ChimeEnabled},
        {ui.feChime, sChime, kSound, defaultSound},
        {ui.feChimeLaunch, sChime, kLaunch, d::ChimeLaunch},
        {ui.chkChimeNotifier, sChime, kNotifier, chimeNotifier},
        {ui.chkAlarm, sAlarm, kEnabled, d::AlarmEnabled},
        {ui.feAlarm, sAlarm, kSound, defaultSound},
        {ui.txtAlarmTitle1, sAlarm, kTitle, ShownDefault(d::AlarmTitle)},
        {ui.txtAlarmMessage1, sAlarm, kMessage,
         ShownDefault(kAlarmPageMessage.source, kAlarmPageMessage.disambiguation)},
        {ui.seAlarmHour, sAlarm, kHour, d::AlarmHour},
        {ui.seAlarmMinute, sAlarm, kMinute, d::AlarmMinute},
        {ui.feAlarmLaunch, sAlarm, kLaunch, d::AlarmLaunch},
        {ui.chkNotifiers, sGeneral, kNotifiers, d::Notifiers},
        {ui.chkNNTP, sGeneral, kNetTime, d::NetTime},
        {ui.txtNNTPHost, sGeneral, kNetTimeHost, d::NetTimeHost},
    }};
}

// The sound settings beside the designed ones, after them in the same walk.
// A volume outside 0 to 100 in the file shows as the default.
// A key added later shows what Kestrine does without it (cfg::added).
std::array<TDialogSetting, 6> soundSettings(const TfrmDLGSettings& dlg, TBigIniFile& ini) {
    using namespace cfg;
    namespace d = cfg::dialog;
    return {{
        {dlg.tbTimerVolume, sTimer, kVolume, d::Volume},
        {dlg.chkTimerRepeatSound, sTimer, kRepeatSound, d::RepeatSound},
        {dlg.tbChimeVolume, sChime, kVolume, d::Volume},
        {dlg.chkChimeQuietInDoNotDisturb, sChime, kQuietInDoNotDisturb,
         added::ReadBool(ini, added::QuietInDoNotDisturb)},
        {dlg.tbAlarmVolume, sAlarm, kVolume, d::Volume},
        {dlg.chkAlarmRepeatSound, sAlarm, kRepeatSound, d::RepeatSound},
    }};
}

[[noreturn]] void unknownControl(const TDialogSetting& s) {
    throw std::logic_error(std::string("settings dialog: no way to carry ") + s.section + "/" +
                           s.key);
}

QString readText(TBigIniFile& ini, const TDialogSetting& s) {
    return ReadText(ini, s.section, s.key, s.def.toString().toUtf8().constData());
}

void load(TBigIniFile& ini, const TDialogSetting& s) {
    if (auto* edit = qobject_cast<QLineEdit*>(s.control)) {
        edit->setText(readText(ini, s));
        // A text longer than its field shows its beginning.
        edit->setCursorPosition(0);
    } else if (auto* file = qobject_cast<TFileNameEdit*>(s.control)) {
        file->setFileName(readText(ini, s));
    } else if (auto* check = qobject_cast<QCheckBox*>(s.control)) {
        check->setChecked(ini.ReadBool(s.section, s.key, s.def.toBool()));
    } else if (auto* spin = qobject_cast<TSpinEdit*>(s.control)) {
        // The spin edit brings a value outside its range to the nearest bound.
        spin->setValue(ini.ReadInteger(s.section, s.key, s.def.toInt()));
    } else if (auto* volume = qobject_cast<QSlider*>(s.control)) {
        volume->setValue(ReadVolume(ini, s.section, s.def.toInt()));
    } else {
        unknownControl(s);
    }
}

void save(TBigIniFile& ini, const TDialogSetting& s) {
    if (auto* edit = qobject_cast<QLineEdit*>(s.control))
        WriteText(ini, s.section, s.key, edit->text());
    else if (auto* file = qobject_cast<TFileNameEdit*>(s.control))
        WriteText(ini, s.section, s.key, file->fileName());
    else if (auto* check = qobject_cast<QCheckBox*>(s.control))
        ini.WriteBool(s.section, s.key, check->isChecked());
    else if (auto* spin = qobject_cast<TSpinEdit*>(s.control))
        ini.WriteInteger(s.section, s.key, spin->value());
    else if (auto* volume = qobject_cast<QSlider*>(s.control))
        ini.WriteInteger(s.section, s.key, volume->value());
    else
        unknownControl(s);
}

} // namespace

void TfrmMain::actApplicationSettingsExecute(QObject* /*Sender*/) {
    // One modal dialog at a time: the one open comes to the front instead.
    if (raiseOpenDialog())
        return;
    // Declared in this order so that the dialog goes first and the engine
    // object after it, on every way out of this handler.
    TSettingsFile ini(Options.ConfigFile);
    auto dlg = std::make_unique<TfrmDLGSettings>(this, FDesktop);
    const Ui::TfrmDLGSettings& ui = *dlg->ui;

    const auto settings = dialogSettings(ui, FDesktop.defaultSoundPath(), FChimeNotifier);
    const auto sounds = soundSettings(*dlg, ini);
    for (const TDialogSetting& s : settings)
        load(ini, s);
    for (const TDialogSetting& s : sounds)
        load(ini, s);
    // The alarm's snooze, days and sleep: a value out of range shows the
    // dialog's default, a missing sleep grace what the alarm does without it.
    using namespace cfg;
    TAlarmScheduleRows& rows = *dlg->alarmRows;
    rows.seSnoozeMinutes->setValue(
        ReadBoundedInteger(ini, sAlarm, kSnoozeMinutes, dialog::AlarmSnoozeMinutes,
                           alarm::SnoozeMinutesLow, alarm::SnoozeMinutesHigh));
    rows.setDays(ReadAlarmDays(ini));
    rows.seSleepGraceMinutes->setValue(added::ReadBoundedInteger(
        ini, added::SleepGraceMinutes, alarm::SleepGraceMinutesLow, alarm::SleepGraceMinutesHigh));
    loadTimers(ini, *dlg);
    dlg->chkTrayProgress->setChecked(added::ReadBool(ini, added::TrayProgress));

    if (runModal(*dlg) == QDialog::Accepted) {
        // The first timer's fields back where the table reads them.
        dlg->showTimer(0);
        dlg->keepShownTimer();
        for (const TDialogSetting& s : settings) {
            save(ini, s);
            if (s.control == ui.chkChimeNotifier)
                FChimeNotifier = ui.chkChimeNotifier->isChecked();
        }
        ini.WriteInteger(sAlarm, kSnoozeMinutes, rows.seSnoozeMinutes->value());
        ini.WriteString(sAlarm, kDays, WeekDaysText(rows.days()));
        ini.WriteInteger(sAlarm, kSleepGraceMinutes, rows.seSleepGraceMinutes->value());
        for (const TDialogSetting& s : sounds)
            save(ini, s);
        storeTimers(ini, *dlg);
        FTrayProgress = dlg->chkTrayProgress->isChecked();
        ini.WriteBool(sGeneral, kTrayProgress, FTrayProgress);
        takeScheduleSettings(ini, {ui.chkAlarm->isChecked(), ui.chkChime->isChecked(),
                                   ui.seAlarmHour->value(), ui.seAlarmMinute->value(),
                                   ui.chkNotifiers->isChecked(), rows.days()});
    }
    dlg.reset();
    UpdateTimerDisplay();
}

namespace {

// A period in the dialog's three fields, and back.
void putPeriod(QVariantMap& values, const TfrmDLGSettings& dlg, int32_t periodMs) {
    const int32_t seconds = std::max(periodMs, 0) / 1000;
    values.insert(dlg.seTimerPeriodHours->objectName(), seconds / 3600);
    values.insert(dlg.seTimerPeriodMinutes->objectName(), seconds / 60 % 60);
    values.insert(dlg.seTimerPeriodSeconds->objectName(), seconds % 60);
}

int32_t takePeriod(const QVariantMap& values, const TfrmDLGSettings& dlg) {
    return (values.value(dlg.seTimerPeriodHours->objectName()).toInt() * 3600 +
            values.value(dlg.seTimerPeriodMinutes->objectName()).toInt() * 60 +
            values.value(dlg.seTimerPeriodSeconds->objectName()).toInt()) *
           1000;
}

} // namespace

void TfrmMain::loadTimers(TBigIniFile& ini, TfrmDLGSettings& dlg) {
    using namespace cfg;
    const Ui::TfrmDLGSettings& ui = *dlg.ui;
    dlg.timers.clear();
    // The menu's timer: its page fields are loaded already; its period (set
    // in "Edit Timer", shown only) and whether it repeats.
    const TCountdown& first = *FCountdowns.front();
    TfrmDLGSettings::TTimerEntry entry;
    entry.first = true;
    putPeriod(entry.values, dlg, first.Interval);
    entry.values.insert(dlg.chkTimerRepeat->objectName(), first.Repeat);
    dlg.timers << entry;
    // The named ones: what each does where its section lacks a key.
    for (const std::unique_ptr<TCountdown>& c : FCountdowns) {
        if (c->isFirst())
            continue;
        const std::string section = c->section();
        const char* s = section.c_str();
        TfrmDLGSettings::TTimerEntry named;
        named.name = c->name();
        named.storedName = c->name();
        QVariantMap& v = named.values;
        v.insert(ui.txtAlarmTitle->objectName(),
                 ReadText(ini, s, kTitle,
                          TfrmDLGSettings::defaultTimerTitle(c->name()).toUtf8().constData()));
        v.insert(ui.txtAlarmMessage->objectName(),
                 ReadText(ini, s, kMessage,
                          TfrmDLGSettings::defaultTimerMessage(c->name()).toUtf8().constData()));
        v.insert(ui.feLaunch->objectName(), ReadText(ini, s, kLaunch, expiry::Launch));
        v.insert(ui.feSound->objectName(), ReadText(ini, s, kSound, expiry::Sound));
        v.insert(ui.chkMessage->objectName(), ini.ReadBool(s, kShowMessage, expiry::ShowMessage));
        v.insert(ui.chkNotifier->objectName(),
                 ini.ReadBool(s, kShowNotifier, expiry::ShowNotifier));
        v.insert(dlg.tbTimerVolume->objectName(), ReadVolume(ini, s, sound::Volume));
        v.insert(dlg.chkTimerRepeatSound->objectName(),
                 ini.ReadBool(s, kRepeatSound, sound::RepeatSound));
        putPeriod(v, dlg, c->Interval);
        v.insert(dlg.chkTimerRepeat->objectName(), c->Repeat);
        dlg.timers << named;
    }
    dlg.loadTimers();
}

void TfrmMain::storeTimers(TBigIniFile& ini, const TfrmDLGSettings& dlg) {
    using namespace cfg;
    const Ui::TfrmDLGSettings& ui = *dlg.ui;
    TCountdown& first = *FCountdowns.front();
    first.Repeat =
        dlg.timers.value(0).values.value(dlg.chkTimerRepeat->objectName(), true).toBool();
    writeRepeat(ini, first);
    // Taken away: their sections go too.
    for (const QString& name : dlg.removedTimers)
        if (TCountdown* c = countdownNamed(name); c && !c->isFirst()) {
            ini.EraseSection(c->section());
            removeCountdown(*c);
        }
    for (const TfrmDLGSettings::TTimerEntry& entry : dlg.timers) {
        if (entry.first)
            continue;
        TCountdown* c = entry.storedName.isEmpty() ? nullptr : countdownNamed(entry.storedName);
        if (!c) {
            c = &addCountdown(entry.name);
        } else if (c->name() != entry.name) {
            // Renamed: its settings move to the section of its new name.
            ini.EraseSection(c->section());
            FDesktop.closeAlerts(c->tag());
            sysTray.closeBalloons(c->tag());
            c->rename(entry.name);
        }
        const std::string section = c->section();
        const char* s = section.c_str();
        const QVariantMap& v = entry.values;
        // A title or message that is the one the name gives is left out,
        // so that it follows the name.
        for (const auto& [key, field, byName] :
             {std::tuple{kTitle, ui.txtAlarmTitle, TfrmDLGSettings::defaultTimerTitle(c->name())},
              std::tuple{kMessage, ui.txtAlarmMessage,
                         TfrmDLGSettings::defaultTimerMessage(c->name())}}) {
            const QString text = v.value(field->objectName()).toString();
            if (text == byName)
                ini.DeleteKey(s, key);
            else
                WriteText(ini, s, key, text);
        }
        WriteText(ini, s, kLaunch, v.value(ui.feLaunch->objectName()).toString());
        WriteText(ini, s, kSound, v.value(ui.feSound->objectName()).toString());
        ini.WriteBool(s, kShowMessage, v.value(ui.chkMessage->objectName()).toBool());
        ini.WriteBool(s, kShowNotifier, v.value(ui.chkNotifier->objectName()).toBool());
        ini.WriteInteger(s, kVolume, v.value(dlg.tbTimerVolume->objectName()).toInt());
        ini.WriteBool(s, kRepeatSound, v.value(dlg.chkTimerRepeatSound->objectName()).toBool());
        c->Repeat = v.value(dlg.chkTimerRepeat->objectName()).toBool();
        writeRepeat(ini, *c);
        const int32_t period = takePeriod(v, dlg);
        if (period != c->Interval || c->StandIn) {
            c->Interval = period;
            c->StandIn = false;
            // A new period starts anew where the timer waits; a running
            // one takes it at its next round.
            if (!c->Running)
                c->Remaining = period;
        }
        ini.WriteInteger(s, kTimer, c->Interval);
        ini.WriteBool(s, kEnabled, c->Running);
        showCountdown(*c);
    }
    emit countdownsChanged();
}

void TfrmMain::takeScheduleSettings(TBigIniFile& ini, const TScheduleSettings& taken) {
    FLastDay = cfg::dialog::LastDayAfterOk;
    ini.WriteInteger(cfg::sGeneral, cfg::kLastDay, cfg::dialog::LastDayAfterOk);
    // On disk before the day is recorded through an engine object of its own.
    ini.UpdateFile();

    // An alarm set anew (another time, or switched on) rings today when its
    // time is still to come, even if the old one rang today already.
    if (FAlarmEnabled != taken.alarmEnabled || FAlarmHour != taken.alarmHour ||
        FAlarmMinute != taken.alarmMinute)
        FAlarmLastDate = QDate();
    // An alarm switched off does not come back from a snooze, and there is
    // nothing left to snooze.
    if (!taken.alarmEnabled) {
        FAlarmSnoozable = false;
        if (FSnoozeDue.isValid()) {
            FSnoozeDue = QDateTime();
            showSnoozeState();
        }
    }
    FAlarmDays = taken.alarmDays;
    FAlarmEnabled = taken.alarmEnabled;
    FChimeEnabled = taken.chimeEnabled;
    FAlarmHour = taken.alarmHour;
    FAlarmMinute = taken.alarmMinute;
    FNotifiersEnabled = taken.notifiersEnabled;
    FAlarmFiredSecond = -1;
    emit scheduleSettingsChanged();
    // With FLastDay at -1 this always records today; the chime and the
    // alarm plan their next moments with what was taken.
    tmrGeneralTimer(this);
}

void TfrmMain::storeScheduleSetting(TScheduleSetting setting, int32_t value) {
    using namespace cfg;
    TSettingsFile ini(Options.ConfigFile);
    TScheduleSettings taken{FAlarmEnabled, FChimeEnabled,     FAlarmHour,
                            FAlarmMinute,  FNotifiersEnabled, FAlarmDays};
    // Each written by the same writer as the dialog's control writes it.
    switch (setting) {
    case TScheduleSetting::ChimeEnabled:
        taken.chimeEnabled = value != 0;
        ini.WriteBool(sChime, kEnabled, taken.chimeEnabled);
        break;
    case TScheduleSetting::AlarmEnabled:
        taken.alarmEnabled = value != 0;
        ini.WriteBool(sAlarm, kEnabled, taken.alarmEnabled);
        break;
    case TScheduleSetting::AlarmHour:
        taken.alarmHour = value;
        ini.WriteInteger(sAlarm, kHour, value);
        break;
    case TScheduleSetting::AlarmMinute:
        taken.alarmMinute = value;
        ini.WriteInteger(sAlarm, kMinute, value);
        break;
    }
    takeScheduleSettings(ini, taken);
}
