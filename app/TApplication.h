#pragma once
// The application object. Its default error report shows what a handler
// threw in one critical message box and on stderr; the program goes on.

#include <QApplication>

#include <exception>
#include <functional>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Last line of defence: an exception that reaches event delivery is
    // reported here instead of crossing Qt's event loop.
    bool notify(QObject* receiver, QEvent* event) override;

    // The text the default error report shows for an exception.
    static QString describe(const std::exception_ptr& error);
    // Shows the default error report: stderr, then one critical message box
    // (unless running without any screen to show it on).
    static void showException(const QString& text);
};
