#include "platform/RaiseWhenShown.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Waits for the first exposure of the window, raises it and goes.
class RaiseOnExpose : public QObject {
public:
    RaiseOnExpose(QWidget& widget, QWindow& window) : QObject(&window), FWidget(&widget) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isExposed())
            return false;
        window->removeEventFilter(this);
        // After the expose has been handled: the window manager has mapped
        // the window by now.
        QTimer::singleShot(0, FWidget, [widget = FWidget] {
            if (widget && widget->isVisible())
                widget->raise();
        });
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> FWidget;
};

} // namespace

void raiseWhenShown(QWidget& window) {
    window.winId();
    QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    if (handle->isExposed()) {
        window.raise();
        return;
    }
    new RaiseOnExpose(window, *handle);
}

} // namespace platform
