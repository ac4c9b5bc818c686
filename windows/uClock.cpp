#include "windows/uClock.h"

#include "settings/uSettingsFile.h"
#include "windows/uClockText.h"

#include "ui_uClock.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScopeGuard>

#include <algorithm>

TfrmClock* frmClock = nullptr;

namespace uClock {
bool bDragging = false;
int32_t iDragX = 0;
int32_t iDragY = 0;
} // namespace uClock

namespace {

// The digits' design height in pixels, the smallest the fitting may go, and
// the room kept free at each side of the time.
constexpr int kClockPixelSize = 37;
constexpr int kSmallestPixelSize = 6;
constexpr int kClockSideMargin = 3;
// The date line's character height in pixels.
constexpr int kStampPixelSize = 15;

TDragState drag() {
    return {uClock::bDragging, uClock::iDragX, uClock::iDragY};
}

// The widest time the locale can show, in this font.
int widestTime(const QFont& font, const QLocale& locale) {
    const QFontMetrics metrics(font);
    const QDate day(2026, 1, 1);
    int widest = 0;
    for (int hour = 0; hour < 24; ++hour)
        for (const QTime& t : {QTime(hour, 0, 0), QTime(hour, 58, 58), QTime(hour, 59, 59)})
            widest = std::max(widest,
                              metrics.horizontalAdvance(ClockTimeText(QDateTime(day, t), locale)));
    return widest;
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

    // Sized once, so that the longest time of the locale fits the width and
    // the digits never jump as the time changes.
    const int room = width() - 2 * kClockSideMargin;
    QFont digits = digitsFont(kClockPixelSize);
    int size = kClockPixelSize;
    while (size > kSmallestPixelSize && widestTime(digits, QLocale()) > room)
        digits.setPixelSize(--size);
    ui->lblClock->setFont(digits);

    watchTimeDisplay(ui->lblClock);
    // The tray menu opens on a right click on the tool bar and the time; the
    // date line has none.
    offerMenu({ui->ToolBar1, ui->lblClock});
    bindToolButtons(images);
    layoutLabels();
}

TfrmClock::~TfrmClock() {
    if (frmClock == this)
        frmClock = nullptr;
    uClock::bDragging = false;
}

void TfrmClock::layoutLabels() {
    const int top = ui->ToolBar1->height();
    const int stampHeight =
        ui->lblStamp->text().isEmpty() ? 1 : QFontMetrics(ui->lblStamp->font()).height();
    ui->lblStamp->setGeometry(0, top, width(), stampHeight);
    ui->lblClock->setGeometry(0, top + stampHeight, width(), height() - top - stampHeight);
}

void TfrmClock::setClockTexts(const QString& stamp, const QString& time) {
    if (ui->lblStamp->text() != stamp) {
        const bool wasEmpty = ui->lblStamp->text().isEmpty();
        ui->lblStamp->setText(stamp);
        if (wasEmpty != stamp.isEmpty())
            layoutLabels();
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
