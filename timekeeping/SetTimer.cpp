// The Set Timer dialog's handlers of the controller: the tray click and the
// "Set Timer" action both end here.

#include "app/uMain.h"
#include "timekeeping/uDLGTimer.h"

#include "ui_uDLGTimer.h"

#include <algorithm>
#include <cstdint>
#include <memory>

void TfrmMain::actEditSetTimerExecute(QObject* Sender) {
    Q_UNUSED(Sender);
    // One modal dialog at a time: the one open comes to the front instead.
    if (raiseOpenDialog())
        return;
    // A fresh dialog for each use, freed on every way out of this handler.
    auto dlg = std::make_unique<TfrmDLGTimer>(this);

    // The fields show what is left of the running period, not the period.
    const int32_t s = FTimerRemaining / 1000;
    const int32_t m = s / 60;
    const int32_t sec = s % 60;
    const int32_t h = m / 60;
    const int32_t min = m % 60;
    dlg->ui->seTimerHour->setValue(h);
    dlg->ui->seTimerMinute->setValue(min);
    dlg->ui->seTimerSecond->setValue(sec);

    if (runModal(*dlg) == QDialog::Accepted)
        setTimerPeriod(dlg->ui->seTimerHour->value(), dlg->ui->seTimerMinute->value(),
                       dlg->ui->seTimerSecond->value());
    dlg.reset();
    UpdateTimerDisplay();
}

void TfrmMain::setTimerPeriod(int hours, int minutes, int seconds) {
    // The hour bound keeps this inside 32 bits; the clamp only guards the
    // field against a future change of that bound.
    const int64_t period =
        int64_t{hours} * 3600000 + int64_t{minutes} * 60000 + int64_t{seconds} * 1000;
    setCountdownPeriod(*FCountdowns.front(),
                       static_cast<int32_t>(std::clamp<int64_t>(period, 0, INT32_MAX)));
}

void TfrmMain::sysTrayClick(QObject* Sender) {
    Q_UNUSED(Sender);
    actEditSetTimerExecute(frmMain);
    UpdateTimerDisplay();
}
