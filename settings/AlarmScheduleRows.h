#pragma once
// The Alarm page's rows for when the alarm rings beyond its hour and
// minute: the snooze time, the days of the week, and how late an alarm the
// machine slept through may still ring on waking. Built in code and put on
// the page below the alarm's time.

#include <QCoreApplication>
#include <QList>

#include <array>
#include <cstdint>

class QSpinBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct TAlarmScheduleRows {
    Q_DECLARE_TR_FUNCTIONS(TAlarmScheduleRows)
public:
    // Builds the rows into layout at index, parented to page.
    TAlarmScheduleRows(QWidget* page, QVBoxLayout* layout, int index);

    // Alarm/SnoozeMinutes, 1 to 60.
    QSpinBox* seSnoozeMinutes = nullptr;
    // One toggle per day, indexed by the day (0 Monday to 6 Sunday); on
    // the page they stand in the order of the user's locale.
    std::array<QToolButton*, 7> btnDays{};
    // Alarm/SleepGraceMinutes, 0 to 1440.
    QSpinBox* seSleepGraceMinutes = nullptr;

    // The days switched on, as cfg::TWeekDays (bit 0 Monday).
    uint8_t days() const;
    void setDays(uint8_t days);
};
