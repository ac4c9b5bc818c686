#include "windows/uTimer.h"

#include "settings/uSettingsFile.h"

#include "ui_uTimer.h"

#include <QFontMetrics>
#include <QLabel>

TfrmTimer* frmTimer = nullptr;

namespace uTimer {
bool bDragging = false;
int32_t iDragX = 0;
int32_t iDragY = 0;
} // namespace uTimer

namespace {

// The digits' design height in pixels, and the smallest the fitting may go.
constexpr int kTimerPixelSize = 37;
constexpr int kSmallestPixelSize = 6;
// Room kept free at each side of the label.
constexpr int kTimerSideMargin = 3;

TDragState drag() {
    return {uTimer::bDragging, uTimer::iDragX, uTimer::iDragY};
}

} // namespace

TfrmTimer::TfrmTimer(QWidget* AOwner, platform::Desktop& desktop, const TImageList& images)
    : TFloatingWindow(AOwner, desktop, cfg::sTimer, "actApplicationTimerWindowToggle"),
      ui(std::make_unique<Ui::TfrmTimer>()) {
    ui->setupUi(this);
    setFixedSize(152, 74);

    ui->lblTimer->setTextFormat(Qt::PlainText);
    ui->lblTimer->setFont(digitsFont(kTimerPixelSize));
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

// The design height when the text fits the label's width, else the largest
// height at which it does.
void TfrmTimer::fitTimerFont() {
    const QString text = ui->lblTimer->text();
    const int room = ui->lblTimer->contentsRect().width() - 2 * kTimerSideMargin;
    QFont font = ui->lblTimer->font();
    int size = kTimerPixelSize;
    font.setPixelSize(size);
    while (size > kSmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(--size);
    ui->lblTimer->setFont(font);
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
