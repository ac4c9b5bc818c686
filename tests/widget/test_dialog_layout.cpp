// The dialogs' geometry on every page: each control inside the dialog with a
// margin, none squeezed below what it needs, none over another. ctest runs
// these once more on screens scaled to 150 % and 200 % (QT_SCALE_FACTOR).

#include "LayoutCheck.h"
#include "support/FakeDesktop.h"

#include "about/uAbout.h"
#include "alerts/uMessage.h"
#include "app/uMain.h"
#include "platform/Contrast.h"
#include "settings/TFileNameEdit.h"
#include "settings/uDLGSettings.h"
#include "timekeeping/uDLGTimer.h"
#include "windows/TDigitsLabel.h"
#include "windows/uClock.h"
#include "windows/uTimer.h"

#include "ui_uDLGSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The room every control keeps from the dialog's edges: the button strip's.
constexpr int kMargin = 6;

void settle(QWidget& dialog) {
    dialog.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

void expectFits(QWidget& dialog, const QString& what) {
    settle(dialog);
    const QStringList faults = testing_support::layoutFaults(dialog, kMargin);
    EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// The floating windows and the alert keep their own designed geometry,
// edge to edge: there every text must fit its label, and every control lie
// inside the window.
void expectTextsFit(QWidget& window, const QString& what) {
    settle(window);
    QStringList faults;
    const QRect inside = window.rect();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window) || child->size().isEmpty())
            continue;
        const QRect area(child->mapTo(&window, QPoint()), child->size());
        if (!inside.contains(area))
            faults << QStringLiteral("%1 %2 sticks out")
                          .arg(child->metaObject()->className(), child->objectName());
        // The time displays draw in their own faces, and say what they take.
        if (auto* digits = qobject_cast<TDigitsLabel*>(child)) {
            if (digits->textSize().width() > digits->room().width() + 0.5)
                faults << QStringLiteral("%1 cut off: \"%2\" needs %3 of %4 pixels")
                              .arg(digits->objectName(), digits->text())
                              .arg(digits->textSize().width())
                              .arg(digits->room().width());
            continue;
        }
        auto* label = qobject_cast<QLabel*>(child);
        if (!label || label->wordWrap() || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                faults << QStringLiteral("%1 cut off: \"%2\" needs %3 of %4 pixels")
                              .arg(label->objectName(), line)
                              .arg(metrics.horizontalAdvance(line))
                              .arg(label->contentsRect().width());
    }
    EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

class DialogLayout : public ::testing::Test {
protected:
    testing_support::FakeDesktop desk;

    void SetUp() override {
        // The run's scale is the one asked for: a check at the wrong scale
        // would pass for nothing.
        const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
        if (!asked.isEmpty()) {
            ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), asked.toDouble());
        }
    }
};

} // namespace

TEST_F(DialogLayout, EveryPageOfTheSettingsDialog) {
    TfrmDLGSettings dlg(nullptr, desk);
    const Ui::TfrmDLGSettings& ui = *dlg.ui;
    // Without hints, then with a hint under every file field.
    for (const QString& value : {QString(), QStringLiteral("https://example.org/missing.wav")}) {
        for (TFileNameEdit* field : dlg.findChildren<TFileNameEdit*>())
            field->setFileName(value);
        for (int page = 0; page < ui.nbSettings->count(); ++page) {
            ui.nbSettings->setCurrentIndex(page);
            expectFits(dlg, ui.nbSettings->currentWidget()->objectName() + " with \"" + value +
                                "\" in the file fields");
        }
    }
}

TEST_F(DialogLayout, TheSetTimerDialog) {
    TfrmDLGTimer dlg(nullptr);
    expectFits(dlg, QStringLiteral("Edit Timer"));
}

TEST_F(DialogLayout, TheAboutBox) {
    TfrmAbout dlg(nullptr, desk);
    expectFits(dlg, QStringLiteral("About Kestrine"));
}

// The newest of several alert windows, with the countdown's buttons: the
// count of open alerts never lies under a button, whatever the language.
TEST_F(DialogLayout, TheNewestOfSeveralAlerts) {
    const platform::AlertChoices choices{QStringLiteral("countdown"),
                                         {{QStringLiteral("stop"), TfrmMain::tr("Stop &timer")},
                                          {QStringLiteral("snooze"), TfrmMain::tr("S&nooze")}},
                                         {}};
    for (int n = 0; n < 3; ++n)
        ShowAlert(QStringLiteral("Kestrine - Alarm!"), QString::number(n), choices);
    // Repeats of the same alert beyond the open ones make the longest count.
    for (int n = 0; n < 4; ++n)
        ShowAlert(QStringLiteral("Kestrine - Alarm!"), QString::number(2), choices);
    ASSERT_FALSE(OpenAlerts().isEmpty());
    TfrmDLGWarning& newest = *OpenAlerts().last();
    settle(newest);
    expectTextsFit(newest, QStringLiteral("the newest alert"));
    QWidget* count = newest.findChild<QWidget*>(QStringLiteral("lblCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isVisible());
    const QRect countArea(count->mapTo(&newest, QPoint()), count->size());
    for (QPushButton* button : newest.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        const QRect area(button->mapTo(&newest, QPoint()), button->size());
        EXPECT_FALSE(area.intersects(countArea)) << button->text().toStdString();
    }
    DestroyOpenAlerts();
}

// The timer window with another timer running, and the clock window with
// the date in the language's own format.
TEST_F(DialogLayout, TheFloatingWindows) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    desk.appData = home.path() + "/";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Velmor"));
    QFile file(home.path() + "/Velmor/Velmor.cfg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Timer]\r\nWindow=1\r\n\r\n[Clock]\r\nWindow=1\r\n\r\n"
               "[Timer: Pomodoro]\r\nTimer=1500000\r\nEnabled=1\r\n");
    file.close();
    testing_support::FakeInstance unique;
    desk.clock.set(QDateTime(QDate(2026, 9, 30), QTime(23, 58, 59), QTimeZone::utc()));
    {
        TfrmMain form(desk, unique);
        ASSERT_NE(frmTimer, nullptr);
        ASSERT_NE(frmClock, nullptr);
        expectTextsFit(*frmTimer, QStringLiteral("the timer window"));
        expectTextsFit(*frmClock, QStringLiteral("the clock window"));
    }
}

namespace {

// The colour most of a picture's pixels have: a button's background.
QColor commonest(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return QColor::fromRgb(best);
}

} // namespace

// The alarm's days: a day that is on and a day that is off differ at a
// glance (their backgrounds 3:1 apart), and the name on each reads (4.5:1).
TEST_F(DialogLayout, TheAlarmDaysAreClearlyOnOrOff) {
    TfrmDLGSettings dlg(nullptr, desk);
    settle(dlg);
    auto* on = dlg.findChild<QToolButton*>(QStringLiteral("btnAlarmDay1"));
    auto* off = dlg.findChild<QToolButton*>(QStringLiteral("btnAlarmDay2"));
    ASSERT_TRUE(on && off);
    on->setChecked(true);
    off->setChecked(false);
    const QImage onImage = on->grab().toImage();
    const QImage offImage = off->grab().toImage();
    const QColor onBack = commonest(onImage), offBack = commonest(offImage);
    EXPECT_GE(platform::contrastRatio(onBack, offBack), 3.0)
        << onBack.name().toStdString() << " against " << offBack.name().toStdString();
    // The text: the pixels furthest from the background.
    for (const auto& [image, back] : {std::pair{onImage, onBack}, std::pair{offImage, offBack}}) {
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, platform::contrastRatio(image.pixelColor(x, y), back));
        EXPECT_GE(best, 4.5) << back.name().toStdString();
    }
}
