// The alert dialog: one modeless window per call, centred, on top, freed when
// closed, with the settings file's texts shown as plain text.

#include "alerts/uMessage.h"

#include "ui_uMessage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QList<TfrmDLGWarning*> openAlerts() {
    QList<TfrmDLGWarning*> alerts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<TfrmDLGWarning*>(w))
            alerts << a;
    return alerts;
}

TfrmDLGWarning* alertTitled(const QString& title) {
    for (TfrmDLGWarning* a : openAlerts())
        if (a->windowTitle() == title)
            return a;
    return nullptr;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(openAlerts().isEmpty()); }
    void TearDown() override {
        DestroyOpenAlerts();
        settle();
    }
};

TEST_F(AlertTest, EachCallOpensItsOwnCentredWindowAndClosingOneLeavesTheOther) {
    ShowAlert("First", "one");
    ShowAlert("Second", "two");
    ASSERT_EQ(openAlerts().size(), 2);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (TfrmDLGWarning* a : openAlerts()) {
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isModal());
        EXPECT_EQ(a->size(), QSize(438, 169));
        EXPECT_LE((a->frameGeometry().center() - screen.center()).manhattanLength(), 1);
        EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(a->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(a->windowFlags() & Qt::WindowMinMaxButtonsHint);
    }

    QPointer<TfrmDLGWarning> first = alertTitled("First");
    ASSERT_TRUE(first);
    first->ui->ButtonPanel1->button(QDialogButtonBox::Close)->click();
    settle();
    EXPECT_TRUE(first.isNull()) << "a closed alert must free itself";
    ASSERT_EQ(openAlerts().size(), 1);
    EXPECT_EQ(openAlerts().first()->windowTitle(), "Second");
    EXPECT_TRUE(openAlerts().first()->isVisible());
}

TEST_F(AlertTest, TitleShowsTwiceAndTheMessageBelow) {
    ShowAlert("Kestrine - Alarm!", "This is a Kestrine alarm message!");
    TfrmDLGWarning* a = alertTitled("Kestrine - Alarm!");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ui->stTitle->text(), "Kestrine - Alarm!");
    EXPECT_EQ(a->ui->lblMessage->text(), "This is a Kestrine alarm message!");
    EXPECT_EQ(a->ui->stTitle->font().pixelSize(), 21);
    EXPECT_TRUE(a->ui->stTitle->font().bold());
    EXPECT_EQ(a->ui->stTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(a->ui->lblMessage->font().pixelSize(), 16);
    EXPECT_TRUE(a->ui->lblMessage->font().italic());
    // The Close button is the only one, and has the keyboard focus.
    QPushButton* close = a->ui->ButtonPanel1->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(a->ui->ButtonPanel1->buttons().size(), 1);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(a->focusWidget(), close);
    // The stopwatch picture is there.
    EXPECT_FALSE(a->ui->imgWarning->pixmap().isNull());
}

TEST_F(AlertTest, EmptyAndOverlongMessagesKeepTheWindowAsItIs) {
    const QString longText = QString("A long alarm message that goes on. ").repeated(40);
    for (const QString& message : {QString(), longText}) {
        ShowAlert("T", message);
        TfrmDLGWarning* a = alertTitled("T");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        EXPECT_EQ(a->ui->lblMessage->text(), message);
        EXPECT_EQ(a->size(), QSize(438, 169));
        EXPECT_EQ(a->ui->lblMessage->geometry(), QRect(0, 31, 315, 92));
        EXPECT_TRUE(a->ui->lblMessage->wordWrap());
        a->close();
        settle();
    }
}

// The texts come from a file anyone can edit: markup in them is shown as it
// stands, never interpreted (no pictures fetched, no links, no hidden text).
TEST_F(AlertTest, MarkupInTheTextsStaysPlainText) {
    const QString title = "<b>Tea</b> &amp; <i>cake</i>";
    const QString message = "<img src=\"/etc/passwd\"><a href=\"http://x\">click</a>";
    ShowAlert(title, message);
    TfrmDLGWarning* a = alertTitled(title);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ui->stTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(a->ui->lblMessage->textFormat(), Qt::PlainText);
    EXPECT_EQ(a->ui->stTitle->text(), title);
    EXPECT_EQ(a->ui->lblMessage->text(), message);
    EXPECT_FALSE(a->ui->lblMessage->openExternalLinks());
}

TEST_F(AlertTest, EveryWayOfClosingFreesTheWindowAndTheNextCallBuildsANewOne) {
    ShowAlert("T", "M");
    QPointer<TfrmDLGWarning> a = alertTitled("T");
    ASSERT_TRUE(a);
    a->close();
    settle();
    EXPECT_TRUE(a.isNull());

    ShowAlert("T", "M");
    QPointer<TfrmDLGWarning> b = alertTitled("T");
    ASSERT_TRUE(b);
    b->reject(); // Escape
    settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(openAlerts().isEmpty());
}

TEST_F(AlertTest, AlertsStillOpenAtQuitAreDestroyed) {
    ShowAlert("A", "1");
    ShowAlert("B", "2");
    ASSERT_EQ(openAlerts().size(), 2);
    // What the application object emits when its loop ends.
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    EXPECT_TRUE(openAlerts().isEmpty());
}
