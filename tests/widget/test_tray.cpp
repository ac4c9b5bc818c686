// The tray icon: what it hands to a tray that starts after Kestrine, the
// balloons it draws itself, and the left click.

#include "platform/Notifications.h"
#include "platform/QtTrayIcon.h"
#include "platform/SharedStandardIcons.h"
#include "platform/TrayAdvice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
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
    // No notification service: balloons are Kestrine's to draw, or nobody's.
    std::unique_ptr<QtTrayIcon> tray =
        std::make_unique<QtTrayIcon>(applicationIcon, std::unique_ptr<FakeLocator>(locator),
                                     std::unique_ptr<platform::NotificationClient>());
    int64_t nowMs = 0;
    void SetUp() override {
        tray->balloons().setClock([this] { return nowMs; });
    }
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

// Only the left button is a click, and it is told after the tray's call has
// returned: over D-Bus that call is the panel's Activate, which must not wait
// for the dialog the click opens.
TEST_F(TrayFixture, OnlyTheLeftButtonIsAClickToldAfterTheCallReturns) {
    locator->present = TrayKind::StatusNotifier;
    tray->show();
    int clicks = 0;
    QObject::connect(tray.get(), &platform::TrayIcon::clicked, [&clicks] { ++clicks; });
    QSystemTrayIcon* real = tray->systemTrayIcon();
    ASSERT_NE(real, nullptr);
    emit real->activated(QSystemTrayIcon::Context);
    emit real->activated(QSystemTrayIcon::MiddleClick);
    emit real->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks, 0) << "the click ran inside the tray's call";
    QCoreApplication::processEvents();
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
        EXPECT_EQ(platform::NotificationClient::bodyFor(c.text, c.capabilities), c.expected)
            << c.text.toStdString();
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

// Without a notification service, balloons beside an XEmbed tray icon are
// Kestrine's own window: one window, which each new balloon takes over, at
// most one balloon per gap, the newest text shown. Elsewhere nothing draws.
TEST_F(TrayFixture, DrawnBalloonsShareOneWindowAndTheNewestTextWins) {
    EXPECT_FALSE(tray->balloonsAreWindows()) << "no tray yet";
    locator->present = TrayKind::XEmbed;
    tray->show();
    ASSERT_TRUE(tray->present());
    EXPECT_TRUE(tray->balloonsAreWindows());
    const auto balloon = [this](const QString& title, const QString& text) {
        tray->BalloonFlags = platform::bfWarning;
        tray->BalloonTimeout = 2000;
        tray->BalloonTitle = title;
        tray->BalloonHint = text;
        tray->ShowBalloonHint();
    };
    balloon("Tea", "Steep <b>now</b>");
    platform::TrayBalloon* window = tray->drawnBalloon();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->title(), "Tea");
    EXPECT_EQ(window->text(), "Steep <b>now</b>");
    for (const char* name : {"title", "text"})
        EXPECT_EQ(window->findChild<QLabel*>(name)->textFormat(), Qt::PlainText) << name;

    // A burst inside one gap: nothing new shows until the gap has passed,
    // then only the newest, in the same window.
    for (int i = 1; i <= 1000; ++i)
        balloon("Kestrine", QString("Timer Started! %1").arg(i));
    EXPECT_EQ(window->text(), "Steep <b>now</b>");
    nowMs += platform::BalloonPost::kGapMs;
    tray->balloons().deliverDue();
    EXPECT_EQ(tray->drawnBalloon(), window);
    EXPECT_EQ(window->title(), "Kestrine");
    EXPECT_EQ(window->text(), "Timer Started! 1000");
    nowMs += 10 * platform::BalloonPost::kGapMs;
    tray->balloons().deliverDue();
    EXPECT_EQ(window->text(), "Timer Started! 1000") << "nothing more was waiting";
    int balloonWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        balloonWindows += qobject_cast<platform::TrayBalloon*>(w) != nullptr;
    EXPECT_EQ(balloonWindows, 1);
}

TEST_F(TrayFixture, AStatusNotifierTrayDrawsNoBalloon) {
    locator->present = TrayKind::StatusNotifier;
    tray->show();
    EXPECT_FALSE(tray->balloonsAreWindows());
    tray->BalloonTitle = "T";
    tray->ShowBalloonHint();
    EXPECT_EQ(tray->drawnBalloon(), nullptr);
}

TEST(TrayBalloon, SitsBesideTheIconInsideTheScreen) {
    const QRect screen(0, 0, 1920, 1080);
    const QSize box(320, 80);
    struct Case {
        const char* what;
        QRect icon;
        QPoint expected;
    };
    const Case cases[] = {
        {"icon at the top right: below it, right edges aligned", QRect(1890, 0, 24, 24),
         QPoint(1914 - 320, 28)},
        {"icon at the bottom right: above it", QRect(1890, 1056, 24, 24),
         QPoint(1914 - 320, 1056 - 4 - 80)},
        {"icon at the top left: kept on the screen", QRect(0, 0, 24, 24), QPoint(0, 28)},
        {"no icon geometry: the top right corner", QRect(), QPoint(1920 - 320, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::TrayBalloon::placeNextTo(c.icon, box, screen), c.expected) << c.what;
}

// Where there is no tray, the word on how to get one fits the desktop.
TEST(TrayAdvice, NamesWhatThisDesktopNeeds) {
    const struct {
        const char* desktop;
        const char* says;
    } cases[] = {
        {"GNOME", "AppIndicator extension"},
        {"ubuntu:GNOME", "AppIndicator extension"},
        {"KDE", "System Tray widget"},
        {"XFCE", "Status Tray plugin"},
        {"sway", "waybar"},
        {"", "add a system tray to your panel or bar"},
        {"X-Generic", "add a system tray"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(platform::trayAdvice(c.desktop).contains(c.says))
            << c.desktop << ": " << platform::trayAdvice(c.desktop).toStdString();
}

TEST(TrayBalloon, FlagsChooseTheNotificationIcon) {
    using platform::BalloonPost;
    EXPECT_EQ(BalloonPost::iconName(platform::bfNone), "");
    EXPECT_EQ(BalloonPost::iconName(platform::bfInfo), "dialog-information");
    EXPECT_EQ(BalloonPost::iconName(platform::bfWarning), "dialog-warning");
    EXPECT_EQ(BalloonPost::iconName(platform::bfError), "dialog-error");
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
