// The controller's side of the timer window: the Show/Hide action and the
// steps the window contributes to start-up and exit.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "windows/uTimer.h"

#include <QScopeGuard>

#include <exception>

namespace {

// The timer window, made on first need. Its time follows the countdown: the
// countdown says when its text changed, and the window takes it.
TfrmTimer* makeTimerWindow(TfrmMain& form) {
    auto* window = new TfrmTimer(&form, form.desktop(), form.ilMain_16px);
    // The first timer's time as the digits, and a line for each other
    // running one, from the moment it shows (not from the next tick).
    const auto show = [&form, window] {
        window->setTimerText(form.timerText());
        QStringList others;
        for (const std::unique_ptr<TCountdown>& c : form.countdowns())
            if (!c->isFirst() && c->Running)
                others << QStringLiteral("%1  %2").arg(c->name(), c->Text);
        window->setOtherTimers(others);
    };
    show();
    QObject::connect(&form, &TfrmMain::countdownChanged, window, show);
    return window;
}

} // namespace

void TfrmMain::actApplicationTimerWindowToggleExecute(QObject* Sender) {
    Q_UNUSED(Sender);
    // Shown or hidden by the user: what Exit stores is their choice.
    FTimerWindowForNoTray = false;
    QAction* toggle = actApplicationTimerWindowToggle;
    toggle->setChecked(!toggle->isChecked());

    if (toggle->isChecked()) {
        if (!frmTimer)
            frmTimer = makeTimerWindow(*this);
        // Placed before it shows (see TFloatingWindow::placeFrom); shown also
        // when the settings cannot be read.
        const auto show = qScopeGuard([] { frmTimer->showOnTop(); });
        TSettingsFile ini(Options.ConfigFile);
        frmTimer->placeFrom(ini);
        return;
    }

    if (!frmTimer)
        return;
    // The place is saved before the window goes. A save that fails is
    // reported, but the window hides all the same, so it never stays on
    // screen with its check mark cleared.
    std::exception_ptr failure;
    try {
        TSettingsFile ini(Options.ConfigFile);
        frmTimer->writePlace(ini, TFloatingWindow::TOrder::TopThenLeft);
        ini.UpdateFile();
    } catch (...) {
        failure = std::current_exception();
    }
    frmTimer->hide();
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmMain::TimerWindowStartupStep(TBigIniFile& ini) {
    if (!ini.ReadBool(cfg::sTimer, cfg::kWindow, cfg::startup::TimerWindow)) {
        actApplicationTimerWindowToggle->setChecked(false);
        return;
    }
    if (!frmTimer)
        frmTimer = makeTimerWindow(*this);
    actApplicationTimerWindowToggle->setChecked(true);
    const auto show = qScopeGuard([] { frmTimer->showOnTop(); });
    frmTimer->placeFrom(ini);
}

// Only writes: the controller frees the window once the whole save has
// succeeded, so a failed save at exit leaves the window as it was and a later
// Exit can try again.
void TfrmMain::TimerWindowExitStep(TBigIniFile& ini) {
    if (frmTimer)
        frmTimer->writePlace(ini, TFloatingWindow::TOrder::LeftThenTop);
}
