#include "settings/AlarmScheduleRows.h"

#include "settings/SettingsCaption.h"

#include "platform/Contrast.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A row as the page's other rows are: a bold caption in a box, 144 pixels
// wide (the dialog widens every caption alike where the language needs
// it), and the editor beside it.
QHBoxLayout* addRow(QWidget* page, QVBoxLayout* layout, int index, const char* name,
                    const QString& caption, QWidget* buddy) {
    auto* row = new QFrame(page);
    row->setObjectName(QString::fromLatin1(name));
    row->setFrameShape(QFrame::NoFrame);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    // Named as the page's captions are, so that the dialog styles it with them.
    auto* label = makeSettingsCaption(
        QStringLiteral("StaticText") + QString::fromLatin1(name).mid(5), caption, buddy, row);
    rowLayout->addWidget(label);
    buddy->setParent(row);
    rowLayout->addWidget(buddy);
    layout->insertWidget(index, row);
    return rowLayout;
}

QSpinBox* minutesSpin(const char* name, int low, int high) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setSuffix(TAlarmScheduleRows::tr(" min"));
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setMinimumWidth(88);
    return spin;
}

} // namespace

TAlarmScheduleRows::TAlarmScheduleRows(QWidget* page, QVBoxLayout* layout, int index) {
    seSnoozeMinutes = minutesSpin("seSnoozeMinutes", 1, 60);
    seSnoozeMinutes->setToolTip(tr("Snooze brings the alarm back this many minutes later"));
    addRow(page, layout, index, "PanelSnooze", tr("Snooze : "), seSnoozeMinutes)->addStretch();

    auto* dayStrip = new QWidget;
    dayStrip->setObjectName(QStringLiteral("pnlAlarmDays"));
    dayStrip->setAccessibleName(tr("Days"));
    auto* strip = new QHBoxLayout(dayStrip);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    // The week as the user's locale has it: its first day, its names.
    const QLocale locale;
    const int first = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i) {
        const int day = (first - 1 + i) % 7 + 1;
        auto* button = new QToolButton(dayStrip);
        button->setObjectName(QStringLiteral("btnAlarmDay%1").arg(day));
        button->setCheckable(true);
        button->setText(locale.standaloneDayName(day, QLocale::ShortFormat));
        button->setAccessibleName(locale.standaloneDayName(day, QLocale::LongFormat));
        button->setToolTip(button->accessibleName());
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        strip->addWidget(button);
        btnDays[size_t(day - 1)] = button;
    }
    strip->addStretch();
    // A day that is on is plainly on: in the selection's colour, in bold; a
    // day that is off keeps the window's colour inside a frame, whatever
    // the style would make of a checked tool button (Fusion: a grey a shade
    // darker than the off one).
    // The selection's colour is deepened (or lightened) until its text
    // reads on it.
    const QPalette colours = dayStrip->palette();
    const QColor text = colours.color(QPalette::HighlightedText);
    QColor on = colours.color(QPalette::Highlight);
    for (int i = 0; i < 8 && platform::contrastRatio(on, text) < 4.5; ++i)
        on = platform::relativeLuminance(text) > 0.5 ? on.darker(115) : on.lighter(115);
    dayStrip->setStyleSheet(
        QStringLiteral(
            "QToolButton { border: 1px solid palette(mid); border-radius: 3px; padding: 2px 5px;"
            " background: palette(base); color: palette(text); }"
            "QToolButton:checked { border-color: %1; background: %1; color: %2;"
            " font-weight: bold; }"
            "QToolButton:focus { border: 1px solid palette(highlight); }"
            "QToolButton:checked:focus { border: 1px solid palette(text); }")
            .arg(on.name(), text.name()));
    addRow(page, layout, index + 1, "PanelDays", tr("Days : "), dayStrip);

    seSleepGraceMinutes = minutesSpin("seSleepGraceMinutes", 0, 1440);
    seSleepGraceMinutes->setSpecialValueText(tr("never"));
    seSleepGraceMinutes->setToolTip(
        tr("An alarm missed while the computer slept rings on waking when it is at most this "
           "late"));
    addRow(page, layout, index + 2, "PanelSleep", tr("After Sleep : "), seSleepGraceMinutes)
        ->addStretch();
}

uint8_t TAlarmScheduleRows::days() const {
    uint8_t days = 0;
    for (size_t i = 0; i < btnDays.size(); ++i)
        if (btnDays[i]->isChecked())
            days = uint8_t(days | 1u << i);
    return days;
}

void TAlarmScheduleRows::setDays(uint8_t days) {
    for (size_t i = 0; i < btnDays.size(); ++i)
        btnDays[i]->setChecked((days >> i & 1) != 0);
}
