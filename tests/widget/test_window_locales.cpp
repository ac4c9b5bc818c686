// The floating windows in the locales people use: the time cut into the
// seven-segment face and the interface font, every label's text inside its
// label, and right-to-left locales laid out as their mirror image.

#include "WidgetFixture.h"

#include "windows/TDigitsLabel.h"
#include "windows/uClock.h"
#include "windows/uClockText.h"
#include "windows/uTimer.h"

#include "ui_uClock.h"
#include "ui_uTimer.h"

#include <QTextLayout>
#include <QToolButton>

#include <sstream>

namespace {

std::string str(const QString& s) {
    return s.toStdString();
}

// What a text takes on one line in a label's font, measured here on its own.
QSizeF lineSize(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    const QSizeF size(line.naturalTextWidth(), line.ascent() + line.descent());
    layout.endLayout();
    return size;
}

// The label lies inside its window and its text inside the label: nothing
// is clipped.
void expectFits(const QLabel* label, const std::string& where) {
    const QWidget* window = label->window();
    const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
    EXPECT_TRUE(window->rect().contains(inWindow))
        << where << ": " << str(label->objectName()) << " reaches outside its window";
    QSizeF need;
    QSizeF room = label->contentsRect().size();
    if (const auto* digits = qobject_cast<const TDigitsLabel*>(label)) {
        need = digits->textSize();
        room = digits->room();
    } else {
        need = lineSize(label->text(), label->font());
    }
    EXPECT_LE(need.width(), room.width()) << where << ": \"" << str(label->text())
                                          << "\" is too wide for " << str(label->objectName());
    EXPECT_LE(need.height(), room.height()) << where << ": \"" << str(label->text())
                                            << "\" is too high for " << str(label->objectName());
}

} // namespace

TEST(DigitFaceRuns, OnlyDigitsAndTheirSeparatorsTakeTheFace) {
    struct Case {
        QString text;
        QList<TTextRun> runs;
    };
    const Case cases[] = {
        {"00:00:30", {{0, 8, true}}},
        {"-00:00:01", {{0, 9, true}}},
        {"9:07:06 PM", {{0, 7, true}, {7, 3, false}}},
        {"9.07.06", {{0, 7, true}}},
        {QString::fromUtf8("21時07分09秒"),
         {{0, 2, true}, {2, 1, false}, {3, 2, true}, {5, 1, false}, {6, 2, true}, {8, 1, false}}},
        {QString::fromUtf8("오후 9:07:06"), {{0, 3, false}, {3, 7, true}}},
        // Arabic digits are not the face's: the colons between them are not
        // either.
        {QString::fromUtf8("٩:٠٧:٠٦ م"), {{0, 9, false}}},
        {"PM", {{0, 2, false}}},
        {"a:b", {{0, 3, false}}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DigitFaceRuns(c.text), c.runs) << str(c.text);
}

class WindowLocaleTest : public FormsTest {
protected:
    void TearDown() override {
        FormsTest::TearDown();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

TEST_F(WindowLocaleTest, EveryLabelFitsInEveryLocale) {
    struct Case {
        QLocale locale;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), Qt::LeftToRight},
        {QLocale(QLocale::German, QLocale::Germany), Qt::LeftToRight},
        {QLocale(QLocale::Finnish, QLocale::Finland), Qt::LeftToRight},
        {QLocale(QLocale::Arabic, QLocale::Egypt), Qt::RightToLeft},
        {QLocale(QLocale::Japanese, QLocale::Japan), Qt::LeftToRight},
        {QLocale(QLocale::Chinese, QLocale::China), Qt::LeftToRight},
        {QLocale(QLocale::Korean, QLocale::SouthKorea), Qt::LeftToRight},
        {QLocale(QLocale::Hebrew, QLocale::Israel), Qt::RightToLeft},
        {QLocale(QLocale::Russian, QLocale::Russia), Qt::LeftToRight},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), Qt::LeftToRight},
    };
    // A week (every day name) at the widest times of the day.
    const QDate sunday(2026, 9, 20);
    const QTime times[] = {QTime(0, 0, 0), QTime(10, 58, 58), QTime(12, 59, 59), QTime(21, 7, 9),
                           QTime(23, 59, 59)};
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        writeSettings("[Timer]\r\nWindow=1\r\n[Clock]\r\nWindow=1\r\n");
        start();
        ASSERT_NE(frmTimer, nullptr);
        ASSERT_NE(frmClock, nullptr);
        const std::string name = str(c.locale.name());
        EXPECT_EQ(frmClock->layoutDirection(), c.direction) << name;
        EXPECT_EQ(frmTimer->layoutDirection(), c.direction) << name;

        for (int day = 0; day < 7; ++day)
            for (const QTime& t : times) {
                desk.clock.set(QDateTime(sunday.addDays(day), t));
                time->advance(850);
                const std::string where =
                    name + " " + str(frmClock->stampText()) + " " + str(frmClock->timeText());
                ASSERT_EQ(str(frmClock->timeText()),
                          str(ClockTimeText(QDateTime(sunday.addDays(day), t), c.locale)));
                expectFits(frmClock->ui->lblStamp, where);
                expectFits(frmClock->ui->lblClock, where);
            }
        // The timer's text is the countdown's own, up to 595 hours.
        for (const QString text : {"00:00:30", "25:01:01", "595:59:59", "-00:00:01"}) {
            frmTimer->setTimerText(text);
            expectFits(frmTimer->ui->lblTimer, name + " " + str(text));
        }
    }
}

// The date line names the day as it stands on its own; it shrinks to fit,
// and grows back for a short one.
TEST_F(WindowLocaleTest, TheDateLineUsesTheStandAloneDayNameAndShrinksToFit) {
    const QLocale fi(QLocale::Finnish, QLocale::Finland);
    const QDateTime wednesday(QDate(2026, 12, 16), QTime(21, 7, 9));
    EXPECT_EQ(str(ClockStampText(wednesday, fi)),
              str(fi.standaloneDayName(3, QLocale::LongFormat) + ", " +
                  fi.toString(wednesday.date(), QLocale::ShortFormat)));
    EXPECT_TRUE(ClockStampText(wednesday, fi).startsWith("keskiviikko,"));

    start();
    form->actApplicationToggleClock->trigger();
    QLabel* stamp = frmClock->ui->lblStamp;
    frmClock->setClockTexts("Wednesday, 12/16/26", "9:07:09 PM");
    EXPECT_EQ(stamp->font().pixelSize(), 15);
    const QString long_ = "Wednesday, the sixteenth of December 2026";
    frmClock->setClockTexts(long_, "9:07:09 PM");
    EXPECT_LT(stamp->font().pixelSize(), 15);
    expectFits(stamp, str(long_));
    expectFits(frmClock->ui->lblClock, str(long_));
    frmClock->setClockTexts("Wednesday, 12/16/26", "9:07:09 PM");
    EXPECT_EQ(stamp->font().pixelSize(), 15);
}

// In a right-to-left locale the tool buttons run from the right edge, in the
// same order, and keep their sizes.
TEST_F(WindowLocaleTest, RightToLeftMirrorsTheToolButtons) {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    writeSettings("[Timer]\r\nWindow=1\r\n[Clock]\r\nWindow=1\r\n");
    start();
    const struct {
        QToolButton* button;
        int ltrLeft;
        int windowWidth;
    } cases[] = {
        {frmTimer->ui->ToolButton1, 1, 152},   {frmTimer->ui->ToolButton10, 104, 152},
        {frmTimer->ui->ToolButton9, 64, 152},  {frmClock->ui->ToolButton7, 1, 189},
        {frmClock->ui->ToolButton10, 25, 189},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.button->x(), c.windowWidth - c.ltrLeft - 16) << str(c.button->objectName());
        EXPECT_EQ(c.button->size(), QSize(16, 16));
    }
}
