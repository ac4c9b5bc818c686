#include "app/KestrineDesktop.h"

#include "alerts/uMessage.h"
#include "app/TApplication.h"
#include "platform/SharedStandardIcons.h"

KestrineDesktop::KestrineDesktop() {
    // Every alert window and every balloon asks the style for the same few
    // pictures: made once, not loaded and drawn again each time.
    platform::shareStandardIcons();
}

void KestrineDesktop::showAlert(const QString& title, const QString& message) {
    ShowAlert(title, message);
}

void KestrineDesktop::reportError(const QString& text) {
    TApplication::showException(text);
}
