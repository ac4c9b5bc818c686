// The tray icon's pie of the time left: steps that change only when what
// the pie shows does, and a pie that reads at the sizes trays draw.

#include "app/TrayProgress.h"

#include <QColor>
#include <QIcon>
#include <QImage>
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
