#pragma once
// While it lives, every modal dialog that comes up is cancelled as soon as
// the event loop runs: for tests that press a button or run a command that
// opens one (Set Timer, settings, about) and only care that it was asked for.

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace testing_support {

class ModalCanceller {
public:
    ModalCanceller() {
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        FTimer.start(0);
    }

private:
    QTimer FTimer;
};

} // namespace testing_support
