#include "app/TApplication.h"

#include "app/Components.h"
#include "platform/BuildInfo.h"

#include <QEvent>
#include <QMessageBox>

#include <cstdio>
#include <stdexcept>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Kestrine");
    setOrganizationName("Velmor");
    setDesktopFileName(QStringLiteral(KESTRINE_APP_ID));
    // A tray program: closing an alert or a floating window never ends it.
    setQuitOnLastWindowClosed(false);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(describe(std::current_exception()));
        return false;
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit && FBeforeQuit) {
        try {
            FBeforeQuit();
        } catch (...) {
            std::fprintf(stderr, "kestrine: %s\n", qPrintable(describe(std::current_exception())));
        }
        // Qt would now close every window and give up quitting if one
        // refused; Kestrine's windows only hide on a close, and the close
        // path above has already run. Leave the event loop directly.
        exit(0);
        return true;
    }
    return QApplication::event(event);
}

QString TApplication::describe(const std::exception_ptr& error) {
    return describeError(error);
}

void TApplication::showException(const QString& text) {
    std::fprintf(stderr, "kestrine: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kestrine"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
