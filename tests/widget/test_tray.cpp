// The tray icon: what it hands to a tray that starts after Kestrine, how
// balloons are prepared for the notification server, and the left click.

#include "platform/QtTrayIcon.h"
#include "platform/SharedStandardIcons.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>

using platform::QtTrayIcon;
using platform::TrayKind;
using platform::TrayPicture;

namespace {

// A tray that comes and goes as the test says.
class FakeLocator : public platform::TrayLocator {
public:
    TrayKind present = TrayKind::None;
    bool watching = false;
    TrayKind locate() override { return present; }
    void startWatching() override { watching = true; }
    void stopWatching() override { watching = false; }
    void appear(TrayKind kind) {
        present = kind;
        if (watching) {
            watching = false;
            emit trayAppeared();
        }
    }
};

QIcon coloured(Qt::GlobalColor colour) {
    QPixmap pixmap(22, 22);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

struct TrayFixture : ::testing::Test {
    // The menu outlives the tray that shows it, as the controller's does.
    QMenu menu;
    FakeLocator* locator = new FakeLocator;
    QIcon applicationIcon = coloured(Qt::red);
    std::unique_ptr<QtTrayIcon> tray =
        std::make_unique<QtTrayIcon>(applicationIcon, std::unique_ptr<FakeLocator>(locator));
};

} // namespace

TEST_F(TrayFixture, LateTrayGetsEverythingSetWhileWaiting) {
    tray->show();
    ASSERT_EQ(tray->systemTrayIcon(), nullptr);
    EXPECT_TRUE(locator->watching);

    const QIcon start = coloured(Qt::green);
    tray->setHint("Click for Editor, R.Click for menu");
    tray->setPopupMenu(&menu);
    tray->setHint("00:00:30 - Remaining.\nR.Click for menu\nL.Click to set timer");
    tray->setPicture(TrayPicture::Start, start);
    EXPECT_EQ(tray->systemTrayIcon(), nullptr);

    locator->appear(TrayKind::StatusNotifier);
    QSystemTrayIcon* real = tray->systemTrayIcon();
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(tray->trayKind(), TrayKind::StatusNotifier);
    EXPECT_EQ(real->toolTip(), "00:00:30 - Remaining.\nR.Click for menu\nL.Click to set timer");
    EXPECT_EQ(real->icon().cacheKey(), start.cacheKey());
    EXPECT_EQ(real->contextMenu(), &menu);
    EXPECT_TRUE(real->isVisible());
    EXPECT_FALSE(locator->watching);

    // From now on the real icon follows at once.
    tray->setPicture(TrayPicture::Stop, applicationIcon);
    tray->setHint("later");
    tray->setPopupMenu(nullptr);
    EXPECT_EQ(real->icon().cacheKey(), applicationIcon.cacheKey());
    EXPECT_EQ(real->toolTip(), "later");
    EXPECT_EQ(real->contextMenu(), nullptr);
    EXPECT_EQ(tray->picture(), TrayPicture::Stop);
}

TEST_F(TrayFixture, HiddenWhileWaitingStaysHiddenInTheLateTray) {
    tray->show();
    tray->hide();
    locator->appear(TrayKind::XEmbed);
    ASSERT_NE(tray->systemTrayIcon(), nullptr);
    EXPECT_FALSE(tray->systemTrayIcon()->isVisible());
    EXPECT_EQ(tray->systemTrayIcon()->icon().cacheKey(), applicationIcon.cacheKey());
}

TEST_F(TrayFixture, TrayAlreadyThereIsUsedAtTheFirstShow) {
    locator->present = TrayKind::XEmbed;
    tray->setHint("h");
    // Nothing touches Qt's tray before the icon is to be shown: a second copy
    // of Kestrine, which never shows it, leaves the desktop alone.
    EXPECT_EQ(tray->systemTrayIcon(), nullptr);
    tray->show();
    ASSERT_NE(tray->systemTrayIcon(), nullptr);
    EXPECT_EQ(tray->trayKind(), TrayKind::XEmbed);
    EXPECT_EQ(tray->systemTrayIcon()->toolTip(), "h");
    EXPECT_FALSE(locator->watching);
}

TEST_F(TrayFixture, OnlyTheLeftButtonIsAClick) {
    locator->present = TrayKind::XEmbed;
    tray->show();
    int clicks = 0;
    QObject::connect(tray.get(), &platform::TrayIcon::clicked, [&clicks] { ++clicks; });
    QSystemTrayIcon* real = tray->systemTrayIcon();
    ASSERT_NE(real, nullptr);
    emit real->activated(QSystemTrayIcon::Context);
    emit real->activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(clicks, 0);
    emit real->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks, 1);
}

TEST(TrayBalloon, BodyIsEscapedOnlyForServersThatReadMarkup) {
    const QStringList markup{"body", "body-markup", "actions"};
    const QStringList plain{"body", "actions"};
    struct Case {
        QString text;
        QStringList capabilities;
        QString expected;
    };
    const Case cases[] = {
        {"<b>M</b>", markup, "&lt;b&gt;M&lt;/b&gt;"},
        {"<b>M</b>", plain, "<b>M</b>"},
        {"Tom & Jerry \"now\"", markup, "Tom &amp; Jerry &quot;now&quot;"},
        {"a &lt; b", markup, "a &amp;lt; b"},
        {"<i>x</i>", {}, "<i>x</i>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtTrayIcon::notificationBody(c.text, c.capabilities), c.expected)
            << c.text.toStdString();
}

TEST(TrayBalloon, FlagsChooseTheBalloonIcon) {
    EXPECT_EQ(QtTrayIcon::messageIcon(platform::bfNone), QSystemTrayIcon::NoIcon);
    EXPECT_EQ(QtTrayIcon::messageIcon(platform::bfInfo), QSystemTrayIcon::Information);
    EXPECT_EQ(QtTrayIcon::messageIcon(platform::bfWarning), QSystemTrayIcon::Warning);
    EXPECT_EQ(QtTrayIcon::messageIcon(platform::bfError), QSystemTrayIcon::Critical);
}

TEST(TrayLocator, ScreenNumberComesFromTheDisplayName) {
    struct Case {
        QString display;
        int screen;
    };
    const Case cases[] = {{":0", 0},        {":1.2", 2}, {"host:0.1", 1},      {"", 0},
                          {"[::1]:3.4", 4}, {":7.x", 0}, {"localhost:10.0", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::DesktopTrayLocator::screenOfDisplay(c.display), c.screen)
            << c.display.toStdString();
}

// In an XEmbed tray Qt draws each balloon as a new window whose pictures the
// style caches under keys no later balloon finds: a balloon empties the
// pixmap cache of what earlier ones left (at most once a minute).
TEST_F(TrayFixture, XEmbedBalloonLeavesNothingInThePixmapCache) {
    locator->present = TrayKind::XEmbed;
    tray->show();
    ASSERT_NE(tray->systemTrayIcon(), nullptr);
    QPixmap left(16, 16);
    left.fill(Qt::blue);
    QPixmapCache::insert("left by a balloon", left);
    tray->BalloonTitle = "T";
    tray->BalloonHint = "M";
    tray->ShowBalloonHint();
    QPixmap found;
    EXPECT_FALSE(QPixmapCache::find("left by a balloon", &found));
}

// Alert windows and balloons ask the style for the same standard pictures
// again and again: with Kestrine's style installed they get the same icon,
// not one loaded anew each time.
TEST(SharedStandardIcons, TheSamePictureEachTime) {
    platform::shareStandardIcons();
    ASSERT_TRUE(platform::isSharingStandardIcons(QApplication::style()));
    QWidget asker;
    for (const QStyle::StandardPixmap sp :
         {QStyle::SP_DialogCloseButton, QStyle::SP_TitleBarCloseButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxInformation}) {
        const QIcon first = QApplication::style()->standardIcon(sp);
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(QApplication::style()->standardIcon(sp, nullptr, &asker).cacheKey(),
                  first.cacheKey())
            << int(sp);
    }
    platform::shareStandardIcons(); // a second call changes nothing
    EXPECT_TRUE(platform::isSharingStandardIcons(QApplication::style()));
}
