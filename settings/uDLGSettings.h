#pragma once
// TfrmDLGSettings: the "Settings" dialog. A tree on the left chooses one of
// the pages (timer, chime, alarm); each page is a column of labelled rows.
// The form never touches the settings file: the controller loads its
// controls, runs it modally and reads them back (SettingsCycle.cpp).

#include "app/Components.h"
#include "settings/AlarmScheduleRows.h"
#include "settings/FieldHints.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QLabel;
class QSlider;
class QToolButton;
class TFileNameEdit;

namespace Ui {
class TfrmDLGSettings;
}

namespace platform {
class Desktop;
}

class TfrmDLGSettings : public QDialog {
    Q_OBJECT
public:
    // The "D" buttons put desktop's default sound into their sound fields;
    // the play buttons play through it, and the hints ask it what exists.
    TfrmDLGSettings(QWidget* AOwner, platform::Desktop& desktop);
    ~TfrmDLGSettings() override;

    // Selects the first node ("Timer") and shows the first page.
    void FormCreate(QObject* Sender);
    // Shows the page the selected node leads to.
    void tvSettingsClick(QObject* Sender);
    // "..." empties its field; "D" puts the default sound into its field.
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void SpeedButton8Click(QObject* Sender);
    void SpeedButton9Click(QObject* Sender);

    std::unique_ptr<Ui::TfrmDLGSettings> ui;
    // The Alarm page's snooze, days and sleep rows.
    std::unique_ptr<TAlarmScheduleRows> alarmRows;
    // The tree's pictures, 32 pixels square.
    TImageList ilTree;

    // Plays the sound a sound field names, through the desktop's player, at
    // the volume its slider shows.
    void playSound(const TFileNameEdit& field, const QSlider& volume);

    // Made in code beside the designed rows (addSoundControls): each sound's
    // volume (0 to 100 %), whether the countdown's and the alarm's sounds
    // keep ringing until their alert is closed, and whether the chime keeps
    // quiet in Do Not Disturb.
    QSlider* tbTimerVolume = nullptr;
    QSlider* tbChimeVolume = nullptr;
    QSlider* tbAlarmVolume = nullptr;
    QCheckBox* chkTimerRepeatSound = nullptr;
    QCheckBox* chkAlarmRepeatSound = nullptr;
    QCheckBox* chkChimeQuietInDoNotDisturb = nullptr;

    // The Timer page edits every countdown: a list of them, the first the
    // menu's timer, then the named timers, with Add, Remove and Rename (a
    // name is edited in its row). Each has the page's fields; a named one
    // also its period, and each whether it repeats. The controller fills
    // timers before the dialog runs and reads them back after OK.
    struct TTimerEntry {
        // The name shown and stored; empty for the menu's timer.
        QString name;
        // The name it has in the settings file: empty for the menu's timer
        // and for one added here.
        QString storedName;
        bool first = false;
        // The values of the page's fields for it, by the field's object name.
        QVariantMap values;
    };
    QList<TTimerEntry> timers;
    // The stored names of the named timers removed here.
    QStringList removedTimers;
    // Shows timers in the list and the first one's values in the fields.
    void loadTimers();
    // Takes what the fields show into the entry of the timer shown.
    void keepShownTimer();
    // Shows the entry of row in the fields.
    void showTimer(int row);
    // The values a named timer added here starts with.
    // A named timer's title and message where its section has none: they
    // follow its name.
    static QString defaultTimerTitle(const QString& name);
    static QString defaultTimerMessage(const QString& name);
    QVariantMap newTimerValues(const QString& name) const;
    // Whether name may be a named timer's: a timer name that none of the
    // others has (exceptRow's own aside).
    bool timerNameFree(const QString& name, int exceptRow) const;
    QListWidget* lstTimers = nullptr;
    QPushButton* btnAddTimer = nullptr;
    QPushButton* btnRemoveTimer = nullptr;
    QPushButton* btnRenameTimer = nullptr;
    QSpinBox* seTimerPeriodHours = nullptr;
    QSpinBox* seTimerPeriodMinutes = nullptr;
    QSpinBox* seTimerPeriodSeconds = nullptr;
    QCheckBox* chkTimerRepeat = nullptr;
    QCheckBox* chkTrayProgress = nullptr;
    // The fields that are each timer's own.
    QList<QWidget*> timerFields() const;

private:
    // A file field, the hint under it and, for a sound, its play button.
    struct TFileRow {
        TFileNameEdit* field;
        TFileFieldKind kind;
        QLabel* hint;
        QToolButton* play;
        QSlider* volume;
    };
    void addSoundControls();
    void addTimerControls();
    // The row of the timer the fields show (-1 before loadTimers).
    int FShownTimer = -1;
    QLabel* FTimerNameHint = nullptr;
    QWidget* FPeriodRow = nullptr;
    // The dialog at size, or taller where its pages need it.
    void fitToContents(QSize size);
    // Once more as it is first shown: the style's polish may give a control
    // more room than it asked for before.
    void showEvent(QShowEvent* event) override;
    bool FFittedShown = false;
    // Shows under row's field what its value will do, when it will do nothing.
    void updateHint(const TFileRow& row);

    platform::Desktop& FDesktop;
    QString FDefaultSoundPath;
    // The dialog has its size: from then on a hint may only make it larger.
    bool FSized = false;
};
