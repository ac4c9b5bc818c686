#pragma once
// The desktop Kestrine runs on: Qt's, with Kestrine's own alert window and
// the application's default error report.

#include "platform/QtDesktop.h"

class KestrineDesktop : public platform::QtDesktop {
public:
    KestrineDesktop();
    void showAlert(const QString& title, const QString& message) override;
    void showAlert(const QString& title, const QString& message,
                   const platform::AlertChoices& choices) override;
    void closeAlerts(const QString& tag) override;
    void reportError(const QString& text) override;
};
