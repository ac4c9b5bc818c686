#include "app/KestrineDesktop.h"

#include "alerts/uMessage.h"
#include "app/TApplication.h"

void KestrineDesktop::showAlert(const QString& title, const QString& message) {
    ShowAlert(title, message);
}

void KestrineDesktop::reportError(const QString& text) {
    TApplication::showException(text);
}
