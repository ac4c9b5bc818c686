#include "windows/TFloatingWindow.h"

#include "platform/Desktop.h"
#include "platform/WindowStates.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "windows/DialogPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Qt cannot hold a window corner much beyond its widget size limit: a stored
// or dragged position past it would overflow its geometry arithmetic. Anything
// inside is applied as it stands, on screen or not.
constexpr int64_t kFarthestPosition = QWIDGETSIZE_MAX;

// Room left between a window and the other one it was moved below.
constexpr int kStackGap = 4;

int toWindowCoordinate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -kFarthestPosition, kFarthestPosition));
}

QList<TFloatingWindow*>& registry() {
    static QList<TFloatingWindow*> windows;
    return windows;
}

// Whether the settings hold an integer under the key (ReadInteger answers
// its default otherwise, whichever default it is given).
bool stored(TBigIniFile& ini, const char* section, const char* key) {
    return ini.ReadInteger(section, key, 0) == ini.ReadInteger(section, key, 1);
}

} // namespace

TFloatingWindow::TFloatingWindow(QWidget* AOwner, platform::Desktop& desktop, const char* section,
                                 const char* toggleAction)
    : QWidget(nullptr), FDesktop(desktop), FOwner(AOwner), FSection(section),
      FToggleAction(toggleAction) {
    // Taking no focus, the window never takes the keyboard when it is shown
    // either. (Asking to be shown without activation on top of that would
    // make KWin flag it as demanding attention.)
    setWindowFlags(floatingWindowFlags());
    // What window rules tell the two apart by, in every language (X11's
    // WM_WINDOW_ROLE: sway's window_role): "timer" or "clock". Their titles
    // are translated.
    setWindowRole(QString::fromLatin1(section).toLower());
    registry() << this;
    // Kestrine's dialogs open clear of the floating windows.
    WatchDialogPlacement();
}

TFloatingWindow::~TFloatingWindow() {
    registry().removeAll(this);
}

Qt::WindowFlags TFloatingWindow::floatingWindowFlags() {
    // A window of its own with no parent (a Qt::Tool window would be made
    // transient for the hidden controller), borderless, above the others,
    // and never given the keyboard.
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
           Qt::WindowDoesNotAcceptFocus;
}

QList<TFloatingWindow*> TFloatingWindow::floatingWindows() {
    return registry();
}

QFont TFloatingWindow::digitsFont(int pixelSize) {
    const QStringList families = QFontDatabase::families();
    QFont font;
    if (families.contains(QStringLiteral("Pocket Calculator"))) {
        font = QFont(QStringLiteral("Pocket Calculator"));
    } else if (families.contains(QStringLiteral("DSEG7 Classic"))) {
        // The regular weight draws thin, outlined-looking segments at this
        // size; the bold one is filled and reads like text.
        font = QFont(QStringLiteral("DSEG7 Classic"));
        font.setBold(true);
    } else {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font.setFixedPitch(true);
    font.setStyleHint(QFont::Monospace, QFont::PreferAntialias);
    font.setPixelSize(pixelSize);
    return font;
}

QAction* TFloatingWindow::ownerAction(const QString& name) const {
    return FOwner ? FOwner->findChild<QAction*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

void TFloatingWindow::bindToolButtons(const TImageList& images) {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const QString name = button->property("action").toString();
        if (name.isEmpty())
            continue;
        QAction* action = ownerAction(name);
        if (!action) {
            button->setEnabled(false);
            continue;
        }
        // The action carries its picture's index; its own icon is the 22-pixel one.
        bool indexed = false;
        const int image = action->property("imageIndex").toInt(&indexed);
        const QIcon icon = indexed ? images.icon(image) : QIcon();
        button->setIcon(icon.isNull() ? action->icon() : icon);
        button->setIconSize(QSize(images.size(), images.size()));
        // A button that shows only a picture is named after its action, for
        // the tooltip and for assistive technology.
        auto sync = [button, action] {
            button->setEnabled(action->isEnabled());
            const QString name = action->iconText();
            button->setToolTip(name);
            button->setAccessibleName(name);
        };
        sync();
        connect(action, &QAction::changed, button, sync);
        connect(button, &QToolButton::clicked, action, [action] { action->trigger(); });
        // The controller never shows itself, so its actions' shortcuts (Ctrl+F1
        // for the about box) live on the windows that offer them.
        addAction(action);
    }
}

void TFloatingWindow::offerMenu(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this] {
            runGuarded([this] {
                if (auto* menu =
                        FOwner ? FOwner->findChild<QMenu*>(QStringLiteral("popMain")) : nullptr)
                    menu->popup(QCursor::pos());
            });
        });
    }
}

void TFloatingWindow::followReadingDirection(QWidget* toolBar) {
    const Qt::LayoutDirection direction = QLocale().textDirection();
    setLayoutDirection(direction);
    if (direction != Qt::RightToLeft)
        return;
    // The form places its buttons from the left edge; Qt mirrors layouts,
    // not places, so the mirror image is made here.
    for (QWidget* w : toolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->move(toolBar->width() - w->x() - w->width(), w->y());
}

void TFloatingWindow::watchTimeDisplay(QLabel* label) {
    FTimeDisplay = label;
    label->installEventFilter(this);
    // The digits keep the contrast of text whether the window is active or
    // not (other windows, alerts among them, take the activation).
    QPalette palette = label->palette();
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    for (auto group : {QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, text);
    label->setPalette(palette);
}

// The settings keep what the screen shows, device pixels; Qt places windows
// in logical pixels, which differ on a scaled screen.
int TFloatingWindow::toDevice(int logical) const {
    return static_cast<int>(std::clamp<int64_t>(std::llround(logical * FDesktop.screenScale()),
                                                std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
int64_t TFloatingWindow::toLogical(int64_t device) const {
    const qreal scale = FDesktop.screenScale();
    return scale > 0 ? std::llround(static_cast<double>(device) / scale) : device;
}

int TFloatingWindow::windowLeft() const {
    return toDevice(geometry().x());
}
int TFloatingWindow::windowTop() const {
    return toDevice(geometry().y());
}
void TFloatingWindow::setWindowLeft(int left) {
    moveTo(toLogical(left), geometry().y());
}
void TFloatingWindow::setWindowTop(int top) {
    moveTo(geometry().x(), toLogical(top));
}
void TFloatingWindow::moveTo(int64_t left, int64_t top) {
    move(toWindowCoordinate(left), toWindowCoordinate(top));
}

void TFloatingWindow::setVisible(bool visible) {
    const platform::RoleAppId appId(*this);
    QWidget::setVisible(visible);
}

void TFloatingWindow::showOnTop() {
    show();
    raise();
}

void TFloatingWindow::showEvent(QShowEvent* event) {
    // Asked for at every show: a window manager forgets the states of a
    // window it has unmapped. A utility window, which no window manager
    // hides while Kestrine is inactive and tiling ones float.
    if (!event->spontaneous()) {
        platform::requestUtilityWindowType(*this);
        platform::requestWindowStates(
            *this, {platform::WindowState::SkipTaskbar, platform::WindowState::SkipPager});
    }
    QWidget::showEvent(event);
}

void TFloatingWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden by Kestrine (not minimised by the window manager), the window
    // leaves the window system; shown again, it comes as a new window.
    // Window managers apply their rules for a window when it is new, and
    // sway only then: its rules (float, stay put, stay sticky) keep
    // holding after the window was hidden through the menu. Once the hide
    // has run its course, not in the middle of it.
    if (event->spontaneous())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isHidden() && testAttribute(Qt::WA_WState_Created))
                destroy();
        },
        Qt::QueuedConnection);
}

void TFloatingWindow::placeFrom(TBigIniFile& ini) {
    const QSize screen = FDesktop.primaryScreenSize();
    const int top = ini.ReadInteger(FSection, cfg::kTop, screen.height() / 2);
    setWindowTop(top);
    const int left = ini.ReadInteger(FSection, cfg::kLeft, screen.width() / 2);
    setWindowLeft(left);
    // A place is applied as stored, on screen or partly off it; but a window
    // wholly off every screen (a screen unplugged, a hand-edited file) could
    // never be brought back, so it comes where a first start puts it.
    if (onSomeScreen()) {
        if (!stored(ini, FSection, cfg::kTop) && !stored(ini, FSection, cfg::kLeft))
            keepClearOfTheOtherWindow();
        return;
    }
    if (!FToldOffScreen) {
        const QString told =
            std::string_view(FSection) == cfg::sClock
                ? tr("the clock window's place (%1, %2) is off every screen; it is shown at "
                     "the middle of the primary screen instead")
                : tr("the timer window's place (%1, %2) is off every screen; it is shown at "
                     "the middle of the primary screen instead");
        std::fprintf(stderr, "kestrine: %s\n", qPrintable(told.arg(left).arg(top)));
        FToldOffScreen = true;
    }
    setWindowTop(screen.height() / 2);
    setWindowLeft(screen.width() / 2);
    keepClearOfTheOtherWindow();
}

void TFloatingWindow::keepClearOfTheOtherWindow() {
    const QRect mine(windowLeft(), windowTop(), toDevice(width()), toDevice(height()));
    for (const TFloatingWindow* other : registry()) {
        if (other == this || !other->isVisible())
            continue;
        const QRect theirs(other->windowLeft(), other->windowTop(), toDevice(other->width()),
                           toDevice(other->height()));
        if (!theirs.intersects(mine))
            continue;
        const int gap = toDevice(kStackGap);
        const int below = theirs.bottom() + 1 + gap;
        const int above = theirs.top() - gap - mine.height();
        const bool belowFits = below + mine.height() <= FDesktop.primaryScreenSize().height();
        setWindowTop(belowFits || above < 0 ? below : above);
        return;
    }
}

bool TFloatingWindow::onSomeScreen() const {
    const QRect window(windowLeft(), windowTop(), toDevice(width()), toDevice(height()));
    for (const QRect& screen : FDesktop.screenGeometries())
        if (screen.intersects(window))
            return true;
    return false;
}

void TFloatingWindow::writePlace(TBigIniFile& ini, TOrder order) const {
    if (order == TOrder::TopThenLeft) {
        ini.WriteInteger(FSection, cfg::kTop, windowTop());
        ini.WriteInteger(FSection, cfg::kLeft, windowLeft());
    } else {
        ini.WriteInteger(FSection, cfg::kLeft, windowLeft());
        ini.WriteInteger(FSection, cfg::kTop, windowTop());
    }
}

void TFloatingWindow::writePositionFile() const {
    // Beside the settings file; nothing in Kestrine reads it.
    const std::string path =
        AddBackslash(FDesktop.shellFolder(QStringLiteral("AppData")).toStdString()) + cfg::kFolder +
        cfg::kPositionFileName;
    TBigIniFile ini(path);
    writePlace(ini, TOrder::TopThenLeft);
    ini.UpdateFile();
}

void TFloatingWindow::closeToPositionFile(TCloseAction& CloseAction) {
    CloseAction = caHide;
    // A failed save is reported, but the window still closes: the user asked
    // for it, and the file is only a record.
    std::exception_ptr failure;
    try {
        writePositionFile();
    } catch (...) {
        failure = std::current_exception();
    }
    if (QAction* toggle = ownerAction(QString::fromLatin1(FToggleAction)))
        toggle->setChecked(false);
    if (failure)
        std::rethrow_exception(failure);
}

void TFloatingWindow::dragPress(TDragState drag, Qt::MouseButton button, int X, int Y) {
    // Only the left button drags, whatever keys are held; the right one
    // brings the menu up elsewhere.
    if (button != Qt::LeftButton)
        return;
    drag.bDragging = true;
    drag.iDragX = X;
    drag.iDragY = Y;
}

void TFloatingWindow::dragMove(TDragState drag, int X, int Y) {
    if (!drag.bDragging)
        return;
    // X and Y are relative to the time display, which moves with the window,
    // so the point pressed stays under the pointer. Kestrine moves the window
    // itself, which works under any window manager and under none.
    moveTo(int64_t{geometry().x()} + X - drag.iDragX, int64_t{geometry().y()} + Y - drag.iDragY);
}

bool TFloatingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FTimeDisplay || !FTimeDisplay)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click is a press too.
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { timeDisplayMouseDown(e->button(), e->modifiers(), p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { timeDisplayMouseMove(e->modifiers(), p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = e->position().toPoint();
        runGuarded([&] { timeDisplayMouseUp(e->button(), e->modifiers(), p.x(), p.y()); });
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TFloatingWindow::closeEvent(QCloseEvent* event) {
    // The window is never destroyed by a close: only hidden.
    TCloseAction action = caHide;
    runGuarded([&] { formClose(action); });
    event->ignore();
    if (action != caNone)
        hide();
}
