#pragma once
// Where Kestrine's balloons go, and how often.
//
// A balloon goes to the desktop's notification service whenever one is on
// the session bus, tray or no tray. Only where there is none, and the tray is
// an XEmbed one, Kestrine draws the balloon itself beside the tray icon, in
// one window it keeps for every balloon. Elsewhere there is nothing to show
// it, and it is dropped without a word, as a balloon the desktop does not
// show.
//
// A balloon is a passing word, and a new one takes the place of the one
// still showing (the same notification on the server, the same window when
// drawn) rather than adding one. They go out at most every kGapMs: of those
// that come faster, the newest waits and the older ones are never shown, so a
// burst of commands costs one balloon per gap whatever its size.

#include "platform/Desktop.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QLabel;
class QTimer;

namespace platform {

class NotificationClient;

struct Balloon {
    Balloon() = default;
    Balloon(QString title_, QString text_, TBalloonFlags flags_, int32_t timeoutMs_)
        : title(std::move(title_)), text(std::move(text_)), flags(flags_), timeoutMs(timeoutMs_) {}
    QString title;
    QString text;
    TBalloonFlags flags = bfNone;
    int32_t timeoutMs = 0;
    // Buttons the notification offers where the server shows actions (a
    // drawn balloon has none), and who hears the one the user chose.
    QList<AlertButton> actions;
    std::shared_ptr<const std::function<void(const QString& key)>> answer;
    QString tag;
    // For the notification service: how urgent, and that Kestrine plays a
    // sound of its own (the server is asked to play none).
    TBalloonUrgency urgency = TBalloonUrgency::Normal;
    bool suppressSound = false;
    bool operator==(const Balloon&) const = default;
};

// The timing alone: which balloon goes when. Times are milliseconds on a
// clock that only moves forward.
//
// A passing word (a balloon without a tag) takes the place of the passing
// word that waits; a balloon of a tag (an event's question) takes the place
// of the waiting one of its own tag only. So a burst of words costs one
// balloon per gap, and no later word ever drops an event's question.
class BalloonPacer {
public:
    explicit BalloonPacer(int64_t gapMs) : FGapMs(gapMs) {}

    // A balloon to show: it waits for its turn, as above.
    void offer(const Balloon& balloon);
    // The waiting balloon of this tag is not shown after all (its question
    // was answered before it went out).
    void drop(const QString& tag);
    // Nothing that waits is shown.
    void clear() { FWaiting.clear(); }
    // The balloon whose turn it is at nowMs, if one waits and none is still
    // on its way to the server; its going out counts from nowMs.
    std::optional<Balloon> take(int64_t nowMs);
    // When the next waiting balloon may go; none when nothing waits or one
    // is on its way.
    std::optional<int64_t> dueAt() const;
    // A balloon is on its way (the server has not answered yet): the next
    // one waits until it has, to know which notification to replace.
    void setBusy(bool busy) { FBusy = busy; }
    bool busy() const { return FBusy; }
    bool waiting() const { return !FWaiting.isEmpty(); }

private:
    int64_t FGapMs;
    // In the order they came; at most one per tag and one passing word.
    QList<Balloon> FWaiting;
    std::optional<int64_t> FLastSentMs;
    bool FBusy = false;
};

// The balloon Kestrine draws itself beside an XEmbed tray icon: a small box
// with the balloon's picture, title and text, above other windows, that
// never takes the keyboard. A click closes it. Each new balloon reuses the
// window, taking the place of the one showing.
class TrayBalloon : public QWidget {
    Q_OBJECT
public:
    TrayBalloon();
    ~TrayBalloon() override;
    // Shows the balloon next to anchor (the tray icon, in screen
    // coordinates; an empty one stands for the top right corner) for
    // timeoutMs (10 s when not above 0).
    void showBalloon(const Balloon& balloon, const QRect& anchor);
    QString title() const;
    QString text() const;
    // The tag of the balloon it shows or showed last.
    QString tag() const { return FTag; }

    // Where a box of this size goes next to anchor on a screen whose free
    // area is screen: below an icon in the upper half, above one in the
    // lower half, its right edge at the icon's, never off the screen.
    static QPoint placeNextTo(const QRect& anchor, const QSize& size, const QRect& screen);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* FPicture;
    QLabel* FTitle;
    QLabel* FText;
    QTimer* FTimeout;
    QString FTag;
};

// Takes balloons and shows them as above.
//
// On the notification service, each tag has at most one notification of
// ours showing: a new balloon of the tag takes its place. A balloon that
// offers buttons stays until it is answered (the server is asked for no
// expiry), and goes when withdraw() says it was answered elsewhere. Passing
// words take the place of the passing word still showing, never of a
// question.
class BalloonPost : public QObject {
    Q_OBJECT
public:
    static constexpr int64_t kGapMs = 250;

    // Draws a balloon beside the tray icon; false where no tray of ours can.
    using Draw = std::function<bool(const Balloon&)>;
    using Clock = std::function<int64_t()>;
    // service may be null (no bus at all).
    BalloonPost(NotificationClient* service, Draw draw, Clock monotonicMs,
                QObject* parent = nullptr);

    void post(const Balloon& balloon);
    // Takes the notification of this tag off the screen, and drops one of
    // the tag that has not gone out yet (see Balloon::tag).
    void withdraw(const QString& tag);
    // Takes every notification of ours off the screen before the program
    // ends: the server has been told when this returns, or timeoutMs has
    // passed. Nothing that waits goes out any more.
    void withdrawAll(int timeoutMs);
    // For tests: another clock.
    void setClock(Clock monotonicMs) { FClock = std::move(monotonicMs); }
    // True where the next balloon goes to the notification service.
    bool toService() const;
    // Sends what is due now (the post's own timer calls it).
    void deliverDue();
    // Nothing waits and nothing is on its way to the server.
    bool idle() const { return !FPacer.waiting() && !FPacer.busy(); }
    // A balloon is on its way to the server.
    bool sending() const { return FPacer.busy(); }

    // The icon name a notification gets for the balloon flags.
    static QString iconName(TBalloonFlags flags);
    // How long the server is asked to show a balloon: one that offers
    // buttons until it is answered (0), any other for its own time.
    static int32_t serverTimeoutMs(const Balloon& balloon);

private:
    void deliver(const Balloon& balloon, int64_t nowMs);
    uint32_t replacing(const QString& tag, int64_t nowMs) const;
    void forget(uint32_t id);

    QPointer<NotificationClient> FService;
    Draw FDraw;
    Clock FClock;
    BalloonPacer FPacer{kGapMs};
    QTimer* FTimer;
    // Our notification of each tag that may still be showing (the passing
    // word under the empty tag): its id, since when, and for how long.
    struct Shown {
        uint32_t id = 0;
        int64_t atMs = 0;
        int32_t timeoutMs = 0;
    };
    QHash<QString, Shown> FShown;
    // The tag of the balloon on its way to the server, and whether it was
    // withdrawn meanwhile (it is closed as soon as its id is known).
    std::optional<QString> FSending;
    bool FSendingWithdrawn = false;
    // Who hears the buttons of our notifications still showing, by id.
    struct Asking {
        std::shared_ptr<const std::function<void(const QString&)>> answer;
        QString tag;
    };
    QHash<uint32_t, Asking> FAnswers;
    QList<uint32_t> FAnswersOrder;
    void rememberAnswer(uint32_t id, const Balloon& balloon);
};

} // namespace platform
