// The desktop Kestrine runs on prepares the pictures every new window needs,
// so an alert or a balloon a second does not draw them again each time.

#include "app/KestrineDesktop.h"
#include "platform/SharedStandardIcons.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <gtest/gtest.h>

TEST(KestrineDesktop, WindowIconIsDrawnOnceAndStandardIconsAreShared) {
    const QIcon before = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/kestrine.svg")));
    ASSERT_TRUE(QGuiApplication::windowIcon().availableSizes().isEmpty());
    {
        KestrineDesktop desktop;
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(sizes.contains(QSize(48, 48)));
        for (const QSize& size : sizes)
            EXPECT_LE(size.width(), 64);
        EXPECT_TRUE(platform::isSharingStandardIcons(QApplication::style()));
    }
    QGuiApplication::setWindowIcon(before);
}
