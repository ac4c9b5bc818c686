#include "alerts/uMessage.h"

#include "platform/ShownText.h"
#include "platform/WindowStates.h"

#include "ui_uMessage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

const char* const kPicture = ":/resources/icons/stopwatch-alert.svg";

// The designed layout: the texts beside the 123-pixel picture, the button
// strip 6 pixels below them, 34 high, 6 from the bottom.
constexpr int kWidth = 438;
constexpr int kPicturePanel = 123;
constexpr int kTextWidth = 315;
constexpr int kTitleHeight = 31;
constexpr int kMessageHeight = 92;
constexpr int kStripGap = 6;
constexpr int kStripHeight = 34;
constexpr int kBelowTexts = kStripGap + kStripHeight + 6;
// Room left on the screen for the window's frame and title bar.
constexpr int kFrameRoom = 48;
// A long title wraps to this many lines at most; the last one ends in "…".
constexpr int kMaxTitleLines = 3;
// The title bar shows one line: no more of the title than fits one.
constexpr int kMaxCaptionChars = 200;

// The stopwatch drawn at the label's size and the screen's pixel density,
// centred and with its proportions kept. A missing picture leaves it empty.
QPixmap drawStopwatch(const QSize& size, qreal dpr) {
    QSvgRenderer svg{QString::fromLatin1(kPicture)};
    if (!svg.isValid())
        return {};
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QSizeF drawn = svg.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(svg.defaultSize());
    drawn.scale(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(corner, drawn));
    return pixmap;
}

// The one stopwatch every alert shows: drawn once, shared by all (not kept in
// the pixmap cache, which the tray empties for its balloons). Dropped when
// the application quits.
QPixmap& sharedStopwatch() {
    static QPixmap picture;
    return picture;
}

QPixmap stopwatchPicture(const QSize& size, qreal dpr) {
    QPixmap& picture = sharedStopwatch();
    if (picture.isNull() || picture.size() != size * dpr || picture.devicePixelRatio() != dpr)
        picture = drawStopwatch(size, dpr);
    return picture;
}

void centreOnPrimaryScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.x() + (area.width() - outer.width()) / 2,
                area.y() + (area.height() - outer.height()) / 2);
}

// The height the window may take, frame excluded.
int roomOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() - kFrameRoom : 0;
    return std::max(room, kTitleHeight + kMessageHeight + kBelowTexts);
}

// The height a label needs to show its lines as it paints them.
int heightOfLines(const QLabel& label) {
    if (label.text().isEmpty())
        return 0;
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, kTextWidth, 1 << 20), int(label.alignment()), label.text())
        .height();
}

QString withoutTrailingSpace(QString line) {
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// The open alerts in the order they opened.
QList<QPointer<TfrmDLGWarning>>& registry() {
    static QList<QPointer<TfrmDLGWarning>> alerts;
    return alerts;
}

void forget(TfrmDLGWarning* alert) {
    registry().removeIf([alert](const QPointer<TfrmDLGWarning>& a) { return !a || a == alert; });
}

// Open alerts must not outlive the application object.
void destroyAlertsAtQuit() {
    static QPointer<QCoreApplication> hooked;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || hooked == app)
        return;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] {
        DestroyOpenAlerts();
        sharedStopwatch() = QPixmap();
    });
    hooked = app;
}

// A screen reader is told that an alert window is an alert, not an ordinary
// dialog, so that it reads it out when it appears.
QAccessibleInterface* alertAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TfrmDLGWarning") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

void installAlertAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(alertAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// The newest alert tells how many are open and offers to close them all; the
// others show neither.
void updateAlertStack() {
    const QList<TfrmDLGWarning*> alerts = OpenAlerts();
    int more = 0;
    for (const TfrmDLGWarning* a : alerts)
        more += a->FRepeats;
    for (TfrmDLGWarning* a : alerts) {
        const bool newest = a == alerts.last();
        const QString text = newest ? AlertCountText(int(alerts.size()), more) : QString();
        a->ui->lblCount->setText(text);
        a->ui->lblCount->setVisible(!text.isEmpty());
        a->btnCloseAll->setVisible(newest && alerts.size() > 1);
        a->placeStrip();
    }
}

QString AlertCountText(int windows, int more) {
    if (windows <= 1 && more <= 0)
        return {};
    const QString open = TfrmDLGWarning::tr("%n alert(s) open", nullptr, windows);
    return more > 0 ? TfrmDLGWarning::tr("%1 and %n more", "alerts", more).arg(open) : open;
}

QStringList BreakLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    bool cut = false;
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : paragraphs) {
        if (lines.size() >= maxLines) {
            cut = true;
            break;
        }
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (lines.size() >= maxLines) {
                cut = true;
                break;
            }
            line.setLineWidth(width);
            lines << withoutTrailingSpace(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (cut)
            break;
    }
    if (cut && !lines.isEmpty())
        lines.last() =
            QFontMetrics(font).elidedText(lines.last() + QChar(0x2026), Qt::ElideRight, width);
    return lines;
}

TfrmDLGWarning::TfrmDLGWarning(QWidget* AOwner)
    : QDialog(AOwner), ui(std::make_unique<Ui::TfrmDLGWarning>()) {
    installAlertAccessible();
    ui->setupUi(this);
    // Fixed dialog frame with the close box and system menu only, above every
    // window of the desktop, not only Kestrine's own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // In front, but the keyboard stays with the program the user is typing
    // in: an Enter or a Space meant for it must not close the alert unread.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Compositors that give every new window the keyboard (sway) leave one
    // alone that says it takes none; the first click on the alert lifts that
    // (see eventFilter), so a click on Close still closes it.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // What window rules match every alert by, whatever its title (X11's
    // WM_WINDOW_ROLE: sway's window_role, KWin's window role).
    setWindowRole(QStringLiteral("alert"));
    setFixedSize(kWidth, kPicturePanel + kBelowTexts);
    setModal(false);

    // Fonts in pixel heights, so they do not follow the screen's point scale.
    QFont title = ui->stTitle->font();
    title.setBold(true);
    title.setPixelSize(21);
    ui->stTitle->setFont(title);
    QPalette red = ui->stTitle->palette();
    red.setColor(QPalette::WindowText, QColor(0xff, 0x00, 0x00));
    ui->stTitle->setPalette(red);

    QFont message = ui->lblMessage->font();
    message.setItalic(true);
    message.setPixelSize(16);
    ui->lblMessage->setFont(message);

    // The texts come from the settings file: never read them as markup. The
    // window breaks them into lines itself (setTexts).
    ui->stTitle->setTextFormat(Qt::PlainText);
    ui->lblMessage->setTextFormat(Qt::PlainText);
    ui->stTitle->setWordWrap(false);
    ui->lblMessage->setWordWrap(false);

    const qreal dpr = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : qreal(1);
    ui->imgWarning->setPixmap(stopwatchPicture(ui->imgWarning->size(), dpr));

    if (QPushButton* close = ui->ButtonPanel1->button(QDialogButtonBox::Close))
        close->setText(tr("&Close"));
    btnCloseAll = ui->ButtonPanel1->addButton(tr("Close &all"), QDialogButtonBox::ActionRole);
    btnCloseAll->setObjectName(QStringLiteral("btnCloseAll"));
    btnCloseAll->setAutoDefault(false);
    btnCloseAll->hide();
    ui->lblCount->hide();
    connect(ui->ButtonPanel1, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(btnCloseAll, &QPushButton::clicked, this, [] {
        for (TfrmDLGWarning* a : OpenAlerts())
            a->close();
    });
}

TfrmDLGWarning::~TfrmDLGWarning() {
    forget(this);
}

void TfrmDLGWarning::setTexts(const QString& Title, const QString& Message) {
    FTitle = Title;
    FMessage = Message;
    setWindowTitle(platform::shownText(Title, kMaxCaptionChars));

    // The message in italics where the italic face has its letters; a
    // script the face lacks (Arabic, CJK, which know no italics anyway)
    // stands upright, in whichever font has them, never as empty boxes.
    QFont message = ui->lblMessage->font();
    message.setItalic(true);
    const QFontMetrics italic(message);
    const QList<uint> letters = Message.toUcs4();
    message.setItalic(std::all_of(letters.cbegin(), letters.cend(), [&italic](uint c) {
        return QChar::isSpace(c) || italic.inFontUcs4(c);
    }));
    ui->lblMessage->setFont(message);

    const QStringList titleLines =
        BreakLines(Title, ui->stTitle->font(), kTextWidth, kMaxTitleLines);
    ui->stTitle->setText(titleLines.join(QLatin1Char('\n')));
    const int titleHeight = std::max(kTitleHeight, heightOfLines(*ui->stTitle));

    // The message gets what the screen leaves; beyond that its last line
    // ends in "…".
    const int room = roomOnScreen() - kBelowTexts - titleHeight;
    const int lineSpacing = QFontMetrics(ui->lblMessage->font()).lineSpacing();
    int maxLines = std::max(1, room / std::max(1, lineSpacing));
    int messageHeight = 0;
    for (;;) {
        const QStringList lines = BreakLines(Message, ui->lblMessage->font(), kTextWidth, maxLines);
        ui->lblMessage->setText(lines.join(QLatin1Char('\n')));
        messageHeight = heightOfLines(*ui->lblMessage);
        if (messageHeight <= room || maxLines == 1)
            break;
        maxLines = std::max(1, maxLines - 1);
    }
    messageHeight = std::max(kMessageHeight, messageHeight);

    const int texts = std::max(kPicturePanel, titleHeight + messageHeight);
    ui->Panel1->setGeometry(0, 0, kWidth, texts);
    // Right to left (Arabic) the picture stands at the right, the texts at
    // its left, each read from the right.
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect panel(0, 0, kWidth, texts);
    ui->pnlImage->setGeometry(QStyle::visualRect(direction, panel, {0, 0, kPicturePanel, texts}));
    ui->Panel2->setGeometry(
        QStyle::visualRect(direction, panel, {kPicturePanel, 0, kTextWidth, texts}));
    ui->stTitle->setGeometry(0, 0, kTextWidth, titleHeight);
    ui->lblMessage->setGeometry(0, titleHeight, kTextWidth, texts - titleHeight);
    FTextsHeight = texts;
    placeStrip();
}

void TfrmDLGWarning::placeStrip() {
    // The count beside the buttons where it fits left of them (a language
    // with long words, several buttons), else on a line of its own above
    // them: never under a button.
    const int top = FTextsHeight + kStripGap;
    const int stripWidth = kWidth - 12;
    QLabel& count = *ui->lblCount;
    const int room = stripWidth - ui->ButtonPanel1->sizeHint().width() - 6;
    const int needed = count.fontMetrics().horizontalAdvance(count.text());
    int below = kBelowTexts;
    const int line = count.fontMetrics().height() + 4;
    const bool beside = count.text().isEmpty() || needed <= room;
    if (!beside)
        below += line;
    // The count on the side the reading starts from: left, or right in a
    // language written right to left.
    const QRect window(0, 0, kWidth, FTextsHeight + below);
    const Qt::LayoutDirection direction = layoutDirection();
    if (beside) {
        count.setGeometry(
            QStyle::visualRect(direction, window, {6, top, std::max(0, room), kStripHeight}));
        ui->ButtonPanel1->setGeometry(6, top, stripWidth, kStripHeight);
    } else {
        count.setGeometry(QStyle::visualRect(direction, window, {6, top, stripWidth, line}));
        ui->ButtonPanel1->setGeometry(6, top + line, stripWidth, kStripHeight);
    }
    count.setAlignment(Qt::AlignVCenter | Qt::AlignLeading);
    setFixedSize(kWidth, FTextsHeight + below);
}

void TfrmDLGWarning::setChoices(const platform::AlertChoices& choices) {
    FTag = choices.tag;
    FAnswered = choices.answered;
    for (const platform::AlertButton& b : choices.buttons) {
        QPushButton* button = ui->ButtonPanel1->addButton(b.label, QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("btnChoice_") + b.key);
        button->setAutoDefault(false);
        FChoiceButtons << qMakePair(b.key, button);
        const QString key = b.key;
        connect(button, &QPushButton::clicked, this, [this, key] {
            // The window closes first, as its Close would, then the choice
            // is told.
            const auto answered = std::exchange(FAnswered, {});
            close();
            if (answered)
                answered(key);
        });
    }
    placeStrip();
}

QPushButton* TfrmDLGWarning::choiceButton(const QString& key) const {
    for (const auto& [k, button] : FChoiceButtons)
        if (k == key)
            return button;
    return nullptr;
}

void TfrmDLGWarning::closeUnanswered() {
    FAnswered = {};
    close();
}

void TfrmDLGWarning::FormShow(QObject* Sender) {
    Q_UNUSED(Sender);
    raise();
}

void TfrmDLGWarning::FormClose(QObject* Sender, TCloseAction& CloseAction) {
    Q_UNUSED(Sender);
    CloseAction = caFree;
}

void TfrmDLGWarning::showEvent(QShowEvent* event) {
    // The window's presses come here before its controls see them.
    if (QWindow* w = windowHandle(); w && !FWatchingPresses) {
        w->installEventFilter(this);
        FWatchingPresses = true;
    }
    QDialog::showEvent(event);
    FormShow(this);
}

bool TfrmDLGWarning::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress &&
        windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
        // The user reached for the alert: from now on it takes the keyboard
        // like any window, and this click gives it.
        overrideWindowFlags(windowFlags() & ~Qt::WindowDoesNotAcceptFocus);
        windowHandle()->setFlags(windowFlags());
        activateWindow();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDLGWarning::closeEvent(QCloseEvent* event) {
    TCloseAction action = caHide;
    FormClose(this, action);
    // Qt frees a window marked this way once its close has completed.
    setAttribute(Qt::WA_DeleteOnClose, action == caFree);
    // QDialog's close hides the window through reject(): let that one pass.
    FClosing = true;
    QDialog::closeEvent(event);
    FClosing = false;
    if (event->isAccepted()) {
        forget(this);
        updateAlertStack();
        // Closed by the user (Close, the close box, Escape, "Close all").
        if (const auto answered = std::exchange(FAnswered, {}))
            answered(QString());
    }
}

void TfrmDLGWarning::reject() {
    if (FClosing)
        QDialog::reject();
    else
        close();
}

void TfrmDLGWarning::setVisible(bool visible) {
    const platform::RoleAppId appId(*this);
    QDialog::setVisible(visible);
}

void ShowAlert(const QString& Title, const QString& Message) {
    ShowAlert(Title, Message, platform::AlertChoices{});
}

void CloseAlerts(const QString& tag) {
    if (tag.isEmpty())
        return;
    for (TfrmDLGWarning* a : OpenAlerts())
        if (a->tag() == tag)
            a->closeUnanswered();
}

void ShowAlert(const QString& Title, const QString& Message,
               const platform::AlertChoices& choices) {
    const QString title = platform::shownText(Title);
    const QString message = platform::shownText(Message);

    // Enough windows of this alert are open already: the newest counts it.
    TfrmDLGWarning* newestSame = nullptr;
    int same = 0;
    for (TfrmDLGWarning* a : OpenAlerts())
        if (a->FTitle == title && a->FMessage == message) {
            ++same;
            newestSame = a;
        }
    if (same >= MaxSameAlerts && newestSame) {
        ++newestSame->FRepeats;
        updateAlertStack();
        return;
    }

    // Owned by nobody but the quit hook: the window lives on after this returns.
    auto* dlg = new TfrmDLGWarning(nullptr);
    try {
        destroyAlertsAtQuit();
        dlg->setTexts(title, message);
        dlg->setChoices(choices);
        // The Close button has the focus once the user activates the window.
        if (QPushButton* close = dlg->ui->ButtonPanel1->button(QDialogButtonBox::Close))
            close->setFocus();
        registry().append(dlg);
        updateAlertStack();

        centreOnPrimaryScreen(*dlg);
        dlg->raise();
        dlg->show();
        // Now that the frame is known (where the platform tells it at once),
        // centre the whole window, frame included.
        centreOnPrimaryScreen(*dlg);
        dlg->raise();
        // Announced to a screen reader, which reads it out; the keyboard
        // stays where it was.
        QAccessibleEvent announce(dlg, QAccessible::Alert);
        QAccessible::updateAccessibility(&announce);
    } catch (...) {
        // An alert that cannot be shown is dropped without a word.
        delete dlg;
        updateAlertStack();
    }
}

QList<TfrmDLGWarning*> OpenAlerts() {
    QList<TfrmDLGWarning*> alerts;
    for (const QPointer<TfrmDLGWarning>& a : registry())
        if (a)
            alerts << a.data();
    return alerts;
}

void DestroyOpenAlerts() {
    const QList<TfrmDLGWarning*> alerts = OpenAlerts();
    for (TfrmDLGWarning* alert : alerts)
        delete alert;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<TfrmDLGWarning*>(w))
            delete alert;
}
