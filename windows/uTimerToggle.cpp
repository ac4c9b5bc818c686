// The controller's side of the timer window: the Show/Hide action and the
// steps the window contributes to start-up and exit.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "windows/uTimer.h"

#include <exception>

namespace {

// Top first, then left, each moving the window at once; a missing key puts
// the corner at the middle of the primary screen.
void placeTimerWindow(TfrmTimer& window, TBigIniFile& ini, const QSize& screen) {
    window.setWindowTop(ini.ReadInteger(cfg::sTimer, cfg::kTop, screen.height() / 2));
    window.setWindowLeft(ini.ReadInteger(cfg::sTimer, cfg::kLeft, screen.width() / 2));
}

void showTimerWindow(TfrmTimer& window) {
    window.show();
    window.raise();
}

} // namespace

void TfrmMain::actApplicationTimerWindowToggleExecute(QObject* Sender) {
    Q_UNUSED(Sender);
    QAction* toggle = actApplicationTimerWindowToggle;
    toggle->setChecked(!toggle->isChecked());

    if (toggle->isChecked()) {
        if (!frmTimer)
            frmTimer = new TfrmTimer(this);
        showTimerWindow(*frmTimer);
        TBigIniFile ini(Options.ConfigFile);
        placeTimerWindow(*frmTimer, ini, desktop().primaryScreenSize());
        return;
    }

    if (!frmTimer)
        return;
    // The place is saved before the window goes. A save that fails is
    // reported, but the window hides all the same, so it never stays on
    // screen with its check mark cleared.
    std::exception_ptr failure;
    try {
        TBigIniFile ini(Options.ConfigFile);
        ini.WriteInteger(cfg::sTimer, cfg::kTop, frmTimer->windowTop());
        ini.WriteInteger(cfg::sTimer, cfg::kLeft, frmTimer->windowLeft());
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
        frmTimer = new TfrmTimer(this);
    actApplicationTimerWindowToggle->setChecked(true);
    showTimerWindow(*frmTimer);
    placeTimerWindow(*frmTimer, ini, desktop().primaryScreenSize());
}

// Only writes: the controller frees the window once the whole save has
// succeeded, so a failed save at exit leaves the window as it was and a later
// Exit can try again.
void TfrmMain::TimerWindowExitStep(TBigIniFile& ini) {
    if (!frmTimer)
        return;
    ini.WriteInteger(cfg::sTimer, cfg::kLeft, frmTimer->windowLeft());
    ini.WriteInteger(cfg::sTimer, cfg::kTop, frmTimer->windowTop());
}
