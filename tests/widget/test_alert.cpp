// The alert dialog: one modeless window per call, centred, on top, freed when
// closed, with the settings file's texts shown as plain text. It never takes
// the keyboard, grows for long texts, and the newest one counts the others.

#include "alerts/uMessage.h"

#include "ui_uMessage.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TfrmDLGWarning* alertTitled(const QString& title) {
    for (TfrmDLGWarning* a : OpenAlerts())
        if (a->windowTitle() == title)
            return a;
    return nullptr;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* closeButton(TfrmDLGWarning* a) {
    return a->ui->ButtonPanel1->button(QDialogButtonBox::Close);
}

std::string str(const QString& s) {
    return s.toStdString();
}

} // namespace

class AlertTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OpenAlerts().isEmpty()); }
    void TearDown() override {
        DestroyOpenAlerts();
        settle();
    }
};

TEST_F(AlertTest, EachCallOpensItsOwnCentredWindowAndClosingOneLeavesTheOther) {
    ShowAlert("First", "one");
    ShowAlert("Second", "two");
    ASSERT_EQ(OpenAlerts().size(), 2);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (TfrmDLGWarning* a : OpenAlerts()) {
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
    closeButton(first)->click();
    settle();
    EXPECT_TRUE(first.isNull()) << "a closed alert must free itself";
    ASSERT_EQ(OpenAlerts().size(), 1);
    EXPECT_EQ(OpenAlerts().first()->windowTitle(), "Second");
    EXPECT_TRUE(OpenAlerts().first()->isVisible());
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
    // Close is the only button shown, and the one the keyboard goes to.
    QPushButton* close = closeButton(a);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_TRUE(close->isVisible());
    EXPECT_FALSE(a->btnCloseAll->isVisible());
    EXPECT_FALSE(a->ui->lblCount->isVisible());
    EXPECT_EQ(a->focusWidget(), close);
    // The stopwatch picture is there.
    EXPECT_FALSE(a->ui->imgWarning->pixmap().isNull());
}

// The alert is shown without being activated (the offscreen platform here
// activates every window it shows; the end-to-end journey checks the real
// X server). Once the user clicks it, Close has the keyboard.
TEST_F(AlertTest, ClickedAlertGivesCloseTheKeyboard) {
    QLineEdit editor;
    editor.show();
    editor.activateWindow();
    editor.setFocus();
    QCoreApplication::processEvents();

    ShowAlert("T", "M");
    settle();
    TfrmDLGWarning* a = alertTitled("T");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->testAttribute(Qt::WA_ShowWithoutActivating));
    // Window rules (sway's no_focus) find every alert by its role.
    EXPECT_EQ(a->windowRole().toStdString(), "alert");

    editor.activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &editor);
    // It asks the window manager not to be given the keyboard, until the
    // user clicks it: then it takes it.
    EXPECT_TRUE(a->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QTest::mouseClick(a->windowHandle(), Qt::LeftButton, {},
                      a->ui->lblMessage->mapTo(a, QPoint(5, 5)));
    settle();
    EXPECT_FALSE(a->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(a->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(QApplication::activeWindow(), a);
    EXPECT_EQ(QApplication::focusWidget(), closeButton(a));
}

// The window keeps its designed size for the usual texts and grows in height
// for long ones, up to the screen; every line fits the width.
TEST_F(AlertTest, SizeFollowsTheTexts) {
    const QString longTitle = "Time to stand up, stretch and look out of the window for a bit";
    const QString oneWord = QString("Unbroken").repeated(5);
    const QString longMessage = QString("A long alarm message that goes on. ").repeated(12);
    QString manyLines;
    for (int i = 1; i <= 300; ++i)
        manyLines += QString("line %1\n").arg(i);
    struct Case {
        const char* name;
        QString title;
        QString message;
        bool grows;
    };
    const Case cases[] = {
        {"default texts", "Kestrine - Alarm!", "This is a Kestrine alarm message!", false},
        {"empty message", "T", "", false},
        {"long title", longTitle, "M", true},
        {"title of one long word", oneWord, "M", true},
        {"long message", "T", longMessage, true},
        {"many lines", "T", manyLines, true},
    };
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAlert(c.title, c.message);
        TfrmDLGWarning* a = OpenAlerts().last();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->width(), 438);
        if (c.grows)
            EXPECT_GT(a->height(), 169);
        else
            EXPECT_EQ(a->size(), QSize(438, 169));
        EXPECT_LE(a->height(), room);

        for (QLabel* label : {a->ui->stTitle, a->ui->lblMessage}) {
            const QFontMetrics fm(label->font());
            for (const QString& line : label->text().split('\n'))
                EXPECT_LE(fm.horizontalAdvance(line), 315) << str(line);
            // Every line is inside the label and the label inside the window.
            const QRect needed =
                fm.boundingRect(QRect(0, 0, 315, 1 << 20), int(label->alignment()), label->text());
            EXPECT_LE(needed.height(), label->height());
            EXPECT_LE(label->mapTo(a, QPoint(0, label->height())).y(),
                      a->ui->ButtonPanel1->geometry().top());
        }
        EXPECT_EQ(a->ui->ButtonPanel1->geometry().bottom(), a->height() - 7);

        // Nothing is lost where there is room for it: the lines joined give
        // back the text (spaces at the breaks aside).
        const auto squeeze = [](QString s) {
            return s.remove(' ').remove('\n');
        };
        if (c.message != manyLines) {
            EXPECT_EQ(squeeze(a->ui->stTitle->text()), squeeze(c.title));
            EXPECT_EQ(squeeze(a->ui->lblMessage->text()), squeeze(c.message));
        } else {
            EXPECT_TRUE(a->ui->lblMessage->text().endsWith(QChar(0x2026)))
                << "a message cut at the screen's edge ends in an ellipsis";
            EXPECT_TRUE(a->ui->lblMessage->text().startsWith("line 1\nline 2\n"));
        }
        a->close();
        settle();
    }
}

// A text of megabytes is cut to what a window can show before it is laid out.
TEST_F(AlertTest, HugeTextsAreCutBeforeTheyAreShown) {
    const QString huge = QString("word ").repeated(400000);
    ShowAlert(huge, huge);
    TfrmDLGWarning* a = OpenAlerts().value(0);
    ASSERT_NE(a, nullptr);
    EXPECT_LE(a->title().size(), 1000);
    EXPECT_LE(a->message().size(), 1000);
    EXPECT_LE(a->windowTitle().size(), 200);
    EXPECT_LE(a->ui->lblMessage->text().size(), 1000);
    EXPECT_TRUE(a->ui->stTitle->text().endsWith(QChar(0x2026)));
}

TEST(AlertLines, BreakLinesTable) {
    QFont font;
    font.setPixelSize(16);
    const QFontMetrics fm(font);
    struct Case {
        QString text;
        int maxLines;
        QStringList expected; // empty: only the checks below
    };
    const Case cases[] = {
        {"short", 3, {"short"}},
        {"", 3, {""}},
        {"one\ntwo", 3, {"one", "two"}},
        {"one\r\ntwo\rthree", 5, {"one", "two", "three"}},
        {"a\nb\nc\nd", 2, {"a", QString("b") + QChar(0x2026)}},
        {QString("x").repeated(200), 50, {}},
        {QString("word ").repeated(100), 2, {}},
    };
    for (const Case& c : cases) {
        const QStringList lines = BreakLines(c.text, font, 100, c.maxLines);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(lines, c.expected) << str(c.text);
        }
        EXPECT_LE(lines.size(), c.maxLines);
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), 100) << str(line);
    }
    // A word wider than a line is broken inside it, and nothing is lost.
    const QStringList broken = BreakLines(QString("x").repeated(200), font, 100, 50);
    EXPECT_GT(broken.size(), 1);
    EXPECT_EQ(broken.join(QString()), QString("x").repeated(200));
}

// The texts come from a file anyone can edit: markup in them is shown as it
// stands, never interpreted (no pictures fetched, no links, no hidden text).
TEST_F(AlertTest, MarkupInTheTextsStaysPlainText) {
    const QString title = "<b>Tea</b> &amp;";
    const QString message = "<img src=\"/x\"><a href=\"y\">go</a>";
    ShowAlert(title, message);
    TfrmDLGWarning* a = alertTitled(title);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ui->stTitle->textFormat(), Qt::PlainText);
    EXPECT_EQ(a->ui->lblMessage->textFormat(), Qt::PlainText);
    EXPECT_EQ(a->ui->lblCount->textFormat(), Qt::PlainText);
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
    EXPECT_NE(b.data(), nullptr);
    b->reject(); // Escape
    settle();
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(OpenAlerts().isEmpty());
}

// The newest alert says how many are open and offers to close them all;
// Escape still closes one.
TEST_F(AlertTest, TheNewestCountsTheOpenAlertsAndClosesThemAll) {
    ShowAlert("A", "1");
    ShowAlert("B", "2");
    ShowAlert("C", "3");
    ASSERT_EQ(OpenAlerts().size(), 3);
    const auto newest = [] {
        return OpenAlerts().last();
    };
    const QRect place = OpenAlerts().first()->geometry();
    for (TfrmDLGWarning* a : OpenAlerts()) {
        EXPECT_EQ(a->geometry(), place) << "alerts stay centred, one above the other";
        EXPECT_EQ(a->ui->lblCount->isVisible(), a == newest());
        EXPECT_EQ(a->btnCloseAll->isVisible(), a == newest());
    }
    EXPECT_EQ(newest()->ui->lblCount->text(), "3 alerts open");
    EXPECT_FALSE(newest()
                     ->btnCloseAll->geometry()
                     .translated(newest()->ui->ButtonPanel1->pos())
                     .intersects(newest()->ui->lblCount->geometry()));

    newest()->reject(); // Escape closes the newest only
    settle();
    ASSERT_EQ(OpenAlerts().size(), 2);
    EXPECT_EQ(newest()->windowTitle(), "B");
    EXPECT_EQ(newest()->ui->lblCount->text(), "2 alerts open");
    EXPECT_TRUE(newest()->btnCloseAll->isVisible());

    newest()->btnCloseAll->click();
    settle();
    EXPECT_TRUE(OpenAlerts().isEmpty());
}

// Left alone with a short period, the same alert opens a bounded number of
// windows; the newest counts the rest, and other alerts still open.
TEST_F(AlertTest, RepeatsBeyondTheBoundAreCountedNotOpened) {
    for (int i = 0; i < MaxSameAlerts + 17; ++i)
        ShowAlert("Soon", "again");
    ASSERT_EQ(OpenAlerts().size(), MaxSameAlerts);
    EXPECT_EQ(OpenAlerts().last()->ui->lblCount->text(),
              QString("%1 alerts open and 17 more").arg(MaxSameAlerts));

    ShowAlert("Other", "text");
    ASSERT_EQ(OpenAlerts().size(), MaxSameAlerts + 1);
    EXPECT_EQ(OpenAlerts().last()->windowTitle(), "Other");
    EXPECT_EQ(OpenAlerts().last()->ui->lblCount->text(),
              QString("%1 alerts open and 17 more").arg(MaxSameAlerts + 1));

    // Closing one makes room: the next repeat opens a window again.
    OpenAlerts().first()->close();
    settle();
    ShowAlert("Soon", "again");
    EXPECT_EQ(OpenAlerts().size(), MaxSameAlerts + 1);
    EXPECT_EQ(OpenAlerts().last()->windowTitle(), "Soon");
}

TEST(AlertCount, Texts) {
    EXPECT_EQ(AlertCountText(1, 0), "");
    EXPECT_EQ(AlertCountText(2, 0), "2 alerts open");
    EXPECT_EQ(AlertCountText(20, 37), "20 alerts open and 37 more");
    EXPECT_EQ(AlertCountText(1, 3), "1 alert open and 3 more");
}

// Every alert shows the same stopwatch picture, not a copy of its own, even
// when the application's pixmap cache was emptied in between.
TEST_F(AlertTest, AlertsShareOneStopwatchPicture) {
    ShowAlert("A", "1");
    QPixmapCache::clear();
    ShowAlert("B", "2");
    ASSERT_EQ(OpenAlerts().size(), 2);
    const QPixmap first = OpenAlerts().first()->ui->imgWarning->pixmap();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(OpenAlerts().last()->ui->imgWarning->pixmap().cacheKey(), first.cacheKey());
}

TEST_F(AlertTest, AlertsStillOpenAtQuitAreDestroyed) {
    ShowAlert("A", "1");
    ShowAlert("B", "2");
    ASSERT_EQ(OpenAlerts().size(), 2);
    // What the application object emits when its loop ends.
    QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
    EXPECT_TRUE(OpenAlerts().isEmpty());
}

// An alert with a button beside Close ("Snooze"): the button closes the
// window and tells its key, once; any other way of closing tells an empty
// key; CloseAlerts closes the alerts of its tag and tells nothing.
TEST_F(AlertTest, AButtonBesideCloseTellsWhatTheUserChose) {
    QStringList told;
    const auto choices = [&told](const QString& tag) {
        return platform::AlertChoices{tag, {{"snooze", "S&nooze"}}, [&told](const QString& key) {
                                          told << "[" + key + "]";
                                      }};
    };
    ShowAlert("Up", "Go", choices("alarm"));
    QPointer<TfrmDLGWarning> a = alertTitled("Up");
    ASSERT_TRUE(a);
    ASSERT_NE(a->choiceButton("snooze"), nullptr);
    EXPECT_EQ(a->choiceButton("snooze")->text(), "S&nooze");
    EXPECT_TRUE(a->choiceButton("snooze")->isVisible());
    a->choiceButton("snooze")->click();
    settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(told, QStringList{"[snooze]"});

    told.clear();
    ShowAlert("Up", "Go", choices("alarm"));
    a = alertTitled("Up");
    ASSERT_TRUE(a);
    closeButton(a)->click();
    settle();
    EXPECT_EQ(told, QStringList{"[]"});

    told.clear();
    ShowAlert("Up", "Go", choices("alarm"));
    ShowAlert("Up", "Go", choices("alarm"));
    ShowAlert("Tea", "Ready", choices("countdown"));
    CloseAlerts("alarm");
    settle();
    ASSERT_EQ(OpenAlerts().size(), 1);
    EXPECT_EQ(OpenAlerts().first()->windowTitle(), "Tea");
    EXPECT_TRUE(told.isEmpty());
}

// The message stands in italics only where the italic face has every letter
// of it: Arabic or Chinese the face lacks stand upright in a font that has
// them, never as empty boxes.
TEST_F(AlertTest, AMessageTheItalicFaceLacksStandsUpright) {
    for (const QString& message :
         {QStringLiteral("Take the tea bag out."), QStringLiteral("هذه رسالة مؤقت من Kestrine!"),
          QStringLiteral("计时器提醒消息")}) {
        ShowAlert(QStringLiteral("Tea"), message);
        TfrmDLGWarning* alert = OpenAlerts().last();
        const QFont font = alert->ui->lblMessage->font();
        const QFontMetrics metrics(font);
        if (font.italic()) {
            for (const uint c : message.toUcs4())
                EXPECT_TRUE(QChar::isSpace(c) || metrics.inFontUcs4(c))
                    << str(message) << ": U+" << std::hex << c << " is not in the italic face";
        }
        if (message.startsWith(QLatin1Char('T'))) {
            EXPECT_TRUE(font.italic());
        }
        DestroyOpenAlerts();
        settle();
    }
}
