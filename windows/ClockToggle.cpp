// The controller's side of the clock window: the Toggle Clock action, the
// clock tick, and the steps the window contributes to start-up and exit.

#include "app/uMain.h"
#include "settings/uBigIni.h"
#include "settings/uSettingsFile.h"
#include "timekeeping/WallClockPlan.h"
#include "windows/uClock.h"
#include "windows/uClockText.h"

#include <QLocale>
#include <QScopeGuard>

#include <exception>

void TfrmMain::actApplicationToggleClockExecute(QObject* Sender) {
    Q_UNUSED(Sender);
    QAction* toggle = actApplicationToggleClock;
    toggle->setChecked(!toggle->isChecked());

    if (toggle->isChecked()) {
        if (!frmClock)
            frmClock = new TfrmClock(this, FDesktop, ilMain_16px);
        // Placed before it shows (see TFloatingWindow::placeFrom); shown also
        // when the settings cannot be read or saved.
        // Its time from the moment it shows, then a tick each second.
        const auto show = qScopeGuard([this] {
            frmClock->showOnTop();
            tmrClockTimer(this);
        });
        // Saved at once, so the clock comes back at the next start even when
        // Kestrine does not end normally.
        TBigIniFile ini(Options.ConfigFile);
        ini.WriteBool(cfg::sClock, cfg::kWindow, true);
        frmClock->placeFrom(ini);
        ini.UpdateFile();
        return;
    }

    if (!frmClock)
        return;
    // A save that fails is reported, but the window hides all the same, so
    // it never stays on screen with its check mark cleared.
    std::exception_ptr failure;
    try {
        TBigIniFile ini(Options.ConfigFile);
        ini.WriteBool(cfg::sClock, cfg::kWindow, false);
        frmClock->writePlace(ini, TFloatingWindow::TOrder::TopThenLeft);
        ini.UpdateFile();
    } catch (...) {
        failure = std::current_exception();
    }
    frmClock->hide();
    // Hidden, it needs no tick.
    planClock();
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmMain::tmrClockTimer(QObject* /*Sender*/) {
    // The window's texts follow the clock while it shows, and are brought up
    // to date as it shows again. One reading for both, so the date line and
    // the time never disagree at midnight; the next tick comes as the next
    // second begins.
    if (!frmClock)
        return;
    const QDateTime now = FDesktop.now();
    const QLocale locale;
    frmClock->setClockTexts(ClockStampText(now, locale), ClockTimeText(now, locale));
    if (frmClock->isVisible() && !FClosed)
        tmrClock->start(int(wallclock::waitFor(now, wallclock::nextSecond(now))));
    else
        tmrClock->stop();
}

void TfrmMain::planClock() {
    if (frmClock && frmClock->isVisible() && !FClosed) {
        const QDateTime now = FDesktop.now();
        tmrClock->start(int(wallclock::waitFor(now, wallclock::nextSecond(now))));
    } else {
        tmrClock->stop();
    }
}

void TfrmMain::ClockWindowStartupStep(TBigIniFile& ini) {
    if (!ini.ReadBool(cfg::sClock, cfg::kWindow, cfg::startup::ClockWindow)) {
        actApplicationToggleClock->setChecked(false);
        return;
    }
    if (!frmClock)
        frmClock = new TfrmClock(this, FDesktop, ilMain_16px);
    actApplicationToggleClock->setChecked(true);
    const auto show = qScopeGuard([this] {
        frmClock->showOnTop();
        tmrClockTimer(this);
    });
    frmClock->placeFrom(ini);
}

// Only writes: the controller frees the window once the whole save has
// succeeded (see TimerWindowExitStep).
void TfrmMain::ClockWindowExitStep(TBigIniFile& ini) {
    if (frmClock)
        frmClock->writePlace(ini, TFloatingWindow::TOrder::LeftThenTop);
}
