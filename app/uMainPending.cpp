// Handlers of features that Kestrine does not have yet: the settings dialog
// and the about box. Their actions exist so the menu and the floating
// windows' buttons are complete; each fills in its handler when it lands.

#include "app/uMain.h"

void TfrmMain::actApplicationSettingsExecute(QObject* /*Sender*/) {}
void TfrmMain::actHelpAboutExecute(QObject* /*Sender*/) {}
