#include "app/KestrineDesktop.h"

#include "alerts/uMessage.h"
#include "app/TApplication.h"
#include "platform/RaiseWhenShown.h"
#include "platform/SharedStandardIcons.h"

#include <QGuiApplication>
#include <QIcon>

KestrineDesktop::KestrineDesktop() {
    // Every alert window and every balloon asks the style for the same few
    // pictures: made once, not loaded and drawn again each time.
    platform::shareStandardIcons();
    // Each new window (an alert, a balloon) hands the application's icon to
    // the X server at every size the icon has; a scalable icon has none, and
    // is then drawn at four sizes up to 128 pixels for each window. Drawn
    // once at the sizes window lists use, it costs a fraction of that.
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull() && icon.availableSizes().isEmpty()) {
        QIcon drawn;
        for (const int size : {16, 24, 32, 48, 64})
            drawn.addPixmap(icon.pixmap(QSize(size, size)));
        QGuiApplication::setWindowIcon(drawn);
    }
}

void KestrineDesktop::showAlert(const QString& title, const QString& message) {
    showAlert(title, message, platform::AlertChoices{});
}

void KestrineDesktop::closeAlerts(const QString& tag) {
    CloseAlerts(tag);
}

void KestrineDesktop::showAlert(const QString& title, const QString& message,
                                const platform::AlertChoices& choices) {
    const QList<TfrmDLGWarning*> before = OpenAlerts();
    ShowAlert(title, message, choices);
    // Above Kestrine's own dialogs too, where the window manager puts a
    // window that takes no keyboard below the one that has it.
    const QList<TfrmDLGWarning*> after = OpenAlerts();
    if (!after.isEmpty() && !before.contains(after.last()))
        platform::raiseWhenShown(*after.last());
}

void KestrineDesktop::reportError(const QString& text) {
    TApplication::showException(text);
}
