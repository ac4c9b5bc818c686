#include "windows/DialogPlacement.h"

#include "platform/WindowStates.h"
#include "windows/TFloatingWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

// Room kept between a dialog and a floating window.
constexpr int kGap = 8;
// What a window manager adds around a dialog (borders, the title bar),
// unknown until the dialog is mapped: Qt places the frame's corner, and the
// frame reaches this much further right and down than the dialog itself.
constexpr int kFrameWidth = 12;
constexpr int kFrameHeight = 40;

int clampInto(int v, int low, int length, int areaLength) {
    // Within the area where the length fits; at its start where it does not.
    return length >= areaLength ? low : std::clamp(v, low, low + areaLength - length);
}

class TDialogPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !event->spontaneous())
            if (auto* dlg = qobject_cast<QDialog*>(watched); dlg && dlg->isWindow())
                if (dlg->isModal())
                    place(*dlg);
        return false;
    }

private:
    static void place(QDialog& dlg) {
        QList<QRect> floating;
        for (const TFloatingWindow* w : TFloatingWindow::floatingWindows())
            if (w->isVisible())
                floating << w->frameGeometry();
        if (floating.isEmpty())
            return;
        const QRect frame(dlg.pos(), dlg.size() + QSize(kFrameWidth, kFrameHeight));
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const TDialogPlace place = PlaceClearOf(frame, floating, screen->availableGeometry(), kGap);
        if (place.clear)
            dlg.move(place.topLeft);
        else
            // Nowhere clear: at least not under them.
            platform::requestWindowStates(dlg, {platform::WindowState::Above});
    }
};

} // namespace

TDialogPlace PlaceClearOf(const QRect& dialog, const QList<QRect>& avoid, const QRect& area,
                          int gap) {
    QList<QRect> kept;
    for (const QRect& r : avoid)
        kept << r.adjusted(-gap, -gap, gap, gap);
    const auto clearAt = [&](const QPoint& p) {
        const QRect moved(p, dialog.size());
        return std::none_of(kept.begin(), kept.end(),
                            [&](const QRect& r) { return r.intersects(moved); });
    };
    if (clearAt(dialog.topLeft()))
        return {dialog.topLeft(), true};

    // Beside each window to keep clear of, on each side, or where the
    // dialog stands; and every mix of these across and down.
    QList<int> xs{dialog.x()};
    QList<int> ys{dialog.y()};
    for (const QRect& r : kept) {
        xs << r.left() - dialog.width() << r.right() + 1;
        ys << r.top() - dialog.height() << r.bottom() + 1;
    }
    TDialogPlace best{dialog.topLeft(), false};
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (int x : xs)
        for (int y : ys) {
            const QPoint p(clampInto(x, area.left(), dialog.width(), area.width()),
                           clampInto(y, area.top(), dialog.height(), area.height()));
            if (!clearAt(p))
                continue;
            const qint64 dx = p.x() - dialog.x();
            const qint64 dy = p.y() - dialog.y();
            const qint64 distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {p, true};
            }
        }
    return best;
}

void WatchDialogPlacement() {
    static QPointer<QObject> placer;
    if (placer || !qApp)
        return;
    // Owned by the application, so it goes with it.
    placer = new TDialogPlacer(qApp);
    qApp->installEventFilter(placer);
}
