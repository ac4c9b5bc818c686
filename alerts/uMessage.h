#pragma once
// The alert dialog: a small window above all others with a stopwatch, a red
// title, the message and a Close button. Each ShowAlert opens a window of its
// own; it does not block, and the window frees itself when it is closed.

#include "app/Components.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmDLGWarning;
}

class TfrmDLGWarning : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget* AOwner = nullptr);
    ~TfrmDLGWarning() override;

    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, TCloseAction& CloseAction);

    std::unique_ptr<Ui::TfrmDLGWarning> ui;

    // Escape closes the window like the Close button, so it is freed too.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FClosing = false;
};

// Opens a new alert window with Title and Message and returns at once. The
// texts come from the settings file and are shown as plain text, never as
// markup. A failure while the window is filled or shown is swallowed and the
// half-built window is freed.
void ShowAlert(const QString& Title, const QString& Message);

// Destroys every alert still open. Runs when the application is about to quit.
void DestroyOpenAlerts();
