// Handlers of features that Kestrine does not have yet: the about box. Its
// action exists so the menu and the floating windows' buttons are complete.

#include "app/uMain.h"

void TfrmMain::actHelpAboutExecute(QObject* /*Sender*/) {}
