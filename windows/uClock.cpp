#include "windows/uClock.h"

#include "settings/uSettingsFile.h"
#include "windows/uClockText.h"

#include "ui_uClock.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

TfrmClock* frmClock = nullptr;

namespace uClock {
bool bDragging = false;
int32_t iDragX = 0;
int32_t iDragY = 0;
} // namespace uClock

namespace {

// The digits' design height in pixels, and the room kept free at each side
// of the time and of the date line.
constexpr int kClockPixelSize = 37;
constexpr int kClockSideMargin = 3;
// The date line's character height in pixels, and the smallest it shrinks
// to when a long date would not fit the width.
constexpr int kStampPixelSize = 15;
constexpr int kSmallestStampPixelSize = 7;

TDragState drag() {
    return {uClock::bDragging, uClock::iDragX, uClock::iDragY};
}

// The date line's height: the font's, or more where letters of a stand-in
// font reach further up or down.
int stampHeight(const QString& text, const QFont& font) {
    return std::max(QFontMetrics(font).height(),
                    static_cast<int>(std::ceil(LineSize(text, font).height())));
}

// Times of every hour as the locale shows them: among them the widest.
QStringList sampleTimes(const QLocale& locale) {
    const QDate day(2026, 1, 1);
    QStringList texts;
    for (int hour = 0; hour < 24; ++hour)
        for (const QTime& t : {QTime(hour, 0, 0), QTime(hour, 58, 58), QTime(hour, 59, 59)})
            texts << ClockTimeText(QDateTime(day, t), locale);
    texts.removeDuplicates();
    return texts;
}

} // namespace

TfrmClock::TfrmClock(QWidget* AOwner, platform::Desktop& desktop, const TImageList& images)
    : TFloatingWindow(AOwner, desktop, cfg::sClock, "actApplicationToggleClock"),
      ui(std::make_unique<Ui::TfrmClock>()) {
    ui->setupUi(this);
    setFixedSize(189, 74);

    QFont stamp(QStringLiteral("Times New Roman"));
    stamp.setStyleHint(QFont::Serif);
    stamp.setPixelSize(kStampPixelSize);
    ui->lblStamp->setFont(stamp);
    followReadingDirection(ui->ToolBar1);

    // Sized once, with the date line in place, so that the longest time of
    // the locale fits and the digits never jump as the time changes.
    ui->lblClock->setFont(digitsFont(kClockPixelSize));
    ui->lblClock->setSideMargin(kClockSideMargin);
    layoutLabels(stampHeight(QString(), stamp));
    ui->lblClock->setDigitsPixelSize(
        ui->lblClock->fittingPixelSize(sampleTimes(QLocale()), kClockPixelSize));

    watchTimeDisplay(ui->lblClock);
    // The tray menu opens on a right click on the tool bar and the time; the
    // date line has none.
    offerMenu({ui->ToolBar1, ui->lblClock});
    bindToolButtons(images);
    layoutLabels(1);
}

TfrmClock::~TfrmClock() {
    if (frmClock == this)
        frmClock = nullptr;
    uClock::bDragging = false;
}

void TfrmClock::layoutLabels(int stampHeight) {
    const int top = ui->ToolBar1->height();
    ui->lblStamp->setGeometry(0, top, width(), stampHeight);
    ui->lblClock->setGeometry(0, top + stampHeight, width(), height() - top - stampHeight);
}

// The design height when the date fits the width, else the largest height
// at which it does; the date line takes the height of its text.
void TfrmClock::fitStamp() {
    const QString text = ui->lblStamp->text();
    QFont font = ui->lblStamp->font();
    const qreal room = width() - 2 * kClockSideMargin;
    int size = kStampPixelSize;
    font.setPixelSize(size);
    while (size > kSmallestStampPixelSize && LineSize(text, font).width() > room)
        font.setPixelSize(--size);
    ui->lblStamp->setFont(font);
    layoutLabels(text.isEmpty() ? 1 : stampHeight(text, font));
}

void TfrmClock::setClockTexts(const QString& stamp, const QString& time) {
    if (ui->lblStamp->text() != stamp) {
        ui->lblStamp->setText(stamp);
        fitStamp();
    }
    if (ui->lblClock->text() != time)
        ui->lblClock->setText(time);
}

QString TfrmClock::stampText() const {
    return ui->lblStamp->text();
}

QString TfrmClock::timeText() const {
    return ui->lblClock->text();
}

void TfrmClock::lblClockMouseDown(QObject* Sender, Qt::MouseButton Button,
                                  Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    dragPress(drag(), Button, X, Y);
}

void TfrmClock::lblClockMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    dragMove(drag(), X, Y);
}

void TfrmClock::lblClockMouseUp(QObject* Sender, Qt::MouseButton Button,
                                Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    // The drag ends with the release even when the place cannot be written:
    // the window must not go on following a pointer with no button held.
    const auto endDrag = qScopeGuard([] { uClock::bDragging = false; });
    writePositionFile();
}

void TfrmClock::lblClockEndDrag(QObject* Sender, QObject* Target, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Target);
    Q_UNUSED(X);
    Q_UNUSED(Y);
}

void TfrmClock::FormClose(QObject* Sender, TCloseAction& CloseAction) {
    Q_UNUSED(Sender);
    closeToPositionFile(CloseAction);
}

void TfrmClock::timeDisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                     int Y) {
    lblClockMouseDown(ui->lblClock, button, mods, X, Y);
}
void TfrmClock::timeDisplayMouseMove(Qt::KeyboardModifiers mods, int X, int Y) {
    lblClockMouseMove(ui->lblClock, mods, X, Y);
}
void TfrmClock::timeDisplayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                   int Y) {
    lblClockMouseUp(ui->lblClock, button, mods, X, Y);
}
void TfrmClock::formClose(TCloseAction& action) {
    FormClose(this, action);
}
