// The tray icon's pictures at the sizes trays draw: the pie of the time left,
// with steps that change only when what it shows does, and the three
// pictures themselves on light and dark panels.

#include "app/TrayProgress.h"
#include "platform/Contrast.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// A plain picture standing in for the running stopwatch.
QIcon plainIcon(QColor colour) {
    QPixmap pixmap(48, 48);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

bool isBlue(QColor c) {
    return c.blue() > 150 && c.red() < 60 && c.green() < 110;
}
bool isWhite(QColor c) {
    return c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

} // namespace

TEST(TrayProgress, StepsFollowTheTimeLeftRoundedUp) {
    using trayprogress::kSteps;
    using trayprogress::stepFor;
    const struct {
        int64_t left, period;
        int step;
    } cases[] = {
        {3600000, 3600000, kSteps}, {1, 3600000, 1}, {0, 3600000, 0},  {1800000, 3600000, 12},
        {1800001, 3600000, 13},     {5000, 0, 0},    {-1000, 5000, 0}, {9000, 5000, kSteps},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepFor(c.left, c.period), c.step) << c.left << " of " << c.period;
    // A one-hour period changes the picture every 150 seconds, no more.
    int changes = 0;
    for (int64_t left = 3600000, last = kSteps; left > 0; left -= 1000) {
        const int step = stepFor(left, 3600000);
        changes += step != last;
        last = step;
    }
    EXPECT_EQ(changes, kSteps - 1);
}

// At 16, 22 and 24 pixels, over a light and a dark picture: the whole
// period left is a full blue disc, none left a white one, a quarter left
// the quarter from twelve to three o'clock; the disc's rim sets it off
// from either picture.
TEST(TrayProgress, ThePieReadsAtEachTraySize) {
    for (const QColor under : {QColor(Qt::white), QColor(0x30, 0x30, 0x30)}) {
        const QIcon running = plainIcon(under);
        for (const int size : {16, 22, 24}) {
            SCOPED_TRACE(std::to_string(size) + " px over " + under.name().toStdString());
            const auto at = [&](int step, double x, double y) {
                const QImage image =
                    trayprogress::iconFor(running, step).pixmap(size, size).toImage();
                EXPECT_EQ(image.size(), QSize(size, size));
                // x and y within the disc, from its top left (0) to its
                // bottom right (1).
                const double d = size * 0.62, left = size - d - 0.5;
                return image.pixelColor(int(left + x * d), int(left + y * d));
            };
            EXPECT_TRUE(isBlue(at(trayprogress::kSteps, 0.5, 0.5)));
            EXPECT_TRUE(isWhite(at(0, 0.5, 0.5)));
            EXPECT_TRUE(isBlue(at(trayprogress::kSteps / 4, 0.7, 0.3)));
            EXPECT_TRUE(isWhite(at(trayprogress::kSteps / 4, 0.3, 0.7)));
            EXPECT_TRUE(isWhite(at(trayprogress::kSteps / 4, 0.3, 0.3)));
            // The rim: dark on the disc's edge, whatever lies under it.
            EXPECT_LT(at(0, 0.5, 0.0).lightness(), 110);
        }
    }
}

// The three tray pictures (running, stopped, the application's own and
// alarming) at 16, 22 and 24 px on a light and a dark panel: wherever the
// picture begins, seen from any side along a row or column, a pixel that
// stands out from the panel (contrast 3:1) comes within its first three, so
// that the outline reads on either panel; and a good part of its area
// stands out too.
TEST(TrayPictures, ReadOnLightAndDarkPanelsAtEachSize) {
    for (const char* file :
         {":/resources/icons/timer-start.svg", ":/resources/icons/timer-stop.svg",
          ":/resources/icons/kestrine.svg"}) {
        const QIcon icon{QString::fromLatin1(file)};
        ASSERT_FALSE(icon.isNull()) << file;
        for (const QColor panel : {QColor(0xf2, 0xf2, 0xf2), QColor(0x24, 0x24, 0x24)}) {
            for (const int size : {16, 22, 24}) {
                SCOPED_TRACE(std::string(file) + " at " + std::to_string(size) + " px on " +
                             panel.name().toStdString());
                const QImage picture =
                    icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
                ASSERT_EQ(picture.size(), QSize(size, size));
                QImage shown(size, size, QImage::Format_ARGB32);
                shown.fill(panel);
                {
                    QPainter painter(&shown);
                    painter.drawImage(0, 0, picture);
                }
                const auto seen = [&](int x, int y) {
                    return platform::contrastRatio(shown.pixelColor(x, y), panel) >= 3.0;
                };
                // Along each row and column, from each end.
                int lines = 0, outlined = 0;
                for (int line = 0; line < size; ++line)
                    for (const bool across : {true, false})
                        for (const int step : {1, -1}) {
                            const auto at = [&](int i) {
                                return across ? QPoint(i, line) : QPoint(line, i);
                            };
                            int i = step > 0 ? 0 : size - 1;
                            while (i >= 0 && i < size && qAlpha(picture.pixel(at(i))) < 32)
                                i += step;
                            if (i < 0 || i >= size)
                                continue;
                            ++lines;
                            bool found = false;
                            for (int k = 0; k < 3 && i >= 0 && i < size; ++k, i += step)
                                found = found || seen(at(i).x(), at(i).y());
                            outlined += found;
                        }
                int area = 0, areaSeen = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        if (qAlpha(picture.pixel(x, y)) >= 128) {
                            ++area;
                            areaSeen += seen(x, y);
                        }
                ASSERT_GT(area, size * size / 4);
                // (A line that only grazes a round edge may miss it.)
                EXPECT_GE(double(outlined) / lines, 0.75) << outlined << " of " << lines;
                EXPECT_GE(double(areaSeen) / area, 0.4) << areaSeen << " of " << area;
            }
        }
    }
}
