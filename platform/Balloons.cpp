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

std::optional<Balloon> BalloonPacer::take(int64_t nowMs) {
    if (!FNext || FBusy)
        return std::nullopt;
    if (FLastSentMs && nowMs - *FLastSentMs < FGapMs)
        return std::nullopt;
    FLastSentMs = nowMs;
    return std::exchange(FNext, std::nullopt);
}

std::optional<int64_t> BalloonPacer::dueAt() const {
    if (!FNext || FBusy)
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
        connect(service, &NotificationClient::closed, this, [this](uint32_t id, uint32_t) {
            if (id == FShownId) {
                FShownId = 0;
                FShownActions.clear();
            }
            if (FAnswers.remove(id))
                FAnswersOrder.removeOne(id);
        });
        connect(service, &NotificationClient::actionInvoked, this,
                [this](uint32_t id, const QString& key) {
                    // A copy: the answer may post a balloon that replaces this one.
                    const auto answer = FAnswers.value(id).answer;
                    if (answer && *answer)
                        (*answer)(key);
                });
        // Another server knows none of the last one's notifications.
        connect(service, &NotificationClient::availableChanged, this, [this] {
            FShownId = 0;
            FShownActions.clear();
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

void BalloonPost::withdraw(const QString& tag) {
    if (tag.isEmpty() || !FService)
        return;
    for (auto it = FAnswers.cbegin(); it != FAnswers.cend(); ++it)
        if (it->tag == tag)
            FService->close(it.key());
}

uint32_t BalloonPost::replacing(int64_t nowMs) const {
    if (FShownId == 0)
        return 0;
    // Past the time it asked for, the server has taken it off the screen
    // (or keeps it in its list, where a new one belongs beside it).
    if (FShownTimeoutMs > 0 && nowMs - FShownAtMs >= FShownTimeoutMs)
        return 0;
    return FShownId;
}

void BalloonPost::deliver(const Balloon& balloon, int64_t nowMs) {
    if (toService()) {
        Notification n;
        n.summary = balloon.title;
        n.body = balloon.text;
        n.icon = iconName(balloon.flags);
        n.timeoutMs = balloon.timeoutMs;
        n.urgency = NotificationUrgency(uint8_t(balloon.urgency));
        n.suppressSound = balloon.suppressSound;
        // What asks the user something stays until answered: only the same
        // question takes its place.
        n.replaces =
            FShownActions.isEmpty() || FShownActions == balloon.actions ? replacing(nowMs) : 0;
        for (const AlertButton& b : balloon.actions)
            n.actions << NotificationAction{b.key, b.label};
        FPacer.setBusy(true);
        const bool sent = FService->notify(n, this, [this, balloon, nowMs](uint32_t id) {
            FPacer.setBusy(false);
            if (id != 0) {
                // Shown from about when it was asked for.
                FShownId = id;
                FShownAtMs = nowMs;
                FShownTimeoutMs = balloon.timeoutMs;
                FShownActions = balloon.actions;
                rememberAnswer(id, balloon);
            }
            deliverDue();
        });
        if (sent)
            return;
        FPacer.setBusy(false);
    }
    if (FDraw)
        FDraw(balloon);
}

} // namespace platform
