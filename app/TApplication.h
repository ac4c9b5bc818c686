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

    // Runs before the application quits for any reason (Exit, a signal, the
    // end of the desktop session), while every window still exists: closing
    // the windows on the way out must not read as the user closing them.
    void setBeforeQuit(std::function<void()> hook) { FBeforeQuit = std::move(hook); }

    // Last line of defence: an exception that reaches event delivery is
    // reported here instead of crossing Qt's event loop.
    bool notify(QObject* receiver, QEvent* event) override;

    // The text the default error report shows for an exception.
    static QString describe(const std::exception_ptr& error);
    // Shows the default error report: stderr, then one critical message box
    // (unless running without any screen to show it on).
    static void showException(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    std::function<void()> FBeforeQuit;
};
