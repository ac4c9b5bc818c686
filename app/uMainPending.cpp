// Handlers of features that Kestrine does not have yet: the hourly chime, the
// daily alarm, the day rollover, the clock window, the settings dialog and
// the about box. Their timers and actions exist so the menu and the timer
// window are complete; each feature fills in its handler here when it lands.

#include "app/uMain.h"
#include "settings/uBigIni.h"

void TfrmMain::tmrChimeTimer(QObject* /*Sender*/) {}
void TfrmMain::tmrAlarmTimer(QObject* /*Sender*/) {}
void TfrmMain::tmrGeneralTimer(QObject* /*Sender*/) {}
void TfrmMain::tmrClockTimer(QObject* /*Sender*/) {}
void TfrmMain::actApplicationSettingsExecute(QObject* /*Sender*/) {}
void TfrmMain::actHelpAboutExecute(QObject* /*Sender*/) {}
void TfrmMain::actApplicationToggleClockExecute(QObject* /*Sender*/) {}

// Without a clock window there is nothing to restore, and its check mark
// stays clear.
void TfrmMain::ClockWindowStartupStep(TBigIniFile& /*ini*/) {
    actApplicationToggleClock->setChecked(false);
}

void TfrmMain::ClockWindowExitStep(TBigIniFile& /*ini*/) {}
