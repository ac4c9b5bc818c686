#include "windows/uTimer.h"

#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"

#include "ui_uTimer.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>

TfrmTimer* frmTimer = nullptr;

bool bDragging = false;
int32_t iDragX = 0;
int32_t iDragY = 0;

namespace {

// The digits' design height in pixels, and the smallest the fitting may go.
constexpr int kTimerPixelSize = 37;
constexpr int kSmallestPixelSize = 6;
// Room kept free at each side of the label.
constexpr int kTimerSideMargin = 3;
// Qt cannot hold a window corner much beyond its widget size limit: a stored
// or dragged position past it would overflow its geometry arithmetic. Anything
// inside is applied as it stands, on screen or not.
constexpr int64_t kFarthestPosition = QWIDGETSIZE_MAX;

int toWindowCoordinate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -kFarthestPosition, kFarthestPosition));
}

// Runs a handler so that nothing it throws reaches Qt's event loop.
void runGuarded(const std::function<void()>& handler) {
    if (frmMain) {
        frmMain->guarded(handler);
        return;
    }
    try {
        handler();
    } catch (...) {
    }
}

// The calculator face when the desktop has it, else the seven-segment face of
// fonts-dseg, else the desktop's fixed-pitch face.
QFont timerFont() {
    const QStringList families = QFontDatabase::families();
    QFont font;
    if (families.contains(QStringLiteral("Pocket Calculator")))
        font = QFont(QStringLiteral("Pocket Calculator"));
    else if (families.contains(QStringLiteral("DSEG7 Classic")))
        font = QFont(QStringLiteral("DSEG7 Classic"));
    else
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace, QFont::PreferAntialias);
    font.setPixelSize(kTimerPixelSize);
    return font;
}

} // namespace

TfrmTimer::TfrmTimer(TfrmMain* AOwner) : QWidget(AOwner), ui(std::make_unique<Ui::TfrmTimer>()) {
    ui->setupUi(this);
    // With a parent a plain QWidget would be a child; these flags keep it a
    // borderless top-level window that stays above every other window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(152, 74);

    ui->lblTimer->setTextFormat(Qt::PlainText);
    ui->lblTimer->setFont(timerFont());
    fitTimerFont();
    ui->lblTimer->installEventFilter(this);

    // The tray menu opens on a right click anywhere in the window.
    for (QWidget* w : std::initializer_list<QWidget*>{this, ui->ToolBar1, ui->lblTimer}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this] { popupMainMenu(); });
    }

    if (AOwner) {
        bindButton(ui->ToolButton1, AOwner->actTimerStart, AOwner);
        bindButton(ui->ToolButton3, AOwner->actTimerStop, AOwner);
        bindButton(ui->ToolButton5, AOwner->actTimerReset, AOwner);
        bindButton(ui->ToolButton9, AOwner->actEditSetTimer, AOwner);
        bindButton(ui->ToolButton7, AOwner->actApplicationSettings, AOwner);
        bindButton(ui->ToolButton10, AOwner->actHelpAbout, AOwner);
    }
}

TfrmTimer::~TfrmTimer() {
    if (frmTimer == this)
        frmTimer = nullptr;
    bDragging = false;
}

// A tool button runs its action as the tray menu's item does, and shows the
// picture of the 16-pixel image list that belongs to the action.
void TfrmTimer::bindButton(QToolButton* button, QAction* action, TfrmMain* owner) {
    if (!action) {
        button->setEnabled(false);
        return;
    }
    // The action carries its picture's index; its own icon is the 22-pixel one.
    bool indexed = false;
    const int image = action->property("imageIndex").toInt(&indexed);
    const QIcon icon = indexed ? owner->ilMain_16px.icon(image) : QIcon();
    button->setIcon(icon.isNull() ? action->icon() : icon);
    button->setIconSize(QSize(16, 16));
    auto sync = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
    };
    sync();
    connect(action, &QAction::changed, button, sync);
    connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
}

void TfrmTimer::popupMainMenu() {
    runGuarded([] {
        if (frmMain && frmMain->popMain)
            frmMain->popMain->popup(QCursor::pos());
    });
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

int TfrmTimer::windowLeft() const {
    return geometry().x();
}
int TfrmTimer::windowTop() const {
    return geometry().y();
}
void TfrmTimer::setWindowLeft(int left) {
    move(toWindowCoordinate(left), windowTop());
}
void TfrmTimer::setWindowTop(int top) {
    move(windowLeft(), toWindowCoordinate(top));
}

void TfrmTimer::lblTimerMouseDown(QObject* Sender, Qt::MouseButton Button,
                                  Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    // Only the left button drags; the right one brings the menu up elsewhere.
    if (Button == Qt::LeftButton) {
        bDragging = true;
        iDragX = X;
        iDragY = Y;
    }
}

void TfrmTimer::lblTimerMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Shift);
    if (!bDragging)
        return;
    // X and Y are relative to the label, which moves with the window, so the
    // point pressed stays under the pointer. The window is moved by Kestrine
    // itself, which works under any window manager and under none.
    const int64_t left = int64_t{windowLeft()} + X - iDragX;
    const int64_t top = int64_t{windowTop()} + Y - iDragY;
    move(toWindowCoordinate(left), toWindowCoordinate(top));
}

void TfrmTimer::lblTimerMouseUp(QObject* Sender, Qt::MouseButton Button,
                                Qt::KeyboardModifiers Shift, int X, int Y) {
    Q_UNUSED(Sender);
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    bDragging = false;
}

bool TfrmTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->lblTimer)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click is a press too.
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { lblTimerMouseDown(watched, e->button(), e->modifiers(), p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { lblTimerMouseMove(watched, e->modifiers(), p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { lblTimerMouseUp(watched, e->button(), e->modifiers(), p.x(), p.y()); });
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TfrmTimer::FormClose(QObject* Sender, TCloseAction& CloseAction) {
    Q_UNUSED(Sender);
    CloseAction = caHide;
    if (!frmMain)
        return;
    // The position file beside the settings file; nothing in Kestrine reads it.
    const std::string path =
        AddBackslash(frmMain->desktop().shellFolder(QStringLiteral("AppData")).toStdString()) +
        cfg::kFolder + cfg::kPositionFileName;
    // A failed save is reported, but the window still closes: the user asked
    // for it, and the file is only a record.
    std::exception_ptr failure;
    try {
        TBigIniFile ini(path);
        ini.WriteInteger(cfg::sTimer, cfg::kTop, windowTop());
        ini.WriteInteger(cfg::sTimer, cfg::kLeft, windowLeft());
        ini.UpdateFile();
    } catch (...) {
        failure = std::current_exception();
    }
    if (frmMain->actApplicationTimerWindowToggle)
        frmMain->actApplicationTimerWindowToggle->setChecked(false);
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmTimer::closeEvent(QCloseEvent* event) {
    // The window is never destroyed by a close: only hidden.
    TCloseAction action = caHide;
    runGuarded([&] { FormClose(this, action); });
    event->ignore();
    if (action != caNone)
        hide();
}
