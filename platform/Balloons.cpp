#include "platform/Balloons.h"

#include "platform/Notifications.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

// A balloon's urgency goes to the server as it is.
static_assert(uint8_t(TBalloonUrgency::Low) == uint8_t(NotificationUrgency::Low) &&
              uint8_t(TBalloonUrgency::Normal) == uint8_t(NotificationUrgency::Normal) &&
              uint8_t(TBalloonUrgency::Critical) == uint8_t(NotificationUrgency::Critical));

// ---------------------------------------------------------------------------
// BalloonPacer

void BalloonPacer::offer(const Balloon& balloon) {
    // The one it takes the place of goes; the new one waits last.
    FWaiting.removeIf([&balloon](const Balloon& waiting) { return waiting.tag == balloon.tag; });
    FWaiting << balloon;
}

void BalloonPacer::drop(const QString& tag) {
    FWaiting.removeIf([&tag](const Balloon& waiting) { return waiting.tag == tag; });
}

std::optional<Balloon> BalloonPacer::take(int64_t nowMs) {
    if (FWaiting.isEmpty() || FBusy)
        return std::nullopt;
    if (FLastSentMs && nowMs - *FLastSentMs < FGapMs)
        return std::nullopt;
    FLastSentMs = nowMs;
    return FWaiting.takeFirst();
}

std::optional<int64_t> BalloonPacer::dueAt() const {
    if (FWaiting.isEmpty() || FBusy)
        return std::nullopt;
    return FLastSentMs ? *FLastSentMs + FGapMs : 0;
}

// ---------------------------------------------------------------------------
// TrayBalloon

namespace {

// The box's measures, in logical pixels.
constexpr int kTextWidth = 300;
constexpr int kPictureSize = 32;
constexpr int kMargin = 10;
// Between the box and the tray icon.
constexpr int kGapToIcon = 4;
// A balloon that asks for no time of its own stays this long.
constexpr int kDefaultTimeoutMs = 10000;

QStyle::StandardPixmap standardPicture(TBalloonFlags flags) {
    switch (flags) {
    case bfWarning:
        return QStyle::SP_MessageBoxWarning;
    case bfError:
        return QStyle::SP_MessageBoxCritical;
    case bfInfo:
    case bfNone:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

TrayBalloon::TrayBalloon()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FPicture(new QLabel(this)), FTitle(new QLabel(this)), FText(new QLabel(this)),
      FTimeout(new QTimer(this)) {
    setObjectName(QStringLiteral("trayBalloon"));
    // Above the other windows, never with the keyboard: a word in passing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setPalette(QToolTip::palette());
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);

    FPicture->setFixedSize(kPictureSize, kPictureSize);
    FPicture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Texts from the settings file: never markup.
    for (QLabel* label : {FTitle, FText}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setFixedWidth(kTextWidth);
        label->setForegroundRole(QPalette::ToolTipText);
    }
    QFont bold = FTitle->font();
    bold.setBold(true);
    FTitle->setFont(bold);
    FTitle->setObjectName(QStringLiteral("title"));
    FText->setObjectName(QStringLiteral("text"));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(FTitle);
    texts->addWidget(FText);
    texts->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kMargin);
    row->addWidget(FPicture, 0, Qt::AlignTop);
    row->addLayout(texts);
    row->setSizeConstraint(QLayout::SetFixedSize);

    FTimeout->setSingleShot(true);
    connect(FTimeout, &QTimer::timeout, this, &QWidget::hide);
}

TrayBalloon::~TrayBalloon() = default;

QString TrayBalloon::title() const {
    return FTitle->text();
}

QString TrayBalloon::text() const {
    return FText->text();
}

QPoint TrayBalloon::placeNextTo(const QRect& anchor, const QSize& size, const QRect& screen) {
    const QRect icon =
        anchor.isEmpty() ? QRect(screen.right(), screen.top(), 1, 1) : anchor.normalized();
    int x = icon.right() + 1 - size.width();
    int y = icon.center().y() < screen.center().y() ? icon.bottom() + 1 + kGapToIcon
                                                    : icon.top() - kGapToIcon - size.height();
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

void TrayBalloon::showBalloon(const Balloon& balloon, const QRect& anchor) {
    const int extent =
        std::min(kPictureSize, style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this));
    FPicture->setPixmap(style()
                            ->standardIcon(standardPicture(balloon.flags))
                            .pixmap(QSize(extent, extent), devicePixelRatioF()));
    FPicture->setVisible(balloon.flags != bfNone);
    FTag = balloon.tag;
    FTitle->setText(balloon.title);
    FTitle->setVisible(!balloon.title.isEmpty());
    FText->setText(balloon.text);
    FText->setVisible(!balloon.text.isEmpty());
    // A long text fills at most a third of the screen.
    const QScreen* screen = anchor.isEmpty() ? nullptr : QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    FText->setMaximumHeight(std::max(fontMetrics().lineSpacing(), area.height() / 3));
    layout()->activate();
    adjustSize();
    move(placeNextTo(anchor, size(), area));
    show();
    raise();
    FTimeout->start(balloon.timeoutMs > 0 ? balloon.timeoutMs : kDefaultTimeoutMs);
}

void TrayBalloon::mousePressEvent(QMouseEvent* event) {
    event->accept();
    FTimeout->stop();
    hide();
}

void TrayBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------
// BalloonPost

BalloonPost::BalloonPost(NotificationClient* service, Draw draw, Clock monotonicMs, QObject* parent)
    : QObject(parent), FService(service), FDraw(std::move(draw)), FClock(std::move(monotonicMs)),
      FTimer(new QTimer(this)) {
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &BalloonPost::deliverDue);
    if (service) {
        connect(service, &NotificationClient::closed, this,
                [this](uint32_t id, uint32_t) { forget(id); });
        connect(service, &NotificationClient::actionInvoked, this,
                [this](uint32_t id, const QString& key) {
                    // A copy: the answer may post a balloon that replaces this one.
                    const auto answer = FAnswers.value(id).answer;
                    if (answer && *answer)
                        (*answer)(key);
                });
        // Another server knows none of the last one's notifications.
        connect(service, &NotificationClient::availableChanged, this, [this] {
            FShown.clear();
            FAnswers.clear();
            FAnswersOrder.clear();
        });
    }
}

QString BalloonPost::iconName(TBalloonFlags flags) {
    switch (flags) {
    case bfInfo:
        return QStringLiteral("dialog-information");
    case bfWarning:
        return QStringLiteral("dialog-warning");
    case bfError:
        return QStringLiteral("dialog-error");
    case bfNone:
        break;
    }
    return {};
}

int32_t BalloonPost::serverTimeoutMs(const Balloon& balloon) {
    // A question shown for two seconds is never seen by a user who was
    // away: it stays until it is answered, here or in its alert window.
    return balloon.actions.isEmpty() ? balloon.timeoutMs : 0;
}

bool BalloonPost::toService() const {
    return FService && FService->available();
}

void BalloonPost::post(const Balloon& balloon) {
    FPacer.offer(balloon);
    deliverDue();
}

void BalloonPost::deliverDue() {
    const int64_t now = FClock();
    if (std::optional<Balloon> balloon = FPacer.take(now))
        deliver(*balloon, now);
    if (const std::optional<int64_t> due = FPacer.dueAt())
        FTimer->start(int(std::clamp<int64_t>(*due - now, 0, kGapMs)));
}

void BalloonPost::rememberAnswer(uint32_t id, const Balloon& balloon) {
    // A replaced notification keeps its id: its answer is the new one's.
    if (FAnswers.remove(id))
        FAnswersOrder.removeOne(id);
    if (balloon.actions.isEmpty() || !balloon.answer)
        return;
    FAnswers.insert(id, {balloon.answer, balloon.tag});
    FAnswersOrder << id;
    // Bounded: a server that never says it closed them costs no more.
    constexpr qsizetype kMaxAnswers = 32;
    while (FAnswersOrder.size() > kMaxAnswers)
        FAnswers.remove(FAnswersOrder.takeFirst());
}

void BalloonPost::forget(uint32_t id) {
    FShown.removeIf([id](const auto& shown) { return shown.value().id == id; });
    if (FAnswers.remove(id))
        FAnswersOrder.removeOne(id);
}

void BalloonPost::withdraw(const QString& tag) {
    if (tag.isEmpty())
        return;
    FPacer.drop(tag);
    if (FSending == tag)
        FSendingWithdrawn = true;
    if (!FService)
        return;
    QList<uint32_t> closing;
    if (const auto shown = FShown.constFind(tag); shown != FShown.constEnd())
        closing << shown->id;
    for (auto it = FAnswers.cbegin(); it != FAnswers.cend(); ++it)
        if (it->tag == tag && !closing.contains(it.key()))
            closing << it.key();
    // Forgotten now: the next balloon of the tag is a new notification,
    // whenever the server says this one is closed.
    for (const uint32_t id : std::as_const(closing)) {
        forget(id);
        FService->close(id);
    }
}

void BalloonPost::withdrawAll(int timeoutMs) {
    FPacer.clear();
    FTimer->stop();
    FShown.clear();
    FAnswers.clear();
    FAnswersOrder.clear();
    if (FService)
        FService->closeAll(timeoutMs);
}

uint32_t BalloonPost::replacing(const QString& tag, int64_t nowMs) const {
    const auto shown = FShown.constFind(tag);
    if (shown == FShown.constEnd())
        return 0;
    // Past the time it asked for, the server has taken it off the screen
    // (or keeps it in its list, where a new one belongs beside it).
    if (shown->timeoutMs > 0 && nowMs - shown->atMs >= shown->timeoutMs)
        return 0;
    return shown->id;
}

void BalloonPost::deliver(const Balloon& balloon, int64_t nowMs) {
    if (toService()) {
        Notification n;
        n.summary = balloon.title;
        n.body = balloon.text;
        n.icon = iconName(balloon.flags);
        n.timeoutMs = serverTimeoutMs(balloon);
        n.urgency = NotificationUrgency(uint8_t(balloon.urgency));
        n.suppressSound = balloon.suppressSound;
        // The notification of the same tag still showing, or the passing
        // word still showing: a question is never replaced by anything but
        // the same question.
        n.replaces = replacing(balloon.tag, nowMs);
        for (const AlertButton& b : balloon.actions)
            n.actions << NotificationAction{b.key, b.label};
        FPacer.setBusy(true);
        FSending = balloon.tag;
        FSendingWithdrawn = false;
        const bool sent = FService->notify(n, this, [this, balloon, nowMs](uint32_t id) {
            FPacer.setBusy(false);
            const bool withdrawn = std::exchange(FSendingWithdrawn, false);
            FSending.reset();
            if (id != 0 && withdrawn) {
                // Answered while it was on its way: it goes at once.
                forget(id);
                FService->close(id);
            } else if (id != 0) {
                // Shown from about when it was asked for.
                FShown.insert(balloon.tag, {id, nowMs, serverTimeoutMs(balloon)});
                rememberAnswer(id, balloon);
            }
            deliverDue();
        });
        if (sent)
            return;
        FPacer.setBusy(false);
        FSending.reset();
    }
    if (FDraw)
        FDraw(balloon);
}

} // namespace platform
