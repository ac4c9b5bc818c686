// The controller's side of the about box.

#include "about/uAbout.h"
#include "app/uMain.h"

#include <memory>

void TfrmMain::actHelpAboutExecute(QObject* /*Sender*/) {
    // One modal dialog at a time: the one open comes to the front instead.
    if (raiseOpenDialog())
        return;
    // A fresh box each time, freed on every way out of this handler. The
    // modal result is not used.
    auto dlg = std::make_unique<TfrmAbout>(this, FDesktop);
    runModal(*dlg);
}
