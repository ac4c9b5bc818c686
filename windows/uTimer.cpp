#include "windows/uTimer.h"

#include "settings/uSettingsFile.h"

#include "ui_uTimer.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

TfrmTimer* frmTimer = nullptr;

namespace uTimer {
bool bDragging = false;
int32_t iDragX = 0;
int32_t iDragY = 0;
} // namespace uTimer

namespace {

// The digits' design height in pixels.
constexpr int kTimerPixelSize = 37;
// Room kept free at each side of the label.
constexpr int kTimerSideMargin = 3;
// The window as designed, without other timers' lines.
constexpr int kDesignedWidth = 152;
constexpr int kDesignedHeight = 74;

TDragState drag() {
    return {uTimer::bDragging, uTimer::iDragX, uTimer::iDragY};
}

} // namespace

TfrmTimer::TfrmTimer(QWidget* AOwner, platform::Desktop& desktop, const TImageList& images)
    : TFloatingWindow(AOwner, desktop, cfg::sTimer, "actApplicationTimerWindowToggle"),
      ui(std::make_unique<Ui::TfrmTimer>()) {
    ui->setupUi(this);
    setFixedSize(kDesignedWidth, kDesignedHeight);

    ui->lblTimer->setFont(digitsFont(kTimerPixelSize));
    ui->lblTimer->setSideMargin(kTimerSideMargin);
    followReadingDirection(ui->ToolBar1);
    fitTimerFont();
    watchTimeDisplay(ui->lblTimer);

    // The tray menu opens on a right click anywhere in the window.
    offerMenu({this, ui->ToolBar1, ui->lblTimer});
    bindToolButtons(images);
}

TfrmTimer::~TfrmTimer() {
    if (frmTimer == this)
        frmTimer = nullptr;
    uTimer::bDragging = false;
}

void TfrmTimer::setTimerText(const QString& text) {
    ui->lblTimer->setText(text);
    fitTimerFont();
}

QString TfrmTimer::timerText() const {
    return ui->lblTimer->text();
}

void TfrmTimer::setOtherTimers(const QStringList& lines) {
    if (lines == FOtherTimers)
        return;
    FOtherTimers = lines;
    if (!FOthers) {
        FOthers = new QLabel(this);
        FOthers->setObjectName(QStringLiteral("lblOtherTimers"));
        FOthers->setTextFormat(Qt::PlainText);
        FOthers->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FOthers->setContentsMargins(kTimerSideMargin + 1, 0, kTimerSideMargin + 1, 2);
        offerMenu({FOthers});
    }
    // A long name gives way to the time left, which always shows.
    const QFontMetrics metrics = FOthers->fontMetrics();
    const int room = kDesignedWidth - 2 * (kTimerSideMargin + 1);
    QStringList shown;
    for (const QString& line : lines) {
        const qsizetype gap = line.lastIndexOf(QStringLiteral("  "));
        const QString time = gap < 0 ? QString() : line.mid(gap);
        const QString name = gap < 0 ? line : line.left(gap);
        shown << metrics.elidedText(name, Qt::ElideRight,
                                    std::max(0, room - metrics.horizontalAdvance(time))) +
                     time;
    }
    FOthers->setText(shown.join(QLatin1Char('\n')));
    FOthers->setAccessibleName(tr("Other timers"));
    // As designed without them; one line each below the digits with them.
    const int extra = lines.isEmpty() ? 0 : lines.size() * FOthers->fontMetrics().lineSpacing() + 2;
    FOthers->setGeometry(0, kDesignedHeight, kDesignedWidth, extra);
    FOthers->setVisible(!lines.isEmpty());
    setFixedSize(kDesignedWidth, kDesignedHeight + extra);
}

// The design height when the text fits the label, else the largest height
// at which it does.
void TfrmTimer::fitTimerFont() {
    ui->lblTimer->setDigitsPixelSize(
        ui->lblTimer->fittingPixelSize({ui->lblTimer->text()}, kTimerPixelSize));
}

void TfrmTimer::lblTimerMouseDown(QObject* Sender, Qt::MouseButton Button,
                                  Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    dragPress(drag(), Button, X, Y);
}

void TfrmTimer::lblTimerMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    dragMove(drag(), X, Y);
}

void TfrmTimer::lblTimerMouseUp(QObject* Sender, Qt::MouseButton Button,
                                Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    // Nothing is stored at the end of a drag.
    uTimer::bDragging = false;
}

void TfrmTimer::FormClose(QObject* Sender, TCloseAction& CloseAction) {
    Q_UNUSED(Sender);
    closeToPositionFile(CloseAction);
}

void TfrmTimer::timeDisplayMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                     int Y) {
    lblTimerMouseDown(ui->lblTimer, button, mods, X, Y);
}
void TfrmTimer::timeDisplayMouseMove(Qt::KeyboardModifiers mods, int X, int Y) {
    lblTimerMouseMove(ui->lblTimer, mods, X, Y);
}
void TfrmTimer::timeDisplayMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers mods, int X,
                                   int Y) {
    lblTimerMouseUp(ui->lblTimer, button, mods, X, Y);
}
void TfrmTimer::formClose(TCloseAction& action) {
    FormClose(this, action);
}
