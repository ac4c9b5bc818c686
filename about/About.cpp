// The controller's side of the about box.

#include "about/uAbout.h"
#include "app/uMain.h"

#include <memory>

void TfrmMain::actHelpAboutExecute(QObject* /*Sender*/) {
    // A fresh box each time, freed on every way out of this handler.
    auto dlg = std::make_unique<TfrmAbout>(this, FDesktop);
    dlg->exec();
}
